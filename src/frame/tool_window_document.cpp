/*
 * Runs the tool window's document life cycle: the save-changes question, a new document, opening
 * or importing a file, and saving under the current name or a chosen one. Change detection
 * compares FullFingerprint, built from the headings, the two fonts and SavedFingerprint, with the
 * copy that TakeSavedSnapshot stored after the last new document, open or successful save.
 * ConfirmDiscard guards New, Open and closing. When the answer is to save, it calls SaveDocument,
 * which turns to SaveDocumentAs for a document without a name. Read and write failures set
 * AppState::ScratchFlag to -1, and ConfirmDiscard checks that flag after saving.
 */
#include "frame/tool_window.h"

#include "frame/frame_widgets.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/fields.h"

#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include <algorithm>

// The document workflow: New, Open, Save, Save As and the save-changes question.

namespace lexorin {

namespace {

// Keeps the text after the last '/', so "/w/list.txt" gives "list.txt"; a path with no slash is
// returned whole.
std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps the folder with its trailing slash, so "/w/list.txt" gives "/w/". With no slash the folder
// is empty, and prefixing it leaves a bare file name.
std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Keeps everything before the first dot, so "list.old.txt" gives "list". A name with no dot is
// returned whole, because find yields npos.
std::string CutAtFirstDot(const std::string& name) {
    return name.substr(0, name.find('.'));
}

// Compares the last tail.size() characters, folding case byte by byte, so "A.TXT" ends with
// ".txt"; a text shorter than the tail never matches.
bool EndsWithNoCase(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size())
        return false;
    return std::equal(tail.begin(), tail.end(), text.end() - static_cast<long>(tail.size()), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}


} // namespace

// ---------------------------------------------------------------------------------------------
// Document workflow

std::string ToolWindow::FullFingerprint() const {
    const AppState& s = State();
    // Each heading is ended by '\x1f', so one heading's end cannot pass for the next one's start.
    std::string f = s.InstructionsHeading + '\x1f' + s.AnswersHeading + '\x1f';
    // Each font adds its name, then its size, 'b' or '-', 'i' or '-', and its colour: size 12,
    // bold, not italic, colour 0 gives "12b-0".
    for (const FontRecord* font : {&s.PuzzleFont, &s.HeadingFont})
        f += font->name + '\x1f' + std::to_string(font->size) + (font->bold ? "b" : "-") + (font->italic ? "i" : "-") +
             std::to_string(font->colour) + '\x1f';
    return f + SavedFingerprint();
}

void ToolWindow::TakeSavedSnapshot() {
    // ConfirmDiscard compares against this string, so take it only once the document state it
    // should describe is fully in place.
    savedSnapshot_ = FullFingerprint();
}

bool ToolWindow::ConfirmDiscard() {
    AppState& s = State();
    focusSink_->setFocus();
    // ChangedBeforePrompt keeps the flag as it was, so that a cancelled question or save can
    // restore it even after the fingerprint test below has raised it.
    s.ChangedBeforePrompt = s.DocumentChanged;
    if (FullFingerprint() != savedSnapshot_)
        s.DocumentChanged = true;
    // There is nothing to ask when nothing changed or when the Save command is disabled.
    if (!s.DocumentChanged || !CommandEnabled(Command::Save))
        return true;

    // A named document gets a question that names it; an untitled one gets a fixed catalogue
    // entry.
    if (!s.DocumentName.empty()) {
        s.SaveBoxText = SaveChangesQuestion(s.Catalogue, s.LanguageIndex, s.DocumentName);
    } else {
        s.SaveBoxText = CatalogueText(s.Catalogue, 72);
    }
    RunSaveBox(this, s, hub_.platform);
    // Answer 1 saves first, answer 2 goes on without saving, and any other answer restores the
    // change flag and stops the caller.
    switch (s.SaveBoxAnswer) {
    case 1:
        // ScratchFlag is reset so that only a failure in this save, which sets it to -1, can keep
        // the window open.
        s.ScratchFlag = 0;
        // Only this save's own cancelling counts: a flag left by an earlier cancelled dialog would
        // keep the window after a save that went well.
        s.SaveCancelled = false;
        SaveDocument();
        // SaveCancelled is raised when the Save As dialog or its replace question is cancelled.
        if (s.SaveCancelled) {
            s.DocumentChanged = s.ChangedBeforePrompt;
            s.SaveCancelled = false;
            return false;
        }
        // A save that failed has shown its message; leaving now would lose the document.
        return s.ScratchFlag != -1;
    case 2:
        return true;
    default:
        s.DocumentChanged = s.ChangedBeforePrompt;
        return false;
    }
}

void ToolWindow::NewDocument() {
    if (!ConfirmDiscard())
        return;
    AppState& s = State();
    s.LoadingText = true;
    ClearDocument();
    NewDocumentDefaults();
    s.LoadingText = false;
    // The headings, path and name are cleared after the defaults are applied, so the new document
    // starts without them whatever the defaults set.
    s.InstructionsHeading.clear();
    s.AnswersHeading.clear();
    s.DocumentPath.clear();
    s.DocumentName.clear();
    UpdateCaption();
    ShowPuzzleView(false);
    SetCommandEnabled(Command::Palette, true);
    // An empty document has nothing to print, save, export or undo; only Palette stays enabled.
    for (Command c :
         {Command::Print, Command::Copy, Command::Cut, Command::PrintAnswers, Command::Save, Command::SaveAs,
          Command::PuzzleView, Command::MakePuzzle, Command::EntryView, Command::Export, Command::Undo})
        SetCommandEnabled(c, false);
    s.DocumentChanged = false;
    // The heading colour is reset before the snapshot, so the reset counts as saved and not as a
    // change.
    s.HeadingFont.colour = 0;
    // The snapshots come last, after every field is reset, so ConfirmDiscard sees the fresh
    // document as unchanged.
    TakeSavedSnapshot();
    TakeUndoSnapshot();
    SetCommandEnabled(Command::Undo, false);
    // firstEditPending_ makes the next edit take an undo snapshot before it lands.
    firstEditPending_ = true;
    // The character palette is brought back when the settings say it is shown but its window is
    // hidden.
    if (s.CharsBoxShown && !palette_->isVisible())
        ToggleCharsBox();
    FocusEntryArea();
}

void ToolWindow::OpenDocument() {
    AppState& s = State();
    focusSink_->setFocus();
    // The name is cleared before the file dialog opens; if the dialog is cancelled, this
    // remembered name goes back into the caption.
    const std::string rememberedName = s.DocumentName;
    if (!ConfirmDiscard())
        return;
    SetCommandEnabled(Command::Palette, true);
    s.DocumentName.clear();

    // "Files" and the tool's name joined as each language says it: "Crossword Files",
    // "Kreuzworträtsel-Dateien", "Archivos de crucigrama", "Pliki: Krzyżówka". After "de" or "di" the
    // name is a common noun and loses its capital.
    QString pattern = "%1 %2";
    QString name = CaptionText(traits_.openFilterLabel);
    switch (s.LanguageIndex) {
    case LanguageGerman:
        pattern = "%1-%2";
        break;
    case LanguageFrench:
    case LanguageSpanish:
    case LanguagePortuguese:
        pattern = "%2 de %1";
        break;
    case LanguageItalian:
        pattern = "%2 di %1";
        break;
    case LanguagePolish:
        pattern = "%2: %1";
        break;
    default:
        break;
    }
    // Only the "de" and "di" patterns start with "%2 d"; the Polish "%2: %1" keeps the capital.
    if (pattern.startsWith("%2 d") && !name.isEmpty())
        name[0] = name[0].toLower();
    const QString ext = QString::fromStdString(traits_.extension);
    // The second filter lists related files: an extension starting with ".tx" widens to "*.tx*",
    // and any other extension to "*.lx*".
    const QString compatible = traits_.extension.rfind(".tx", 0) == 0 ? "*.tx*" : "*.lx*";
    const std::vector<FileFilter> filters = {
        {pattern.arg(name, Text(168)) + " (*" + ext + ")", "*" + ext},
        {Text(172) + " (" + compatible + ")", compatible},
    };
    const auto chosen =
        hub_.platform.GetOpenFileName(this, Text(171), filters, QString::fromStdString(s.CurrentFolder));
    if (!chosen) {
        // After a cancelled choice, the puzzle view comes back if the EntryView command is on;
        // otherwise focus returns to the entry boxes.
        if (CommandEnabled(Command::EntryView))
            ShowPuzzleView(true);
        else
            FocusEntryArea();
        s.DocumentName = rememberedName;
        UpdateCaption();
        return;
    }
    LoadDocumentFile(chosen->toStdString());
}

void ToolWindow::OpenDocumentFile(const std::string& path) {
    focusSink_->setFocus();
    if (!ConfirmDiscard())
        return;
    SetCommandEnabled(Command::Palette, true);
    State().DocumentName.clear();
    LoadDocumentFile(path);
}

void ToolWindow::LoadDocumentFile(const std::string& path) {
    AppState& s = State();
    // The path is stored first because ReadDocument reads the file named by DocumentPath.
    s.DocumentPath = path;
    s.LoadingText = true;
    ClearDocument();
    s.LoadingText = false;
    s.InstructionsHeading.clear();
    s.AnswersHeading.clear();
    s.HeadingFont.colour = 0;
    ToolReadResult result;
    bool readOk = true;
    ReadDocument(result, readOk);

    // Make Puzzle, Save and Save As are enabled even when reading failed.
    SetCommandEnabled(Command::MakePuzzle, true);
    SetCommandEnabled(Command::Save, true);
    SetCommandEnabled(Command::SaveAs, true);
    const bool own = EndsWithNoCase(s.DocumentPath, traits_.extension);
    // The puzzle view and its commands are enabled only for a file with the own extension, whose
    // read reported a puzzle, and for which HasFinishedPuzzle holds.
    const bool puzzle = own && result.hasPuzzle && HasFinishedPuzzle();
    for (Command c : {Command::Print, Command::Export, Command::PrintAnswers})
        SetCommandEnabled(c, puzzle);
    SetCommandEnabled(Command::PuzzleView, puzzle);
    if (puzzle) {
        ShowPuzzleView(true);
        focusSink_->setFocus();
    } else {
        ShowPuzzleView(false);
        FocusEntryArea();
    }
    TakeSavedSnapshot();
    TakeUndoSnapshot();
    SetCommandEnabled(Command::Undo, false);
    firstEditPending_ = true;
    // CurrentFolder follows the opened file, so the next file dialog starts there.
    s.CurrentFolder = FolderOf(s.DocumentPath);
    // An imported file, or one that could not be read to its end, opens untitled: the next Save
    // asks for a name and never overwrites that file.
    s.DocumentName = own && readOk ? CutAtFirstDot(FileNameOf(s.DocumentPath)) : std::string();
    UpdateCaption();
    s.DocumentChanged = false;
}

void ToolWindow::ReadDocument(ToolReadResult& result, bool& readOk) {
    AppState& s = State();
    std::string bytes;
    // A file that cannot be read beeps, reports its error and sets ScratchFlag to -1; the document
    // stays cleared.
    const FileError error = ReadFileBytes(s.DocumentPath, bytes);
    if (error) {
        readOk = false;
        s.ScratchFlag = -1;
        hub_.platform.Beep();
        ShowErrorMessage(ReadErrorMessageIndex(error));
        return;
    }
    const std::string& path = s.DocumentPath;
    // Takes the last three characters of the path, so "list.TXT" gives "TXT", which matches "txt"
    // ignoring case. A path shorter than three characters is used whole.
    const std::string ext3 = path.size() >= 3 ? path.substr(path.size() - 3) : path;
    if (QString::fromStdString(ext3).compare("txt", Qt::CaseInsensitive) == 0)
        bytes = PlainTextFileBytes(bytes, ActiveCodePage()); // a plain list or text may be UTF-8
    s.LoadingText = true;
    result = ReadDocumentBytes(bytes, ext3);
    s.LoadingText = false;
    readOk = result.ok;
    s.ScratchFlag = result.ok ? 0 : -1;
    if (!result.ok) {
        hub_.platform.Beep();
        // A result whose messageIndex is zero falls back to a fixed catalogue entry.
        ShowErrorMessage(result.messageIndex ? result.messageIndex : 175);
    }
}

void ToolWindow::ShowErrorMessage(int entry) {
    // In Polish a message that the catalogue leaves to a picture is shown in real Polish text.
    QString text = CaptionText(entry);
    // A caption entry that is empty or only spaces is replaced by the English text of the same
    // entry.
    if (text.trimmed().isEmpty())
        text = QString::fromUtf8(EnglishText(entry).data(), static_cast<qsizetype>(EnglishText(entry).size()));
    hub_.platform.ShowMessage(this, text);
}

void ToolWindow::SaveDocument() {
    AppState& s = State();
    // An untitled document, such as a new or imported one, has no file to save to, so Save acts as
    // Save As.
    if (s.DocumentName.empty()) {
        SaveDocumentAs();
        return;
    }
    // Writes into the current path's folder under the document name: DocumentPath "/w/old.txt"
    // with the name "spring" gives "/w/spring" plus the own extension.
    s.DocumentPath = FolderOf(s.DocumentPath) + CutAtFirstDot(s.DocumentName) + traits_.extension;
    WriteAndTakeSnapshots();
}

void ToolWindow::SaveDocumentAs() {
    AppState& s = State();
    // Cleared at the start, so only this dialog's own cancelling reaches ConfirmDiscard.
    s.SaveCancelled = false;
    const QString ext = QString::fromStdString(traits_.extension);
    const std::vector<FileFilter> filters = {{Text(traits_.saveFilterLabel) + " (*" + ext + ")", "*" + ext}};
    std::string path;
    for (;;) {
        const auto chosen =
            hub_.platform.GetSaveFileName(this, Text(164), filters, QString::fromStdString(s.CurrentFolder));
        if (!chosen) {
            s.SaveCancelled = true;
            return;
        }
        path = chosen->toStdString();
        // The extension rule: no extension gets the own one appended; another one is replaced by it.
        // It looks at the file name only, so a dot in a folder name never moves the file.
        const std::string& own = traits_.extension;
        const std::string folder = FolderOf(path);
        std::string name = FileNameOf(path);
        // Only a dot exactly four characters from the end counts as an extension. "notes" and
        // "a.b" get the own extension appended, while "list.doc" has its last four characters
        // replaced.
        if (name.size() < 4 || name[name.size() - 4] != '.')
            name += own;
        else if (name.compare(name.size() - 4, 4, own) != 0)
            name.replace(name.size() - 4, 4, own);
        // The name ends before its first dot. The question is asked about the file that will really
        // be written, so no other file is replaced unasked.
        path = folder + CutAtFirstDot(name) + own;
        // A name like "my.old.doc" ends up as "my" plus the own extension, and that is the file
        // checked here; a name not yet taken ends the loop.
        if (!QFileInfo::exists(QString::fromStdString(path)))
            break;
        // Yes keeps this path and Cancel stops the save; any other answer shows the file dialog
        // again.
        const Answer answer = hub_.platform.AskQuestion(this, "File already exists\nDo you want to replace it?");
        if (answer == Answer::Yes)
            break;
        if (answer == Answer::Cancel) {
            s.SaveCancelled = true;
            return;
        }
    }
    s.CurrentFolder = FolderOf(path);
    s.DocumentPath = path;
    WriteAndTakeSnapshots();
}

void ToolWindow::WriteAndTakeSnapshots() {
    // The undo snapshot is taken even when writing fails. Only a successful write updates the
    // saved snapshot and clears the change flag, so a failed save still counts as unsaved.
    const bool ok = WriteDocument();
    TakeUndoSnapshot();
    SetCommandEnabled(Command::Undo, false);
    if (ok) {
        TakeSavedSnapshot();
        State().DocumentChanged = false;
    }
}

bool ToolWindow::WriteDocument() {
    AppState& s = State();
    // The save icon is shown during the write and hidden at once if it fails; on success
    // timerSave_ is started instead.
    iconSave_->show();
    const FileError error = WriteFileAtomic(s.DocumentPath, WriteDocumentBytes());
    if (error) {
        iconSave_->hide();
        s.ScratchFlag = -1;
        hub_.platform.Beep();
        ShowErrorMessage(WriteErrorMessageIndex(error, traits_.otherWriteError));
        return false;
    }
    s.ScratchFlag = 0;
    // A successful write names the document after the file just written, cut at its first dot.
    s.DocumentName = CutAtFirstDot(FileNameOf(s.DocumentPath));
    UpdateCaption();
    timerSave_->start();
    return true;
}

} // namespace lexorin
