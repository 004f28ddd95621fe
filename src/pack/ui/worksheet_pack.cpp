/*
 * Lets a teacher make a pack from the open tool window and see it in one preview. PackChoice asks
 * which tools of the window's family to include and for a heading. WorksheetPack, a child object
 * of the window found again by its object name, fills a PackRequest from that choice and the
 * window's content. It then makes one tool per tick of a one-shot timer, while a progress panel
 * with Cancel stands over the window and the window's commands are disabled. When every tool is
 * made, shortfalls are shown in a message and the pack opens in the preview, drawn by DrawPack
 * through SheetPrinting.
 */
#include "pack/ui/worksheet_pack.h"

#include "frame/frame_widgets.h"
#include "frame/platform.h"
#include "print/page_surface.h"
#include "printui/preview_screen.h"
#include "printui/print_dialogs.h"
#include "printui/printing.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/random_source.h"
#include "tools.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lexorin {

namespace {

// Catalogue entry numbers; a tool's title is entry FirstToolTitle + activeTool - 1.
constexpr int FirstToolTitle = 59; // the tools' titles, in ActiveTool order
constexpr int MakingCaption = 145; // "Making up Puzzle"
constexpr int HeadingLabel = 122;  // "Worksheet heading / instructions:"
constexpr int OkCaption = 68;
constexpr int CancelCaption = 69;

/// The command's caption without its "…": the title of what it opens.
QString PackTitle(const AppState& state) {
    QString title = EntryCaption(state, WorksheetPackCaption);
    // Both the single ellipsis character and three dots are removed, and the result is trimmed.
    title.remove(QChar(0x2026));
    return title.remove("...").trimmed();
}

} // namespace

PackChoice::PackChoice(const AppState& state, PackFamily family, QWidget* parent)
    : QDialog(parent), tools_(FamilyTools(family)) {
    setObjectName("PackChoice");
    setWindowTitle(PackTitle(state));
    // A catalogue text as a control's caption: an ampersand in it is a plain one, not an access key.
    const auto caption = [&state](int entry) { return EntryCaption(state, entry).replace('&', "&&"); };
    auto* layout = new QVBoxLayout(this);
    for (int tool : tools_) {
        auto* box = new QCheckBox(caption(FirstToolTitle + tool - 1), this);
        box->setObjectName(QString("PackTool%1").arg(tool));
        box->setChecked(true);
        layout->addWidget(box);
        boxes_.push_back(box);
    }
    auto* label = new QLabel(caption(HeadingLabel), this);
    heading_ = new QLineEdit(this);
    heading_->setObjectName("PackHeading");
    // The line edit holds one line, so line breaks become spaces; CR LF is replaced first so that
    // each break gives one space and no stray CR is left.
    heading_->setText(HeadingToQString(state.InstructionsHeading).replace("\r\n", " ").replace('\n', ' '));
    heading_->setMinimumWidth(Tw(5400));
    label->setBuddy(heading_);
    layout->addSpacing(Tw(120));
    layout->addWidget(label);
    layout->addWidget(heading_);
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(caption(OkCaption), QDialogButtonBox::AcceptRole);
    cancel_ = buttons->addButton(caption(CancelCaption), QDialogButtonBox::RejectRole);
    ok_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Every control answers to Alt and a letter of its own; Tab walks the tools, the heading, OK, Cancel.
    QList<QWidget*> order(boxes_.begin(), boxes_.end());
    order << heading_ << ok_ << cancel_;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    QList<QWidget*> keyed(boxes_.begin(), boxes_.end());
    // The label stands in for the heading box here: through its buddy, its access key focuses the
    // box.
    keyed << label << ok_ << cancel_;
    AssignAccessKeys(keyed);
    // A pack of no tools is no pack: OK waits for a tick.
    for (QCheckBox* box : boxes_)
        connect(box, &QCheckBox::toggled, this, [this] { ok_->setEnabled(!Chosen().empty()); });
}

std::vector<int> PackChoice::Chosen() const {
    std::vector<int> chosen;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->isChecked())
            chosen.push_back(tools_[i]);
    return chosen;
}

// ---------------------------------------------------------------------------------------------

WorksheetPack::WorksheetPack(ToolWindow& window, CarriedContent content)
    : QObject(&window), window_(window), content_(std::move(content)) {
    setObjectName("WorksheetPack");
    // The seed is drawn once per object; the registered command makes a new WorksheetPack for each
    // use, so every pack gets a fresh seed and all its tools share it.
    request_.seed = RandomSource::ClockSeed();
    timer_ = new QTimer(this);
    timer_->setObjectName("TimerPack");
    // Restarted after each step, the one-shot timer returns to the event loop between tools, which
    // is where a Cancel click is handled.
    timer_->setSingleShot(true);
    timer_->setInterval(1);
    connect(timer_, &QTimer::timeout, this, &WorksheetPack::Step);

    panel_ = MakeRaisedPanel(window.Panel(), "PackProgress");
    panel_->setGeometry(Tw((11400 - 4200) / 2), Tw(2880), Tw(4200), Tw(1920));
    titleLabel_ = MakePanelTitle(panel_, "PackTitle");
    toolLabel_ = new QLabel(panel_);
    toolLabel_->setObjectName("PackTool");
    toolLabel_->setAlignment(Qt::AlignCenter);
    toolLabel_->setGeometry(Tw(120), Tw(660), Tw(3960), Tw(300));
    cancel_ = new QPushButton(panel_);
    cancel_->setObjectName("PackCancel");
    cancel_->setGeometry(Tw(1500), Tw(1200), Tw(1215), Tw(420));
    connect(cancel_, &QPushButton::clicked, this, &WorksheetPack::Cancel);

    PrintOptions options = PrintOptionsForTool(window.Traits().tool);
    options.pageSetup = false; // each tool's own settings: the documents are not the window's
    // The callback ignores the answers and preview flags, because the whole pack, worksheets and
    // answer key, is one document. It passes endDocument false so that SheetPrinting ends the
    // document itself, and it reports a failed sheet through SheetFailed.
    printing_ = std::make_unique<SheetPrinting>(
        window.Hub(), &window, options, [this](PageSurface& page, bool, bool) {
            std::string message;
            if (DrawPack(page, items_, look_, message, false))
                return true;
            printing_->SheetFailed(QString::fromStdString(message));
            return false;
        });
}

WorksheetPack::~WorksheetPack() = default;

WorksheetPack* WorksheetPack::Of(ToolWindow& window) {
    // Finds the pack by the object name set in the constructor, among direct children only.
    return window.findChild<WorksheetPack*>("WorksheetPack", Qt::FindDirectChildrenOnly);
}

QString WorksheetPack::Caption(int entry) const {
    return EntryCaption(window_.State(), entry);
}

void WorksheetPack::Start() {
    if (running_)
        return;
    AppState& s = window_.State();
    const PackFamily family = FamilyOfTool(window_.Traits().tool);
    PackChoice choice(s, family, &window_);
    window_.Hub().platform.RunModal(choice);
    if (choice.result() != QDialog::Accepted || choice.Chosen().empty())
        return;

    const CodePage page = ActiveCodePage();
    request_.family = family;
    request_.codePage = page;
    request_.keepAllCharacters = s.KeepAllCharacters;
    // The window's own tool is the source, so that tool takes the window's content as it stands
    // and each sibling gets that window's hand-over.
    request_.sourceTool = window_.Traits().tool;
    request_.content = content_;
    request_.tools.clear();
    // Tools without a descriptor or a make function are dropped; if none is left, the first Step
    // ends the making at once with nothing to show.
    for (int tool : choice.Chosen())
        if (const ToolDescriptor* descriptor = FindToolByIndex(tool); descriptor && descriptor->make)
            request_.tools.push_back(descriptor);
    const std::string heading = HeadingFromQString(choice.HeadingBox()->text());
    look_ = PackLook();
    // An empty heading leaves look_.heading unset, so each sheet keeps its document's heading.
    if (!heading.empty())
        look_.heading = heading;
    // The catalogue is captured by value, and the heading is converted from UTF-8 to the active
    // code page that PackLook expects.
    look_.answersHeading = [catalogue = s.Catalogue, page](int tool) {
        return FromUtf8(PackAnswersHeading(catalogue, tool), page);
    };
    items_.clear();

    // The enabling is saved before the commands are disabled, so that EndMaking can put it back
    // exactly.
    enabling_ = window_.CommandEnabling();
    window_.DisableCommandsForMaking();
    titleLabel_->setText(Caption(MakingCaption));
    cancel_->setText(Caption(CancelCaption));
    toolLabel_->clear();
    panel_->show();
    panel_->raise();
    running_ = true;
    timer_->start();
}

void WorksheetPack::Step() {
    if (!running_)
        return;
    // items_.size() is the index of the next tool to make; with three tools, the fourth tick ends
    // the making.
    if (items_.size() == request_.tools.size()) {
        EndMaking(true);
        return;
    }
    const ToolDescriptor& tool = *request_.tools[items_.size()];
    toolLabel_->setText(QString("%1 (%2 / %3)")
                            .arg(Caption(FirstToolTitle + tool.activeTool - 1))
                            .arg(items_.size() + 1)
                            .arg(request_.tools.size()));
    items_.push_back(MakePackItem(request_, tool));
    timer_->start(); // the panel repaints and Cancel is seen before the next tool
}

void WorksheetPack::Cancel() {
    // Only while making. The current tool's make runs to its end inside Step, so a cancel takes
    // effect between tools.
    if (running_)
        EndMaking(false);
}

void WorksheetPack::EndMaking(bool made) {
    timer_->stop();
    running_ = false;
    panel_->hide();
    window_.RestoreCommandEnabling(enabling_);
    // A cancelled pack keeps no items, so MakingEnded reports false and no preview opens.
    if (!made)
        items_.clear();
    const bool any = std::any_of(items_.begin(), items_.end(), [](const PackItem& i) { return i.document != nullptr; });
    emit MakingEnded(made && any);
    if (made)
        ShowPack();
}

void WorksheetPack::ShowPack() {
    // What fell short or was left out is told first; the pack holds the others.
    QStringList report;
    // One entry per problem, with left-out words under the catalogue's label; the entries are
    // joined with blank lines into a single message shown before the preview.
    for (const PackItem& item : items_) {
        const QString title = Caption(FirstToolTitle + item.tool->activeTool - 1);
        std::vector<std::string> notTaken = item.notTaken;
        if (!notTaken.empty())
            report << title + ": " +
                          QString::fromStdString(WordListText(
                              CatalogueText(window_.State().Catalogue, LeftOutWordsLabel), notTaken));
        if (item.fellShort || !item.message.empty())
            report << title + ": " + QString::fromStdString(item.message).replace('\n', ' ');
    }
    Platform& platform = window_.Hub().platform;
    if (!report.isEmpty())
        platform.ShowMessage(&window_, report.join("\n\n"));
    // With no puzzle made at all, only the message is shown.
    if (std::none_of(items_.begin(), items_.end(), [](const PackItem& i) { return i.document != nullptr; }))
        return;
    PreviewScreen& preview = printing_->Preview();
    // One document: no switch to an answer sheet, and the headings are the pack's, not the document's.
    preview.ShowButton()->hide();
    if (auto* headings = preview.findChild<QPushButton*>("CommandHeadings"))
        headings->hide();
    printing_->ShowPreview();
}

void RegisterWorksheetPackCommand() {
    RegisterWorksheetPack([](ToolWindow& window, const CarriedContent& content) {
        WorksheetPack* pack = WorksheetPack::Of(window);
        // A pack that is still making is left alone and the command does nothing; otherwise the
        // previous pack is deleted and a new one takes the window's current content.
        if (pack && pack->Running())
            return;
        delete pack;
        pack = new WorksheetPack(window, content);
        pack->Start();
    });
}

namespace {
// The program links this library whole: the command is there from the start.
const bool registered = (RegisterWorksheetPackCommand(), true);
} // namespace

} // namespace lexorin
