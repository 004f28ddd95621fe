#pragma once
// The Grid window: a 20 x 20 board of cells. In its letter-selection mode the Crossword Maker lets the
// teacher mark up to 20 letters of a finished crossword for a hidden word and then drag the marked
// letters into the order of the hidden word. The shape editor of the Wordsearch Maker is the same
// window in its shape mode: the board, its click and double-click paint handling and the buttons that
// mode shows (Open, Save, Clear, Close) are shared.

#include "frame/platform.h"
#include "shell/app_state.h"

#include <QDialog>
#include <QLabel>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QFrame;
class QPushButton;

namespace lexorin {

inline constexpr int GridSide = 20;
inline constexpr int GridCells = GridSide * GridSide;
inline constexpr int GridMaxMarks = 20;

/// The board: 400 cell boxes, each with a fill colour, an optional letter, an enabled flag and a
/// circle. A click on an enabled cell reports the cell; a double-click toggles the paint mode, in
/// which moving into a cell other than the one painted last reports it as a click would. From the
/// keyboard the arrows move a cursor cell (framed while the board has the focus) and Space or
/// Return reports it as a click.
class CellBoard : public QWidget {
    Q_OBJECT
public:
    explicit CellBoard(QWidget* parent);

    struct Cell {
        QString letter;
        QColor fill = Qt::white;
        bool enabled = true;
        bool circled = false;
    };
    Cell& At(int cell) { return cells_[static_cast<std::size_t>(cell)]; }
    const Cell& At(int cell) const { return cells_[static_cast<std::size_t>(cell)]; }
    /// The cell under a point of the board, or -1.
    int CellAt(QPoint point) const;
    /// The centre of a cell in board coordinates (tests click there).
    QPoint CellCentre(int cell) const;
    bool PaintMode() const { return paintMode_; }
    int CursorCell() const { return cursor_; }
    void SetCursorCell(int cell);

    static constexpr int CellTwips = 360;

signals:
    void CellClicked(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::array<Cell, GridCells> cells_{};
    int cursor_ = 0;
    bool paintMode_ = false;
    int lastPainted_ = -1;
};

/// What the letter selection reads and, on OK, writes: the crossword's letters (0 or below: no letter)
/// and the hidden word's settings.
struct LetterSelection {
    std::array<std::int16_t, GridCells> letters{};
    std::array<bool, GridCells> selected{};
    int count = 0;
    std::array<int, GridMaxMarks> order{}; ///< cells by position 1 to 20 (indexes 0 to 19)
    bool numbered = true;
};

/// One of the draggable letters of the ordering panel. Its place is kept in twips on the panel. It
/// takes the focus from the keyboard: Space or Return on it reports it as activated.
class DragLetter : public QLabel {
    Q_OBJECT
public:
    DragLetter(int number, QWidget* parent);
    int Number() const { return number_; }
    int cell = -1;
    int x = 0; ///< twips
    int y = 0;
    void Place(int xTwips, int yTwips);

signals:
    void Dropped(DragLetter* letter, QPoint panelPoint);
    void Activated(DragLetter* letter);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int number_;
    QPoint grab_;
    bool dragging_ = false;
};

class GridWindow : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Shape = 1, LetterSelection = 2 };

    GridWindow(AppState& state, Platform& platform, QWidget* parent = nullptr);

    /// Prepares the letter selection of `selection` (shown modally by the caller). The result is in
    /// Result() when Accepted() is true; Cancel or closing the window leaves the selection as it was.
    void OpenLetterSelection(const LetterSelection& selection);
    Mode CurrentMode() const { return mode_; }
    bool Accepted() const { return accepted_; }
    const LetterSelection& Result() const { return result_; }
    /// Prepares the shape editor (shown modally by the caller): every cell in the shape, then the cells
    /// that OwnShapePath's file cuts away. Open, Save and Clear change OwnShapePath and set
    /// LayoutOptionsChanged when the own shape in use changed.
    void OpenShapeEditor();
    /// The cells cut away on the board (pale red), in rising order.
    std::vector<int> CutAwayCells() const;
    /// Whether the board differs from the shape last opened, saved or cleared.
    bool ShapeDiffers() const;
    void OpenShape();
    void SaveShape();
    void ClearShape();
    void CloseShape();
    /// Opens the help of the tool (set by the window that opens the Grid).
    std::function<void()> openHelp;

    // The controls, for the window's own use and for tests.
    CellBoard* Board() const { return board_; }
    QFrame* OrderingPanel() const { return picture1_; }
    DragLetter* Selection(int k) const { return selections_[static_cast<std::size_t>(k - 1)]; }
    QLabel* Slot(int k) const { return slots_[static_cast<std::size_t>(k - 1)]; }
    QLabel* NumberLabel(int k) const { return numbers_[static_cast<std::size_t>(k - 1)]; }
    QCheckBox* NumberBox() const { return check1_; }
    QPushButton* OpenButton() const { return shapeButtons_[0]; }
    QPushButton* SaveButton() const { return shapeButtons_[1]; }
    QPushButton* ClearButton() const { return shapeButtons_[2]; }
    QPushButton* CloseButton() const { return shapeButtons_[3]; }
    QLabel* SaveIcon() const { return iconSave_; }
    QPushButton* OkButton() const { return comOk_; }
    QPushButton* DoneButton() const { return comDone_; }
    QPushButton* BackButton() const { return comBack_; }
    QPushButton* CancelButton() const { return comCancel_; }
    int MarkCount() const { return markCount_; }
    /// The x of slot k in twips on the ordering panel.
    int SlotX(int k) const { return firstSlotX_ + (k - 1) * SlotStep; }

    static constexpr int SlotStep = 360;
    static constexpr int LetterRowY = 1200;
    static constexpr int SlotRowY = 2160;
    static constexpr int PanelWidth = 7215;

    /// The colours of a cell in the shape and of a cell cut away.
    static const QColor ShapeInColour;
    static const QColor ShapeCutColour;

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyCaptions();
    /// The unsaved-change check before Open and Close: true to go on.
    bool ConfirmShapeDiscard();
    void ResetShapeBoard();
    void ToggleShapeCell(int cell);
    void ClickCell(int cell);
    void FirstOk();
    void LayOutOrdering();
    void LetterDropped(DragLetter* letter, QPoint panelPoint);
    /// From the keyboard: a letter in the row goes to the first free slot, one on a slot goes back.
    void LetterActivated(DragLetter* letter);
    void UpdateDoneButton();
    void Done();
    void Back();
    void CancelSelection();
    QString Text(int entry) const;

    AppState& state_;
    Platform& platform_;
    Mode mode_ = Mode::LetterSelection;
    LetterSelection opening_;
    LetterSelection result_;
    bool accepted_ = false;
    bool selectionChanged_ = false;
    int markCount_ = 0;
    int firstSlotX_ = 0;

    CellBoard* board_ = nullptr;
    std::vector<QPushButton*> shapeButtons_; ///< Open, Save, Clear, Close: the shape mode's buttons
    QPushButton* comOk_ = nullptr;
    QPushButton* comCancel_ = nullptr;
    QPushButton* comHelp_ = nullptr;
    QFrame* picture1_ = nullptr;
    std::array<QLabel*, GridMaxMarks> numbers_{};
    std::array<QLabel*, GridMaxMarks> slots_{};
    std::array<DragLetter*, GridMaxMarks> selections_{};
    QCheckBox* check1_ = nullptr;
    QLabel* label2_ = nullptr;
    QPushButton* comDone_ = nullptr;
    QPushButton* comBack_ = nullptr;
    std::array<bool, GridCells> savedCutAway_{};
    bool shapeChanged_ = false;
    QLabel* iconSave_ = nullptr;
};

} // namespace lexorin
