#pragma once
// The print preview window (`PreviewScreen`): the page picture drawn by the tool, scaled into a small
// white page, with buttons to switch between worksheet and answer sheet, edit the headings, change
// the page setup, print the sheet shown and close. A sheet of several pages is paged through with the
// two arrow buttons under the others (or Page Up and Page Down).

#include "shell/app_state.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace lexorin {

class PreviewScreen : public QDialog {
    Q_OBJECT
public:
    explicit PreviewScreen(AppState& state, QWidget* parent = nullptr);

    /// What the buttons do, given by the tool's printing.
    std::function<void(bool answers)> redraw; ///< start the redraw timer of a sheet
    std::function<void()> editHeadings;       ///< the headings dialog, modally
    std::function<void()> editPageSetup;      ///< the page setup dialog, modally
    std::function<void(bool answers)> print;  ///< start the print timer of a sheet

    /// Replaces the page picture with one page.
    void SetPage(const QImage& page);
    /// Replaces the pictures with the pages of a sheet and shows the first (or, when the sheet still
    /// has it, the page shown before: a redraw keeps the place).
    void SetPages(const std::vector<QImage>& pages);
    /// Says on the page area why the sheet could not be drawn (what printing it would say); an empty
    /// text takes the message away.
    void SetFailure(const QString& message);
    QLabel* FailureLabel() const { return failure_; }
    /// The page shown.
    const QImage& Page() const { return page_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    /// The page shown, counted from 0.
    int PageShown() const { return pageShown_; }
    /// Shows page `index` (counted from 0) when there is one.
    void ShowPage(int index);
    void PreviousPage() { ShowPage(pageShown_ - 1); }
    void NextPage() { ShowPage(pageShown_ + 1); }
    /// Prepares a showing: the set-up timer and the worksheet shown.
    void Prepare(bool pageSetupAvailable);
    /// True once the set-up timer ran for this showing.
    bool Ready() const { return ready_; }

    void ToggleSheet();     ///< `CommandShow`
    void HeadingsClicked(); ///< `CommandHeadings`
    void SetupClicked();    ///< `CommandSetup`
    void PrintClicked();    ///< `CommandPrint`
    void CloseClicked();    ///< `CommandClose`

    QPushButton* ShowButton() const { return commandShow_; }
    QPushButton* SetupButton() const { return commandSetup_; }
    QPushButton* PrintButton() const { return commandPrint_; }
    QLabel* PreviewLabel() const { return preview_; }
    QPushButton* PreviousButton() const { return commandPrevious_; }
    QPushButton* NextButton() const { return commandNext_; }
    QLabel* PageLabel() const { return pageLabel_; }

signals:
    void SetUpDone();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetUp();
    void ApplyLayout();
    void ShowPicture();
    void UpdatePaging();

    AppState& state_;
    QImage page_;
    std::vector<QImage> pages_;
    int pageShown_ = 0;
    QTimer* timer_ = nullptr;
    bool ready_ = false;
    bool pageSetupAvailable_ = true;
    QFrame* picture2_ = nullptr;
    QFrame* shape1_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* failure_ = nullptr;
    QPushButton* commandShow_ = nullptr;
    QPushButton* commandHeadings_ = nullptr;
    QPushButton* commandSetup_ = nullptr;
    QPushButton* commandPrint_ = nullptr;
    QPushButton* commandClose_ = nullptr;
    QPushButton* commandPrevious_ = nullptr;
    QPushButton* commandNext_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

} // namespace lexorin
