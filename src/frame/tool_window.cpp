/*
 * Builds the frame shared by every tool window and drives its life. The constructor lays out the
 * scrolling stage, the fixed-size panel, the toolbar, menus, export panel, palette and one-shot
 * timers, then sizes and centres the window. It starts a 20 ms timer whose RunSetUp does the
 * tool's own set-up after construction. RunSetUp calls SetUpTool and ReceiveContent, then takes
 * the saved and undo snapshots so that the new document counts as unchanged. RunCommand routes
 * commands to their handlers, and SwitchTool hands the entry content to the next tool or the main
 * menu before closing this window.
 */
#include "frame/tool_window.h"

#include "frame/frame_widgets.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/fields.h"

#include <QAction>
#include <QMenuBar>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

// The window's load and set-up steps, its command dispatch and the switch to another tool.

namespace lexorin {

// ---------------------------------------------------------------------------------------------
// Load step

ToolWindow::ToolWindow(ProgramHub& hub, ToolTraits traits) : hub_(hub), traits_(std::move(traits)) {
    // close() destroys the window, and its destructor then detaches it from the hub; SwitchTool
    // relies on this.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QString("ToolWindow%1").arg(traits_.tool));
    setWindowTitle("Lexorin");
    State().WindowReady = false;

    auto* central = new QWidget(this);
    central->setObjectName("Central");
    central->setMouseTracking(true);
    // Mouse tracking, with the window as event filter, lets it see mouse moves over the central
    // widget, stage content and panel with no button pressed.
    central->installEventFilter(this);
    setCentralWidget(central);

    // The panel stands centred on a stage that scrolls when the window is smaller than the panel.
    stage_ = new QScrollArea(central);
    stage_->setObjectName("Stage");
    stage_->setFrameShape(QFrame::NoFrame);
    stage_->setWidgetResizable(true);
    stage_->setAlignment(Qt::AlignCenter);
    stage_->setFocusPolicy(Qt::NoFocus);
    stage_->viewport()->setAutoFillBackground(false);
    auto* stageContent = new QWidget;
    stageContent->setObjectName("StageContent");
    stageContent->setMouseTracking(true);
    stageContent->installEventFilter(this);
    stage_->setWidget(stageContent);
    stageContent->setAutoFillBackground(false);

    panel_ = new QWidget(stageContent);
    panel_->setObjectName("Picture1");
    panel_->setFixedSize(Tw(11400), Tw(8940));
    // The stage content never gets smaller than the panel, so a small window scrolls instead of
    // squeezing the panel.
    stageContent->setMinimumSize(panel_->size());
    panel_->setMouseTracking(true);
    panel_->installEventFilter(this);

    // This 1 by 1 focusable widget in the panel's corner takes the focus away from the entry boxes
    // before commands run.
    focusSink_ = new QWidget(panel_);
    focusSink_->setObjectName("Hidden");
    focusSink_->setFocusPolicy(Qt::StrongFocus);
    focusSink_->setGeometry(0, 0, 1, 1);

    // The icons below are parented to toolbar_, so BuildToolbar must run first.
    BuildToolbar();
    BuildMenus();
    BuildExportPanel();

    palette_ = new CharPalette(panel_);
    palette_->hide();
    connect(palette_, &CharPalette::CharacterClicked, this, [this](unsigned char code) { InsertCharacter(code); });

    auto makeIcon = [this](const char* name, QStyle::StandardPixmap pixmap) {
        auto* icon = new QLabel(toolbar_);
        icon->setObjectName(name);
        icon->setPixmap(style()->standardIcon(pixmap).pixmap(20, 20));
        // Both icons share one place on the toolbar; each shows briefly and its own timer hides
        // it.
        icon->setGeometry(Tw(7950), Tw(60), 22, 22);
        icon->hide();
        return icon;
    };
    iconSave_ = makeIcon("IconSave", QStyle::SP_DialogSaveButton);
    iconClip_ = makeIcon("IconClip", QStyle::SP_FileDialogContentsView);

    auto oneShot = [this](int ms) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(ms);
        return timer;
    };
    // The set-up waits for the event loop, so that content handed over with SetCarried right after
    // construction still reaches the tool.
    timerSetUp_ = oneShot(20);
    timerLanguage_ = oneShot(20);
    timerTip_ = oneShot(800);
    timerSave_ = oneShot(500);
    timerClip_ = oneShot(500);
    connect(timerSetUp_, &QTimer::timeout, this, &ToolWindow::RunSetUp);
    connect(timerLanguage_, &QTimer::timeout, this, [this] {
        ApplyFrameCaptions();
        ApplyToolCaptions();
        AssignMenuMnemonics(menuBar());
    });
    connect(timerTip_, &QTimer::timeout, this, [this] {
        // For example, pendingTip_ 15 while the palette is checked shows pictureTips_[19].
        int tip = pendingTip_;
        if (tip == 15 && ActionFor(Command::Palette)->isChecked())
            tip = 19;
        // count() is checked first because operator[] would insert a null entry for an unknown
        // index; an unknown index shows nothing.
        if (auto* label = pictureTips_.count(tip) ? pictureTips_[tip] : nullptr) {
            label->raise();
            label->show();
        }
    });
    connect(timerSave_, &QTimer::timeout, iconSave_, &QLabel::hide);
    connect(timerClip_, &QTimer::timeout, iconClip_, &QLabel::hide);

    // Ctrl+D lets digits and punctuation through the typing filters, in every box of the window.
    auto* keepAll = new QAction(this);
    keepAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(keepAll, &QAction::triggered, this, [this] { State().KeepAllCharacters = !State().KeepAllCharacters; });
    addAction(keepAll);

    // The window's size and place: centred horizontally, centred vertically and then raised by 180 twips.
    resize(Tw(14085), Tw(10515));
    // With no primary screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // For example, in an area at x 0 that is 1920 wide, the left edge is (1920 - width()) / 2.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2 - Tw(180));
    }
    State().WindowReady = true;
    timerSetUp_->start();
}

ToolWindow::~ToolWindow() {
    DetachFromHub();
}

void ToolWindow::DetachFromHub() {
    // The guard lets the hub hear WindowClosed at most once, whether the detaching comes from a
    // caller or from the destructor.
    if (detached_)
        return;
    detached_ = true;
    hub_.WindowClosed(this);
}

// ---------------------------------------------------------------------------------------------
// Set-up step

void ToolWindow::RunSetUp() {
    AppState& s = State();
    // The captions are rebuilt 20 ms later, once this step has made the tool's widgets.
    timerLanguage_->start();
    for (Command c : {Command::Print, Command::PrintAnswers, Command::Export, Command::Copy, Command::Cut,
                      Command::EntryView, Command::PuzzleView})
        SetCommandEnabled(c, false);
    SetCommandEnabled(Command::Palette, true);

    s.DocumentPath.clear();
    s.DocumentName.clear();
    s.InstructionsHeading.clear();
    s.AnswersHeading.clear();
    s.HeadingFont.colour = 0;
    // While LoadingText is set, EntryEdited ignores the tool filling its boxes, so the set-up is
    // not counted as a change.
    s.LoadingText = true;
    SetUpTool();
    if (!carried_.empty())
        ReceiveContent(carried_);
    // The carried content is handed over once and not kept.
    carried_ = {};
    s.LoadingText = false;
    UpdateEntryCommands();

    palette_->setVisible(s.CharsBoxShown);
    ActionFor(Command::Palette)->setChecked(s.CharsBoxShown);
    UpdatePaletteTooltip();
    ApplyToolbarShown();

    // Both snapshots come from the document as just set up: the saved one is what "unchanged"
    // means, and Undo is then disabled because there is nothing to undo yet.
    TakeSavedSnapshot();
    TakeUndoSnapshot();
    SetCommandEnabled(Command::Undo, false);
    firstEditPending_ = true;
    s.DocumentChanged = false;
    UpdateCaption();
    FocusEntryArea();
    SetCommandEnabled(Command::Paste, ClipboardHasText());
    // Button 18 is left out of both loops.
    for (int i : {0, 1, 2, 3, 13, 14, 16})
        buttons_[i]->SetState(buttons_[i]->isEnabled() ? 1 : 4);
    for (int i = 0; i < 18; ++i)
        if (buttons_[i]->State() == 2 || buttons_[i]->State() == 3)
            buttons_[i]->SetState(1);
    s.SwitchingTools = false;
    // This signal comes last, so a test waiting on it sees the finished state.
    emit SetUpDone();
}

void ToolWindow::UpdateEntryCommands() {
    const bool any = !EntryAreaEmpty();
    SetCommandEnabled(Command::MakePuzzle, any);
    SetCommandEnabled(Command::Save, any);
    SetCommandEnabled(Command::SaveAs, any);
}

void ToolWindow::EntryEdited() {
    // Changes made by code during loading or set-up do not count as edits.
    if (State().LoadingText)
        return;
    State().DocumentChanged = true;
    UpdateEntryCommands();
}

void ToolWindow::RunCommand(Command command) {
    // Toolbar and Language run even when disabled, for example while DisableCommandsForMaking has
    // switched the other commands off.
    if (!CommandEnabled(command) && command != Command::Toolbar && command != Command::Language)
        return;
    switch (command) {
    case Command::New:
        NewDocument();
        break;
    case Command::Open:
        OpenDocument();
        break;
    case Command::Save:
        SaveDocument();
        break;
    case Command::SaveAs:
        SaveDocumentAs();
        // SaveCancelled is cleared after Save As, whatever the save did with it.
        State().SaveCancelled = false;
        break;
    case Command::Preview:
        Preview();
        break;
    case Command::Print:
        if (exportBox_)
            exportBox_->hide();
        Print();
        break;
    case Command::PrintAnswers:
        if (exportBox_)
            exportBox_->hide();
        PrintAnswers();
        break;
    case Command::MainMenu:
        ShowMainMenu();
        break;
    case Command::Exit:
        // If the save-changes question is cancelled, the window stays and nothing else happens.
        focusSink_->setFocus();
        if (ConfirmDiscard()) {
            State().SwitchingTools = true; // the program ends: no second question on close
            // quit is optional on the hub; without it, Exit only sets SwitchingTools.
            if (hub_.quit)
                hub_.quit();
        }
        break;
    case Command::Undo:
        UndoLast();
        break;
    case Command::MakePuzzle:
        MakePuzzle();
        break;
    case Command::Cut:
        CutText();
        break;
    case Command::Copy:
        CopyText();
        break;
    case Command::Paste:
        PasteText();
        break;
    case Command::CopyList:
        CopyList();
        break;
    case Command::Export:
        ExportPuzzle();
        break;
    case Command::EntryView:
        ShowPuzzleView(false);
        break;
    case Command::PuzzleView:
        ShowPuzzleView(true);
        break;
    case Command::Options:
        ShowOptions();
        break;
    case Command::Headings:
        ShowHeadings();
        break;
    case Command::Palette:
        ToggleCharsBox();
        break;
    case Command::Language:
        HidePictureToolTips();
        if (hub_.selectLanguage)
            hub_.selectLanguage();
        break;
    case Command::Toolbar:
        ToggleToolbar();
        break;
    case Command::WorksheetPack:
        MakeWorksheetPack();
        break;
    }
}

namespace {
// A function-local static is made on first use, so a registration from another file's static
// initialiser does not depend on the order of initialisation.
WorksheetPackHandler& PackHandler() {
    static WorksheetPackHandler handler;
    return handler;
}
} // namespace

bool RegisterWorksheetPack(WorksheetPackHandler handler) {
    PackHandler() = std::move(handler);
    // Returns true so that a registration can initialise a namespace-scope bool.
    return true;
}

bool ToolWindow::WorksheetPackAvailable() {
    return static_cast<bool>(PackHandler());
}

void ToolWindow::MakeWorksheetPack() {
    focusSink_->setFocus(); // a pending edit in a box is committed first
    if (exportBox_)
        exportBox_->hide();
    // With no handler registered, the command does nothing.
    if (PackHandler())
        PackHandler()(*this, TakeContent());
}

// ---------------------------------------------------------------------------------------------
// Tool switching

void ToolWindow::SwitchTool(int target) {
    AppState& s = State();
    focusSink_->setFocus();
    // A cancelled save-changes question leaves the window and the document as they were.
    if (!ConfirmDiscard())
        return;
    CarriedContent carried;
    // Only a switch to another tool carries content, converted from this tool's kind to the
    // target's; the main menu gets none.
    if (target != ToolMainMenu)
        carried = TransferContent(traits_.tool, target, TakeContent(), s.KeepAllCharacters);
    // Clearing under LoadingText keeps EntryEdited from marking the emptied document changed.
    s.LoadingText = true;
    ClearDocument();
    s.LoadingText = false;
    // Only the maximised or minimised state passes on to the next window.
    Qt::WindowStates state = windowState() & (Qt::WindowMaximized | Qt::WindowMinimized);
    s.ActiveTool = static_cast<std::int16_t>(target);
    if (target == ToolMainMenu) {
        if (hub_.showMainMenu)
            hub_.showMainMenu(state);
    } else {
        hub_.OpenTool(target, state, carried);
    }
    // The flag is set just before close(), which deletes this window; the next window's RunSetUp
    // clears it again.
    s.SwitchingTools = true;
    close();
}

void ToolWindow::ShowMainMenu() {
    SwitchTool(ToolMainMenu);
}

} // namespace lexorin
