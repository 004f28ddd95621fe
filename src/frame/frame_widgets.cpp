/*
 * Builds the frame's small widgets and helpers: toolbar picture buttons that swap bitmaps as they
 * are hovered, pressed and released, the 84-key palette of accented letters whose glyphs follow
 * the active code page, the save-changes box, raised panels with their title and named-words
 * lines, and access keys for menus and dialog controls. Button pictures are looked up under the
 * folder given by SetFolder, so it is set before SetState or SetLanguage to load from there.
 * Access keys all take one path: captions lose their '&' marks, each gets ranked candidate
 * letters, and letters are matched so no two entries of one list share a key.
 */
#include "frame/frame_widgets.h"

#include "frame/platform.h"
#include "text/catalogue.h"
#include "text/catalogue_tables.h"
#include "text/codepage.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QToolButton>

#include <vector>

namespace lexorin {

// Index 18 gets the wider face and takes its pictures from SetLanguage; every other index gets the
// plain size, Tw(360) = (360+7)/15 = 24 px wide.
ToolButton::ToolButton(int index, QWidget* parent) : QAbstractButton(parent), index_(index) {
    setObjectName(QString("Butt(%1)").arg(index));
    setFocusPolicy(Qt::NoFocus);
    if (index == 18)
        setFixedSize(Tw(555), Tw(375));
    else
        setFixedSize(Tw(360), Tw(330));
}

// The hint is the fixed size, so layouts never stretch or shrink the button.
QSize ToolButton::sizeHint() const {
    return size();
}

void ToolButton::LoadPicture(const QString& name) {
    // The name is appended to the folder text with no separator added, so the folder must end in
    // one for the file to be found.
    const QString path = QString::fromStdString(folder_) + name;
    QPixmap pixmap;
    // A missing bitmap keeps the previous picture; the command still works.
    if (QFile::exists(path) && pixmap.load(path))
        picture_ = pixmap;
    update();
}

void ToolButton::SetState(int state) {
    state_ = state;
    // The state is still recorded for index 18, but its pictures come only from SetLanguage and
    // the press handlers; button 5 in state 3 would load "button5_3.bmp".
    if (index_ == 18)
        return;
    LoadPicture(QString("button%1_%2.bmp").arg(index_).arg(state));
}

void ToolButton::SetLanguage(int languageIndex) {
    language_ = languageIndex;
    LoadPicture(QString("lang%1_up.bmp").arg(languageIndex));
}

void ToolButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Nothing is drawn until a picture has loaded; the picture is stretched over the whole button
    // with smoothing.
    if (!picture_.isNull())
        painter.drawPixmap(rect(), picture_);
}

void ToolButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    // The callback gets the button's index, so one handler can serve every button.
    if (onHover)
        onHover(index_);
}

void ToolButton::mousePressEvent(QMouseEvent* event) {
    // A disabled button never changes its picture and runs no command.
    if (!isEnabled() || state_ == 4)
        return;
    // The pressed picture shows before the base class turns the press into a click; index 18 shows
    // its language's down picture instead.
    if (index_ == 18)
        LoadPicture(QString("lang%1_dn.bmp").arg(language_));
    else
        SetState(3);
    QAbstractButton::mousePressEvent(event);
}

void ToolButton::mouseReleaseEvent(QMouseEvent* event) {
    if (!isEnabled() || state_ == 4)
        return;
    // Release leaves the button in state 2, highlighted, because the mouse is still over it. A
    // disabled button returns before the base class, so it emits no click.
    if (index_ == 18)
        LoadPicture(QString("lang%1_up.bmp").arg(language_));
    else
        SetState(2);
    QAbstractButton::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------------------------------------

namespace {

// Codes whose buttons show the Central European letter (Windows-1250) rather than the sign the
// Western page has for that code.
bool CentralEuropean(unsigned char code) {
    // Every code listed here also appears in the palette's code list.
    switch (code) {
    case 165:
    case 188:
    case 163:
    case 140:
    case 138:
    case 170:
    case 141:
    case 143:
    case 142:
    case 175:
    case 185:
    case 190:
    case 179:
    case 156:
    case 154:
    case 186:
    case 157:
    case 159:
    case 158:
        return true;
    default:
        return false;
    }
}

} // namespace

const std::array<unsigned char, 84>& CharPalette::Codes() {
    // The order is the button order, six to a row: index 7 is row 1, column 1.
    static const std::array<unsigned char, 84> codes = {
        192, 193, 194, 195, 196, 197, 198, 165, 199, 208, 200, 201, 202, 203, 204, 205, 206, 207, 188, 163, 209,
        210, 211, 212, 213, 214, 216, 140, 138, 170, 141, 217, 218, 219, 220, 221, 143, 142, 175, 222, 254, 223,
        224, 225, 226, 227, 228, 229, 230, 185, 231, 240, 232, 233, 234, 235, 236, 237, 238, 239, 190, 179, 241,
        242, 243, 244, 245, 246, 248, 156, 154, 186, 157, 249, 250, 251, 252, 253, 255, 159, 158, 191, 161, 164,
    };
    return codes;
}

char32_t PaletteGlyph(unsigned char code) {
    // 255 is ÿ in the Western page but ˙ in the Central European one: it is a picture button in
    // the Western layout, so it keeps its Western letter.
    if (code == 255)
        return ToUnicode(code, ActiveCodePage());
    // All other codes follow the active page, so their button text changes when the page changes.
    if (CentralEuropean(code))
        return ToUnicode(code, CodePage::Central1250);
    return ToUnicode(code, ActiveCodePage());
}

CharPalette::CharPalette(QWidget* parent) : QWidget(parent) {
    setObjectName("CharsBox");
    const auto& codes = Codes();
    QFont font("Verdana");
    font.setPointSize(11);
    for (int i = 0; i < 84; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString("Char(%1)").arg(i));
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(font);
        // The tag holds the code as four zero-padded decimal digits, so 192 becomes "0192".
        button->setProperty("Tag", QString("%1").arg(codes[i], 4, 10, QChar('0')));
        // Cells are 330 twips apart but buttons are 360 by 345, so neighbours overlap by 30 and 15
        // twips. Button 7 sits at column 1, row 1, which is Tw(330) = 22 px from the left and from
        // the top.
        button->setGeometry(Tw((i % 6) * 330), Tw((i / 6) * 330), Tw(360), Tw(345));
        const unsigned char code = codes[i];
        // The code is captured by value, so each button emits its own code.
        connect(button, &QToolButton::clicked, this, [this, code] { emit CharacterClicked(code); });
        buttons_[i] = button;
    }
    // The size covers the full last column and last row: Tw(2010) = 134 by Tw(4635) = 309 px.
    setFixedSize(Tw(5 * 330 + 360), Tw(13 * 330 + 345));
    // Glyphs are set once here; after a code-page change, RefreshGlyphs must be called again.
    RefreshGlyphs();
}

void CharPalette::RefreshGlyphs() {
    const auto& codes = Codes();
    for (int i = 0; i < 84; ++i) {
        const char32_t glyph = PaletteGlyph(codes[i]);
        buttons_[i]->setText(QString::fromUcs4(&glyph, 1));
        // Every palette code goes into the box; a letter the active code page has no code for
        // could not be kept in a document, so its button waits for the Central European page.
        buttons_[i]->setEnabled(FromUnicode(glyph, ActiveCodePage()).has_value());
    }
}

QAbstractButton* CharPalette::ButtonFor(unsigned char code) const {
    // A linear search over the 84 codes; a code not in the palette gives null.
    const auto& codes = Codes();
    for (int i = 0; i < 84; ++i)
        if (codes[i] == code)
            return buttons_[i];
    return nullptr;
}

QString PolishCoverText(std::string_view name) {
    // An unknown name gives an empty string, so the cover label stays blank.
    for (const auto& cover : PolishCovers())
        if (cover.name == name)
            return QString::fromUtf8(cover.text.data(), static_cast<qsizetype>(cover.text.size()));
    return {};
}

namespace {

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
        // `entry` is the caption's catalogue entry and `left` is the x position in twips; all
        // three buttons share the row at 1080 twips.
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
            // The answer goes into state before done(), so the caller can read it once RunModal
            // returns; done() also makes it the dialog's result.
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

QFrame* MakeRaisedPanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    // The style sheet is scoped by object name, so child frames with other names keep their own
    // look.
    panel->setStyleSheet(QString("QFrame#%1 { background: rgb(212,208,200); }").arg(name));
    panel->hide();
    return panel;
}

QLabel* MakePanelTitle(QFrame* panel, const char* name) {
    auto* title = new QLabel(panel);
    title->setObjectName(name);
    title->setAlignment(Qt::AlignCenter);
    // 120 + 3960 + 120 = 4200 twips, which fills the panel's width.
    title->setGeometry(Tw(120), Tw(180), Tw(3960), Tw(330));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    return title;
}

QLabel* MakeNamedWordsLabel(QFrame* panel) {
    auto* label = new QLabel(panel);
    label->setObjectName("Label7");
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    // 120 + 6360 + 120 = 6600 twips, the width of the panel.
    label->setGeometry(Tw(120), Tw(720), Tw(6360), Tw(720));
    label->hide();
    return label;
}

void RunSaveBox(QWidget* owner, AppState& state, Platform& platform) {
    // The box lives only for the modal run; its answer outlives it in state.
    SaveBox box(owner, state, state.Catalogue);
    platform.RunModal(box);
}

namespace {

// The caption as it shows: "&&" is a plain ampersand, a single "&" marks the access key.
QString PlainCaption(const QString& text) {
    // A lone '&' at the end is dropped. For example, "Save && &Quit" becomes "Save & Quit".
    QString plain;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                plain += '&';
                ++i;
            }
            continue;
        }
        plain += text[i];
    }
    return plain;
}

// The letters that may mark a caption's access key, best first: plain Latin letters (they are on every
// keyboard) before others, word starts before the rest; each letter once, by its position.
std::vector<int> MnemonicCandidates(const QString& plain) {
    // There are four passes, in order: Latin word starts, any Latin letter or digit, any word
    // start, then any letter or digit. `seen` keeps each lower-cased letter at its first position.
    // For "Open File" the result is 0, 5, 1, 2, 3, 6, 7: O and F first, and the second e is
    // skipped.
    std::vector<int> positions;
    QSet<QChar> seen;
    auto wordStart = [&](int i) { return i == 0 || !plain[i - 1].isLetterOrNumber(); };
    for (bool latinOnly : {true, false})
        for (bool startsOnly : {true, false})
            for (int i = 0; i < plain.size(); ++i) {
                const QChar c = plain[i].toLower();
                if (!plain[i].isLetterOrNumber() || seen.contains(c) || (startsOnly && !wordStart(i)) ||
                    (latinOnly && plain[i].toLatin1() == 0))
                    continue;
                seen.insert(c);
                positions.push_back(i);
            }
    return positions;
}

// Gives caption `item` a letter, moving the letters of earlier captions where that frees one
// (an augmenting path): every caption keeps an access key whenever the letters allow it.
bool TakeLetter(int item, const std::vector<QString>& plain, const std::vector<std::vector<int>>& candidates,
                std::vector<int>& chosen, QSet<QChar>& tried) {
    // `tried` spans the whole recursion, so each letter is tried at most once per search, which
    // bounds the search. With "Ab" holding A and "A" left without a key, 'a' is tried; its holder
    // recurses, skips 'a' and moves to b, giving "A&b" and "&A".
    for (int position : candidates[static_cast<std::size_t>(item)]) {
        const QChar letter = plain[static_cast<std::size_t>(item)][position].toLower();
        if (tried.contains(letter))
            continue;
        tried.insert(letter);
        int holder = -1;
        for (std::size_t j = 0; j < chosen.size(); ++j)
            if (static_cast<int>(j) != item && chosen[j] >= 0 && plain[j][chosen[j]].toLower() == letter)
                holder = static_cast<int>(j);
        if (holder < 0 || TakeLetter(holder, plain, candidates, chosen, tried)) {
            chosen[static_cast<std::size_t>(item)] = position;
            return true;
        }
    }
    return false;
}

// The captions with an access key each ('&' before it) that no other caption of the list uses: the
// first free letter of a word's start, else any free letter; a caption's earlier key is chosen anew.
QStringList WithAccessKeys(const QStringList& captions) {
    // For "Save" then "Select", Save takes S. Select finds s taken and takes its next candidate,
    // e, giving "&Save" and "S&elect".
    std::vector<QString> plain;
    for (const QString& caption : captions)
        plain.push_back(PlainCaption(caption));
    std::vector<std::vector<int>> candidates;
    for (const QString& caption : plain)
        candidates.push_back(MnemonicCandidates(caption));
    // -1 means no key. It stays that way for a caption with no candidates, or when no path frees a
    // letter.
    std::vector<int> chosen(plain.size(), -1);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // A free letter first; only a caption left without one moves the letters of the others.
        for (int position : candidates[i]) {
            const QChar letter = plain[i][position].toLower();
            bool taken = false;
            for (std::size_t j = 0; j < i; ++j)
                taken = taken || (chosen[j] >= 0 && plain[j][chosen[j]].toLower() == letter);
            if (!taken) {
                chosen[i] = position;
                break;
            }
        }
        if (chosen[i] >= 0)
            continue;
        // Each stuck caption starts with an empty `tried` set, so one failed search does not block
        // the next.
        QSet<QChar> tried;
        TakeLetter(static_cast<int>(i), plain, candidates, chosen, tried);
    }
    QStringList keyed;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        QString caption;
        // The '&' mark goes just before the chosen position, and a literal '&' is written back
        // doubled so it stays plain.
        for (int p = 0; p < plain[i].size(); ++p) {
            if (p == chosen[i])
                caption += '&';
            caption += plain[i][p] == '&' ? QStringLiteral("&&") : QString(plain[i][p]);
        }
        keyed << caption;
    }
    return keyed;
}

// Separators and empty captions neither get a key nor block one. Each submenu is keyed on its own,
// so letters are unique only within one menu.
void AssignMnemonics(const QList<QAction*>& actions) {
    std::vector<QAction*> items;
    QStringList captions;
    for (QAction* action : actions)
        if (!action->isSeparator() && !action->text().isEmpty()) {
            items.push_back(action);
            captions << action->text();
        }
    const QStringList keyed = WithAccessKeys(captions);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->setText(keyed[static_cast<qsizetype>(i)]);
        if (QMenu* menu = items[i]->menu())
            AssignMnemonics(menu->actions());
    }
}

} // namespace

void AssignMenuMnemonics(QMenuBar* bar) {
    AssignMnemonics(bar->actions());
}

// Keys are unique across the whole list given, not per parent. A label counts only when it has a
// buddy, since its key moves focus there; widgets of any other kind are ignored.
void AssignAccessKeys(const QList<QWidget*>& widgets) {
    QList<QWidget*> items;
    QStringList captions;
    for (QWidget* widget : widgets) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty()) {
            items << widget;
            captions << button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy() && !label->text().isEmpty()) {
            items << widget;
            captions << label->text();
        }
    }
    const QStringList keyed = WithAccessKeys(captions);
    // `items` was filled in step with `captions`, so keyed[i] belongs to items[i], and any
    // non-button among them is a label.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (auto* button = qobject_cast<QAbstractButton*>(items[i]))
            button->setText(keyed[i]);
        else
            static_cast<QLabel*>(items[i])->setText(keyed[i]);
    }
}

} // namespace lexorin
