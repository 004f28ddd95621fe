/*
 * Builds and shows the panel from which a puzzle is exported to the clipboard. BuildExportPanel
 * makes the hidden frame once, with an empty options area and OK, Cancel and Help buttons, and
 * keeps the frame in exportBox_ and its OK button in exportOk_. ExportPuzzle rebuilds one radio
 * button per entry of ExportOptions each time it opens the panel, so exportChoices_ and the
 * options list match index for index. OK reads the checked button back through that same index and
 * passes the option's value to CopyExport. Tools without the panel, or with no options, copy
 * option 0 at once.
 */
#include "frame/tool_window.h"

#include "frame/frame_widgets.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/fields.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The export panel: its options follow the tool's export items.

namespace lexorin {

// Must run before ExportPuzzle or ApplyFrameCaptions use exportBox_. The buttons are made without
// text, which those two methods set, and the option buttons are left to ExportPuzzle.
void ToolWindow::BuildExportPanel() {
    auto* box = new QFrame(panel_);
    box->setObjectName("ExportBox");
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Raised);
    box->setStyleSheet("QFrame#ExportBox { background: rgb(192,192,192); }");
    box->setLayout(new QVBoxLayout);
    // The options, one under the other or side by side (ExportChoicesInRow).
    auto* choices = new QWidget(box);
    choices->setObjectName("ExportChoices");
    // A QBoxLayout rather than a QVBoxLayout, so that ExportPuzzle can switch its direction
    // between a column and a row.
    auto* choiceLayout = new QBoxLayout(QBoxLayout::TopToBottom, choices);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    box->layout()->addWidget(choices);
    // OK, Cancel and Help in a row under the options.
    auto* buttons = new QWidget(box);
    buttons->setObjectName("ExportButtons");
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    auto* ok = new QPushButton(buttons);
    ok->setObjectName("ExportOK");
    auto* cancel = new QPushButton(buttons);
    cancel->setObjectName("ExportCancel");
    auto* help = new QPushButton(buttons);
    help->setObjectName("ExportHelp");
    for (QPushButton* b : {ok, cancel, help})
        row->addWidget(b);
    box->layout()->addWidget(buttons);
    // Cancel only hides the panel; no option is read and nothing is copied.
    connect(cancel, &QPushButton::clicked, box, &QWidget::hide);
    connect(help, &QPushButton::clicked, this, [this] { OpenHelp(7); }); // the printing instructions
    exportOk_ = ok;
    // Walks the options and the buttons together and keeps the last checked one. For options {3,
    // 5} with the second button checked, chosen becomes 5. It stays -1 when no button is checked,
    // and then nothing is copied.
    connect(ok, &QPushButton::clicked, this, [this] {
        int chosen = -1;
        const auto options = ExportOptions();
        for (std::size_t i = 0; i < exportChoices_.size() && i < options.size(); ++i)
            if (exportChoices_[i]->isChecked())
                chosen = options[i];
        // The panel hides before any copy, and also when nothing was chosen.
        exportBox_->hide();
        if (chosen < 0)
            return;
        ShowClipIcon();
        CopyExport(chosen);
    });
    // Stays hidden until ExportPuzzle shows it.
    box->hide();
    exportBox_ = box;
}

// Either copies option 0 at once or lays out and shows the panel; in the second case the copy
// happens later, from OK.
void ToolWindow::ExportPuzzle() {
    const auto options = ExportOptions();
    if (!traits_.hasExportPanel || options.empty()) {
        ShowClipIcon();
        CopyExport(0);
        return;
    }
    // The panel's option buttons follow the tool's export items.
    // Gone at once: a radio button left for later would still share the panel's exclusive group.
    for (auto* choice : exportChoices_)
        delete choice;
    exportChoices_.clear();
    // Found by the object name set in BuildExportPanel. The cast holds because that widget's
    // layout is the QBoxLayout made there.
    auto* layout = static_cast<QBoxLayout*>(exportBox_->findChild<QWidget*>("ExportChoices")->layout());
    layout->setDirection(ExportChoicesInRow() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Catalogue captions may span lines; newlines become spaces so that each option fits on
        // one line.
        auto* choice = new QRadioButton(CaptionText(options[i]).replace('\n', ' ').trimmed(), exportBox_);
        choice->setObjectName(QString("ExportOption(%1)").arg(options[i]));
        // The first option starts checked, so OK with no click copies options[0].
        choice->setChecked(i == 0);
        // Clicking an option moves the focus to OK, so Enter then confirms the choice.
        connect(choice, &QRadioButton::clicked, exportOk_, qOverload<>(&QWidget::setFocus));
        layout->addWidget(choice);
        exportChoices_.push_back(choice);
    }
    // The cast holds because exportOk_ was set from a QPushButton in BuildExportPanel.
    static_cast<QPushButton*>(exportOk_)->setText(Text(68));
    exportBox_->findChild<QPushButton*>("ExportCancel")->setText(Text(69));
    exportBox_->findChild<QPushButton*>("ExportHelp")->setText(Text(33));
    // adjustSize comes before move because ExportPanelPlace reads the box's new width.
    exportBox_->adjustSize();
    exportBox_->move(ExportPanelPlace());
    exportBox_->raise();
    exportBox_->show();
    exportOk_->setFocus();
}

// Right-aligned on the panel: the box's right edge stands Tw(240) in from the panel's right edge,
// and its top stands Tw(240) down.
QPoint ToolWindow::ExportPanelPlace() const {
    return {panel_->width() - exportBox_->width() - Tw(240), Tw(240)};
}

} // namespace lexorin
