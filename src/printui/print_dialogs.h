#pragma once
// The dialogs a tool window opens before it prints or previews: the print dialog (worksheet heading
// and print options), the page setup, the headings dialog, the answer-sheet title dialog and the
// small text entry dialog. Each is loaded once, hidden after use and set up afresh by its one-shot
// timer each time it is shown; its results go to AppState.

#include "frame/platform.h"
#include "shell/app_state.h"

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace lexorin {

/// What a tool shows in its print dialogs, page setup and preview.
struct PrintOptions {
    int tool = 0;                     ///< ActiveTool of the tool window
    bool printClueOptions = false;    ///< print dialog: "Print hidden words", "Print own clues", "No clues"
    bool printLineOptions = false;    ///< print and answer dialogs: "Number lines" and the spacing options
    bool answerNumberLines = false;   ///< answer dialog: "Number lines" alone
    bool setupClueOptions = false;    ///< page setup: the clue options
    bool setupLineOptions = false;    ///< page setup: "Number lines" and the spacing options
    bool linesNeedBreaks = false;     ///< "Number lines" is offered only when the text holds line breaks
    bool pageSetup = true;            ///< the preview's Page Setup button is enabled
    bool restoreFontOnCancel = false; ///< a cancelled print or answer dialog puts the heading font back
    /// Whether at least one own clue is typed ("Print own clues" is enabled only then).
    std::function<bool()> hasOwnClues;
    /// The heading put into the print dialog when InstructionsHeading is empty (code-page bytes).
    std::function<std::string(const AppState&)> proposedHeading;
};

/// The options of each tool as its printing works: clue options for the crossword and wordsearch,
/// line options for the text tools, no page setup for the Text Maze; the proposed heading is the
/// document name.
PrintOptions PrintOptionsForTool(int tool);

/// The display size of a heading font of `size` points in the heading dialogs' text boxes.
constexpr int HeadingDisplaySize(int size) {
    return size - size / 10;
}

/// A caption from the catalogue; in Polish, the real Polish text where the catalogue leaves a picture.
QString EntryCaption(const AppState& state, int entry);

/// Code-page bytes of a heading to a widget's text and back (active code page; line breaks CR LF).
/// A heading loses any double quote: documents keep it between quotes, without an escape.
QString HeadingToQString(const std::string& bytes);
std::string HeadingFromQString(const QString& text);
/// A widget's text as code-page bytes with CR LF line breaks, every character kept.
std::string TextFromQString(const QString& text);

/// What the heading dialogs share: the platform, the set-up timer and the heading font of the box.
class HeadingDialogBase : public QDialog {
    Q_OBJECT
public:
    HeadingDialogBase(AppState& state, Platform& platform, const char* name, int timerMs, QWidget* parent);
    /// Starts the set-up timer (the dialog sets itself up once it is on screen).
    void StartTimer();
    /// True once the set-up timer ran for this showing.
    bool Ready() const { return ready_; }
    /// True when this showing ended with OK.
    bool Accepted() const { return accepted_; }
    QTimer* Timer() const { return timer_; }
    /// The Cancel button; Escape and the close box act as Cancel too.
    virtual void Cancel() { hide(); }
    void reject() override { Cancel(); }

signals:
    void SetUpDone();

protected:
    virtual void SetUp() = 0;
    void hideEvent(QHideEvent* event) override;
    /// A heading box swallows the double quote with a beep (documents quote their headings).
    void RefuseQuotes(QWidget* box);
    bool eventFilter(QObject* watched, QEvent* event) override;
    QPushButton* AddButton(const char* name, int entry, int x, int y, int w, int h);
    /// Gives every button that names a catalogue entry (property "entry") its caption.
    void ApplyEntryCaptions();
    /// Gives `box` the heading font (name, bold, italic, colour) at the display size of `size`.
    void ApplyBoxFont(QWidget* box, const FontRecord& font, int size);
    /// The font button: the chooser at the heading size; on OK the chosen font is the boxes' font.
    void ChooseHeadingFont(std::initializer_list<QWidget*> boxes);
    /// The colour button: the chooser with the puzzle font's colour; a chosen colour goes to the boxes.
    void ChooseHeadingColour(std::initializer_list<QWidget*> boxes);
    /// The heading font as the boxes show it, with the heading size kept.
    FontRecord BoxFont() const { return boxFont_; }

    AppState& state_;
    Platform& platform_;
    FontRecord boxFont_; ///< name, bold, italic, colour and the heading size (not the display size)
    bool ready_ = false;
    bool accepted_ = false;

private:
    QTimer* timer_ = nullptr;
};

/// The print dialog (`GetPrint`): the worksheet heading, its font and colour, and the options the
/// tool shows. OK stores them; Cancel sets ScratchFlag to -1.
class GetPrint : public HeadingDialogBase {
    Q_OBJECT
public:
    GetPrint(AppState& state, Platform& platform, QWidget* parent = nullptr);
    /// Configures the dialog for a tool before it is shown: the options, and the heading put in.
    void Configure(const PrintOptions& options);
    void Accept();
    void Cancel() override;

    QPlainTextEdit* InstText() const { return instText_; }
    QRadioButton* ClueOption(int i) const { return clueOptions_[i]; } ///< 0-2: Option1 to Option3
    QCheckBox* NumberLinesBox() const { return check1_; }
    QRadioButton* SpacingOption(int i) const { return i == 0 ? option4_ : option5_; }

protected:
    void SetUp() override;

private:
    QLabel* label1_ = nullptr;
    QPlainTextEdit* instText_ = nullptr;
    QRadioButton* clueOptions_[3] = {};
    QCheckBox* check1_ = nullptr;
    QRadioButton* option4_ = nullptr;
    QRadioButton* option5_ = nullptr;
    bool clueShown_ = false;
    bool linesShown_ = false;
};

/// The page setup (`PageSetup`): which clues print, or line numbers and spacing.
class PageSetup : public HeadingDialogBase {
    Q_OBJECT
public:
    PageSetup(AppState& state, Platform& platform, QWidget* parent = nullptr);
    void Configure(const PrintOptions& options) { options_ = options; }
    void Accept();

    QRadioButton* ClueOption(int i) const { return clueOptions_[i]; }
    QCheckBox* NumberLinesBox() const { return check1_; }
    QRadioButton* SpacingOption(int i) const { return i == 0 ? option4_ : option5_; }

protected:
    void SetUp() override;

private:
    PrintOptions options_;
    QRadioButton* clueOptions_[3] = {};
    QCheckBox* check1_ = nullptr;
    QRadioButton* option4_ = nullptr;
    QRadioButton* option5_ = nullptr;
};

/// The headings dialog (`Headings`): both headings and the heading font.
class Headings : public HeadingDialogBase {
    Q_OBJECT
public:
    Headings(AppState& state, Platform& platform, QWidget* parent = nullptr);
    void Accept();
    void Cancel() override;
    QPlainTextEdit* InstText() const { return instText_; }
    QLineEdit* AnswerText() const { return answerText_; }

protected:
    void SetUp() override;

private:
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QPlainTextEdit* instText_ = nullptr;
    QLineEdit* answerText_ = nullptr;
};

/// The answer-sheet title dialog (`GetTitle`), shown before an answer sheet prints.
class GetTitle : public HeadingDialogBase {
    Q_OBJECT
public:
    GetTitle(AppState& state, Platform& platform, QWidget* parent = nullptr);
    /// Prepares the dialog for a tool: ScratchFlag 0, the proposed heading ("Solution" and the
    /// document name) when no answer heading exists, the line options when the tool shows them.
    void Configure(const PrintOptions& options);
    void Accept();
    void Cancel() override;
    QLineEdit* AnswerText() const { return answerText_; }
    QCheckBox* NumberLinesBox() const { return check1_; }
    QRadioButton* SpacingOption(int i) const { return i == 0 ? option4_ : option5_; }

protected:
    void SetUp() override;

private:
    QLabel* label1_ = nullptr;
    QLineEdit* answerText_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QRadioButton* option4_ = nullptr;
    QRadioButton* option5_ = nullptr;
    bool linesShown_ = false;
    bool spacingShown_ = false;
};

/// The text entry dialog (`GetText`): mode 1 the wordsearch's hidden text of exactly FreeCellCount
/// letters in the wordsearch's case, mode 2 the Word Scrambler's extra word or phrase (60 characters).
class GetText : public HeadingDialogBase {
    Q_OBJECT
public:
    GetText(AppState& state, Platform& platform, QWidget* parent = nullptr);
    /// Sets EntryMode before the dialog is shown.
    void Configure(int mode);
    void Accept();
    void Cancel() override;
    QPlainTextEdit* TextBox() const { return text1_; }
    QLabel* CountLabel() const { return label3_; }

protected:
    void SetUp() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Limit() const;
    void UpdateCount();
    /// A typed character of mode 1: the code it becomes, or nothing when it is swallowed.
    std::optional<unsigned char> HiddenTextCode(unsigned char code) const;

    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
};

} // namespace lexorin
