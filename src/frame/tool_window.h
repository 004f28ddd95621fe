#pragma once
// ToolWindow: the frame every tool window shares. It gives the window its size and placement, the
// menu bar with catalogue captions and shortcuts, the 19-button toolbar, the Polish picture
// tooltips, the extended character palette, the document workflow (New, Open, Save, Save As, the
// save-changes question), the clipboard commands with list paste and Copy List, the export panel and
// one level of undo. A tool window adds its panel, its document hooks and its enabling lists.
//
// A tool's window registers itself once, in its own .cpp, and the program links the tool's ui
// library whole so the registration stays:
//     const bool registered = RegisterToolWindow(ToolCrossword, [](ProgramHub& hub) { return new Crossword(hub); });

#include "frame/program_hub.h"
#include "shell/transfer.h"
#include "text/charset.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>

#include <any>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;
class QTimer;
class QWidget;

namespace lexorin {

class CharPalette;
class ToolButton;

/// The commands whose menu item and toolbar button are enabled together.
enum class Command {
    New,
    Open,
    Save,
    SaveAs,
    Preview,
    Print,
    PrintAnswers,
    MainMenu,
    Exit,
    Undo,
    MakePuzzle,
    Cut,
    Copy,
    Paste,
    CopyList,
    Export,
    EntryView,
    PuzzleView,
    Options,
    Headings,
    Palette,
    Language,
    Toolbar,
    WorksheetPack,
};

/// What the frame needs to know of a tool.
struct ToolTraits {
    int tool = 0;                     ///< ActiveTool number, 1 to 6
    std::string extension;            ///< own extension with its dot: ".lxx"
    int saveFilterLabel = 0;          ///< catalogue entry of the Save As filter label
    int openFilterLabel = 0;          ///< catalogue entry of the Open filter label
    bool wordList = true;             ///< word-list tool (Words view, Copy List) or text tool (Text view)
    bool highlightOnHover = false;    ///< toolbar buttons light up under the mouse
    bool shrinkHiddenToolbar = false; ///< a hidden toolbar shrinks to a thin strip instead of vanishing
    bool hasExportPanel = true;
    bool hasPuzzleButtons = true; ///< toolbar buttons 11 and 12 (none in the Word Scrambler)
    int otherWriteError = 207;    ///< message for write errors outside the table
};

/// What a tool's reader made of a file.
struct ToolReadResult {
    bool ok = true;
    int messageIndex = 0;   ///< catalogue entry of the message when not ok
    bool hasPuzzle = false; ///< the file holds a finished puzzle
};

class ToolWindow;

/// The Worksheet pack command of every tool window: given the window and what its entry area holds
/// (as a hand-over takes it), it asks which tools to include, makes them and shows the pack. The
/// pack's own code registers it once; without it the command stays disabled.
using WorksheetPackHandler = std::function<void(ToolWindow& window, const CarriedContent& content)>;
bool RegisterWorksheetPack(WorksheetPackHandler handler);

class ToolWindow : public QMainWindow {
    Q_OBJECT
public:
    ToolWindow(ProgramHub& hub, ToolTraits traits);
    ~ToolWindow() override;

    /// Enables or disables a command's menu item and toolbar button together.
    void SetCommandEnabled(Command command, bool enabled);
    bool CommandEnabled(Command command) const;
    /// The enabling of every command, to put back later (a cancelled making).
    std::map<Command, bool> CommandEnabling() const;
    void RestoreCommandEnabling(const std::map<Command, bool>& enabling);
    /// Disables every command but Exit and Toolbar (while a puzzle is being made).
    void DisableCommandsForMaking();
    QAction* ActionFor(Command command) const;
    ToolButton* Button(int index) const;

    // The document workflow.
    /// The save-changes check: true to go on, false to stay.
    bool ConfirmDiscard();
    void NewDocument();
    void OpenDocument();
    /// Opens the file at `path` as Open does once a file is chosen (the save-changes check first).
    void OpenDocumentFile(const std::string& path);
    void SaveDocument();
    void SaveDocumentAs();

    // Clipboard and undo.
    void CutText();
    void CopyText();
    void PasteText();
    void CopyList();
    void ExportPuzzle();
    void TakeUndoSnapshot();
    void UndoLast();

    /// The Worksheet pack command (when the pack's code has registered it).
    void MakeWorksheetPack();
    static bool WorksheetPackAvailable();

    // Tool switching.
    void SwitchTool(int target);
    void ShowMainMenu();
    void ToggleToolbar();
    void ToggleCharsBox();
    void InsertCharacter(unsigned char code);

    /// Rebuilds the captions of the frame and of the tool (the language changed).
    void StartLanguageTimer();
    void ApplyFrameCaptions();
    /// The window caption from DocumentName.
    void UpdateCaption();
    /// Hands carried content to the tool before its set-up step.
    void SetCarried(const CarriedContent& carried) { carried_ = carried; }
    /// The window is being unloaded: it no longer counts as the window in use.
    void DetachFromHub();

    const ToolTraits& Traits() const { return traits_; }
    AppState& State() const { return hub_.state; }
    ProgramHub& Hub() const { return hub_; }
    /// Opens the help at `topic` (a tool's number, or a page of its own), when the program has help.
    void OpenHelp(int topic) const;
    bool FirstEditPending() const { return firstEditPending_; }
    bool InsertedFlag() const { return insertedFlag_; }
    bool UndoAvailable() const { return undo_.has_value(); }
    QWidget* Panel() const { return panel_; }
    /// The scrolling area that holds the panel (scroll bars show when the window is smaller).
    QScrollArea* Stage() const { return stage_; }
    CharPalette* Palette() const { return palette_; }
    QWidget* ToolbarStrip() const { return toolbar_; }
    QWidget* ExportPanel() const { return exportBox_; }
    QLabel* SaveIcon() const { return iconSave_; }
    QLabel* ClipIcon() const { return iconClip_; }
    QWidget* PictureToolTip(int index) const;
    /// The entry box that last had the focus (word-list index or 0 for the text box).
    int FocusedIndex() const { return focusedIndex_; }

signals:
    /// The set-up step ran (tests wait for it).
    void SetUpDone();

protected:
    // The tool's hooks.
    /// The tool's own set-up: empty document, default options. Carried content comes through ReceiveContent.
    virtual void SetUpTool() = 0;
    virtual void ReceiveContent(const CarriedContent& carried) { (void)carried; }
    virtual CarriedContent TakeContent() { return {}; }
    /// Empties the entry area, the puzzle and the tool's document fields.
    virtual void ClearDocument() = 0;
    /// What New sets beyond an empty document (a tool whose New differs from its set-up).
    virtual void NewDocumentDefaults() {}
    /// The bytes of the tool's own format.
    virtual std::string WriteDocumentBytes() const = 0;
    /// Reads a file's bytes (own format or an import by `ext3`, its last three letters) into the
    /// window; what was read before a failure stays.
    virtual ToolReadResult ReadDocumentBytes(std::string_view bytes, std::string_view ext3) = 0;
    /// What decides whether the document changed since it was saved (the tool's fields and options).
    virtual std::string SavedFingerprint() const { return WriteDocumentBytes(); }
    virtual bool EntryAreaEmpty() const = 0;
    virtual bool HasFinishedPuzzle() const { return false; }
    virtual bool PuzzleViewShown() const { return false; }
    virtual void ShowPuzzleView(bool puzzle) { (void)puzzle; }
    virtual std::any CaptureUndo() const = 0;
    virtual void RestoreUndo(const std::any& snapshot) = 0;
    virtual void ApplyToolCaptions() {}
    /// The export panel's options (catalogue entries) and the copy step of the chosen one.
    virtual std::vector<int> ExportOptions() const { return {}; }
    virtual void CopyExport(int entry) { (void)entry; }
    virtual void MakePuzzle() {}
    virtual void Print() {}
    virtual void PrintAnswers() {}
    virtual void Preview() {}
    virtual void ShowOptions() {}
    virtual void ShowHeadings() {}
    /// Whether the toolbar may be hidden or shown now (not while a puzzle is being made, say).
    virtual bool ToolbarToggleAllowed() const { return true; }
    /// Where the export panel opens on the panel.
    virtual QPoint ExportPanelPlace() const;
    /// Whether the export panel sets its options side by side (a low panel) rather than one under the other.
    virtual bool ExportChoicesInRow() const { return false; }

    /// Registers the word and clue boxes of a word-list tool (clue boxes may be empty).
    void RegisterWordBoxes(std::vector<QLineEdit*> words, std::vector<QLineEdit*> clues, EntryBox wordKind,
                           EntryBox clueKind, PasteColumn wordColumn, PasteColumn clueColumn);
    /// Registers the text box of a text tool.
    void RegisterTextBox(QPlainTextEdit* box);
    /// The text label of a text tool ("Text:"): in Polish, resting on it shows picture tooltip 20.
    void RegisterTextLabel(QWidget* label);
    /// The entry boxes' text as code-page bytes and back (LoadingText set while filling).
    std::string BoxBytes(int index) const;
    void SetBoxBytes(int index, const std::string& bytes);
    std::string TextBoxBytes() const;
    void SetTextBoxBytes(const std::string& bytes);
    int RowCount() const { return static_cast<int>(wordBoxes_.size()); }
    /// Commands that follow the entry area: Make Puzzle, Save and Save As when it is not empty.
    void UpdateEntryCommands();
    /// Marks the document changed after an edit of the entry area.
    void EntryEdited();
    /// Shows the clipboard icon and hides it half a second later.
    void ShowClipIcon();
    /// The focus sink (`Hidden`): takes the focus from the read-only puzzle display.
    QWidget* FocusSink() const { return focusSink_; }
    /// A catalogue entry as the interface shows it: in Polish, the real text of an entry that the
    /// catalogue leaves to a picture.
    QString CaptionText(int entry) const;
    /// The next edit takes a new undo snapshot (after Make Puzzle, Options, ...).
    void SetFirstEditPending() { firstEditPending_ = true; }
    /// An edit outside the entry boxes (a pick in a key box) has taken its undo snapshot.
    void ClearFirstEditPending() { firstEditPending_ = false; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildExportPanel();
    void RunSetUp();
    void RunCommand(Command command);
    void TakeSavedSnapshot();
    std::string FullFingerprint() const;
    bool WriteDocument();
    /// Writes the document, then takes the undo and (after a good write) the saved snapshots.
    void WriteAndTakeSnapshots();
    void ReadDocument(ToolReadResult& result, bool& readOk);
    /// Reads the file at `path` into the window: the steps of Open after the file is chosen.
    void LoadDocumentFile(const std::string& path);
    void ShowErrorMessage(int entry);
    QWidget* EntryBoxAt(int index) const;
    void FocusEntryArea();
    bool FilterEntryKey(QWidget* box, QKeyEvent* key);
    void ListPaste(const std::string& clipboardBytes);
    void SetClipboardBytes(const std::string& bytes);
    bool ClipboardHasText() const;
    void HidePictureToolTips();
    void ButtonHovered(int index);
    void UpdatePaletteTooltip();
    void ApplyToolbarShown();
    void CentrePanel();
    QString Text(int entry) const;
    /// What to tell about a letter the active code page lacks and the other page has (empty when
    /// neither page has it).
    QString MissingLetterText(char32_t letter) const;
    /// Tells the teacher, once a run, that a letter of `text` needs the other character set.
    void TellMissingLetter(const QString& text);

    ProgramHub& hub_;
    ToolTraits traits_;
    CarriedContent carried_;
    std::map<Command, QAction*> actions_;
    std::array<ToolButton*, 19> buttons_{};
    std::map<int, QLabel*> pictureTips_;
    std::map<QAction*, int> actionEntries_;
    std::vector<QMenu*> menus_;
    QMenu* toolsHelpMenu_ = nullptr;
    QWidget* toolbar_ = nullptr;
    QWidget* panel_ = nullptr;
    QScrollArea* stage_ = nullptr;
    QWidget* focusSink_ = nullptr;
    QLabel* iconSave_ = nullptr;
    QLabel* iconClip_ = nullptr;
    QWidget* exportBox_ = nullptr;
    std::vector<QRadioButton*> exportChoices_;
    QWidget* exportOk_ = nullptr;
    CharPalette* palette_ = nullptr;
    QTimer* timerSetUp_ = nullptr;
    QTimer* timerLanguage_ = nullptr;
    QTimer* timerTip_ = nullptr;
    QTimer* timerSave_ = nullptr;
    QTimer* timerClip_ = nullptr;
    int pendingTip_ = -1;

    std::vector<QLineEdit*> wordBoxes_;
    std::vector<QLineEdit*> clueBoxes_;
    EntryBox wordKind_ = EntryBox::WordsearchWord;
    EntryBox clueKind_ = EntryBox::WordsearchClue;
    PasteColumn wordColumn_ = PasteColumn::WordsearchWords;
    PasteColumn clueColumn_ = PasteColumn::WordsearchClues;
    QPlainTextEdit* textBox_ = nullptr;
    int focusedIndex_ = 0;

    std::string savedSnapshot_;
    std::optional<std::any> undo_;
    bool firstEditPending_ = true;
    bool insertedFlag_ = false;
    bool detached_ = false;
};

} // namespace lexorin
