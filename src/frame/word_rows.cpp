/*
 * Lays out numbered word and clue boxes on picture_, a child of frame_ that can be taller than the
 * frame, and scrolls them by moving picture_ up by the scroll bar's value. Every scroll change,
 * from ScrollTo, the wheel or the bar itself, goes through the one valueChanged handler, which
 * moves picture_ to Top() and updates the four separator lines. HandleEvent is fed by the owner's
 * event filter. It maps a box's entryIndex property back to a row: word rows are 0..rows-1 and
 * clue rows are rows..2·rows-1.
 */
#include "frame/word_rows.h"

#include "frame/platform.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace lexorin {

namespace {

// A 1-pixel horizontal rule placed in twips. It stays hidden until UpdateLines shows it.
QFrame* MakeLine(QWidget* parent, const char* name, int x, int y, int width) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setGeometry(Tw(x), Tw(y), Tw(width), 1);
    line->hide();
    return line;
}

} // namespace

WordRows::WordRows(QWidget* panel, QObject* filter, const WordRowsLayout& layout) : layout_(layout) {
    const WordRowsLayout& l = layout_;
    // Two bold column titles, each Tw(150) down and Tw(300) high, using the wordTitle and
    // clueTitle columns.
    for (int i = 0; i < 2; ++i) {
        const WordRowsLayout::Column& column = i == 0 ? l.wordTitle : l.clueTitle;
        auto* title = new QLabel(panel);
        title->setObjectName(i == 0 ? "Label1" : "Label2");
        title->setGeometry(Tw(column.x), Tw(150), Tw(column.width), Tw(300));
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
        titles_[static_cast<std::size_t>(i)] = title;
    }
    frame_ = new QWidget(panel);
    frame_->setObjectName("TextFrame");
    frame_->setGeometry(Tw(l.left), Tw(l.top), Tw(l.width), Tw(l.height));
    picture_ = new QWidget(frame_);
    picture_->setObjectName("Picture4");
    // The picture is rows·rowTwips high; with the defaults, 40 × 360 = 14400 twips, about twice
    // the frame's 7320.
    picture_->setGeometry(0, 0, Tw(l.width), Tw(l.rows * l.rowTwips));
    picture_->installEventFilter(filter);
    for (int row = 0; row < l.rows; ++row) {
        // Each row's boxes sit 30 twips below the row's top.
        const int y = Tw(row * l.rowTwips + 30);
        auto* number = new QLabel(QString::number(row + 1), picture_);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setGeometry(0, y, Tw(l.numberWidth), Tw(300));
        number->setStyleSheet("QLabel { color: rgb(96,96,96); }");
        auto* word = new QLineEdit(picture_);
        word->setObjectName(QString("FrenchBox(%1)").arg(row));
        word->setMaxLength(l.maxWordLength);
        word->setGeometry(Tw(l.word.x), y, Tw(l.word.width), Tw(300));
        auto* clue = new QLineEdit(picture_);
        clue->setObjectName(QString("EnglishBox(%1)").arg(row));
        clue->setGeometry(Tw(l.clue.x), y, Tw(l.clue.width), Tw(300));
        words_.push_back(word);
        clues_.push_back(clue);
    }

    scroll_ = new QScrollBar(Qt::Vertical, panel);
    scroll_->setObjectName("VScroll1");
    scroll_->setGeometry(Tw(l.left + l.width + 60), Tw(l.top), Tw(255), Tw(l.height));
    // scrollMax defaults to 0, so the rows do not scroll unless the layout sets it. Scroll values
    // are twips, because Top() uses the value directly as an offset.
    scroll_->setRange(0, l.scrollMax);
    scroll_->setSingleStep(90);
    scroll_->setPageStep(1200);
    // NoFocus keeps keyboard focus in the boxes when the bar is clicked.
    scroll_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(scroll_, &QScrollBar::valueChanged, picture_, [this] {
        picture_->move(0, Tw(Top()));
        UpdateLines();
    });

    const int wordX = l.left + l.word.x;
    const int clueX = l.left + l.clue.x;
    lines_[0] = MakeLine(panel, "Line1", wordX, l.top - 30, l.word.width);
    lines_[1] = MakeLine(panel, "Line2", clueX, l.top - 30, l.clue.width);
    lines_[2] = MakeLine(panel, "Line3", wordX, l.top + l.height + 15, l.word.width);
    lines_[3] = MakeLine(panel, "Line4", clueX, l.top + l.height + 15, l.clue.width);
}

void WordRows::SetShown(bool shown) {
    for (QLabel* title : titles_)
        title->setVisible(shown);
    frame_->setVisible(shown);
    scroll_->setVisible(shown);
    UpdateLines();
}

// Below snapTwips the rows stay at the top. With a snapTwips of 200, a value of 150 gives 0 and a
// value of 400 gives -400.
int WordRows::Top() const {
    const int value = scroll_->value();
    return value < layout_.snapTwips ? 0 : -value;
}

void WordRows::ScrollTo(int value) {
    // Out-of-range values are clamped to 0..scrollMax.
    scroll_->setValue(std::clamp(value, 0, layout_.scrollMax));
}

void WordRows::EnsureRowVisible(int row) {
    // Row r is visible while the rows' top lies between -360 r and (frame height - 360) - 360 r.
    const int step = layout_.rowTwips;
    // With the defaults, step is 360 and visibleBottom is 6960. For row 25 at top 0: 0 > -9000 +
    // 6960, so the view scrolls to 2040 and row 25 becomes the last row shown. At top -9500, the
    // view scrolls to 9000 and row 25 becomes the first row shown.
    const int visibleBottom = layout_.height - step;
    const int top = Top();
    if (top > -step * row + visibleBottom)
        ScrollTo(step * row - visibleBottom);
    else if (top < -step * row)
        ScrollTo(step * row);
}

void WordRows::UpdateLines() {
    const bool shown = !frame_->isHidden();
    // The upper lines show once Top() is below 0, which means rows are hidden above the frame.
    const int value = -Top();
    lines_[0]->setVisible(shown && value > 0);
    lines_[1]->setVisible(shown && value > 0);
    // The lower lines compare the raw scroll value with linesBelow, not Top().
    lines_[2]->setVisible(shown && scroll_->value() < layout_.linesBelow);
    lines_[3]->setVisible(shown && scroll_->value() < layout_.linesBelow);
}

QLineEdit* WordRows::BoxAt(bool clue, int row) const {
    return clue ? Clue(row) : Word(row);
}

bool WordRows::HandleEvent(QObject* watched, QEvent* event) {
    // The mouse wheel over the rows moves them as the scroll bar does.
    const bool inRows = watched == picture_ || (watched->parent() == picture_ && qobject_cast<QLineEdit*>(watched));
    if (inRows && event->type() == QEvent::Wheel) {
        // The wheel event is passed to the scroll bar and counted as used.
        QApplication::sendEvent(scroll_, event);
        return true;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Only boxes on the picture that carry the owner's entryIndex property are handled from here
    // on.
    if (!box || box->parent() != picture_ || !box->property("entryIndex").isValid())
        return false;
    const int rows = layout_.rows;
    const int index = box->property("entryIndex").toInt();
    // With 40 rows, index 43 is the clue box of row 3.
    const bool clue = index >= rows;
    const int row = clue ? index - rows : index;
    // A box gaining focus in any way brings its row into view; the event is still passed on.
    if (event->type() == QEvent::FocusIn)
        EnsureRowVisible(row);
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // By default only Ctrl counts. With homeEndWithAnyModifier, Shift or Alt count as well.
    const auto held = layout_.homeEndWithAnyModifier
                          ? Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier
                          : Qt::KeyboardModifiers(Qt::ControlModifier);
    if ((key->modifiers() & held) && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
        // Home goes to row 0 and End to the last row, in the same column as the focused box.
        const int target = key->key() == Qt::Key_Home ? 0 : rows - 1;
        BoxAt(clue, target)->setFocus();
        EnsureRowVisible(target);
        return true;
    }
    if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) {
        // With the defaults, Page Down adds 3600, which is 10 rows; ScrollTo clamps the result.
        ScrollTo(scroll_->value() + (key->key() == Qt::Key_PageDown ? layout_.pageTwips : -layout_.pageTwips));
        // The row now at the top takes the focus.
        const int top = std::min(rows - 1, (scroll_->value() + layout_.rowTwips - 1) / layout_.rowTwips);
        BoxAt(clue, top)->setFocus();
        return true;
    }
    return false;
}

} // namespace lexorin
