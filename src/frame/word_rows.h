#pragma once
// The rows of a word-list tool window: numbered word and clue boxes on a picture that scrolls inside
// a frame, its scroll bar, and the separator lines that show while rows are scrolled out above or
// below. The mouse wheel moves the rows; Page Up and Page Down move a page and put the focus in the
// row then at the top; Home and End with a modifier go to the first and the last row.

#include <QPoint>

#include <array>
#include <vector>

class QEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QObject;
class QScrollBar;
class QWidget;

namespace lexorin {

struct WordRowsLayout {
    struct Column {
        int x = 0; ///< twips on the rows' picture
        int width = 0;
    };
    int rows = 40;
    int rowTwips = 360;
    int top = 480;    ///< the frame's top on the panel
    int left = 0;     ///< the frame's left on the panel
    int width = 8760; ///< the frame's width; the scroll bar follows it
    int height = 7320;
    int numberWidth = 360;
    Column word;
    Column clue;
    Column wordTitle; ///< the column titles Label1 and Label2, on the panel above the frame
    Column clueTitle;
    int maxWordLength = 20;
    int scrollMax = 0;    ///< the scroll bar's largest value
    int pageTwips = 3600; ///< Page Up and Page Down
    int snapTwips = 0;    ///< rows this near the top snap to it
    int linesBelow = 0;   ///< the lower lines show while the scroll value is below this
    bool homeEndWithAnyModifier = false; ///< Shift or Alt as well as Ctrl
};

class WordRows {
public:
    /// Builds the rows on `panel`; `filter` receives the picture's events (the mouse wheel) and passes
    /// them and the boxes' events to HandleEvent.
    WordRows(QWidget* panel, QObject* filter, const WordRowsLayout& layout);

    QLineEdit* Word(int row) const { return words_.at(static_cast<std::size_t>(row)); }
    QLineEdit* Clue(int row) const { return clues_.at(static_cast<std::size_t>(row)); }
    const std::vector<QLineEdit*>& Words() const { return words_; }
    const std::vector<QLineEdit*>& Clues() const { return clues_; }
    QWidget* Frame() const { return frame_; }
    QLabel* WordTitle() const { return titles_[0]; }
    QLabel* ClueTitle() const { return titles_[1]; }
    QScrollBar* ScrollBar() const { return scroll_; }

    /// Shows or hides the titles, the frame, the scroll bar and the lines.
    void SetShown(bool shown);
    /// The rows' top in twips (0, or negative when scrolled down).
    int Top() const;
    void ScrollTo(int value);
    void EnsureRowVisible(int row);
    /// The wheel over the rows, the keys of a box (with the frame's "entryIndex" property) and its
    /// focus; true when the event was used.
    bool HandleEvent(QObject* watched, QEvent* event);

private:
    void UpdateLines();
    QLineEdit* BoxAt(bool clue, int row) const;

    WordRowsLayout layout_;
    std::vector<QLineEdit*> words_;
    std::vector<QLineEdit*> clues_;
    QWidget* frame_ = nullptr;
    QWidget* picture_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    std::array<QFrame*, 4> lines_{};
    std::array<QLabel*, 2> titles_{};
};

} // namespace lexorin
