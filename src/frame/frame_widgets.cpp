#include "frame/frame_widgets.h"

#include "frame/platform.h"
#include "text/codepage.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace lexorin {

ToolButton::ToolButton(int index, QWidget* parent) : QAbstractButton(parent), index_(index) {
    setObjectName(QString("Butt(%1)").arg(index));
    setFocusPolicy(Qt::NoFocus);
    if (index == 18)
        setFixedSize(Tw(555), Tw(375));
    else
        setFixedSize(Tw(360), Tw(330));
}

QSize ToolButton::sizeHint() const {
    return size();
}

void ToolButton::LoadPicture(const QString& name) {
    const QString path = QString::fromStdString(folder_) + name;
    QPixmap pixmap;
    // A missing bitmap keeps the previous picture; the command still works.
    if (QFile::exists(path) && pixmap.load(path))
        picture_ = pixmap;
    update();
}

void ToolButton::SetState(int state) {
    state_ = state;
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
    if (!picture_.isNull())
        painter.drawPixmap(rect(), picture_);
}

void ToolButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    if (onHover)
        onHover(index_);
}

void ToolButton::mousePressEvent(QMouseEvent* event) {
    // A disabled button never changes its picture and runs no command.
    if (!isEnabled() || state_ == 4)
        return;
    if (index_ == 18)
        LoadPicture(QString("lang%1_dn.bmp").arg(language_));
    else
        SetState(3);
    QAbstractButton::mousePressEvent(event);
}

void ToolButton::mouseReleaseEvent(QMouseEvent* event) {
    if (!isEnabled() || state_ == 4)
        return;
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
        button->setProperty("Tag", QString("%1").arg(codes[i], 4, 10, QChar('0')));
        button->setGeometry(Tw((i % 6) * 330), Tw((i / 6) * 330), Tw(360), Tw(345));
        const unsigned char code = codes[i];
        connect(button, &QToolButton::clicked, this, [this, code] { emit CharacterClicked(code); });
        buttons_[i] = button;
    }
    setFixedSize(Tw(5 * 330 + 360), Tw(13 * 330 + 345));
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
    const auto& codes = Codes();
    for (int i = 0; i < 84; ++i)
        if (codes[i] == code)
            return buttons_[i];
    return nullptr;
}

} // namespace lexorin
