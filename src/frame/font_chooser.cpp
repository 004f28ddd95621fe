#include "frame/font_chooser.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>

#include <cmath>

namespace lexorin {

namespace {

QFont FontOf(const FontRecord& record) {
    QFont font(QString::fromStdString(record.name));
    font.setPointSize(std::max<int>(1, record.size));
    font.setBold(record.bold);
    font.setItalic(record.italic);
    return font;
}

// The installed face the system draws a name with (through its font aliases).
QString StandIn(const FontRecord& record) {
    return QFontInfo(FontOf(record)).family();
}

} // namespace

void StartFontDialog(QFontDialog& dialog, const FontRecord& start) {
    const QString standIn = StandIn(start);
    QFont font = FontOf(start);
    font.setFamily(standIn);
    dialog.setCurrentFont(font);
    const QString name = QString::fromStdString(start.name);
    if (name.isEmpty() || name == standIn)
        return;
    // The family box shows the document's name over the list's selection of its stand-in.
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>())
        if (box->isReadOnly() && box->text() == standIn) {
            box->setText(name);
            break;
        }
}

FontRecord FontDialogChoice(const QFontDialog& dialog, const FontRecord& start) {
    const QFont chosen = dialog.currentFont();
    FontRecord record = start;
    if (chosen.family() != StandIn(start))
        record.name = chosen.family().toStdString();
    // Sizes are whole points in the documents; a fractional size rounds half to even.
    record.size = static_cast<std::int16_t>(std::nearbyint(chosen.pointSizeF()));
    // Semi-bold counts as bold.
    record.bold = chosen.weight() >= QFont::DemiBold;
    record.italic = chosen.italic();
    return record;
}

} // namespace lexorin
