/*
 * Handles input for the tool window's entry area: window resizing and panel centring, Enter and
 * close handling, and one event filter that serves the toolbar background, the picture tooltips
 * and every registered word, clue and text box. Word boxes get entryIndex 0 to RowCount()-1, clue
 * boxes follow on from there, and the single text box has index 0; EntryBoxAt maps an index back
 * to its widget. Typed, composed and palette characters are checked against the active code page
 * and FilterTypedKey before they reach a box. The first edit after a focus change or click takes
 * an undo snapshot through firstEditPending_. Clipboard, undo and Ctrl+D keys are routed to the
 * window's own commands, not to the boxes.
 */
#include "frame/tool_window.h"

#include "frame/frame_widgets.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/fields.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

// The entry area: keyboard and mouse events, the word, clue and text boxes, the character palette.

namespace lexorin {

// ---------------------------------------------------------------------------------------------
// Events

void ToolWindow::resizeEvent(QResizeEvent* event) {
    // The base handler runs only for a real event; a call with a null event lays the window out
    // again even before WindowReady.
    if (event)
        QMainWindow::resizeEvent(event);
    if (!State().WindowReady && event)
        return;
    QWidget* central = centralWidget();
    // The stage fills the area below the toolbar, or the whole central widget when the toolbar is
    // hidden.
    const int top = toolbar_->isVisible() ? toolbar_->height() : 0;
    toolbar_->setGeometry(0, 0, central->width(), toolbar_->height());
    buttons_[18]->move(central->width() - Tw(825), Tw(30));
    if (auto* tip = PictureToolTip(18))
        tip->move(std::max(0, buttons_[18]->x() - Tw(560)), top + Tw(540) - Tw(420));
    stage_->setGeometry(0, top, central->width(), std::max(0, central->height() - top));
    CentrePanel();
}

void ToolWindow::CentrePanel() {
    if (!panel_)
        return;
    const QWidget* content = stage_->widget();
    // Centres the panel in the stage's content, clamped at 0: content 800 wide and a panel 600
    // wide give x 100, while content narrower than the panel puts it at 0, so its left and top
    // edges stay reachable.
    panel_->move(std::max(0, (content->width() - panel_->width()) / 2),
                 std::max(0, (content->height() - panel_->height()) / 2));
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere in the window acts as OK while the export panel is shown.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && exportBox_ && exportBox_->isVisible()) {
        static_cast<QPushButton*>(exportOk_)->click();
        return;
    }
    // Return and Enter press the focused button (the Sorry panel's OK, a progress panel's Cancel),
    // as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
            button->click();
            return;
        }
    QMainWindow::keyPressEvent(event);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    // A window closed for a tool switch leaves without asking about changes.
    if (State().SwitchingTools) {
        event->accept();
        DetachFromHub();
        return;
    }
    if (!ConfirmDiscard()) {
        event->ignore();
        return;
    }
    event->accept();
    DetachFromHub();
    // SwitchingTools is raised so that any later close event on this window is accepted at once,
    // without asking again.
    State().SwitchingTools = true;
    if (hub_.quit)
        hub_.quit();
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event) {
    // The toolbar and window background: buttons lose their highlight, picture tooltips go.
    if (stage_ && watched == stage_->widget() && event->type() == QEvent::Resize)
        CentrePanel();
    // Tooltip labels named "ToolTip(" count as background too, so moving the pointer onto one
    // hides it.
    if (watched == toolbar_ || watched == panel_ || watched == centralWidget() ||
        (stage_ && watched == stage_->widget()) ||
        (watched->objectName().startsWith("ToolTip("))) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            // Toolbar buttons 1 to 17 that are in state 2 go back to state 1 while the pointer is
            // over the background.
            for (int i = 1; i <= 17; ++i)
                if (buttons_[i]->State() == 2)
                    buttons_[i]->SetState(1);
            HidePictureToolTips();
        }
        return false;
    }
    if (watched->property("pictureTip").isValid()) {
        // Only in Polish does entering a picture label place tip 20 just below the label and hand
        // it to pendingTip_ and timerTip_.
        if (event->type() == QEvent::Enter && State().LanguageIndex == LanguagePolish) {
            auto* label = static_cast<QWidget*>(watched);
            pendingTip_ = 20;
            pictureTips_[20]->move(centralWidget()->mapFromGlobal(label->mapToGlobal(QPoint(0, label->height() + 4))));
            timerTip_->start();
        } else if (event->type() == QEvent::Leave) {
            HidePictureToolTips();
        }
        return false;
    }
    QWidget* box = qobject_cast<QWidget*>(watched);
    // A plain text edit's mouse events arrive at its viewport, so they are credited to the text
    // box itself.
    if (textBox_ && watched == textBox_->viewport())
        box = textBox_;
    // Widgets without an entryIndex property let every event through.
    if (!box || !box->property("entryIndex").isValid())
        return false;
    const int index = box->property("entryIndex").toInt();
    // The middle button would paste the system's selection past every filter.
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
        return true;
    switch (event->type()) {
    case QEvent::FocusIn:
        focusedIndex_ = index;
        SetCommandEnabled(Command::Paste, ClipboardHasText());
        // insertedFlag_ marks focus coming back after a palette insert, which already took its
        // undo snapshot, so the next typing joins that undo step; any other focus gain starts a
        // new step.
        if (insertedFlag_)
            insertedFlag_ = false;
        else
            firstEditPending_ = true;
        HidePictureToolTips();
        break;
    case QEvent::MouseButtonPress:
        // A click may clear the selection, so Copy and Cut stay off until the release shows
        // whether a selection exists.
        SetCommandEnabled(Command::Copy, false);
        SetCommandEnabled(Command::Cut, false);
        firstEditPending_ = true;
        break;
    case QEvent::MouseButtonRelease: {
        bool selection = false;
        if (auto* line = qobject_cast<QLineEdit*>(box))
            selection = line->hasSelectedText();
        if (auto* text = qobject_cast<QPlainTextEdit*>(box))
            selection = text->textCursor().hasSelection();
        SetCommandEnabled(Command::Copy, selection);
        SetCommandEnabled(Command::Cut, selection);
        break;
    }
    case QEvent::ContextMenu:
        return true; // the box's own menu would bypass the filters
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Leave these keys to the window's commands, which apply the filters and undo points.
        if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
            key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_D))
            return true;
        break;
    }
    case QEvent::KeyPress:
        return FilterEntryKey(box, static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod: {
        // Composed characters (dead keys, input methods) pass the same filter as typed ones.
        auto* input = static_cast<QInputMethodEvent*>(event);
        const QString commit = input->commitString();
        if (commit.isEmpty())
            break;
        const bool isText = box == textBox_;
        // An index at or above RowCount() belongs to a clue box.
        const EntryBox kind = isText ? EntryBox::TextBox : (index >= RowCount() ? clueKind_ : wordKind_);
        // A single refused character drops the whole commit string.
        for (char32_t c : commit.toUcs4()) {
            const auto code = FromUnicode(c, ActiveCodePage());
            const KeyAction action = code ? FilterTypedKey(kind, *code, State().KeepAllCharacters) : KeyAction::Drop;
            if (action == KeyAction::DropAndBeep)
                hub_.platform.Beep();
            if (action != KeyAction::Keep) {
                // An event with the same preedit and no commit string goes to the box in place of
                // the original, so the composition on screen is kept while the refused text never
                // lands.
                QInputMethodEvent empty(input->preeditString(), input->attributes());
                QCoreApplication::sendEvent(box, &empty);
                return true;
            }
        }
        if (firstEditPending_) {
            TakeUndoSnapshot();
            firstEditPending_ = false;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

bool ToolWindow::FilterEntryKey(QWidget* box, QKeyEvent* key) {
    AppState& s = State();
    SetCommandEnabled(Command::Copy, false);
    SetCommandEnabled(Command::Cut, false);
    if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_D)) {
        // Ctrl+D switches KeepAllCharacters, which is passed on to FilterTypedKey; the key itself
        // is swallowed.
        s.KeepAllCharacters = !s.KeepAllCharacters;
        return true;
    }
    // The clipboard keys run the window's commands, which apply the filters and undo points. They go by
    // the box's own selection and the clipboard, as a text box's keys do: the Control key going down
    // has already switched the Copy and Cut commands off.
    bool selection = false;
    if (auto* line = qobject_cast<QLineEdit*>(box))
        selection = line->hasSelectedText();
    if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        selection = text->textCursor().hasSelection();
    // These keys are swallowed even when there is nothing to do, so the box never acts on them by
    // itself.
    if (key->matches(QKeySequence::Paste)) {
        if (ClipboardHasText())
            PasteText();
        return true;
    }
    if (key->matches(QKeySequence::Copy)) {
        if (selection)
            CopyText();
        return true;
    }
    if (key->matches(QKeySequence::Cut)) {
        if (selection)
            CutText();
        return true;
    }
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
        if (CommandEnabled(Command::Undo))
            UndoLast();
        return true;
    }
    const int index = box->property("entryIndex").toInt();
    const bool isText = box == textBox_;
    const bool isClue = !isText && index >= RowCount();
    const EntryBox kind = isText ? EntryBox::TextBox : (isClue ? clueKind_ : wordKind_);
    auto firstEdit = [this] {
        if (firstEditPending_) {
            TakeUndoSnapshot();
            firstEditPending_ = false;
        }
    };
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // The window sees Enter before its boxes while the export panel is open: it acts as OK.
        if (exportBox_ && exportBox_->isVisible()) {
            static_cast<QPushButton*>(exportOk_)->click();
            return true;
        }
        // In the text box, Enter passes through as a line break after the first-edit undo
        // snapshot.
        if (isText) {
            firstEdit();
            return false;
        }
        // In a word or clue box, Enter only moves focus; a negative result from NextBoxAfterEnter,
        // or no box at that index, leaves focus where it is.
        const int next = NextBoxAfterEnter(kind, index);
        if (QWidget* target = next >= 0 ? EntryBoxAt(next) : nullptr)
            target->setFocus();
        return true;
    }
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
        // Deletions go on to the box but still count as the first edit for undo.
        firstEdit();
        return false;
    }
    const QString text = key->text();
    // Control and Meta combinations that carry text are not filtered here.
    if (text.isEmpty() || key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const auto ucs = text.toUcs4();
    // A key that produces several characters is dropped whole if any one of them is refused.
    for (char32_t c : ucs) {
        if (c < 32)
            return false; // other control keys go their own way
        const auto code = FromUnicode(c, ActiveCodePage());
        // A character the active code page has no code for is refused like any filtered one; when the
        // other page has it, the teacher learns where to switch.
        if (!code)
            TellMissingLetter(QString::fromUcs4(&c, 1));
        const KeyAction action = code ? FilterTypedKey(kind, *code, s.KeepAllCharacters) : KeyAction::Drop;
        if (action == KeyAction::DropAndBeep)
            hub_.platform.Beep();
        if (action != KeyAction::Keep)
            return true;
    }
    // Only a key whose every character is kept reaches the box, and it takes the first-edit
    // snapshot.
    firstEdit();
    return false;
}

QString ToolWindow::MissingLetterText(char32_t letter) const {
    const bool western = ActiveCodePage() == CodePage::Western1252;
    const CodePage other = western ? CodePage::Central1250 : CodePage::Western1252;
    // Gives an empty message unless the letter is missing from the active code page but present in
    // the other one, for example a letter that only Central has while Western is active.
    if (FromUnicode(letter, ActiveCodePage()) || !FromUnicode(letter, other))
        return {};
    // The names the defaults dialog gives the two character sets.
    const QString set = western ? QStringLiteral("Central European (Windows-1250)")
                                : QStringLiteral("Western European (Windows-1252)");
    return Text(MissingLetterMessage).arg(QString::fromUcs4(&letter, 1), set, Text(18));
}

void ToolWindow::TellMissingLetter(const QString& text) {
    // missingLetterTold lives on the hub, so the message is shown at most once while that flag
    // stays set, and only for the first letter that has a message.
    if (hub_.missingLetterTold)
        return;
    for (char32_t c : text.toUcs4()) {
        const QString message = MissingLetterText(c);
        if (message.isEmpty())
            continue;
        hub_.missingLetterTold = true;
        hub_.platform.ShowMessage(this, message);
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Entry boxes

void ToolWindow::RegisterWordBoxes(std::vector<QLineEdit*> words, std::vector<QLineEdit*> clues, EntryBox wordKind,
                                   EntryBox clueKind, PasteColumn wordColumn, PasteColumn clueColumn) {
    wordBoxes_ = std::move(words);
    clueBoxes_ = std::move(clues);
    wordKind_ = wordKind;
    clueKind_ = clueKind;
    wordColumn_ = wordColumn;
    clueColumn_ = clueColumn;
    // Only the first RowCount() word boxes are wired. Clue box i gets index RowCount()+i, so with
    // 10 rows, clue box 3 answers to index 13.
    const int rows = RowCount();
    auto wire = [this](QLineEdit* box, int index) {
        box->setProperty("entryIndex", index);
        // With no context menu and no drops, text can enter only through the filtered keys and the
        // window's commands.
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAcceptDrops(false);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { EntryEdited(); });
    };
    for (int i = 0; i < rows; ++i)
        wire(wordBoxes_[i], i);
    for (int i = 0; i < static_cast<int>(clueBoxes_.size()); ++i)
        wire(clueBoxes_[i], rows + i);
}

void ToolWindow::RegisterTextBox(QPlainTextEdit* box) {
    textBox_ = box;
    box->setProperty("entryIndex", 0);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAcceptDrops(false);
    box->installEventFilter(this);
    // The viewport needs the filter too, because the text edit's mouse events arrive there.
    box->viewport()->installEventFilter(this);
    connect(box, &QPlainTextEdit::textChanged, this, [this] { EntryEdited(); });
}

QWidget* ToolWindow::EntryBoxAt(int index) const {
    // Once a text box is registered, every index leads to it.
    if (textBox_)
        return textBox_;
    const int rows = RowCount();
    if (index >= 0 && index < rows)
        return wordBoxes_[index];
    if (index >= rows && index - rows < static_cast<int>(clueBoxes_.size()))
        return clueBoxes_[index - rows];
    return nullptr;
}

std::string ToolWindow::BoxBytes(int index) const {
    const auto* box = qobject_cast<const QLineEdit*>(EntryBoxAt(index));
    // Only line edits give bytes here; the text box is not a QLineEdit and gives an empty string.
    return box ? FromUtf8(box->text().toStdString(), ActiveCodePage()) : std::string();
}

void ToolWindow::SetBoxBytes(int index, const std::string& bytes) {
    if (auto* box = qobject_cast<QLineEdit*>(EntryBoxAt(index)))
        box->setText(QString::fromStdString(ToUtf8(bytes, ActiveCodePage())));
}

std::string ToolWindow::TextBoxBytes() const {
    if (!textBox_)
        return {};
    return NormalizeLineBreaks(FromUtf8(textBox_->toPlainText().toStdString(), ActiveCodePage()));
}

void ToolWindow::SetTextBoxBytes(const std::string& bytes) {
    if (!textBox_)
        return;
    std::string utf8 = ToUtf8(bytes, ActiveCodePage());
    // Carriage returns are removed, so only '\n' separates lines inside the edit.
    std::erase(utf8, '\r');
    textBox_->setPlainText(QString::fromStdString(utf8));
}

void ToolWindow::FocusEntryArea() {
    QWidget* box = EntryBoxAt(focusedIndex_);
    // When no box exists at the remembered index, box 0 is tried; a hidden box is left without
    // focus.
    if (!box)
        box = EntryBoxAt(0);
    if (!box || !box->isVisible())
        return;
    box->setFocus();
    // The caret goes to the end of the text.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->end(false);
    if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        text->moveCursor(QTextCursor::End);
}

void ToolWindow::RegisterTextLabel(QWidget* label) {
    static const char* forms[7] = {"", "", "", "", "Maze", "Code", "TextScrambler"};
    // traits_.tool is clamped to 0..6; tools 0 to 3 have an empty form name, which gives
    // ".ToolTip(20)".
    const std::string name = std::string(forms[std::clamp(traits_.tool, 0, 6)]) + ".ToolTip(20)";
    auto* tip = new QLabel(PolishCoverText(name), centralWidget());
    // Because the object name starts with "ToolTip(", eventFilter treats the tip as background and
    // hides it when the pointer moves onto it.
    tip->setObjectName("ToolTip(20)");
    tip->setStyleSheet("QLabel { background: rgb(255,255,225); border: 1px solid black; padding: 1px 3px; }");
    tip->adjustSize();
    tip->hide();
    tip->installEventFilter(this);
    pictureTips_[20] = tip;
    label->setMouseTracking(true);
    // eventFilter checks the pictureTip property to show tip 20 when the pointer enters the label.
    label->setProperty("pictureTip", 20);
    label->installEventFilter(this);
}

void ToolWindow::InsertCharacter(unsigned char code) {
    // Nothing is inserted while the puzzle view is shown or when the remembered box is missing or
    // disabled.
    if (PuzzleViewShown())
        return;
    QWidget* box = EntryBoxAt(focusedIndex_);
    if (!box || !box->isEnabled())
        return;
    // The undo snapshot is taken before inserting, so the palette character can be undone.
    if (firstEditPending_) {
        TakeUndoSnapshot();
        firstEditPending_ = false;
    }
    // Raised when the box did not have focus, so the FocusIn caused by setFocus below keeps this
    // undo step instead of starting a new one.
    insertedFlag_ = !box->hasFocus();
    const char32_t glyph = PaletteGlyph(code);
    const QString text = QString::fromUcs4(&glyph, 1);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->insert(text);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(box))
        edit->insertPlainText(text);
    box->setFocus();
}

} // namespace lexorin
