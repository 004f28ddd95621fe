#pragma once
// Printing and previewing for a tool window. The tool says which options its dialogs show
// (PrintOptions) and gives one sheet function that draws its worksheet or answer sheet on a page
// with the headings and print settings of AppState; SheetPrinting runs the rest: the print and
// answer dialogs, the system printer dialog, the print frame on the printer, the headings dialog,
// the page setup, the text entry dialog and the preview window.

#include "frame/program_hub.h"
#include "printui/print_dialogs.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QPrinter;
class QTimer;
class QWidget;

namespace lexorin {

class PageSurface;
class PreviewScreen;

/// Draws the worksheet (`answers` false) or the answer sheet on `page` from the current document and
/// AppState, without ending the document; `preview` asks for the preview layout of the page picture.
/// False when the sheet cannot be drawn: the job is cancelled.
using SheetFunction = std::function<bool(PageSurface& page, bool answers, bool preview)>;

/// The printer the program prints on, kept for the whole run.
QPrinter& ProgramPrinter();

/// The system printer dialog on the program's printer, owned by `owner`: true on OK, false when
/// cancelled or when it could not be shown.
bool ShowPrinter(Platform& platform, QWidget* owner);

/// The print frame: the printer dialog, then the sheet on the chosen printer (an empty line opens
/// the document, the sheet is drawn, the document ends). Any failure cancels the document, so
/// nothing of it is printed. True when a document was printed.
bool PrintSheet(Platform& platform, QWidget* owner, const SheetFunction& sheet, bool answers);

class SheetPrinting : public QObject {
    Q_OBJECT
public:
    /// The page picture of the preview once was a fixed 11540 x 16560 twips; the preview now draws the
    /// printer's own page (kept for callers).
    static constexpr double CopyBoxWidth = 11540;
    static constexpr double CopyBoxHeight = 16560;
    /// The resolution of the preview's page pictures.
    static constexpr double PreviewDpi = 96;

    SheetPrinting(ProgramHub& hub, QWidget* owner, PrintOptions options, SheetFunction sheet);
    ~SheetPrinting() override;

    /// The tool's Print command: the print dialog, then (unless cancelled) TimerPrint.
    void Print();
    /// The tool's Print Answers command: the answer-sheet dialog, then (unless cancelled) TimerPrintAnswers.
    void PrintAnswers();
    /// The headings dialog (View menu, toolbar button 14, the preview's Headings button).
    void EditHeadings();
    /// The page setup (the preview's Page Setup button).
    void EditPageSetup();
    /// The text entry dialog in `mode` (1 hidden text, 2 extra word or phrase); the caller reads
    /// HiddenText, FillMode and SaveCancelled afterwards.
    void AskText(int mode);
    /// The tool's Print Preview command: draws the worksheet and shows the preview window (or only
    /// replaces the picture when the preview is already open).
    void ShowPreview();

    /// Draws a sheet into the preview's page pictures (TimerPreviewWS, TimerPreviewAS): every page as
    /// it prints on the printer's paper.
    void DrawPreview(bool answers);
    /// Called by the sheet function while it draws: the sheet cannot be drawn, and this is what the
    /// teacher is told. Printing shows it in a message box, the preview on its page area.
    void SheetFailed(const QString& message) { failureMessage_ = message; }
    /// Kept for callers: the pages now take the size of the printer's page.
    void SetCopyBoxHeight(double twips) { copyBoxHeight_ = twips; }

    PrintOptions& Options() { return options_; }
    GetPrint& PrintDialog();
    PageSetup& PageSetupDialog();
    Headings& HeadingsDialog();
    GetTitle& TitleDialog();
    GetText& TextDialog();
    PreviewScreen& Preview();

    QTimer* TimerPrint() const { return timerPrint_; }
    QTimer* TimerPrintAnswers() const { return timerPrintAnswers_; }
    QTimer* TimerPreviewWS() const { return timerPreviewWS_; }
    QTimer* TimerPreviewAS() const { return timerPreviewAS_; }

signals:
    /// A print job ended: `printed` is false when it was cancelled or failed.
    void PrintFinished(bool answers, bool printed);
    /// The preview picture was redrawn.
    void PreviewDrawn(bool answers);

private:
    void RunPrint(bool answers);

    ProgramHub& hub_;
    QPointer<QWidget> owner_;
    PrintOptions options_;
    SheetFunction sheet_;
    double copyBoxHeight_ = CopyBoxHeight;
    QString failureMessage_;
    std::unique_ptr<GetPrint> getPrint_;
    std::unique_ptr<PageSetup> pageSetup_;
    std::unique_ptr<Headings> headings_;
    std::unique_ptr<GetTitle> getTitle_;
    std::unique_ptr<GetText> getText_;
    std::unique_ptr<PreviewScreen> preview_;
    QTimer* timerPrint_ = nullptr;
    QTimer* timerPrintAnswers_ = nullptr;
    QTimer* timerPreviewWS_ = nullptr;
    QTimer* timerPreviewAS_ = nullptr;
};

} // namespace lexorin
