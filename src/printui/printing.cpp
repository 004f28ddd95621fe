/*
 * Runs a tool's print and preview commands. The command methods show a modal dialog and, on OK,
 * start a 20 ms single-shot timer; when it fires, RunPrint or DrawPreview does the work from the
 * event loop. RunPrint goes through PrintSheet, which shows the system printer dialog on the one
 * program-wide QPrinter and hands a PrinterSurface and the tool's sheet function to RunPrintJob.
 * DrawPreview hands RunPrintJob an ImageSurface sized to that same printer's printable area
 * instead. The sheet function reports a failure through SheetFailed into failureMessage_, which
 * each run clears before and after. The dialogs and the preview window are created on first use
 * and then kept.
 */
#include "printui/printing.h"

#include "print/print_frame.h"
#include "print/qt/painter_surfaces.h"
#include "printui/preview_screen.h"

#include <QApplication>
#include <QPrinter>
#include <QTimer>

namespace lexorin {

namespace {

/// The hourglass pointer for the time of a print job.
class BusyPointer {
public:
    // Qt keeps override cursors on a stack, and the destructor pops the one this constructor
    // pushed, so every return from PrintSheet, the early ones included, gives back the previous
    // pointer.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    // Copies are deleted because each copy's destructor would pop one more cursor than was pushed.
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// The timer is a child of `parent`, so Qt deletes it with that object; start() then fires timeout
// once after `ms` milliseconds.
QTimer* OneShot(QObject* parent, const char* name, int ms) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setSingleShot(true);
    timer->setInterval(ms);
    return timer;
}

} // namespace

// A function-local static, built in high-resolution mode on the first call and shared by the
// printer dialog, printing and preview sizing, so a printer or paper chosen once carries over to
// later jobs and previews for the rest of the run.
QPrinter& ProgramPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool ShowPrinter(Platform& platform, QWidget* owner) {
    // Any exception from the platform's dialog is caught here, so callers only ever see true or
    // false.
    try {
        return platform.ChoosePrinter(owner, ProgramPrinter());
    } catch (...) {
        return false; // a dialog that could not be shown counts as cancel
    }
}

// The busy pointer covers the printer dialog and the whole job. If no document could be opened on
// the printer, KillDoc discards it and the sheet is never called.
bool PrintSheet(Platform& platform, QWidget* owner, const SheetFunction& sheet, bool answers) {
    BusyPointer busy;
    if (!ShowPrinter(platform, owner))
        return false;
    PrinterSurface surface(ProgramPrinter());
    if (!surface.IsOpen()) {
        surface.KillDoc();
        return false;
    }
    // The `sheet &&` test makes an empty function fail the job instead of throwing
    // bad_function_call; the third argument is false because this is the printed layout.
    return RunPrintJob(surface, [&](PageSurface& page) { return sheet && sheet(page, answers, false); });
}

// ---------------------------------------------------------------------------------------------

SheetPrinting::SheetPrinting(ProgramHub& hub, QWidget* owner, PrintOptions options, SheetFunction sheet)
    : QObject(owner), hub_(hub), owner_(owner), options_(std::move(options)), sheet_(std::move(sheet)) {
    timerPrint_ = OneShot(this, "TimerPrint", 20);
    timerPrintAnswers_ = OneShot(this, "TimerPrintAnswers", 20);
    timerPreviewWS_ = OneShot(this, "TimerPreviewWS", 20);
    timerPreviewAS_ = OneShot(this, "TimerPreviewAS", 20);
    // With `this` as the connection context, Qt drops these connections when this object is
    // destroyed.
    connect(timerPrint_, &QTimer::timeout, this, [this] { RunPrint(false); });
    connect(timerPrintAnswers_, &QTimer::timeout, this, [this] { RunPrint(true); });
    connect(timerPreviewWS_, &QTimer::timeout, this, [this] { DrawPreview(false); });
    connect(timerPreviewAS_, &QTimer::timeout, this, [this] { DrawPreview(true); });
}

SheetPrinting::~SheetPrinting() = default;

// Each dialog accessor builds its dialog on the first call from the hub's state and platform, then
// returns that same instance for the lifetime of this object.
GetPrint& SheetPrinting::PrintDialog() {
    if (!getPrint_)
        getPrint_ = std::make_unique<GetPrint>(hub_.state, hub_.platform, owner_);
    return *getPrint_;
}

PageSetup& SheetPrinting::PageSetupDialog() {
    if (!pageSetup_)
        pageSetup_ = std::make_unique<PageSetup>(hub_.state, hub_.platform, owner_);
    return *pageSetup_;
}

Headings& SheetPrinting::HeadingsDialog() {
    if (!headings_)
        headings_ = std::make_unique<Headings>(hub_.state, hub_.platform, owner_);
    return *headings_;
}

GetTitle& SheetPrinting::TitleDialog() {
    if (!getTitle_)
        getTitle_ = std::make_unique<GetTitle>(hub_.state, hub_.platform, owner_);
    return *getTitle_;
}

GetText& SheetPrinting::TextDialog() {
    if (!getText_)
        getText_ = std::make_unique<GetText>(hub_.state, hub_.platform, owner_);
    return *getText_;
}

PreviewScreen& SheetPrinting::Preview() {
    if (!preview_) {
        preview_ = std::make_unique<PreviewScreen>(hub_.state, owner_);
        // The preview's callbacks only start timers, so a redraw or print asked for from the
        // preview runs later from the event loop rather than inside the button's handler;
        // `answers` picks the answer-sheet or worksheet timer.
        preview_->redraw = [this](bool answers) { (answers ? timerPreviewAS_ : timerPreviewWS_)->start(); };
        preview_->editHeadings = [this] { EditHeadings(); };
        preview_->editPageSetup = [this] { EditPageSetup(); };
        // From the preview the sheet prints with the current headings: the system dialog comes first.
        preview_->print = [this](bool answers) { (answers ? timerPrintAnswers_ : timerPrint_)->start(); };
    }
    return *preview_;
}

// The heading font is saved first so that a change made during the dialog can be undone. A
// ScratchFlag of -1, however it was set, cancels.
void SheetPrinting::Print() {
    AppState& s = hub_.state;
    const FontRecord fontBefore = s.HeadingFont;
    GetPrint& dialog = PrintDialog();
    dialog.Configure(options_);
    dialog.StartTimer();
    hub_.platform.RunModal(dialog);
    if (!dialog.Accepted())
        s.ScratchFlag = -1; // however it was closed, only OK prints
    if (s.ScratchFlag == -1) {
        if (options_.restoreFontOnCancel)
            s.HeadingFont = fontBefore;
        return;
    }
    timerPrint_->start();
}

// Same flow as Print, with the title dialog and the answer-sheet timer.
void SheetPrinting::PrintAnswers() {
    AppState& s = hub_.state;
    const FontRecord fontBefore = s.HeadingFont;
    GetTitle& dialog = TitleDialog();
    dialog.Configure(options_);
    dialog.StartTimer();
    hub_.platform.RunModal(dialog);
    if (!dialog.Accepted())
        s.ScratchFlag = -1;
    if (s.ScratchFlag == -1) {
        if (options_.restoreFontOnCancel)
            s.HeadingFont = fontBefore;
        return;
    }
    timerPrintAnswers_->start();
}

void SheetPrinting::EditHeadings() {
    Headings& dialog = HeadingsDialog();
    dialog.StartTimer();
    hub_.platform.RunModal(dialog);
}

void SheetPrinting::EditPageSetup() {
    // Without the pageSetup option the command does nothing, so the preview's Page Setup button
    // has no effect for such tools.
    if (!options_.pageSetup)
        return;
    PageSetup& dialog = PageSetupDialog();
    dialog.Configure(options_);
    dialog.StartTimer();
    hub_.platform.RunModal(dialog);
}

void SheetPrinting::AskText(int mode) {
    GetText& dialog = TextDialog();
    dialog.Configure(mode);
    dialog.StartTimer();
    hub_.platform.RunModal(dialog);
    // This method only ever sets SaveCancelled to true, never back to false.
    if (!dialog.Accepted())
        hub_.state.SaveCancelled = true;
}

void SheetPrinting::RunPrint(bool answers) {
    (answers ? timerPrintAnswers_ : timerPrint_)->stop();
    // Cleared so that only a message the sheet sets during this job is shown; a job cancelled in
    // the printer dialog leaves it empty and shows nothing.
    failureMessage_.clear();
    const bool printed = PrintSheet(hub_.platform, owner_, sheet_, answers);
    if (!printed && !failureMessage_.isEmpty())
        hub_.platform.ShowMessage(owner_, failureMessage_);
    failureMessage_.clear();
    // Emitted for every run, cancelled ones included.
    emit PrintFinished(answers, printed);
}

void SheetPrinting::DrawPreview(bool answers) {
    // The preview shows the pages exactly as they print: the printed layout, on the printer's page,
    // opened by the print frame as the printer's document is.
    const PaperSize area = PrinterSurface::PrintableArea(ProgramPrinter());
    ImageSurface page(area.width, area.height, PreviewDpi, PaperPixelTwips);
    // The printer's bottom margin is copied so that the image pages break at the same margin as
    // the printer's pages.
    page.SetBottomMargin(PrinterSurface::BottomMargin(ProgramPrinter()));
    failureMessage_.clear();
    const bool drawn = RunPrintJob(page, [this, answers](PageSurface& surface) {
        return sheet_ && sheet_(surface, answers, false);
    });
    // A sheet that could not be drawn leaves an empty page rather than a stale one.
    std::vector<QImage> pages = drawn ? page.Pages() : std::vector<QImage>();
    // The preview is always handed at least one page.
    if (pages.empty()) {
        // The area is in units of 1440 per inch. Example: 11000 x 15800 at 96 dpi gives 733 x 1053
        // pixels after truncation.
        QImage empty(int(area.width * PreviewDpi / 1440), int(area.height * PreviewDpi / 1440), QImage::Format_RGB32);
        empty.fill(Qt::white);
        pages.push_back(empty);
    }
    Preview().SetPages(pages);
    // An empty string after a successful draw clears any earlier failure text; after a failed draw
    // it gets the sheet's message, which may itself be empty.
    Preview().SetFailure(drawn ? QString() : failureMessage_);
    failureMessage_.clear();
    emit PreviewDrawn(answers);
}

// The worksheet is drawn first, so when PreviewActive is already set this call only refreshes the
// pages and returns. Otherwise the window is prepared with the pageSetup option and run modally.
void SheetPrinting::ShowPreview() {
    AppState& s = hub_.state;
    DrawPreview(false);
    if (s.PreviewActive)
        return;
    PreviewScreen& preview = Preview();
    preview.Prepare(options_.pageSetup);
    hub_.platform.RunModal(preview);
    // However the window went away, it is no longer active.
    s.PreviewActive = false;
}

} // namespace lexorin
