#include "frame/tool_window.h"

#include "frame/frame_widgets.h"
#include "text/catalogue.h"
#include "text/codepage.h"
#include "text/fields.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace lexorin {

namespace {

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

int ToolTipEntry(int button, bool wordList, bool paletteShown) {
    static const int entries[19] = {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 53, 54, 55, 56, 58, 218, 65};
    if (button == 11)
        return wordList ? 51 : 52;
    if (button == 15)
        return paletteShown ? 57 : 56;
    return entries[button];
}

bool PolishPictureTip(int button) {
    return button == 0 || button == 1 || button == 10 || button == 12 || button == 14 || button == 15 || button == 18;
}

QString PolishCoverText(std::string_view name) {
    for (const auto& cover : PolishCovers())
        if (cover.name == name)
            return QString::fromUtf8(cover.text.data(), static_cast<qsizetype>(cover.text.size()));
    return {};
}

std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string CutAtFirstDot(const std::string& name) {
    return name.substr(0, name.find('.'));
}

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size())
        return false;
    return std::equal(tail.begin(), tail.end(), text.end() - static_cast<long>(tail.size()), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Everything Undo gives back besides the tool's own fields.
struct FrameUndo {
    std::string documentName;
    FontRecord puzzleFont;
    bool hadPuzzle = false;
    std::any tool;
};

// The save-changes box: the question and Yes, No and Cancel.
class SaveBox : public QDialog {
public:
    SaveBox(QWidget* owner, AppState& state, const Catalogue& catalogue) : QDialog(owner), state_(state) {
        setObjectName("SaveBox");
        setWindowTitle("Lexorin");
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setFixedSize(Tw(4365), Tw(1845));
        setStyleSheet("QDialog { background: rgb(192,192,192); }");
        auto* icon = new QLabel(this);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
        icon->setGeometry(Tw(180), Tw(240), 32, 32);
        label_ = new QLabel(QString::fromStdString(state.SaveBoxText), this);
        label_->setObjectName("Label1");
        label_->setAlignment(Qt::AlignCenter);
        label_->setWordWrap(true);
        QFont font("Verdana");
        font.setPointSizeF(9.75);
        label_->setFont(font);
        label_->setGeometry(Tw(840), Tw(120), Tw(3360), Tw(840));
        cover_ = new QLabel(PolishCoverText("SaveBox.Cover1"), this);
        cover_->setObjectName("Cover1");
        cover_->setAlignment(Qt::AlignCenter);
        cover_->setFont(font);
        cover_->setGeometry(label_->geometry());
        const bool polish = state.LanguageIndex == LanguagePolish;
        // In Polish the picture of the question stands in for the label.
        label_->setVisible(!polish);
        cover_->setVisible(polish);
        const struct {
            const char* name;
            int entry;
            int left;
            std::int16_t answer;
        } buttons[] = {{"ComYes", 223, 240, 1}, {"ComNo", 224, 1560, 2}, {"ComCancel", 69, 2880, 0}};
        for (const auto& b : buttons) {
            auto* button = new QPushButton(QString::fromStdString(CatalogueText(catalogue, b.entry)), this);
            button->setObjectName(b.name);
            button->setGeometry(Tw(b.left), Tw(1080), Tw(1215), Tw(375));
            const std::int16_t answer = b.answer;
            connect(button, &QPushButton::clicked, this, [this, answer] {
                state_.SaveBoxAnswer = answer;
                label_->clear();
                hide();
                done(answer);
            });
        }
        state_.SaveBoxAnswer = 0; // closing the box counts as Cancel
    }

private:
    AppState& state_;
    QLabel* label_;
    QLabel* cover_;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Load step

ToolWindow::ToolWindow(ProgramHub& hub, ToolTraits traits) : hub_(hub), traits_(std::move(traits)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QString("ToolWindow%1").arg(traits_.tool));
    setWindowTitle("Lexorin");
    State().WindowReady = false;

    auto* central = new QWidget(this);
    central->setObjectName("Central");
    central->setMouseTracking(true);
    central->installEventFilter(this);
    setCentralWidget(central);

    panel_ = new QWidget(central);
    panel_->setObjectName("Picture1");
    panel_->setFixedSize(Tw(11400), Tw(8940));
    panel_->setMouseTracking(true);
    panel_->installEventFilter(this);

    focusSink_ = new QWidget(panel_);
    focusSink_->setObjectName("Hidden");
    focusSink_->setFocusPolicy(Qt::StrongFocus);
    focusSink_->setGeometry(0, 0, 1, 1);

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
    timerSetUp_ = oneShot(20);
    timerLanguage_ = oneShot(20);
    timerTip_ = oneShot(800);
    timerSave_ = oneShot(500);
    timerClip_ = oneShot(500);
    connect(timerSetUp_, &QTimer::timeout, this, &ToolWindow::RunSetUp);
    connect(timerLanguage_, &QTimer::timeout, this, [this] {
        ApplyFrameCaptions();
        ApplyToolCaptions();
    });
    connect(timerTip_, &QTimer::timeout, this, [this] {
        int tip = pendingTip_;
        if (tip == 15 && ActionFor(Command::Palette)->isChecked())
            tip = 19;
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
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2 - Tw(180));
    }
    State().WindowReady = true;
    timerSetUp_->start();
}

ToolWindow::~ToolWindow() {
    DetachFromHub();
}

void ToolWindow::DetachFromHub() {
    if (detached_)
        return;
    detached_ = true;
    hub_.WindowClosed(this);
}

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
            if (index == 16) {
                if (hub_.openHelp)
                    hub_.openHelp(traits_.tool);
                return;
            }
            for (const auto& p : kButtons)
                if (p.index == index)
                    RunCommand(p.command);
        });
        buttons_[place.index] = button;
    }
    auto* language = new ToolButton(18, toolbar_);
    language->SetFolder(State().ButtonsFolder);
    language->SetLanguage(std::max<int>(0, State().LanguageIndex));
    language->onHover = [this](int i) { ButtonHovered(i); };
    connect(language, &QAbstractButton::clicked, this, [this] { RunCommand(Command::Language); });
    buttons_[18] = language;

    // The Polish picture tooltips: real Polish text under the buttons.
    for (int tip : {0, 1, 10, 12, 14, 15, 18, 19}) {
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
    if (traits_.wordList)
        add(edit, Command::CopyList, 15);
    add(edit, Command::Export, 16, {}, false);
    // Opening the Edit menu: Paste follows the clipboard, and is off while the puzzle is shown.
    connect(edit, &QMenu::aboutToShow, this,
            [this] { SetCommandEnabled(Command::Paste, ClipboardHasText() && !PuzzleViewShown()); });

    QMenu* view = menu("mnuView", 18);
    add(view, Command::EntryView, traits_.wordList ? 19 : 20, {}, false);
    add(view, Command::PuzzleView, 21, {}, false);
    view->addSeparator();
    add(view, Command::Options, 22);
    add(view, Command::Headings, 23);
    view->addSeparator();
    add(view, Command::Palette, 24)->setCheckable(true);
    add(view, Command::Language, 66);
    QAction* toolbar = add(view, Command::Toolbar, 25);
    toolbar->setCheckable(true);
    toolbar->setChecked(true);

    QMenu* tools = menu("mnuTools", 26);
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
    auto helpItem = [this](QMenu* m, int entry, int topic) {
        QAction* action = m->addAction(QString());
        actionEntries_[action] = entry;
        connect(action, &QAction::triggered, this, [this, topic] {
            if (hub_.openHelp)
                hub_.openHelp(topic);
        });
    };
    helpItem(help, 34, 0);
    toolsHelpMenu_ = help->addMenu(QString());
    actionEntries_[toolsHelpMenu_->menuAction()] = 26;
    for (int t = 1; t <= 6; ++t) {
        helpItem(toolsHelpMenu_, 26 + t, t);
        if (t == 3)
            toolsHelpMenu_->addSeparator();
    }
    helpItem(help, 35, 7);
    helpItem(help, 37, 8);
}

void ToolWindow::BuildExportPanel() {
    auto* box = new QFrame(panel_);
    box->setObjectName("ExportBox");
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Raised);
    box->setStyleSheet("QFrame#ExportBox { background: rgb(192,192,192); }");
    box->setLayout(new QVBoxLayout);
    // OK, Cancel and Help in a row under the options.
    auto* buttons = new QWidget(box);
    buttons->setObjectName("ExportButtons");
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    auto* ok = new QPushButton(buttons);
    ok->setObjectName("ExportOK");
    auto* cancel = new QPushButton(buttons);
    cancel->setObjectName("ExportCancel");
    auto* help = new QPushButton(buttons);
    help->setObjectName("ExportHelp");
    for (QPushButton* b : {ok, cancel, help}) row->addWidget(b);
    connect(cancel, &QPushButton::clicked, box, &QWidget::hide);
    connect(help, &QPushButton::clicked, this, [this] {
        if (hub_.openHelp) hub_.openHelp(7); // the printing instructions
    });
    exportOk_ = ok;
    connect(ok, &QPushButton::clicked, this, [this] {
        int chosen = -1;
        const auto options = ExportOptions();
        for (std::size_t i = 0; i < exportChoices_.size() && i < options.size(); ++i)
            if (exportChoices_[i]->isChecked())
                chosen = options[i];
        exportBox_->hide();
        if (chosen < 0)
            return;
        ShowClipIcon();
        CopyExport(chosen);
    });
    box->hide();
    exportBox_ = box;
}

QString ToolWindow::Text(int entry) const {
    return QString::fromStdString(CatalogueText(State().Catalogue, entry));
}

// In Polish, where the catalogue's text is covered by a picture, the real Polish text takes its place.
QString ToolWindow::CaptionText(int entry) const {
    if (State().LanguageIndex == LanguagePolish)
        if (const char* text = PolishPictureText(entry))
            return QString::fromUtf8(text);
    return Text(entry);
}

void ToolWindow::ApplyFrameCaptions() {
    const bool polish = State().LanguageIndex == LanguagePolish;
    for (auto& [action, entry] : actionEntries_) {
        QString caption = CaptionText(entry);
        // Captions carry no access-key letters.
        caption.replace('&', "&&");
        action->setText(caption);
    }
    const bool paletteShown = ActionFor(Command::Palette)->isChecked();
    for (int i = 0; i < 19; ++i) {
        const bool picture = polish && PolishPictureTip(i);
        buttons_[i]->setToolTip(picture ? QString()
                                        : QString::fromStdString(ToolTipText(CatalogueText(
                                              State().Catalogue, ToolTipEntry(i, traits_.wordList, paletteShown)))));
    }
    buttons_[18]->SetFolder(State().ButtonsFolder);
    static_cast<ToolButton*>(buttons_[18])->SetLanguage(std::max<int>(0, State().LanguageIndex));
    if (exportOk_)
        static_cast<QPushButton*>(exportOk_)->setText(Text(68));
    if (exportBox_) {
        exportBox_->findChild<QPushButton*>("ExportCancel")->setText(Text(69));
        exportBox_->findChild<QPushButton*>("ExportHelp")->setText(Text(33));
    }
    const auto options = ExportOptions();
    for (std::size_t i = 0; i < exportChoices_.size() && i < options.size(); ++i)
        exportChoices_[i]->setText(CaptionText(options[i]).replace('\n', ' ').trimmed());
    palette_->RefreshGlyphs();
    UpdateCaption();
}

void ToolWindow::UpdateCaption() {
    setWindowTitle(QString::fromStdString(WindowCaption(State().Catalogue, traits_.tool, State().DocumentName)));
}

void ToolWindow::StartLanguageTimer() {
    timerLanguage_->start();
}

QAction* ToolWindow::ActionFor(Command command) const {
    const auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

ToolButton* ToolWindow::Button(int index) const {
    return buttons_.at(static_cast<std::size_t>(index));
}

QWidget* ToolWindow::PictureToolTip(int index) const {
    const auto it = pictureTips_.find(index);
    return it == pictureTips_.end() ? nullptr : it->second;
}

void ToolWindow::SetCommandEnabled(Command command, bool enabled) {
    if (QAction* action = ActionFor(command))
        action->setEnabled(enabled);
    if (command == Command::Print)
        if (QAction* preview = ActionFor(Command::Preview))
            preview->setEnabled(enabled);
    if (!traits_.hasPuzzleButtons && (command == Command::EntryView || command == Command::PuzzleView))
        return;
    for (int index : ButtonsOf(command)) {
        buttons_[index]->setEnabled(enabled);
        buttons_[index]->SetState(enabled ? 1 : 4);
    }
}

bool ToolWindow::CommandEnabled(Command command) const {
    const QAction* action = ActionFor(command);
    return action && action->isEnabled();
}

// ---------------------------------------------------------------------------------------------
// Set-up step

void ToolWindow::RunSetUp() {
    AppState& s = State();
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
    s.LoadingText = true;
    SetUpTool();
    if (!carried_.empty())
        ReceiveContent(carried_);
    carried_ = {};
    s.LoadingText = false;
    UpdateEntryCommands();

    palette_->setVisible(s.CharsBoxShown);
    ActionFor(Command::Palette)->setChecked(s.CharsBoxShown);
    UpdatePaletteTooltip();
    ApplyToolbarShown();

    TakeSavedSnapshot();
    TakeUndoSnapshot();
    SetCommandEnabled(Command::Undo, false);
    firstEditPending_ = true;
    s.DocumentChanged = false;
    UpdateCaption();
    FocusEntryArea();
    SetCommandEnabled(Command::Paste, ClipboardHasText());
    for (int i : {0, 1, 2, 3, 13, 14, 16})
        buttons_[i]->SetState(buttons_[i]->isEnabled() ? 1 : 4);
    for (int i = 0; i < 18; ++i)
        if (buttons_[i]->State() == 2 || buttons_[i]->State() == 3)
            buttons_[i]->SetState(1);
    s.SwitchingTools = false;
    emit SetUpDone();
}

void ToolWindow::UpdateEntryCommands() {
    const bool any = !EntryAreaEmpty();
    SetCommandEnabled(Command::MakePuzzle, any);
    SetCommandEnabled(Command::Save, any);
    SetCommandEnabled(Command::SaveAs, any);
}

void ToolWindow::EntryEdited() {
    if (State().LoadingText)
        return;
    State().DocumentChanged = true;
    UpdateEntryCommands();
}

void ToolWindow::RunCommand(Command command) {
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
        focusSink_->setFocus();
        if (ConfirmDiscard()) {
            State().SwitchingTools = true; // the program ends: no second question on close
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
    }
}

// ---------------------------------------------------------------------------------------------
// Toolbar, palette, tooltips

void ToolWindow::ApplyToolbarShown() {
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
    HidePictureToolTips();
    if (!traits_.shrinkHiddenToolbar && exportBox_ && !State().ToolbarShown)
        exportBox_->hide();
    ApplyToolbarShown();
}

void ToolWindow::UpdatePaletteTooltip() {
    if (State().LanguageIndex == LanguagePolish) {
        buttons_[15]->setToolTip(QString());
        return;
    }
    const int entry = palette_->isVisible() || ActionFor(Command::Palette)->isChecked() ? 57 : 56;
    buttons_[15]->setToolTip(QString::fromStdString(ToolTipText(CatalogueText(State().Catalogue, entry))));
}

void ToolWindow::ToggleCharsBox() {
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
    State().CharsBoxShown = shown;
    UpdatePaletteTooltip();
}

void ToolWindow::HidePictureToolTips() {
    timerTip_->stop();
    for (auto& [index, label] : pictureTips_)
        label->hide();
}

void ToolWindow::ButtonHovered(int index) {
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
    if (tipShown && !(index == 15 && pendingTip_ == 15))
        HidePictureToolTips();
    if (PolishPictureTip(index)) {
        pendingTip_ = index;
        if (auto* label = pictureTips_[index == 15 ? 15 : index]) {
            // Under the button, at top 540 twips; the language button's tip ends at its right.
            const int left = index == 18 ? buttons_[18]->x() - Tw(560) : buttons_[index]->x();
            label->move(std::max(0, left), toolbar_->y() + Tw(540));
            if (index == 15)
                pictureTips_[19]->move(label->pos());
        }
        if (!tipShown || index != 15)
            timerTip_->start();
    }
}

// ---------------------------------------------------------------------------------------------
// Events

void ToolWindow::resizeEvent(QResizeEvent* event) {
    if (event)
        QMainWindow::resizeEvent(event);
    if (!State().WindowReady && event)
        return;
    QWidget* central = centralWidget();
    const int top = toolbar_->isVisible() ? toolbar_->height() : 0;
    toolbar_->setGeometry(0, 0, central->width(), toolbar_->height());
    buttons_[18]->move(central->width() - Tw(825), Tw(30));
    if (auto* tip = PictureToolTip(18))
        tip->move(std::max(0, buttons_[18]->x() - Tw(560)), top + Tw(540) - Tw(420));
    const int left = std::max(0, (central->width() - panel_->width()) / 2);
    const int panelTop = top + std::max(0, (central->height() - top - panel_->height()) / 2);
    panel_->move(left, panelTop);
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere in the window acts as OK while the export panel is shown.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && exportBox_ && exportBox_->isVisible()) {
        static_cast<QPushButton*>(exportOk_)->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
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
    State().SwitchingTools = true;
    if (hub_.quit)
        hub_.quit();
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event) {
    // The toolbar and window background: buttons lose their highlight, picture tooltips go.
    if (watched == toolbar_ || watched == panel_ || watched == centralWidget() ||
        (watched->objectName().startsWith("ToolTip("))) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            for (int i = 1; i <= 17; ++i)
                if (buttons_[i]->State() == 2)
                    buttons_[i]->SetState(1);
            HidePictureToolTips();
        }
        return false;
    }
    if (watched->property("pictureTip").isValid()) {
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
    if (textBox_ && watched == textBox_->viewport())
        box = textBox_;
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
        if (insertedFlag_)
            insertedFlag_ = false;
        else
            firstEditPending_ = true;
        HidePictureToolTips();
        break;
    case QEvent::MouseButtonPress:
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
        const EntryBox kind = isText ? EntryBox::TextBox : (index >= RowCount() ? clueKind_ : wordKind_);
        for (char32_t c : commit.toUcs4()) {
            const auto code = FromUnicode(c, ActiveCodePage());
            const KeyAction action = code ? FilterTypedKey(kind, *code, State().KeepAllCharacters) : KeyAction::Drop;
            if (action == KeyAction::DropAndBeep)
                hub_.platform.Beep();
            if (action != KeyAction::Keep) {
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
        if (isText) {
            firstEdit();
            return false;
        }
        const int next = NextBoxAfterEnter(kind, index);
        if (QWidget* target = next >= 0 ? EntryBoxAt(next) : nullptr)
            target->setFocus();
        return true;
    }
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
        firstEdit();
        return false;
    }
    const QString text = key->text();
    if (text.isEmpty() || key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const auto ucs = text.toUcs4();
    for (char32_t c : ucs) {
        if (c < 32)
            return false; // other control keys go their own way
        const auto code = FromUnicode(c, ActiveCodePage());
        // A character the active code page has no code for is refused like any filtered one.
        const KeyAction action = code ? FilterTypedKey(kind, *code, s.KeepAllCharacters) : KeyAction::Drop;
        if (action == KeyAction::DropAndBeep)
            hub_.platform.Beep();
        if (action != KeyAction::Keep)
            return true;
    }
    firstEdit();
    return false;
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
    const int rows = RowCount();
    auto wire = [this](QLineEdit* box, int index) {
        box->setProperty("entryIndex", index);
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
    box->viewport()->installEventFilter(this);
    connect(box, &QPlainTextEdit::textChanged, this, [this] { EntryEdited(); });
}

QWidget* ToolWindow::EntryBoxAt(int index) const {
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
    std::erase(utf8, '\r');
    textBox_->setPlainText(QString::fromStdString(utf8));
}

void ToolWindow::FocusEntryArea() {
    QWidget* box = EntryBoxAt(focusedIndex_);
    if (!box)
        box = EntryBoxAt(0);
    if (!box || !box->isVisible())
        return;
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->end(false);
    if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        text->moveCursor(QTextCursor::End);
}

// ---------------------------------------------------------------------------------------------
// Document workflow

std::string ToolWindow::FullFingerprint() const {
    const AppState& s = State();
    std::string f = s.InstructionsHeading + '\x1f' + s.AnswersHeading + '\x1f';
    for (const FontRecord* font : {&s.PuzzleFont, &s.HeadingFont})
        f += font->name + '\x1f' + std::to_string(font->size) + (font->bold ? "b" : "-") + (font->italic ? "i" : "-") +
             std::to_string(font->colour) + '\x1f';
    return f + SavedFingerprint();
}

void ToolWindow::TakeSavedSnapshot() {
    savedSnapshot_ = FullFingerprint();
}

bool ToolWindow::ConfirmDiscard() {
    AppState& s = State();
    focusSink_->setFocus();
    s.ChangedBeforePrompt = s.DocumentChanged;
    if (FullFingerprint() != savedSnapshot_)
        s.DocumentChanged = true;
    if (!s.DocumentChanged || !CommandEnabled(Command::Save))
        return true;

    if (!s.DocumentName.empty()) {
        s.SaveBoxText = CatalogueText(s.Catalogue, 73) + " \"" + s.DocumentName + "\"";
        if (s.LanguageIndex == LanguageGerman)
            s.SaveBoxText += " " + CatalogueText(s.Catalogue, 213);
        s.SaveBoxText += "?";
    } else {
        s.SaveBoxText = CatalogueText(s.Catalogue, 72);
    }
    {
        SaveBox box(this, s, s.Catalogue);
        hub_.platform.RunModal(box);
    }
    switch (s.SaveBoxAnswer) {
    case 1:
        s.ScratchFlag = 0;
        // Only this save's own cancelling counts: a flag left by an earlier cancelled dialog would
        // keep the window after a save that went well.
        s.SaveCancelled = false;
        SaveDocument();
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
    s.InstructionsHeading.clear();
    s.AnswersHeading.clear();
    s.DocumentPath.clear();
    s.DocumentName.clear();
    UpdateCaption();
    ShowPuzzleView(false);
    SetCommandEnabled(Command::Palette, true);
    for (Command c :
         {Command::Print, Command::Copy, Command::Cut, Command::PrintAnswers, Command::Save, Command::SaveAs,
          Command::PuzzleView, Command::MakePuzzle, Command::EntryView, Command::Export, Command::Undo})
        SetCommandEnabled(c, false);
    s.DocumentChanged = false;
    s.HeadingFont.colour = 0;
    TakeSavedSnapshot();
    TakeUndoSnapshot();
    SetCommandEnabled(Command::Undo, false);
    firstEditPending_ = true;
    if (s.CharsBoxShown && !palette_->isVisible())
        ToggleCharsBox();
    FocusEntryArea();
}

void ToolWindow::OpenDocument() {
    AppState& s = State();
    focusSink_->setFocus();
    const std::string rememberedName = s.DocumentName;
    if (!ConfirmDiscard())
        return;
    SetCommandEnabled(Command::Palette, true);
    s.DocumentName.clear();

    const QString files = Text(168);
    const QString label = Text(traits_.openFilterLabel);
    const int lang = s.LanguageIndex;
    const bool filesFirst =
        lang == LanguageFrench || lang == LanguageSpanish || lang == LanguageItalian || lang == LanguagePortuguese;
    const QString ext = QString::fromStdString(traits_.extension);
    const QString compatible = traits_.extension.rfind(".tx", 0) == 0 ? "*.tx*" : "*.lx*";
    const std::vector<FileFilter> filters = {
        {(filesFirst ? files + " " + label : label + " " + files) + " (*" + ext + ")", "*" + ext},
        {Text(172) + " (" + compatible + ")", compatible},
    };
    const auto chosen =
        hub_.platform.GetOpenFileName(this, Text(171), filters, QString::fromStdString(s.CurrentFolder));
    if (!chosen) {
        if (CommandEnabled(Command::EntryView))
            ShowPuzzleView(true);
        else
            FocusEntryArea();
        s.DocumentName = rememberedName;
        UpdateCaption();
        return;
    }
    s.DocumentPath = chosen->toStdString();
    s.LoadingText = true;
    ClearDocument();
    s.LoadingText = false;
    s.InstructionsHeading.clear();
    s.AnswersHeading.clear();
    s.HeadingFont.colour = 0;
    ToolReadResult result;
    bool readOk = true;
    ReadDocument(result, readOk);

    SetCommandEnabled(Command::MakePuzzle, true);
    SetCommandEnabled(Command::Save, true);
    SetCommandEnabled(Command::SaveAs, true);
    const bool own = EndsWithNoCase(s.DocumentPath, traits_.extension);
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
    const FileError error = ReadFileBytes(s.DocumentPath, bytes);
    if (error) {
        readOk = false;
        s.ScratchFlag = -1;
        hub_.platform.Beep();
        ShowErrorMessage(ReadErrorMessageIndex(error));
        return;
    }
    const std::string& path = s.DocumentPath;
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
        ShowErrorMessage(result.messageIndex ? result.messageIndex : 175);
    }
}

void ToolWindow::ShowErrorMessage(int entry) {
    // In Polish a message that the catalogue leaves to a picture is shown in real Polish text.
    QString text = CaptionText(entry);
    if (text.trimmed().isEmpty())
        text = QString::fromUtf8(EnglishText(entry).data(), static_cast<qsizetype>(EnglishText(entry).size()));
    hub_.platform.ShowMessage(this, text);
}

void ToolWindow::SaveDocument() {
    AppState& s = State();
    if (s.DocumentName.empty()) {
        SaveDocumentAs();
        return;
    }
    s.DocumentPath = FolderOf(s.DocumentPath) + CutAtFirstDot(s.DocumentName) + traits_.extension;
    WriteAndTakeSnapshots();
}

void ToolWindow::SaveDocumentAs() {
    AppState& s = State();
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
        if (name.size() < 4 || name[name.size() - 4] != '.')
            name += own;
        else if (name.compare(name.size() - 4, 4, own) != 0)
            name.replace(name.size() - 4, 4, own);
        // The name ends before its first dot. The question is asked about the file that will really
        // be written, so no other file is replaced unasked.
        path = folder + CutAtFirstDot(name) + own;
        if (!QFileInfo::exists(QString::fromStdString(path)))
            break;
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
    s.DocumentName = CutAtFirstDot(FileNameOf(s.DocumentPath));
    UpdateCaption();
    timerSave_->start();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Clipboard

bool ToolWindow::ClipboardHasText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

void ToolWindow::SetClipboardBytes(const std::string& bytes) {
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(QString::fromStdString(ToUtf8(bytes, ActiveCodePage())));
}

void ToolWindow::ShowClipIcon() {
    iconClip_->show();
    timerClip_->start();
}

void ToolWindow::CopyText() {
    QWidget* box = EntryBoxAt(focusedIndex_);
    if (!box)
        return;
    box->setFocus();
    QString selected;
    if (auto* line = qobject_cast<QLineEdit*>(box))
        selected = line->selectedText();
    if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        selected = text->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(selected);
    SetCommandEnabled(Command::Paste, true);
}

void ToolWindow::CutText() {
    QWidget* box = EntryBoxAt(focusedIndex_);
    if (!box)
        return;
    TakeUndoSnapshot();
    CopyText();
    // Only the selection goes: with none left, the box's delete would take the next character.
    if (auto* line = qobject_cast<QLineEdit*>(box); line && line->hasSelectedText())
        line->del();
    if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        text->textCursor().removeSelectedText();
    SetCommandEnabled(Command::Copy, false);
    SetCommandEnabled(Command::Cut, false);
}

void ToolWindow::PasteText() {
    if (PuzzleViewShown())
        return;
    const std::string bytes = FromUtf8(QGuiApplication::clipboard()->text().toStdString(), ActiveCodePage());
    if (!textBox_) {
        ListPaste(bytes);
        return;
    }
    if (firstEditPending_) {
        TakeUndoSnapshot();
        firstEditPending_ = false;
    }
    // The flag tells the box's coming focus event that it is no new burst; a box that keeps the
    // focus gets no such event, and a flag left standing would swallow the next real one.
    insertedFlag_ = !textBox_->hasFocus();
    // A text can hold no double quote (the documents store texts between quotes), as when typed.
    std::string clean = NormalizeLineBreaks(bytes);
    std::erase(clean, '"');
    std::string utf8 = ToUtf8(clean, ActiveCodePage());
    std::erase(utf8, '\r');
    textBox_->insertPlainText(QString::fromStdString(utf8));
    textBox_->setFocus();
    SetCommandEnabled(Command::Copy, false);
    SetCommandEnabled(Command::Cut, false);
}

void ToolWindow::ListPaste(const std::string& clipboardBytes) {
    if (exportBox_)
        exportBox_->hide();
    if (firstEditPending_) {
        TakeUndoSnapshot();
        firstEditPending_ = false;
    }
    const int rows = RowCount();
    const bool clue = focusedIndex_ >= rows;
    if (clue && clueBoxes_.empty())
        return;
    const PasteColumn column = clue ? clueColumn_ : wordColumn_;
    const auto lines = ListPasteLines(clipboardBytes, column, State().KeepAllCharacters);
    int row = clue ? focusedIndex_ - rows : focusedIndex_;
    // Lines never spill from one column into the other; lines past the last row are dropped.
    for (std::size_t i = 0; i < lines.size() && row < rows; ++i, ++row) {
        QLineEdit* box = clue ? clueBoxes_[row] : wordBoxes_[row];
        box->insert(QString::fromStdString(ToUtf8(lines[i], ActiveCodePage())));
        insertedFlag_ = !box->hasFocus();
        box->setFocus();
        focusedIndex_ = clue ? rows + row : row;
    }
    SetCommandEnabled(Command::Copy, false);
    SetCommandEnabled(Command::Cut, false);
}

void ToolWindow::CopyList() {
    if (exportBox_)
        exportBox_->hide();
    if (traits_.tool == ToolCrossword && PuzzleViewShown())
        return;
    const int rows = RowCount();
    const bool clue = focusedIndex_ >= rows && !clueBoxes_.empty();
    std::vector<std::string> column;
    for (int i = 0; i < rows; ++i)
        column.push_back(BoxBytes(clue ? rows + i : i));
    SetClipboardBytes(CopyListText(column));
}

void ToolWindow::ExportPuzzle() {
    const auto options = ExportOptions();
    if (!traits_.hasExportPanel || options.empty()) {
        ShowClipIcon();
        CopyExport(0);
        return;
    }
    // The panel's option buttons follow the tool's export items.
    // Gone at once: a radio button left for later would still share the panel's exclusive group.
    for (auto* choice : exportChoices_)
        delete choice;
    exportChoices_.clear();
    auto* layout = static_cast<QVBoxLayout*>(exportBox_->layout());
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto* choice = new QRadioButton(CaptionText(options[i]).replace('\n', ' ').trimmed(), exportBox_);
        choice->setObjectName(QString("ExportOption(%1)").arg(options[i]));
        choice->setChecked(i == 0);
        connect(choice, &QRadioButton::clicked, exportOk_, qOverload<>(&QWidget::setFocus));
        layout->insertWidget(static_cast<int>(i), choice);
        exportChoices_.push_back(choice);
    }
    layout->addWidget(exportBox_->findChild<QWidget*>("ExportButtons"));
    static_cast<QPushButton*>(exportOk_)->setText(Text(68));
    exportBox_->findChild<QPushButton*>("ExportCancel")->setText(Text(69));
    exportBox_->findChild<QPushButton*>("ExportHelp")->setText(Text(33));
    exportBox_->adjustSize();
    exportBox_->move(ExportPanelPlace());
    exportBox_->raise();
    exportBox_->show();
    exportOk_->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Palette and undo

QPoint ToolWindow::ExportPanelPlace() const {
    return {panel_->width() - exportBox_->width() - Tw(240), Tw(240)};
}

void ToolWindow::RegisterTextLabel(QWidget* label) {
    static const char* forms[7] = {"", "", "", "", "Maze", "Code", "TextScrambler"};
    const std::string name = std::string(forms[std::clamp(traits_.tool, 0, 6)]) + ".ToolTip(20)";
    auto* tip = new QLabel(PolishCoverText(name), centralWidget());
    tip->setObjectName("ToolTip(20)");
    tip->setStyleSheet("QLabel { background: rgb(255,255,225); border: 1px solid black; padding: 1px 3px; }");
    tip->adjustSize();
    tip->hide();
    tip->installEventFilter(this);
    pictureTips_[20] = tip;
    label->setMouseTracking(true);
    label->setProperty("pictureTip", 20);
    label->installEventFilter(this);
}

void ToolWindow::InsertCharacter(unsigned char code) {
    if (PuzzleViewShown())
        return;
    QWidget* box = EntryBoxAt(focusedIndex_);
    if (!box || !box->isEnabled())
        return;
    if (firstEditPending_) {
        TakeUndoSnapshot();
        firstEditPending_ = false;
    }
    insertedFlag_ = !box->hasFocus();
    const char32_t glyph = PaletteGlyph(code);
    const QString text = QString::fromUcs4(&glyph, 1);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->insert(text);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(box))
        edit->insertPlainText(text);
    box->setFocus();
}

void ToolWindow::TakeUndoSnapshot() {
    FrameUndo snapshot;
    snapshot.documentName = State().DocumentName;
    snapshot.puzzleFont = State().PuzzleFont;
    snapshot.hadPuzzle = HasFinishedPuzzle();
    snapshot.tool = CaptureUndo();
    undo_ = std::any(std::move(snapshot));
    if (!PuzzleViewShown())
        SetCommandEnabled(Command::Undo, true);
}

void ToolWindow::UndoLast() {
    if (!undo_)
        return;
    SetCommandEnabled(Command::Undo, false);
    AppState& s = State();
    const auto& snapshot = std::any_cast<const FrameUndo&>(*undo_);
    s.DocumentName = snapshot.documentName;
    s.PuzzleFont = snapshot.puzzleFont;
    const bool loading = s.LoadingText;
    RestoreUndo(snapshot.tool);
    s.LoadingText = loading;
    if (!PuzzleViewShown()) {
        if (snapshot.hadPuzzle)
            for (Command c : {Command::PuzzleView, Command::Print, Command::Export, Command::PrintAnswers})
                SetCommandEnabled(c, true);
        firstEditPending_ = true;
        FocusEntryArea();
        UpdateCaption();
    }
    UpdateEntryCommands();
    SetCommandEnabled(Command::Undo, false);
}

// ---------------------------------------------------------------------------------------------
// Tool switching

void ToolWindow::SwitchTool(int target) {
    // A tool whose window does not exist yet is not offered: nothing happens.
    if (target != ToolMainMenu && !HasToolWindow(target))
        return;
    AppState& s = State();
    focusSink_->setFocus();
    if (!ConfirmDiscard())
        return;
    CarriedContent carried;
    if (target != ToolMainMenu)
        carried = TransferContent(traits_.tool, target, TakeContent(), s.KeepAllCharacters);
    s.LoadingText = true;
    ClearDocument();
    s.LoadingText = false;
    Qt::WindowStates state = windowState() & (Qt::WindowMaximized | Qt::WindowMinimized);
    s.ActiveTool = static_cast<std::int16_t>(target);
    if (target == ToolMainMenu) {
        if (hub_.showMainMenu)
            hub_.showMainMenu(state);
    } else {
        hub_.OpenTool(target, state, carried);
    }
    s.SwitchingTools = true;
    close();
}

void ToolWindow::ShowMainMenu() {
    SwitchTool(ToolMainMenu);
}

} // namespace lexorin
