#pragma once
// The small widgets of the frame: the toolbar's picture buttons and the extended character palette.

#include <QAbstractButton>
#include <QMenuBar>
#include <QPixmap>
#include <QWidget>

class QFrame;
class QLabel;

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace lexorin {

/// A toolbar button that shows one of four bitmaps: 1 normal, 2 highlighted, 3 pressed, 4 disabled.
/// Button 18, the language button, shows "lang<i>_up.bmp" and "lang<i>_dn.bmp" while pressed.
class ToolButton : public QAbstractButton {
    Q_OBJECT
public:
    ToolButton(int index, QWidget* parent);

    int Index() const { return index_; }
    /// ButtonState: 1 normal, 2 highlighted, 3 pressed, 4 disabled.
    int State() const { return state_; }
    /// Loads picture `state` from the buttons folder; a missing file keeps the previous picture.
    void SetState(int state);
    void SetFolder(const std::string& buttonsFolder) { folder_ = buttonsFolder; }
    /// The language button's pictures follow the language.
    void SetLanguage(int languageIndex);
    /// Whether hovering lights the button up (set per tool).
    void SetHoverHighlight(bool on) { hoverHighlight_ = on; }
    /// Called when the mouse comes over the button (highlighting of the others, Polish tooltips).
    std::function<void(int)> onHover;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QSize sizeHint() const override;

private:
    void LoadPicture(const QString& name);
    int index_;
    int state_ = 1;
    int language_ = 0;
    bool hoverHighlight_ = false;
    std::string folder_;
    QPixmap picture_;
};

/// The 84 buttons of accented letters, 14 rows of 6. A click inserts the button's code.
class CharPalette : public QWidget {
    Q_OBJECT
public:
    explicit CharPalette(QWidget* parent);
    /// The codes in palette order (row by row).
    static const std::array<unsigned char, 84>& Codes();
    /// Shows each code as its glyph in the active code page; the Central European letters show their own glyph.
    void RefreshGlyphs();
    QAbstractButton* ButtonFor(unsigned char code) const;

signals:
    void CharacterClicked(unsigned char code);

private:
    std::array<QAbstractButton*, 84> buttons_{};
};

/// The character a palette code stands for on its button.
char32_t PaletteGlyph(unsigned char code);

/// The real Polish text of a caption the Polish catalogue covers with a picture ("SaveBox.Cover1").
QString PolishCoverText(std::string_view name);

/// A raised grey panel (the progress and shortfall panels over a tool's puzzle), hidden at first.
QFrame* MakeRaisedPanel(QWidget* parent, const char* name);
/// The bold, centred heading line at the top of a 4200-twip progress panel.
QLabel* MakePanelTitle(QFrame* panel, const char* name);
/// The line under a 6600-twip panel's heading that names words ("Words left out: ..."): "Label7",
/// centred and wrapped, hidden at first.
QLabel* MakeNamedWordsLabel(QFrame* panel);
/// Gives every menu of `bar` and every item of each menu an access key (Alt+letter) that no other
/// entry of the same menu uses: the first free letter of a word's start, else any free letter. The
/// captions are taken as they stand (an access key set before is chosen anew).
void AssignMenuMnemonics(QMenuBar* bar);
/// The same for a dialog's controls: every button and every label with a buddy among `widgets` gets
/// an access key no other of them uses. Captions are taken as they stand ("&&" is a plain ampersand).
void AssignAccessKeys(const QList<QWidget*>& widgets);

struct AppState;
class Platform;
/// The save-changes box: the question in `state.SaveBoxText` with Yes, No and Cancel, run modally
/// on `platform`. The answer is left in `state.SaveBoxAnswer`: 1 Yes, 2 No, 0 Cancel or closed.
void RunSaveBox(QWidget* owner, AppState& state, Platform& platform);

} // namespace lexorin
