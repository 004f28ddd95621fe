#pragma once
// The instruction screens: paged help windows (general, one per tool, printing) and the About
// window, opened from the Help menus, toolbar button 16 and the Help buttons of the letter-selection
// window and the shape editor.

#include "frame/platform.h"
#include "help/help_pages.h"
#include "shell/app_state.h"

#include <QDialog>
#include <QIcon>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace lexorin {

class ProgramHub;

/// One instruction window: a white page area, Back, Next and Close.
class InstructionWindow : public QDialog {
    Q_OBJECT
public:
    InstructionWindow(AppState& state, int window, QWidget* parent = nullptr);

    /// Starts the first timer (page 1) or, with `atPage3`, the second (page 3, where the window has one).
    void StartTimer(bool atPage3);
    /// True once a timer set the window up for this showing.
    bool Ready() const { return ready_; }
    int Window() const { return window_; }
    int PageShown() const { return page_; }
    void NextPage();
    void PreviousPage();
    void CloseWindow();

    QLabel* PageArea() const { return picture1_; }
    QLabel* TitleLabel() const { return label1_; }
    QPushButton* BackButton() const { return back_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* PolishNextButton() const { return nextPolish_; }

signals:
    void SetUpDone();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void SetUp(int page);
    void ShowPage(int page);

    AppState& state_;
    int window_;
    int page_ = 0;
    bool ready_ = false;
    QLabel* label1_ = nullptr;
    QLabel* picture1_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* nextPolish_ = nullptr;
    QPushButton* close_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
};

/// The program's icon, drawn from its picture at the usual icon sizes.
QIcon ProgramIcon();

/// The About window: the program's name and version and a link to the maker's web site.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(AppState& state, Platform& platform, QWidget* parent = nullptr);
    /// The address the link opens: the folder of the sample worksheets (empty when there are none).
    static QString WebAddress();
    /// Prepares a showing (the Close caption follows the language).
    void Prepare();
    /// A click on the link: the address opens 20 ms later through the platform.
    void OpenLink();
    QLabel* Link() const { return link_; }

private:
    AppState& state_;
    Platform& platform_;
    QLabel* link_ = nullptr;
    QPushButton* close_ = nullptr;
};

/// The instruction windows and the About window of the program, loaded on first use.
class HelpScreens {
public:
    HelpScreens(AppState& state, Platform& platform, QWidget* parent = nullptr);
    ~HelpScreens();

    /// Shows window `window` (HelpWindow, or 8 for About) modally from page 1.
    void ShowInstructions(int window);
    /// Shows the crossword or wordsearch window modally from page 3 (the Select letters page, the
    /// shape maker page).
    void ShowInstructionsAt(int window);

    InstructionWindow& Window(int window);
    AboutWindow& About();

private:
    AppState& state_;
    Platform& platform_;
    QWidget* parent_;
    std::array<std::unique_ptr<InstructionWindow>, HelpWindowCount> windows_;
    std::unique_ptr<AboutWindow> about_;
};

/// Lets the program's windows open the help: sets the hub's openHelp (0-7 the windows, 8 About)
/// and openHelpAt (page 3 of the crossword and wordsearch windows).
void InstallHelp(ProgramHub& hub, HelpScreens& screens);

} // namespace lexorin
