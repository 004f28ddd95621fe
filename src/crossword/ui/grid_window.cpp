/*
 * Builds the letter-selection dialog around a 20 by 20 cell board. The caller first calls
 * OpenLetterSelection, which loads the crossword's letters into the board and copies the input
 * into opening_ and result_. Clicks or Space on enabled cells then reach ClickCell, which circles
 * or uncircles letters up to GridMaxMarks and keeps markCount_ in step. OK runs FirstOk and
 * LayOutOrdering, which show the marked letters as DragLetters under a row of slots. Drops and key
 * activations move letters onto slots, and UpdateDoneButton enables Done only once every letter
 * sits on one. Done writes the slot order into result_, and Cancel restores result_ from opening_.
 */
#include "crossword/ui/grid_window.h"

#include "printui/print_dialogs.h"
#include "text/catalogue.h"
#include "text/codepage.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace lexorin {

namespace {

// The grey of a cell without a letter (colour value 14737632).
const QColor kEmptyCellGrey(224, 224, 224);

} // namespace

// ---------------------------------------------------------------------------------------------
// The board

CellBoard::CellBoard(QWidget* parent) : QWidget(parent) {
    setObjectName("Cells");
    // Mouse tracking makes mouseMoveEvent arrive with no button held, which paint mode relies on
    // after a double-click.
    setMouseTracking(true);
    // The extra pixel leaves room for the closing border line of the last column and row.
    setFixedSize(Tw(GridSide * CellTwips) + 1, Tw(GridSide * CellTwips) + 1);
    setFocusPolicy(Qt::StrongFocus);
}

// Coordinates below zero are rejected first, because integer division truncates toward zero and
// would map x = -5 to column 0. If a cell is 24 pixels wide, the point (50, 30) gives column 2 and
// row 1, so cell 1 * 20 + 2 = 22.
int CellBoard::CellAt(QPoint point) const {
    const int side = Tw(CellTwips);
    if (point.x() < 0 || point.y() < 0)
        return -1;
    const int column = point.x() / side;
    const int row = point.y() / side;
    if (column >= GridSide || row >= GridSide)
        return -1;
    return row * GridSide + column;
}

// This inverts the cell index into a position: cell 45 is column 5 and row 2, so the result is
// half a cell beyond (5 * side, 2 * side).
QPoint CellBoard::CellCentre(int cell) const {
    const int side = Tw(CellTwips);
    return {(cell % GridSide) * side + side / 2, (cell / GridSide) * side + side / 2};
}

void CellBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = Tw(CellTwips);
    QFont font("Arial");
    // The letter's pixel size is two thirds of the cell side, so it scales with the board.
    font.setPixelSize(side * 2 / 3);
    font.setBold(true);
    painter.setFont(font);
    for (int i = 0; i < GridCells; ++i) {
        const Cell& cell = cells_[static_cast<std::size_t>(i)];
        const QRect box((i % GridSide) * side, (i / GridSide) * side, side, side);
        painter.fillRect(box, cell.fill);
        painter.setPen(QPen(QColor(128, 128, 128), 1));
        painter.drawRect(box);
        if (!cell.letter.isEmpty()) {
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignCenter, cell.letter);
        }
        if (cell.circled) {
            painter.setPen(QPen(QColor(200, 0, 0), 2));
            painter.drawEllipse(box.adjusted(2, 2, -2, -2));
        }
    }
    // The cursor frame is drawn only while the board has the focus, which is why the focus events
    // below repaint.
    if (hasFocus()) {
        const QRect box((cursor_ % GridSide) * side, (cursor_ / GridSide) * side, side, side);
        // Antialiasing is switched off so the 2-pixel frame, inset by one pixel, stays sharp
        // inside the cell's grey border.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(0, 0, 160), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(1, 1, -1, -1));
    }
}

void CellBoard::SetCursorCell(int cell) {
    // Clamping keeps the cursor within 0 to 399, so paintEvent and At() never index outside
    // cells_.
    cursor_ = std::clamp(cell, 0, GridCells - 1);
    update();
}

// The arrows stop at the edges and never wrap. From cursor 40 (row 2, column 0), Left stays on 40,
// Right gives 41 and Up gives 20.
void CellBoard::keyPressEvent(QKeyEvent* event) {
    const int row = cursor_ / GridSide;
    const int column = cursor_ % GridSide;
    switch (event->key()) {
    case Qt::Key_Left:
        SetCursorCell(row * GridSide + std::max(0, column - 1));
        return;
    case Qt::Key_Right:
        SetCursorCell(row * GridSide + std::min(GridSide - 1, column + 1));
        return;
    case Qt::Key_Up:
        SetCursorCell(std::max(0, row - 1) * GridSide + column);
        return;
    case Qt::Key_Down:
        SetCursorCell(std::min(GridSide - 1, row + 1) * GridSide + column);
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The same rule as a mouse click applies: a cell without a letter is never reported.
        if (At(cursor_).enabled)
            emit CellClicked(cursor_);
        return;
    default:
        // Other keys go to QWidget, which ignores them so the parent dialog can handle them.
        QWidget::keyPressEvent(event);
    }
}

void CellBoard::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void CellBoard::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void CellBoard::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // lastPainted_ is set here so a following move in paint mode does not report this cell a
    // second time.
    const int cell = CellAt(event->position().toPoint());
    if (cell < 0 || !At(cell).enabled)
        return;
    lastPainted_ = cell;
    emit CellClicked(cell);
}

void CellBoard::mouseDoubleClickEvent(QMouseEvent* event) {
    const int cell = CellAt(event->position().toPoint());
    if (cell < 0 || !At(cell).enabled)
        return;
    // Qt delivers a press before the double-click, so the first click has already reported the
    // cell. The double-click itself only flips paint mode and reports nothing.
    paintMode_ = !paintMode_;
    lastPainted_ = cell;
}

void CellBoard::mouseMoveEvent(QMouseEvent* event) {
    if (!paintMode_)
        return;
    const int cell = CellAt(event->position().toPoint());
    // Moving within a single cell reports it once. A disabled cell is skipped without becoming
    // lastPainted_.
    if (cell < 0 || cell == lastPainted_ || !At(cell).enabled)
        return;
    lastPainted_ = cell;
    emit CellClicked(cell);
}

// ---------------------------------------------------------------------------------------------
// The draggable letters

DragLetter::DragLetter(int number, QWidget* parent) : QLabel(parent), number_(number) {
    setObjectName(QString("Selection(%1)").arg(number));
    setAlignment(Qt::AlignCenter);
    setFixedSize(Tw(345), Tw(345));
    setStyleSheet("QLabel { background: rgb(255,255,192); border: 1px solid black; font: bold 12pt 'Arial'; }");
    setCursor(Qt::OpenHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void DragLetter::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit Activated(this);
        return;
    }
    // Keys other than Space, Return or Enter get the label's usual handling.
    QLabel::keyPressEvent(event);
}

void DragLetter::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(0, 0, 160), 2, Qt::DotLine));
    // The dotted focus frame is drawn over the label's own painting and shows only while it has
    // the focus.
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

void DragLetter::Place(int xTwips, int yTwips) {
    x = xTwips;
    y = yTwips;
    // x and y keep the twip position that the window compares against SlotX and SlotRowY. Moving
    // the widget alone, as a drag does, leaves them unchanged.
    move(Tw(xTwips), Tw(yTwips));
}

void DragLetter::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // grab_ is the offset inside the letter where it was caught. Raising it keeps the dragged
    // letter above its neighbours.
    grab_ = event->position().toPoint();
    dragging_ = true;
    raise();
}

void DragLetter::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_)
        return;
    // Subtracting grab_ keeps the grabbed point under the pointer as the letter follows it.
    move(mapToParent(event->position().toPoint()) - grab_);
}

void DragLetter::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    const QPoint point = mapToParent(event->position().toPoint());
    // Where the letter's corner ends when it is not dropped on a slot.
    Place((point.x() - grab_.x()) * 15, (point.y() - grab_.y()) * 15);
    // Dropped follows Place, so LetterDropped can replace the release position with a slot's
    // position. The point is given in panel coordinates, like the slot geometries.
    emit Dropped(this, point);
}

// ---------------------------------------------------------------------------------------------
// The window

GridWindow::GridWindow(AppState& state, Platform& platform, QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform) {
    setObjectName("Grid");
    setWindowTitle("Lexorin");
    setModal(true);
    const int board = GridSide * CellBoard::CellTwips;
    // With a board of 20 * 360 = 7200 twips, the width is 240 + 7200 + 240 + 1455 + 240 = 9375
    // twips and the height is 7680 twips.
    setFixedSize(Tw(240 + board + 240 + 1455 + 240), Tw(240 + board + 240));
    setStyleSheet("QDialog#Grid { background: rgb(192,192,192); }");

    board_ = new CellBoard(this);
    board_->move(Tw(240), Tw(240));
    connect(board_, &CellBoard::CellClicked, this, &GridWindow::ClickCell);

    // This is the button column at 7680 twips, right of the board and its margin.
    const int buttonX = 240 + board + 240;
    auto button = [this, buttonX](const char* name, int y) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setGeometry(Tw(buttonX), Tw(y), Tw(1455), Tw(420));
        return b;
    };
    // The shape mode's buttons; hidden in the letter selection.
    for (const auto& [name, y] : {std::pair{"ComOpen", 240}, {"ComSave", 780}, {"ComClear", 1320}, {"ComClose", 1860}})
        shapeButtons_.push_back(button(name, y));
    connect(shapeButtons_[0], &QPushButton::clicked, this, &GridWindow::OpenShape);
    connect(shapeButtons_[1], &QPushButton::clicked, this, &GridWindow::SaveShape);
    connect(shapeButtons_[2], &QPushButton::clicked, this, &GridWindow::ClearShape);
    connect(shapeButtons_[3], &QPushButton::clicked, this, &GridWindow::CloseShape);
    iconSave_ = new QLabel(this);
    iconSave_->setObjectName("IconSave");
    iconSave_->setPixmap(style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(20, 20));
    // The 22-pixel icon is centred under the middle of the button column.
    iconSave_->setGeometry(Tw(buttonX + 1455 / 2) - 11, Tw(3000), 22, 22);
    iconSave_->hide();
    // OK and Cancel take the same places as Open and Save. OpenLetterSelection hides the shape
    // buttons so only one set shows.
    comOk_ = button("ComOK", 240);
    comCancel_ = button("ComCancel", 780);
    comHelp_ = button("ComHelp", 2400);
    connect(comOk_, &QPushButton::clicked, this, &GridWindow::FirstOk);
    connect(comCancel_, &QPushButton::clicked, this, &GridWindow::CancelSelection);
    connect(comHelp_, &QPushButton::clicked, this, [this] {
        // openHelp may be empty, and calling an empty std::function would throw.
        if (openHelp)
            openHelp();
    });

    picture1_ = new QFrame(this);
    picture1_->setObjectName("Picture1");
    picture1_->setFrameShape(QFrame::Panel);
    picture1_->setFrameShadow(QFrame::Raised);
    picture1_->setAutoFillBackground(true);
    picture1_->setStyleSheet("QFrame#Picture1 { background: rgb(212,208,200); }");
    // The panel is centred on the board: (7200 - 7215) / 2 truncates to -7, so x = 233 twips and
    // the panel overhangs the board slightly.
    picture1_->setGeometry(Tw(240 + (board - PanelWidth) / 2), Tw(1800), Tw(PanelWidth), Tw(3420));
    check1_ = new QCheckBox(picture1_);
    check1_->setObjectName("Check1");
    check1_->setGeometry(Tw(240), Tw(150), Tw(6600), Tw(330));
    label2_ = new QLabel(picture1_);
    label2_->setObjectName("Label2");
    label2_->setGeometry(Tw(240), Tw(600), Tw(6700), Tw(330));
    // Each position k from 1 to 20 gets a number, a slot and a letter, stored at index k - 1. The
    // accessors take k itself.
    for (int k = 1; k <= GridMaxMarks; ++k) {
        auto* number = new QLabel(QString::number(k), picture1_);
        number->setObjectName(QString("Number(%1)").arg(k));
        number->setAlignment(Qt::AlignCenter);
        number->setFixedSize(Tw(345), Tw(300));
        auto* slot = new QLabel(picture1_);
        slot->setObjectName(QString("Letter(%1)").arg(k));
        slot->setFixedSize(Tw(345), Tw(345));
        slot->setStyleSheet("QLabel { background: white; border: 1px solid rgb(96,96,96); }");
        auto* letter = new DragLetter(k, picture1_);
        connect(letter, &DragLetter::Dropped, this, &GridWindow::LetterDropped);
        connect(letter, &DragLetter::Activated, this, &GridWindow::LetterActivated);
        numbers_[static_cast<std::size_t>(k - 1)] = number;
        slots_[static_cast<std::size_t>(k - 1)] = slot;
        selections_[static_cast<std::size_t>(k - 1)] = letter;
    }
    // clicked fires only on user toggles, not on setChecked. The numbers beyond markCount_ always
    // stay hidden.
    connect(check1_, &QCheckBox::clicked, this, [this] {
        for (int k = 1; k <= GridMaxMarks; ++k)
            NumberLabel(k)->setVisible(check1_->isChecked() && k <= markCount_);
    });
    comBack_ = new QPushButton(picture1_);
    comBack_->setObjectName("ComBack");
    comBack_->setGeometry(Tw(1800), Tw(2820), Tw(1455), Tw(420));
    comDone_ = new QPushButton(picture1_);
    comDone_->setObjectName("ComDone");
    comDone_->setGeometry(Tw(3960), Tw(2820), Tw(1455), Tw(420));
    connect(comBack_, &QPushButton::clicked, this, &GridWindow::Back);
    connect(comDone_, &QPushButton::clicked, this, &GridWindow::Done);
    picture1_->hide();
}

QString GridWindow::Text(int entry) const {
    return EntryCaption(state_, entry);
}

void GridWindow::ApplyCaptions() {
    // The entries follow shapeButtons_'s order.
    const int entries[] = {2, 3, 241, 124}; // Open, Save, Clear, Close
    for (std::size_t i = 0; i < shapeButtons_.size(); ++i)
        shapeButtons_[i]->setText(Text(entries[i]));
    comOk_->setText(Text(68));
    comCancel_->setText(Text(69));
    comHelp_->setText(Text(33));
    check1_->setText(Text(244));
    label2_->setText(Text(246));
    comDone_->setText(Text(68));
    comBack_->setText(Text(128));
}

void GridWindow::OpenLetterSelection(const LetterSelection& selection) {
    mode_ = Mode::LetterSelection;
    ApplyCaptions();
    // The '&' mnemonic marker would otherwise show up in the title.
    setWindowTitle("Lexorin - " + Text(240).remove('&'));
    for (auto* b : shapeButtons_)
        b->hide();
    comOk_->show();
    comCancel_->show();
    opening_ = selection;
    result_ = selection;
    accepted_ = false;
    markCount_ = 0;
    // A code above zero is a letter. Its low byte is converted through the active code page, and
    // only letter cells are enabled. A selected flag counts only if the cell has a letter and
    // count is above zero. result_.selected and result_.count are rewritten so they match the
    // circles on the board.
    for (int i = 0; i < GridCells; ++i) {
        CellBoard::Cell& cell = board_->At(i);
        const std::int16_t code = selection.letters[static_cast<std::size_t>(i)];
        const bool letter = code > 0;
        cell.enabled = letter;
        cell.fill = letter ? QColor(Qt::white) : kEmptyCellGrey;
        cell.letter =
            letter ? QString::fromStdString(ToUtf8(std::string(1, static_cast<char>(code & 0xFF)), ActiveCodePage()))
                   : QString();
        cell.circled = letter && selection.count > 0 && selection.selected[static_cast<std::size_t>(i)];
        if (cell.circled)
            ++markCount_;
        result_.selected[static_cast<std::size_t>(i)] = cell.circled;
    }
    result_.count = markCount_;
    check1_->setChecked(selection.numbered);
    comOk_->setEnabled(true);
    picture1_->hide();
    // With no click yet, LayOutOrdering puts the letters back into opening_'s order.
    selectionChanged_ = false;
    // The keyboard's cursor starts on the first letter.
    const auto first = std::find_if(selection.letters.begin(), selection.letters.end(), [](auto code) { return code > 0; });
    // If the first letter is at index 21, the cursor starts on cell 21. A board without letters
    // starts it on 0.
    board_->SetCursorCell(first == selection.letters.end() ? 0 : int(first - selection.letters.begin()));
    board_->setFocus();
}

void GridWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The keyboard starts on the board, not on the dialog's default button.
    if (mode_ == Mode::LetterSelection && !picture1_->isVisible())
        board_->setFocus();
}

void GridWindow::ClickCell(int cell) {
    // In shape mode the click goes to ToggleShapeCell. In letter mode it is ignored while the
    // ordering panel is up.
    if (mode_ == Mode::Shape) {
        ToggleShapeCell(cell);
        return;
    }
    if (picture1_->isVisible())
        return;
    selectionChanged_ = true;
    CellBoard::Cell& c = board_->At(cell);
    // Removing a circle is always allowed. Adding one is refused with a message once 20 are
    // marked.
    if (!c.circled && markCount_ >= GridMaxMarks) {
        platform_.ShowMessage(this, Text(245));
        return;
    }
    c.circled = !c.circled;
    markCount_ += c.circled ? 1 : -1;
    result_.count = markCount_;
    board_->update();
}

void GridWindow::FirstOk() {
    // OK stays disabled while the ordering panel is up. Back, Done and Cancel enable it again.
    comOk_->setEnabled(false);
    for (int i = 0; i < GridCells; ++i)
        result_.selected[static_cast<std::size_t>(i)] = board_->At(i).circled;
    result_.count = markCount_;
    // With nothing marked there is nothing to order, so the order is cleared and the dialog closes
    // as accepted.
    if (markCount_ == 0) {
        result_.order.fill(0);
        result_.numbered = check1_->isChecked();
        accepted_ = true;
        comOk_->setEnabled(true);
        hide();
        return;
    }
    LayOutOrdering();
    picture1_->raise();
    picture1_->show();
    (comDone_->isEnabled() ? static_cast<QWidget*>(comDone_) : Selection(1))->setFocus();
}

void GridWindow::LayOutOrdering() {
    const int n = markCount_;
    for (int k = 1; k <= GridMaxMarks; ++k) {
        NumberLabel(k)->hide();
        Slot(k)->hide();
        Selection(k)->hide();
        // Every letter returns to the letter row before the marked ones are positioned again.
        Selection(k)->Place(Selection(k)->x, LetterRowY);
    }
    // Centred on the panel; a half twip goes to the even neighbour.
    firstSlotX_ = static_cast<int>(std::nearbyint((PanelWidth - n * SlotStep) / 2.0 - 15));
    for (int k = 1; k <= n; ++k) {
        NumberLabel(k)->move(Tw(SlotX(k)), Tw(SlotRowY - 330));
        Slot(k)->move(Tw(SlotX(k)), Tw(SlotRowY));
        Selection(k)->Place(SlotX(k), LetterRowY);
    }
    int k = 0;
    // Letters are dealt to the circled cells in rising cell order, so letter k holds the k-th
    // circled cell.
    for (int cell = 0; cell < GridCells && k < n; ++cell) {
        if (!board_->At(cell).circled)
            continue;
        ++k;
        DragLetter* letter = Selection(k);
        letter->cell = cell;
        letter->setText(board_->At(cell).letter);
        NumberLabel(k)->setVisible(check1_->isChecked());
        Slot(k)->show();
        letter->show();
        letter->raise();
    }
    // The marks of the last ordering: the letters go straight back to their slots.
    if (!selectionChanged_) {
        // For each position p, the letter whose cell matches opening_.order[p - 1] goes to slot p.
        // A letter whose cell matches no position stays in the row.
        for (int p = 1; p <= n; ++p)
            for (int j = 1; j <= n; ++j)
                if (Selection(j)->cell == opening_.order[static_cast<std::size_t>(p - 1)])
                    Selection(j)->Place(SlotX(p), SlotRowY);
    }
    UpdateDoneButton();
}

void GridWindow::LetterDropped(DragLetter* letter, QPoint panelPoint) {
    // The first visible slot containing the drop point takes the letter. Otherwise it stays where
    // mouseReleaseEvent placed it.
    for (int k = 1; k <= markCount_; ++k) {
        if (Slot(k)->isVisible() && Slot(k)->geometry().contains(panelPoint)) {
            letter->Place(SlotX(k), SlotRowY);
            break;
        }
    }
    UpdateDoneButton();
}

void GridWindow::LetterActivated(DragLetter* letter) {
    // A letter on the slot row returns below the slot that carries its own number.
    if (letter->y == SlotRowY) {
        // Back to its own place in the row of letters.
        letter->Place(SlotX(letter->Number()), LetterRowY);
    } else {
        // The first slot that none of the marked letters occupies takes the letter. If every slot
        // is taken, it stays in the row.
        for (int k = 1; k <= markCount_; ++k) {
            const bool taken = std::any_of(selections_.begin(), selections_.begin() + markCount_, [&](DragLetter* l) {
                return l->y == SlotRowY && l->x == SlotX(k);
            });
            if (!taken) {
                letter->Place(SlotX(k), SlotRowY);
                break;
            }
        }
    }
    UpdateDoneButton();
    // When every letter has its slot, the keyboard goes on to Done.
    if (comDone_->isEnabled())
        comDone_->setFocus();
}

void GridWindow::UpdateDoneButton() {
    int onSlots = 0;
    // For 5 marks starting at 2692, end is 2692 + 5 * 360 = 4492. Only letters on the slot row
    // whose x lies in [2692, 4492) are counted.
    const int end = firstSlotX_ + markCount_ * SlotStep;
    for (int k = 1; k <= markCount_; ++k) {
        const DragLetter* letter = Selection(k);
        if (letter->y == SlotRowY && letter->x >= firstSlotX_ && letter->x < end)
            ++onSlots;
    }
    comDone_->setEnabled(onSlots == markCount_);
}

void GridWindow::Done() {
    // This guard lets Done run only when every letter sits on a slot.
    if (!comDone_->isEnabled())
        return;
    std::vector<int> order;
    // Slots are scanned left to right, and the letter sitting exactly on slot p supplies the p-th
    // cell of the order.
    for (int p = 1; p <= markCount_; ++p)
        for (int k = 1; k <= markCount_; ++k)
            if (Selection(k)->x == SlotX(p) && Selection(k)->y == SlotRowY)
                order.push_back(Selection(k)->cell);
    // Positions beyond the marked count stay 0.
    result_.order.fill(0);
    for (std::size_t i = 0; i < order.size() && i < result_.order.size(); ++i)
        result_.order[i] = order[i];
    result_.numbered = check1_->isChecked();
    accepted_ = true;
    comOk_->setEnabled(true);
    picture1_->hide();
    hide();
}

void GridWindow::Back() {
    // The circles and letter positions stay as they are. The next OK lays the panel out again from
    // the board.
    picture1_->hide();
    comOk_->setEnabled(true);
}

void GridWindow::CancelSelection() {
    // result_ goes back to the input, so Result() after Cancel equals the selection that was
    // opened.
    for (int i = 0; i < GridCells; ++i)
        board_->At(i).circled = false;
    result_ = opening_;
    accepted_ = false;
    picture1_->hide();
    comOk_->setEnabled(true);
    hide();
}

} // namespace lexorin
