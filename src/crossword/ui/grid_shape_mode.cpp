// The Grid window's shape mode: the Wordsearch Maker's editor of own shapes. A cell is white while it
// belongs to the shape and pale red when it is cut away; the shape is kept in a ".shp" file.

#include "crossword/ui/grid_window.h"

#include "frame/frame_widgets.h"
#include "text/catalogue.h"
#include "text/fields.h"
#include "wordsearch/shapes.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

namespace lexorin {

// The shape lives only in each cell's fill colour: CutAwayCells, ShapeDiffers and ToggleShapeCell
// compare fills against these two constants, so changing either changes which cells count as cut
// away.
const QColor GridWindow::ShapeInColour(255, 255, 255);
const QColor GridWindow::ShapeCutColour(255, 192, 192); // colour value 12632319

namespace {

// ".shp" has four characters, the count that OpenShape and SaveShape use when they cut or replace
// the extension.
constexpr const char* kShapeExtension = ".shp";

std::vector<FileFilter> ShapeFilters(const QString& label) {
    return {{label + " (*.shp)", "*.shp"}};
}

} // namespace

// Switches the window to shape mode and loads the remembered own shape file, if any, marking its
// cells both on the board and in savedCutAway_, so a freshly opened shape does not count as
// changed.
void GridWindow::OpenShapeEditor() {
    mode_ = Mode::Shape;
    ApplyCaptions();
    setWindowTitle("Lexorin - " + Text(242).remove('&'));
    for (auto* b : shapeButtons_)
        b->show();
    comOk_->hide();
    comCancel_->hide();
    picture1_->hide();
    iconSave_->hide();
    // The board is reset before loading, so cells of an earlier shape do not survive into this
    // one.
    ResetShapeBoard();
    if (!state_.OwnShapePath.empty()) {
        std::string bytes;
        if (!ReadShapeFileBytes(state_.OwnShapePath, bytes))
            if (const auto cells = ReadOwnShape(bytes))
                for (int cell : *cells) {
                    board_->At(cell).fill = ShapeCutColour;
                    savedCutAway_[static_cast<std::size_t>(cell)] = true;
                }
    }
    SaveButton()->setEnabled(false);
    shapeChanged_ = false;
    board_->update();
    board_->setFocus();
}

// Every cell becomes a default cell filled white and the saved copy is cleared, so board and copy
// agree and ShapeDiffers returns false.
void GridWindow::ResetShapeBoard() {
    for (int i = 0; i < GridCells; ++i) {
        CellBoard::Cell& cell = board_->At(i);
        cell = CellBoard::Cell();
        cell.fill = ShapeInColour;
    }
    savedCutAway_.fill(false);
}

std::vector<int> GridWindow::CutAwayCells() const {
    std::vector<int> cells;
    for (int i = 0; i < GridCells; ++i)
        if (board_->At(i).fill == ShapeCutColour)
            cells.push_back(i);
    return cells;
}

// Compares the board's cut cells with the copy taken at load or save. This, not shapeChanged_,
// decides whether leaving asks to save, so a cell toggled twice asks nothing.
bool GridWindow::ShapeDiffers() const {
    for (int i = 0; i < GridCells; ++i)
        if ((board_->At(i).fill == ShapeCutColour) != savedCutAway_[static_cast<std::size_t>(i)])
            return true;
    return false;
}

void GridWindow::ToggleShapeCell(int cell) {
    CellBoard::Cell& c = board_->At(cell);
    c.fill = c.fill == ShapeCutColour ? ShapeInColour : ShapeCutColour;
    shapeChanged_ = true;
    SaveButton()->setEnabled(true);
    board_->update();
}

// Returns true when the shape may be left: it is unchanged, the save box answers 1 and the save
// leaves nothing different, or it answers 2 to discard. Any other answer keeps the user on the
// board.
bool GridWindow::ConfirmShapeDiscard() {
    if (!ShapeDiffers())
        return true;
    state_.SaveBoxText = CatalogueText(state_.Catalogue, 72);
    RunSaveBox(this, state_, platform_);
    switch (state_.SaveBoxAnswer) {
    case 1:
        state_.SaveCancelled = false;
        SaveShape();
        // SaveShape sets this flag when its file dialog or replace question is cancelled. It is
        // cleared again so that a later save does not see it.
        if (state_.SaveCancelled) {
            state_.SaveCancelled = false;
            return false;
        }
        // A shape that could not be written is still on the board only: stay.
        return !ShapeDiffers();
    case 2:
        return true;
    default:
        return false;
    }
}

void GridWindow::OpenShape() {
    if (!ConfirmShapeDiscard())
        return;
    const auto chosen = platform_.GetOpenFileName(this, Text(171), ShapeFilters(Text(242)),
                                                  QString::fromStdString(state_.CurrentFolder));
    if (!chosen)
        return;
    std::string path = chosen->toStdString();
    // The path is cut just after the first ".shp" in it, so "a.shp.bak" becomes "a.shp". A chosen
    // name without ".shp" opens nothing.
    const auto at = path.find(kShapeExtension);
    if (at == std::string::npos)
        return;
    path.resize(at + 4);
    // Only a different file marks the layout options changed, and only while the wordsearch uses
    // the own shape.
    if (path != state_.OwnShapePath) {
        state_.OwnShapePath = path;
        if (state_.WordsearchShape == ShapeOwn)
            state_.LayoutOptionsChanged = true;
    }
    // The board is cleared before reading, so a file that cannot be read or parsed leaves an
    // all-white shape.
    ResetShapeBoard();
    SaveButton()->setEnabled(false);
    shapeChanged_ = false;
    board_->update();
    std::string bytes;
    if (ReadShapeFileBytes(path, bytes))
        return;
    const auto cells = ReadOwnShape(bytes);
    if (!cells)
        return;
    for (int cell : *cells) {
        board_->At(cell).fill = ShapeCutColour;
        savedCutAway_[static_cast<std::size_t>(cell)] = true;
    }
    board_->update();
}

// An empty shape is refused with a message and never written. Without a path, the loop asks for a
// name until one is accepted or the dialog is cancelled.
void GridWindow::SaveShape() {
    const std::vector<int> cells = CutAwayCells();
    if (cells.empty()) {
        platform_.ShowMessage(this, Text(243));
        return;
    }
    std::string path = state_.OwnShapePath;
    while (path.empty()) {
        const auto chosen = platform_.GetSaveFileName(this, Text(164), ShapeFilters(Text(242)),
                                                      QString::fromStdString(state_.CurrentFolder));
        if (!chosen) {
            state_.SaveCancelled = true;
            return;
        }
        std::string name = chosen->toStdString();
        // Drops everything from the first NUL on. With no NUL, find gives npos and min keeps the
        // whole name.
        name.resize(std::min(name.size(), name.find('\0')));
        // The extension rule: no extension gets ".shp"; another extension is replaced by it.
        if (name.size() < 4 || name[name.size() - 4] != '.')
            name += kShapeExtension;
        else if (name.compare(name.size() - 4, 4, kShapeExtension) != 0)
            name.replace(name.size() - 4, 4, kShapeExtension);
        if (QFileInfo::exists(QString::fromStdString(name))) {
            const Answer answer = platform_.AskQuestion(this, "File already exists\nDo you want to replace it?");
            // No returns to the file dialog for another name.
            if (answer == Answer::No)
                continue;
            if (answer == Answer::Cancel) {
                state_.SaveCancelled = true;
                return;
            }
        }
        path = name;
    }
    iconSave_->show();
    // The single shot is tied to iconSave_, so it does not fire after that widget is gone.
    QTimer::singleShot(500, iconSave_, &QWidget::hide);
    const FileError error = WriteFileAtomic(path, WriteOwnShape(cells));
    if (error) {
        // Nothing was written: the board keeps its changes and the own shape its file.
        iconSave_->hide();
        platform_.Beep();
        platform_.ShowMessage(this, Text(WriteErrorMessageIndex(error, 207)));
        return;
    }
    // Only after a successful write do the path and the saved copy take on the board's shape.
    state_.OwnShapePath = path;
    for (int i = 0; i < GridCells; ++i)
        savedCutAway_[static_cast<std::size_t>(i)] = board_->At(i).fill == ShapeCutColour;
    SaveButton()->setEnabled(false);
    shapeChanged_ = false;
    if (state_.WordsearchShape == ShapeOwn)
        state_.LayoutOptionsChanged = true;
}

// Clearing also forgets the file path, so the next save asks for a name.
void GridWindow::ClearShape() {
    ResetShapeBoard();
    SaveButton()->setEnabled(false);
    state_.OwnShapePath.clear();
    board_->update();
}

void GridWindow::CloseShape() {
    if (ConfirmShapeDiscard())
        hide();
}

void GridWindow::reject() {
    // Escape and the close box: in the shape mode they close as Close does, with its check.
    if (mode_ == Mode::Shape)
        CloseShape();
    else
        CancelSelection();
}

} // namespace lexorin
