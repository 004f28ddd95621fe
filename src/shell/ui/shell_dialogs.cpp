/*
 * Three modal dialogs of the shell, each with a Prepare to call before every showing so its texts
 * and controls follow the current state. LanguageSelect shows eight flag slots in two columns;
 * choosing one sets LanguageIndex, loads the catalogue, applies the code page, signals
 * languageChanged and writes the settings, and the dialog will not close until a language exists.
 * SetDefaults edits working copies of the default font and user folder plus the code-page
 * preference, committing them only in Accept. TipBox shows catalogue texts, or a Polish cover,
 * with a link to the samples folder and a box that stops it appearing again. ClickLabel gives
 * labels button-like mouse and key behaviour.
 */
#include "shell/ui/shell_dialogs.h"

#include "shell/settings.h"
#include "shell/ui/preferences.h"
#include "text/catalogue.h"
#include "text/data_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace lexorin {

namespace {

QFont Verdana(double points, bool bold = false) {
    QFont font("Verdana");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A label or picture that acts as a button. One that takes the focus is pressed with Return, Enter or
// Space, hands the arrow keys to `arrow`, and shows the focus as a frame round itself.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> clicked;
    std::function<void(int key)> arrow;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked)
            clicked();
    }
    // Return, Enter and Space press the label only when clicked is set; arrows go to arrow when
    // set; other keys, or keys with no handler, go to QLabel.
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && clicked) {
            clicked();
            return;
        }
        if ((key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) && arrow) {
            arrow(key);
            return;
        }
        QLabel::keyPressEvent(event);
    }
    // Repaints so paintEvent can add or remove the focus frame.
    void focusInEvent(QFocusEvent* event) override {
        QLabel::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLabel::focusOutEvent(event);
        update();
    }
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(QColor(255, 255, 0), 3));
        // A 3-pixel yellow frame inset by one pixel, with a dotted black line on the outer edge,
        // drawn only while the label has focus.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QString Entry(const AppState& state, int index) {
    return QString::fromStdString(CatalogueText(state.Catalogue, index));
}

} // namespace

// ---------------------------------------------------------------------------------------------

LanguageSelect::LanguageSelect(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName("LanguageSelect");
    setWindowTitle("Lexorin");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Tw(4605), Tw(3780));
    setStyleSheet("QDialog#LanguageSelect { background: rgb(192,192,192); }");
    // index is the language number; the array is ordered by screen position, two columns of four.
    // Slot 5 has no name and no picture.
    const struct {
        int index;
        int x;
        int y;
        const char* name;
    } flags[] = {
        {0, 360, 240, "English"},  {1, 360, 930, "Français"},   {3, 360, 1620, "Español"},   {6, 360, 2310, "Polski"},
        {2, 2550, 240, "Deutsch"}, {7, 2550, 930, "Português"}, {4, 2550, 1620, "Italiano"}, {5, 2550, 2310, ""},
    };
    for (const auto& f : flags) {
        auto* surround = new QFrame(this);
        surround->setObjectName(QString("Surround(%1)").arg(f.index));
        surround->setStyleSheet("background: rgb(64,64,64);");
        // Each surround is larger than its flag and made before it, so it lies beneath the flag as
        // a dark frame; only the current language's is shown.
        surround->setGeometry(Tw(f.x - 97), Tw(f.y - 82), Tw(810), Tw(630));
        surround->hide();
        surrounds_[f.index] = surround;
        auto* flag = new ClickLabel(this);
        flag->setObjectName(QString("FlagPicture(%1)").arg(f.index));
        flag->setGeometry(Tw(f.x), Tw(f.y), Tw(615), Tw(465));
        flag->setScaledContents(true);
        QPixmap picture;
        if (f.index != 5 &&
            picture.load(QString::fromStdString(state.ButtonsFolder) + QString("lang%1.gif").arg(f.index)))
            flag->setPixmap(picture);
        auto* name = new ClickLabel(QString::fromUtf8(f.name), this);
        name->setObjectName(QString("Label1(%1)").arg(f.index));
        name->setFont(Verdana(11.25));
        name->setGeometry(Tw(f.x + 780), Tw(f.y + 60), Tw(1300), Tw(345));
        const int index = f.index;
        // Slot 5 takes no focus and gets no flags_ entry, so arrow keys skip it; clicks on it
        // still reach ChooseLanguage, which drops any index IsLanguageIndex refuses.
        if (index != 5) {
            flag->setFocusPolicy(Qt::StrongFocus);
            flag->arrow = [this, index](int key) { MoveFlagFocus(index, key); };
            flags_[static_cast<std::size_t>(index)] = flag;
        }
        flag->clicked = [this, index] { ChooseLanguage(index); };
        name->clicked = [this, index] { ChooseLanguage(index); };
    }
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("CmdOK");
    ok_->setFont(Verdana(11.25));
    ok_->setGeometry(Tw(1560), Tw(3120), Tw(1335), Tw(555));
    connect(ok_, &QPushButton::clicked, this, [this] {
        // OK closes only once a language is set.
        if (state_.LanguageIndex >= 0)
            accept();
    });
    sink_ = new QWidget(this);
    sink_->setObjectName("Picture1");
    sink_->setFocusPolicy(Qt::StrongFocus);
    sink_->setGeometry(0, 0, 1, 1);
}

void LanguageSelect::Prepare() {
    const bool chosen = state_.LanguageIndex >= 0;
    // Before the first choice the catalogue is still empty, so OK keeps its fixed caption.
    ok_->setText(chosen ? Entry(state_, 68) : QString("OK"));
    for (auto* s : surrounds_)
        s->hide();
    // Only indexes 0 to 7 have a surround to show.
    if (chosen && state_.LanguageIndex < 8)
        surrounds_[state_.LanguageIndex]->show();
    // OK stays disabled until a language exists.
    ok_->setEnabled(chosen);
    // The keyboard starts on the current language's flag (English before the first choice).
    flags_[static_cast<std::size_t>(chosen && state_.LanguageIndex < 8 ? state_.LanguageIndex : 0)]->setFocus();
}

// Finds from in the columns (column 0, row 0 if absent). Left and Right switch column keeping the
// row, Up and Down move one row, and the row is clamped to the target column. From Polish (column
// 0, row 3), Right gives row 3 clamped to 2, which is Italian, 4.
void LanguageSelect::MoveFlagFocus(int from, int key) {
    // The flags stand in two columns: English, French, Spanish, Polish; German, Portuguese, Italian.
    static const std::vector<std::vector<int>> columns = {{0, 1, 3, 6}, {2, 7, 4}};
    std::size_t column = 0, row = 0;
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].size(); ++r)
            if (columns[c][r] == from) {
                column = c;
                row = r;
            }
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        column = key == Qt::Key_Left ? 0 : 1;
    else if (key == Qt::Key_Up && row > 0)
        --row;
    else if (key == Qt::Key_Down)
        ++row;
    row = std::min(row, columns[column].size() - 1);
    flags_[static_cast<std::size_t>(columns[column][row])]->setFocus();
}

void LanguageSelect::ChooseLanguage(int index) {
    if (!IsLanguageIndex(index))
        return;
    // Noted before LanguageIndex changes, so only the very first choice closes the dialog at once.
    const bool first = state_.LanguageIndex == LanguageNotChosen;
    for (auto* s : surrounds_)
        s->hide();
    // Safe to index because IsLanguageIndex has accepted index.
    surrounds_[index]->show();
    // LanguageIndex is set before the catalogue loads and the code page is applied, since both
    // read the new language; OK's caption then comes from the new catalogue.
    state_.LanguageIndex = static_cast<std::int16_t>(index);
    LoadCatalogue(index, state_.Catalogue);
    ApplyCodePagePreference(state_);
    ok_->setText(Entry(state_, 68));
    if (languageChanged)
        languageChanged();
    // Settings are written after languageChanged, so the window in use is refreshed first.
    WriteSettings(state_);
    ok_->setEnabled(true);
    ok_->setFocus();
    // The first choice closes the selector at once.
    if (first)
        ok_->click();
}

// Escape and the window's close both end here, so the dialog cannot be dismissed before a language
// is chosen.
void LanguageSelect::reject() {
    // Without a language there is no catalogue, and every caption of the program would be empty.
    if (state_.LanguageIndex >= 0)
        QDialog::reject();
}

// ---------------------------------------------------------------------------------------------

SetDefaults::SetDefaults(AppState& state, Platform& platform, QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform) {
    setObjectName("SetDefaults");
    setWindowTitle("Lexorin");
    // Only the title hint is kept, so the title bar shows no close, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Tw(5880), Tw(2610));
    setStyleSheet("QDialog#SetDefaults { background: rgb(224,224,224); }");
    // The dialog's texts are English in every language.
    auto* title = new QLabel("Set Defaults", this);
    title->setFont(Verdana(11.25, true));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(0, Tw(180), width(), Tw(420));
    const struct {
        const char* name;
        const char* text;
        int x;
        int y;
    } buttons[] = {
        {"ComFont", "Font", 240, 840}, {"ComColour", "Colour", 2160, 840},  {"ComPath", "User Path", 4080, 840},
        {"ComOK", "OK", 1200, 1800},   {"ComCancel", "Cancel", 3120, 1800},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.text, this);
        button->setObjectName(b.name);
        button->setGeometry(Tw(b.x), Tw(b.y), Tw(1575), Tw(495));
        // The name is copied into a std::string owned by the lambda; each click tests it against
        // the five names.
        const std::string name = b.name;
        connect(button, &QPushButton::clicked, this, [this, name] {
            if (name == "ComFont")
                ChooseFont();
            if (name == "ComColour")
                ChooseColour();
            if (name == "ComPath")
                ChoosePath();
            if (name == "ComOK")
                Accept();
            if (name == "ComCancel")
                reject();
        });
    }
    charsetLabel_ = new QLabel(this);
    charsetLabel_->setObjectName("CodePageLabel");
    charsetLabel_->setGeometry(Tw(240), Tw(1395), Tw(1575), Tw(330));
    codePage_ = new QComboBox(this);
    codePage_->setObjectName("CodePage");
    charsetLabel_->setBuddy(codePage_);
    // The item data match the strings CodePagePreference returns, so Prepare can select the
    // current choice with findData.
    for (const char* data : {"auto", "cp1252", "cp1250"})
        codePage_->addItem(QString(), data);
    codePage_->setGeometry(Tw(1800), Tw(1380), Tw(3855), Tw(360));
}

void SetDefaults::Prepare() {
    // The character set is the program's own choice beside the fixed English buttons: it speaks
    // the interface's language (label, automatic, Western, Central European).
    static const std::map<int, std::array<const char*, 4>> charsetTexts = {
        {LanguageEnglish, {"Character set:", "Automatic (by language)", "Western European (Windows-1252)",
                           "Central European (Windows-1250)"}},
        {LanguageFrench, {"Jeu de caractères :", "Automatique (selon la langue)", "Europe occidentale (Windows-1252)",
                          "Europe centrale (Windows-1250)"}},
        {LanguageGerman, {"Zeichensatz:", "Automatisch (nach Sprache)", "Westeuropäisch (Windows-1252)",
                          "Mitteleuropäisch (Windows-1250)"}},
        {LanguageSpanish, {"Juego de caracteres:", "Automático (según el idioma)", "Europa occidental (Windows-1252)",
                           "Europa central (Windows-1250)"}},
        {LanguageItalian, {"Set di caratteri:", "Automatico (secondo la lingua)", "Europa occidentale (Windows-1252)",
                           "Europa centrale (Windows-1250)"}},
        {LanguagePolish, {"Zestaw znaków:", "Automatycznie (według języka)", "Zachodnioeuropejski (Windows-1252)",
                          "Środkowoeuropejski (Windows-1250)"}},
        {LanguagePortuguese, {"Conjunto de caracteres:", "Automático (conforme o idioma)",
                              "Europa Ocidental (Windows-1252)", "Europa Central (Windows-1250)"}},
    };
    // Any language missing from the map, including none chosen yet, falls back to the English
    // texts.
    const auto found = charsetTexts.find(state_.LanguageIndex);
    const auto& texts = found != charsetTexts.end() ? found->second : charsetTexts.at(LanguageEnglish);
    charsetLabel_->setText(QString::fromUtf8(texts[0]));
    for (int i = 0; i < 3; ++i)
        codePage_->setItemText(i, QString::fromUtf8(texts[static_cast<std::size_t>(i) + 1]));
    // Working copies are refreshed on each Prepare, and chosenFolder_ is cleared so an earlier
    // browse does not carry over.
    rememberedFolder_ = state_.UserFolder;
    working_ = state_.DefaultFont;
    chosenFolder_.clear();
    // findData returns -1 when the preference is absent; clamping to 0 selects auto.
    codePage_->setCurrentIndex(std::max(0, codePage_->findData(CodePagePreference())));
}

void SetDefaults::ChooseFont() {
    // A failing or cancelled chooser leaves the working font as it was.
    if (auto font = platform_.ChooseFont(this, working_)) {
        working_.name = font->name;
        working_.size = font->size;
        working_.bold = font->bold;
        working_.italic = font->italic;
    }
}

void SetDefaults::ChooseColour() {
    // The chooser starts from the puzzle font's colour; -1 means none was chosen and the working
    // colour stays.
    const std::int32_t colour = platform_.ChooseColour(this, state_.PuzzleFont.colour, true);
    if (colour != -1)
        working_.colour = colour;
}

void SetDefaults::ChoosePath() {
    std::string folder = platform_.BrowseForFolder(this, QString::fromStdString(state_.UserFolder)).toStdString();
    // A trailing slash is added when missing, e.g. /home/u gives /home/u/; an empty result becomes
    // a lone slash.
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    chosenFolder_ = folder;
}

void SetDefaults::Accept() {
    bool changed = false;
    // Each field differing from DefaultFont is copied into DefaultFont, PuzzleFont and HeadingFont
    // alike; a field equal to DefaultFont is left alone even where the other two differ. A size
    // changed from 10 to 12 gives all three 12.
    auto apply = [&](auto FontRecord::*field) {
        if (working_.*field != state_.DefaultFont.*field) {
            for (FontRecord* font : {&state_.DefaultFont, &state_.PuzzleFont, &state_.HeadingFont})
                font->*field = working_.*field;
            changed = true;
        }
    };
    apply(&FontRecord::name);
    apply(&FontRecord::size);
    apply(&FontRecord::bold);
    apply(&FontRecord::italic);
    apply(&FontRecord::colour);
    // A cancelled browse gives a lone separator, which chooses nothing.
    if (chosenFolder_.size() > 1) {
        state_.UserFolder = chosenFolder_;
        // The current folder follows the new user folder.
        state_.CurrentFolder = chosenFolder_;
        changed = true;
    } else {
        // Restores the folder remembered by Prepare.
        state_.UserFolder = rememberedFolder_;
    }
    // Settings are written only when a font field or the folder changed.
    if (changed)
        WriteSettings(state_);
    // The code page is saved apart from the settings; ApplyCodePagePreference changes the page
    // only in the main menu, otherwise it waits for the tool window to be left.
    const QString codePage = codePage_->currentData().toString();
    if (codePage != CodePagePreference()) {
        SetCodePagePreference(codePage);
        ApplyCodePagePreference(state_);
    }
    accept();
}

// ---------------------------------------------------------------------------------------------

TipBox::TipBox(AppState& state, Platform& platform, QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform) {
    setObjectName("TipBox");
    setWindowTitle("Lexorin");
    // Tool window with only a title, no close or other title-bar buttons.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Tw(4560), Tw(3015));
    setStyleSheet("QDialog#TipBox { background: white; }");
    text_ = new QLabel(this);
    text_->setObjectName("Label1");
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text_->setFont(Verdana(9.75));
    text_->setGeometry(Tw(240), Tw(180), Tw(4080), Tw(1320));
    cover_ = new QLabel(this);
    cover_->setObjectName("Cover1");
    cover_->setWordWrap(true);
    cover_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cover_->setFont(Verdana(9.75));
    // The cover shares the text's place; Prepare shows exactly one of the two.
    cover_->setGeometry(text_->geometry());
    auto* link = new ClickLabel(this);
    link->setObjectName("Label2");
    link->setFont(Verdana(9.75, true));
    link->setAlignment(Qt::AlignCenter);
    link->setCursor(Qt::PointingHandCursor);
    link->setGeometry(Tw(240), Tw(1560), Tw(4080), Tw(330));
    link->clicked = [this] { OpenLink(); };
    link_ = link;
    check_ = new QCheckBox(this);
    check_->setObjectName("Check1");
    check_->setGeometry(Tw(240), Tw(2040), Tw(2760), Tw(330));
    close_ = new QPushButton(this);
    close_->setObjectName("Command1");
    close_->setGeometry(Tw(3120), Tw(2280), Tw(1215), Tw(435));
    connect(close_, &QPushButton::clicked, this, [this] { CloseBox(); });
    sink_ = new QWidget(this);
    sink_->setObjectName("Picture1");
    sink_->setFocusPolicy(Qt::StrongFocus);
    sink_->setGeometry(0, 0, 1, 1);
}

void TipBox::Prepare() {
    const bool polish = state_.LanguageIndex == LanguagePolish;
    // Without Polish cover text the cover is empty; text_ is still filled and only hidden in
    // Polish.
    const char* polishText = PolishPictureText(254);
    cover_->setText(polishText ? QString::fromUtf8(polishText) : QString());
    cover_->setVisible(polish);
    text_->setVisible(!polish);
    text_->setText(Entry(state_, 254));
    link_->setText(Entry(state_, 255));
    link_->setStyleSheet("color: rgb(0,0,255); text-decoration: underline;");
    check_->setText(Entry(state_, 256));
    close_->setText(Entry(state_, 124));
    // The box starts unchecked each time.
    check_->setChecked(false);
    // Focus goes to the one-pixel sink_, so no visible control starts focused.
    sink_->setFocus();
}

// Empty when no samples folder is found; otherwise a file URL of the language's samples folder.
QString TipBox::PageAddress(int languageIndex) {
    const std::string samples = FindSamplesFolder(ProgramDataFolder());
    if (samples.empty())
        return {};
    return QUrl::fromLocalFile(QString::fromStdString(LanguageSamplesFolder(samples, LanguageCode(languageIndex))))
        .toString();
}

void TipBox::OpenLink() {
    // The link is recoloured as visited and a wait cursor set; the 20 ms single shot lets both be
    // painted before the folder opens.
    link_->setStyleSheet("color: rgb(128,128,0); text-decoration: underline;");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString address = PageAddress(state_.LanguageIndex);
    QTimer::singleShot(20, this, [this, address] {
        // A folder that cannot be opened is not reported.
        if (!address.isEmpty())
            platform_.OpenUrl(address);
        else if (showInstructions)
            showInstructions();
        // The cursor is restored in either branch.
        QApplication::restoreOverrideCursor();
    });
}

void TipBox::CloseBox() {
    if (check_->isChecked()) {
        // Stored and written at once; timerStart_'s handler reads TipBoxDismissed and stops
        // offering the box.
        state_.TipBoxDismissed = true;
        WriteSettings(state_);
    }
    accept();
}

} // namespace lexorin
