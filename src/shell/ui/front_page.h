#pragma once
// The main menu window (FrontPage) with its six tool pictures and buttons, the language button and
// its menus; and the splash window (Start) shown for two seconds at start-up.

#include "frame/program_hub.h"

#include <QDialog>
#include <QMainWindow>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace lexorin {

class FrontPage : public QMainWindow {
public:
    explicit FrontPage(ProgramHub& hub);

    /// Opens tool n (0 Crossword Maker ... 5 Text Scrambler) and hides the main menu when the tool has a window.
    void OpenTool(int n);
    /// The one-shot timers the splash starts: captions, and the tip box unless it was ticked away.
    void StartTimers();
    void StartLanguageTimer();
    void ApplyCaptions();
    QTimer* TimerStart() const { return timerStart_; }

    std::function<void()> selectLanguage;
    std::function<void()> editDefaults;
    std::function<void()> showTipBox;
    /// Shown (tests and the start-up measurement wait for it).
    std::function<void()> shown;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HideLanguageTip();

    ProgramHub& hub_;
    QWidget* panel_ = nullptr;
    std::array<QWidget*, 6> pictures_{};
    std::array<QPushButton*, 6> options_{};
    std::array<QPushButton*, 6> polishOptions_{};
    std::vector<std::pair<QAction*, int>> captioned_;
    QPushButton* lingo_ = nullptr;
    QLabel* lingoTip_ = nullptr;
    QTimer* timerLanguage_ = nullptr;
    QTimer* timerStart_ = nullptr;
    QTimer* timerTip_ = nullptr;
};

/// The splash window: the program's icon, its name and version, for two seconds.
class Start : public QDialog {
public:
    Start(std::function<void()> finished, int milliseconds = 2000);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lexorin
