/*
 * Builds the tool window's toolbar, menu bar and Polish picture tooltips, and keeps their captions
 * and enabled states in step. BuildToolbar and BuildMenus fill buttons_, actions_ (command to
 * action), actionEntries_ (action to catalogue entry) and pictureTips_. ApplyFrameCaptions later
 * reads those maps to set every caption and tooltip in the current language, so it must follow
 * both builders. Enabling goes through SetCommandEnabled, which moves a command's menu action, its
 * paired actions and its toolbar buttons together; CommandEnabling and RestoreCommandEnabling save
 * and bring back that state around DisableCommandsForMaking.
 */
#include "frame/tool_window.h"

#include "frame/frame_widgets.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/fields.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

// Menus, toolbar, captions and tooltips, and the enabling of commands.

namespace lexorin {

namespace {

// One toolbar button: its image index, its left edge in twips, and the command that a click runs.
struct ButtonPlace {
    int index;
    int left;
    Command command;
};

// The toolbar from left to right (twips); button 18 sits at the right end.
const ButtonPlace kButtons[] = {
    {0, 30, Command::Toolbar},      {1, 480, Command::MainMenu},     {2, 900, Command::New},
    {3, 1320, Command::Open},       {4, 1740, Command::Save},        {17, 2280, Command::Preview},
    {5, 2700, Command::Print},      {6, 3180, Command::Cut},         {7, 3600, Command::Copy},
    {8, 4020, Command::Paste},      {9, 4440, Command::Undo},        {10, 4920, Command::MakePuzzle},
    {11, 5340, Command::EntryView}, {12, 5760, Command::PuzzleView}, {13, 6240, Command::Options},
    {14, 6630, Command::Headings},  {15, 7020, Command::Palette},    {16, 7410, Command::Exit /* help */},
};

// The buttons that follow a command's enabling.
std::vector<int> ButtonsOf(Command command) {
    // The numbers are button image indices, not positions in kButtons; Print drives both its own
    // button 5 and the Preview button 17. Commands not listed, Options and Headings among them,
    // have no button that follows their enabling.
    switch (command) {
    case Command::Save:
        return {4};
    case Command::Print:
        return {5, 17};
    case Command::Cut:
        return {6};
    case Command::Copy:
        return {7};
    case Command::Paste:
        return {8};
    case Command::Undo:
        return {9};
    case Command::MakePuzzle:
        return {10};
    case Command::EntryView:
        return {11};
    case Command::PuzzleView:
        return {12};
    case Command::Palette:
        return {15};
    default:
        return {};
    }
}

// Picks the catalogue entry for a button's tooltip; button must lie in 0..18, since the table is
// indexed by it. Two buttons depend on state: button 11 takes 51 in a word-list tool and 52
// otherwise, and button 15 takes 57 while the palette is shown and 56 otherwise. Button 17 takes
// 218 from the table.
int ToolTipEntry(int button, bool wordList, bool paletteShown) {
    static const int entries[19] = {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 53, 54, 55, 56, 58, 218, 65};
    if (button == 11)
        return wordList ? 51 : 52;
    if (button == 15)
        return paletteShown ? 57 : 56;
    return entries[button];
}

// The buttons whose Polish tooltip is a picture label rather than a Qt tooltip. ApplyFrameCaptions
// clears their Qt tooltip, and ButtonHovered places their label.
bool PolishPictureTip(int button) {
    return button == 0 || button == 1 || button == 10 || button == 12 || button == 14 || button == 15 || button == 18;
}

} // namespace

// Does nothing when the hub has no help handler.
void ToolWindow::OpenHelp(int topic) const {
    if (hub_.openHelp)
        hub_.openHelp(topic);
}

// The event filter and mouse tracking on toolbar_ let this window see the mouse over the bar even
// when no button is pressed. Each button starts in state 1, at its kButtons left edge and Tw(45)
// down.
void ToolWindow::BuildToolbar() {
    toolbar_ = new QFrame(centralWidget());
    toolbar_->setObjectName("Toolbar");
    toolbar_->setAutoFillBackground(true);
    toolbar_->setMouseTracking(true);
    toolbar_->installEventFilter(this);
    toolbar_->setStyleSheet(
        "QFrame#Toolbar { background: rgb(212,208,200); border-bottom: 1px solid rgb(128,128,128); }");
    for (const auto& place : kButtons) {
        auto* button = new ToolButton(place.index, toolbar_);
        button->SetFolder(State().ButtonsFolder);
        button->SetHoverHighlight(traits_.highlightOnHover);
        button->move(Tw(place.left), Tw(45));
        button->SetState(1);
        button->onHover = [this](int i) { ButtonHovered(i); };
        const int index = place.index;
        connect(button, &QAbstractButton::clicked, this, [this, index] {
            // Button 16 opens help for the current tool instead of running the Exit command listed
            // for it.
            if (index == 16) {
                OpenHelp(traits_.tool);
                return;
            }
            // kButtons holds each index once, so exactly one command runs.
            for (const auto& p : kButtons)
                if (p.index == index)
                    RunCommand(p.command);
        });
        // buttons_ is indexed by image index, not by position in kButtons.
        buttons_[place.index] = button;
    }
    // The language button is not in kButtons. Its image follows the language index, clamped to 0
    // when the index is negative.
    auto* language = new ToolButton(18, toolbar_);
    language->SetFolder(State().ButtonsFolder);
    language->SetLanguage(std::max<int>(0, State().LanguageIndex));
    language->onHover = [this](int i) { ButtonHovered(i); };
    connect(language, &QAbstractButton::clicked, this, [this] { RunCommand(Command::Language); });
    buttons_[18] = language;

    // The Polish picture tooltips: real Polish text under the buttons.
    for (int tip : {0, 1, 10, 12, 14, 15, 18, 19}) {
        // The object name ToolTip(n) uses the same key that is passed to PolishCoverText.
        auto* label = new QLabel(PolishCoverText("ToolTip(" + std::to_string(tip) + ")"), centralWidget());
        label->setObjectName(QString("ToolTip(%1)").arg(tip));
        label->setStyleSheet("QLabel { background: rgb(255,255,225); border: 1px solid black; padding: 1px 3px; }");
        label->adjustSize();
        label->hide();
        label->setMouseTracking(true);
        label->installEventFilter(this);
        pictureTips_[tip] = label;
    }
}

void ToolWindow::BuildMenus() {
    // Every action starts with empty text; its entry in actionEntries_ gives ApplyFrameCaptions
    // the caption later. Actions made disabled stay off until SetCommandEnabled turns them on.
    auto add = [this](QMenu* menu, Command command, int entry, QKeySequence shortcut = {}, bool enabled = true) {
        auto* action = menu->addAction(QString());
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        action->setEnabled(enabled);
        actions_[command] = action;
        actionEntries_[action] = entry;
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        return action;
    };
    // A menu records its title entry on its menuAction, so the one caption loop in
    // ApplyFrameCaptions covers menu titles too.
    auto menu = [this](const char* name, int entry) {
        QMenu* m = menuBar()->addMenu(QString());
        m->setObjectName(name);
        actionEntries_[m->menuAction()] = entry;
        menus_.push_back(m);
        return m;
    };
    QMenu* file = menu("mnuFile", 0);
    add(file, Command::New, 1, QKeySequence(Qt::CTRL | Qt::Key_N));
    add(file, Command::Open, 2, QKeySequence(Qt::CTRL | Qt::Key_O));
    add(file, Command::Save, 3, QKeySequence(Qt::CTRL | Qt::Key_S), false);
    add(file, Command::SaveAs, 4, {}, false);
    file->addSeparator();
    add(file, Command::Preview, 217, {}, false);
    add(file, Command::Print, 5, QKeySequence(Qt::CTRL | Qt::Key_P), false);
    add(file, Command::PrintAnswers, 6, {}, false);
    add(file, Command::WorksheetPack, WorksheetPackCaption, {}, false);
    file->addSeparator();
    add(file, Command::MainMenu, 7);
    file->addSeparator();
    add(file, Command::Exit, 8);

    QMenu* edit = menu("mnuEdit", 9);
    add(edit, Command::Undo, 10, QKeySequence(Qt::CTRL | Qt::Key_Z), false);
    add(edit, Command::MakePuzzle, 14, QKeySequence(Qt::CTRL | Qt::Key_M), false);
    edit->addSeparator();
    add(edit, Command::Cut, 12, QKeySequence(Qt::CTRL | Qt::Key_X), false);
    add(edit, Command::Copy, 11, QKeySequence(Qt::CTRL | Qt::Key_C), false);
    add(edit, Command::Paste, 13, QKeySequence(Qt::CTRL | Qt::Key_V), false);
    edit->addSeparator();
    // Copy List exists only in word-list tools; elsewhere ActionFor(Command::CopyList) returns
    // null.
    if (traits_.wordList)
        add(edit, Command::CopyList, 15);
    add(edit, Command::Export, 16, {}, false);
    // Opening the Edit menu: Paste follows the clipboard, and is off while the puzzle is shown.
    connect(edit, &QMenu::aboutToShow, this,
            [this] { SetCommandEnabled(Command::Paste, ClipboardHasText() && !PuzzleViewShown()); });

    QMenu* view = menu("mnuView", 18);
    // The entry view's caption is entry 19 in word-list tools and 20 in the others.
    add(view, Command::EntryView, traits_.wordList ? 19 : 20, {}, false);
    add(view, Command::PuzzleView, 21, {}, false);
    view->addSeparator();
    add(view, Command::Options, 22);
    add(view, Command::Headings, 23);
    view->addSeparator();
    // Checkable; ToggleCharsBox sets the mark to match the palette.
    add(view, Command::Palette, 24)->setCheckable(true);
    add(view, Command::Language, 66);
    QAction* toolbar = add(view, Command::Toolbar, 25);
    toolbar->setCheckable(true);
    // Starts checked; ApplyToolbarShown later sets the mark from the stored state.
    toolbar->setChecked(true);

    QMenu* tools = menu("mnuTools", 26);
    // Six tool items with caption entries 27 to 32. The current tool's own item is disabled, and a
    // separator follows the third item. These items are not in actions_, so the command enabling
    // never touches them.
    for (int t = 1; t <= 6; ++t) {
        QAction* action = tools->addAction(QString());
        action->setObjectName(QString("mnuTool%1").arg(t));
        actionEntries_[action] = 26 + t;
        action->setEnabled(t != traits_.tool);
        connect(action, &QAction::triggered, this, [this, t] { SwitchTool(t); });
        if (t == 3)
            tools->addSeparator();
    }

    QMenu* help = menu("mnuHelp", 33);
    // Help items call OpenHelp directly and have no Command. They are kept out of actions_, so
    // DisableCommandsForMaking leaves them on.
    auto helpItem = [this](QMenu* m, int entry, int topic) {
        QAction* action = m->addAction(QString());
        actionEntries_[action] = entry;
        connect(action, &QAction::triggered, this, [this, topic] { OpenHelp(topic); });
    };
    helpItem(help, 34, 0);
    toolsHelpMenu_ = help->addMenu(QString());
    // The tools help submenu takes the same title entry, 26, as the Tools menu.
    actionEntries_[toolsHelpMenu_->menuAction()] = 26;
    for (int t = 1; t <= 6; ++t) {
        helpItem(toolsHelpMenu_, 26 + t, t);
        if (t == 3)
            toolsHelpMenu_->addSeparator();
    }
    helpItem(help, 35, 7);
    helpItem(help, 37, 8);
}

QString ToolWindow::Text(int entry) const {
    return QString::fromStdString(CatalogueText(State().Catalogue, entry));
}

// In Polish, where the catalogue's text is covered by a picture, the real Polish text takes its place.
QString ToolWindow::CaptionText(int entry) const {
    const std::string_view text = InterfaceText(State().Catalogue, State().LanguageIndex, entry);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ToolWindow::ApplyFrameCaptions() {
    const bool polish = State().LanguageIndex == LanguagePolish;
    // Covers every action and menu title that the builders recorded.
    for (auto& [action, entry] : actionEntries_) {
        QString caption = CaptionText(entry);
        // Captions carry no access-key letters.
        caption.replace('&', "&&");
        // Qt draws "&&" as a single "&", so a caption such as "Cut & Paste" shows as typed instead
        // of underlining a letter.
        action->setText(caption);
    }
    // The palette button's tooltip depends on the menu mark, so the mark is read once before the
    // loop.
    const bool paletteShown = ActionFor(Command::Palette)->isChecked();
    // Buttons 0 to 18. In Polish, the picture-tip buttons get an empty Qt tooltip, so only their
    // label shows.
    for (int i = 0; i < 19; ++i) {
        const bool picture = polish && PolishPictureTip(i);
        buttons_[i]->setToolTip(picture ? QString()
                                        : QString::fromStdString(ToolTipText(CatalogueText(
                                              State().Catalogue, ToolTipEntry(i, traits_.wordList, paletteShown)))));
    }
    buttons_[18]->SetFolder(State().ButtonsFolder);
    static_cast<ToolButton*>(buttons_[18])->SetLanguage(std::max<int>(0, State().LanguageIndex));
    // exportOk_ and exportBox_ stay null until BuildExportPanel runs, so both are checked.
    if (exportOk_)
        static_cast<QPushButton*>(exportOk_)->setText(Text(68));
    if (exportBox_) {
        exportBox_->findChild<QPushButton*>("ExportCancel")->setText(Text(69));
        exportBox_->findChild<QPushButton*>("ExportHelp")->setText(Text(33));
    }
    // Only option buttons that already exist are renamed, index for index with ExportOptions;
    // before the first ExportPuzzle call there are none.
    const auto options = ExportOptions();
    for (std::size_t i = 0; i < exportChoices_.size() && i < options.size(); ++i)
        exportChoices_[i]->setText(CaptionText(options[i]).replace('\n', ' ').trimmed());
    palette_->RefreshGlyphs();
    // A greyed letter says why it is grey and where its character set is chosen.
    for (unsigned char code : CharPalette::Codes())
        if (QAbstractButton* button = palette_->ButtonFor(code))
            button->setToolTip(button->isEnabled() ? QString() : MissingLetterText(PaletteGlyph(code)));
    // The window title is set last, from the current catalogue and document name.
    UpdateCaption();
}

void ToolWindow::UpdateCaption() {
    setWindowTitle(QString::fromStdString(WindowCaption(State().Catalogue, traits_.tool, State().DocumentName)));
}

void ToolWindow::StartLanguageTimer() {
    timerLanguage_->start();
}

// Returns null for commands that have no action, such as CopyList outside word-list tools.
QAction* ToolWindow::ActionFor(Command command) const {
    const auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

ToolButton* ToolWindow::Button(int index) const {
    // at() throws for an index outside buttons_ instead of reading past it.
    return buttons_.at(static_cast<std::size_t>(index));
}

QWidget* ToolWindow::PictureToolTip(int index) const {
    const auto it = pictureTips_.find(index);
    return it == pictureTips_.end() ? nullptr : it->second;
}

// Paired items move together: Print also switches Preview, and Make Puzzle also switches Worksheet
// Pack. Toolbar buttons take state 1 when enabled and state 4 when disabled.
void ToolWindow::SetCommandEnabled(Command command, bool enabled) {
    if (QAction* action = ActionFor(command))
        action->setEnabled(enabled);
    if (command == Command::Print)
        if (QAction* preview = ActionFor(Command::Preview))
            preview->setEnabled(enabled);
    // A pack is made from what Make Puzzle would take, whenever the pack's code is there.
    if (command == Command::MakePuzzle)
        if (QAction* pack = ActionFor(Command::WorksheetPack))
            pack->setEnabled(enabled && WorksheetPackAvailable());
    // In tools without puzzle buttons, the view actions above are still set; only their toolbar
    // buttons are skipped.
    if (!traits_.hasPuzzleButtons && (command == Command::EntryView || command == Command::PuzzleView))
        return;
    for (int index : ButtonsOf(command)) {
        buttons_[index]->setEnabled(enabled);
        buttons_[index]->SetState(enabled ? 1 : 4);
    }
}

// A snapshot of every action's enabled state, keyed by command; paired items such as Preview are
// recorded as entries of their own.
std::map<Command, bool> ToolWindow::CommandEnabling() const {
    std::map<Command, bool> enabling;
    for (const auto& [command, action] : actions_)
        enabling[command] = action->isEnabled();
    return enabling;
}

// Replays each entry through SetCommandEnabled, so the toolbar buttons follow the actions.
void ToolWindow::RestoreCommandEnabling(const std::map<Command, bool>& enabling) {
    for (const auto& [command, enabled] : enabling)
        SetCommandEnabled(command, enabled);
}

// Only Exit and Toolbar stay usable; every other action goes off, together with its buttons and
// paired items.
void ToolWindow::DisableCommandsForMaking() {
    for (const auto& [command, action] : actions_)
        if (command != Command::Exit && command != Command::Toolbar)
            SetCommandEnabled(command, false);
}

bool ToolWindow::CommandEnabled(Command command) const {
    const QAction* action = ActionFor(command);
    return action && action->isEnabled();
}

// ---------------------------------------------------------------------------------------------
// Toolbar, palette, tooltips

void ToolWindow::ApplyToolbarShown() {
    // With shrinkHiddenToolbar, a hidden toolbar stays on screen 1 pixel high with its buttons
    // hidden. Otherwise the bar keeps its full Tw(420) height and is hidden whole. The resize
    // handling runs afterwards for the new height.
    const bool shown = State().ToolbarShown;
    ActionFor(Command::Toolbar)->setChecked(shown);
    if (traits_.shrinkHiddenToolbar) {
        toolbar_->show();
        toolbar_->setFixedHeight(shown ? Tw(420) : 1);
        for (auto* b : buttons_)
            b->setVisible(shown);
    } else {
        toolbar_->setFixedHeight(Tw(420));
        toolbar_->setVisible(shown);
    }
    resizeEvent(nullptr);
}

void ToolWindow::ToggleToolbar() {
    if (!ToolbarToggleAllowed())
        return;
    State().ToolbarShown = !State().ToolbarShown;
    // The picture tips are placed relative to toolbar_, so they are hidden before its height
    // changes.
    HidePictureToolTips();
    if (!traits_.shrinkHiddenToolbar && exportBox_ && !State().ToolbarShown)
        exportBox_->hide();
    ApplyToolbarShown();
}

// In Polish the palette button uses a picture label, so its Qt tooltip is cleared. Otherwise it
// takes entry 57 when the palette is visible or checked, and 56 when it is not, as in
// ToolTipEntry.
void ToolWindow::UpdatePaletteTooltip() {
    if (State().LanguageIndex == LanguagePolish) {
        buttons_[15]->setToolTip(QString());
        return;
    }
    const int entry = palette_->isVisible() || ActionFor(Command::Palette)->isChecked() ? 57 : 56;
    buttons_[15]->setToolTip(QString::fromStdString(ToolTipText(CatalogueText(State().Catalogue, entry))));
}

void ToolWindow::ToggleCharsBox() {
    // Labels 15 and 19 form the palette button's pair of picture tips.
    for (int tip : {15, 19})
        if (auto* label = PictureToolTip(tip))
            label->hide();
    if (exportBox_)
        exportBox_->hide();
    // The menu item is checkable and has already flipped its mark when it runs this: the palette
    // itself says what it was.
    const bool shown = palette_->isHidden();
    ActionFor(Command::Palette)->setChecked(shown);
    palette_->setVisible(shown);
    // The new visibility is kept in the shared state.
    State().CharsBoxShown = shown;
    UpdatePaletteTooltip();
}

void ToolWindow::HidePictureToolTips() {
    // Stops the pending timerTip_ and hides every label, including the pair 15 and 19.
    timerTip_->stop();
    for (auto& [index, label] : pictureTips_)
        label->hide();
}

void ToolWindow::ButtonHovered(int index) {
    // Only buttons 1 to 17 that are in state 1 take the highlight state 2. Any other button in
    // state 2 drops back to 1, so one button at a time is highlighted; buttons 0 and 18 never are.
    if (traits_.highlightOnHover && index != 0 && index != 18 && buttons_[index]->State() == 1) {
        for (int i = 1; i <= 17; ++i)
            if (i != index && buttons_[i]->State() == 2)
                buttons_[i]->SetState(1);
        buttons_[index]->SetState(2);
    }
    if (State().LanguageIndex != LanguagePolish)
        return;
    const bool tipShown =
        std::any_of(pictureTips_.begin(), pictureTips_.end(), [](const auto& p) { return p.second->isVisible(); });
    // A tip that is already shown is hidden, except while the mouse stays on button 15 with its
    // tip pending, so the palette pair stays up.
    if (tipShown && !(index == 15 && pendingTip_ == 15))
        HidePictureToolTips();
    if (PolishPictureTip(index)) {
        pendingTip_ = index;
        if (auto* label = pictureTips_[index == 15 ? 15 : index]) {
            // Under the button, at top 540 twips; the language button's tip ends at its right.
            const int left = index == 18 ? buttons_[18]->x() - Tw(560) : buttons_[index]->x();
            // The left edge is clamped at 0: when the language button's x is less than Tw(560),
            // its tip starts at the panel's left edge.
            label->move(std::max(0, left), toolbar_->y() + Tw(540));
            if (index == 15)
                pictureTips_[19]->move(label->pos());
        }
        // The timer restarts on every picture-tip button except when button 15's tips are already
        // shown.
        if (!tipShown || index != 15)
            timerTip_->start();
    }
}

} // namespace lexorin
