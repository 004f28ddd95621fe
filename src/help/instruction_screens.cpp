/*
 * Builds and shows the help dialogs. InstructionWindow pages through one window's marked-up help
 * text, turned into HTML by HelpPageHtml, with back, next and close buttons. AboutWindow shows the
 * program icon, the name line and a link to the samples folder. HelpScreens creates each dialog on
 * first use, keeps it for later showings and runs it modally through Platform, while InstallHelp
 * connects the hub's two help callbacks to it. The caller starts an instruction window's timer
 * before running it. Catalogue texts and the first page are filled in only when that 20 ms timer
 * fires, so the window reflects the language that is current at each showing.
 */
#include "help/instruction_screens.h"

#include "frame/program_hub.h"
#include "text/catalogue.h"
#include "text/data_folder.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>
#include <QTimer>
#include <QUrl>

namespace lexorin {

namespace {

// All four values pass through Tw before they reach setGeometry, so callers give positions and
// sizes in the same units as the dialogs' setFixedSize calls. For example, Place(label1_, 120,
// 120, 7455, 420) puts the title label 120 units in from the left and top edges.
void Place(QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(Tw(x), Tw(y), Tw(width), Tw(height));
}

// Holds the constant setup data for one instruction window. The constructor reads name to build
// the object name and the style-sheet selector, and reads titleEntry to decide the layout. SetUp
// reads both entries again each time the window is shown.
struct WindowInfo {
    const char* name;
    int titleEntry;   ///< catalogue entry of the title label, or 0
    int captionEntry; ///< catalogue entry of the window caption, 0 for "Lexorin", -1 for none
};

// The array is indexed by HelpWindow value. The three titled windows (crossword, word search,
// code) use caption -1 and so carry an empty caption. The general window uses caption 0, which
// shows "Lexorin". The other four have no title and take their caption from the catalogue.
constexpr WindowInfo Windows[HelpWindowCount] = {
    {"InstrGen", 0, 0},   {"InstrXwd", 59, -1},  {"InstrWsch", 60, -1},     {"InstrScrb", 0, 61},
    {"InstrMaze", 0, 62}, {"InstrCode", 63, -1}, {"InstrTextScram", 0, 64}, {"InstrPrint", 0, 129},
};

// Looks up catalogue entry `entry` in the current catalogue. QString::fromStdString reads the
// bytes as UTF-8.
QString Entry(const AppState& s, int entry) {
    return QString::fromStdString(CatalogueText(s.Catalogue, entry));
}

// Returns the text of the cover named "Help.Command2b" from PolishCovers. If no cover has that
// name, it falls back to "Dalej". The explicit length is passed to fromUtf8, so the text is taken
// by size rather than up to a terminator.
QString PolishNextText() {
    for (const PolishCover& cover : PolishCovers())
        if (cover.name == "Help.Command2b")
            return QString::fromUtf8(cover.text.data(), int(cover.text.size()));
    return QString::fromUtf8("Dalej");
}

// Moves the widget so that its centre falls on the centre of the primary screen's available area.
// For example, an area of 1920 x 1040 has its centre at (959, 519) and a 500 x 300 widget has its
// centre at (249, 149), so the widget moves to (710, 370). If there is no primary screen, the
// widget stays where it is. Callers run this after setFixedSize so that the final size is used.
void CentreOnScreen(QWidget* w) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w->move(area.center() - w->rect().center());
    }
}

/// The page area's layout: the page text starts this far from the area's edges.
constexpr int PageMargin = 6;

} // namespace

// ---------------------------------------------------------------------------------------------

InstructionWindow::InstructionWindow(AppState& state, int window, QWidget* parent)
    : QDialog(parent), state_(state), window_(window) {
    // `window` indexes Windows unchecked, so it must lie in 0..7. HelpScreens builds windows only
    // inside that range.
    const WindowInfo& info = Windows[window];
    setObjectName(info.name);
    setModal(true);
    // The ID selector limits the white background to this dialog, so the labels and buttons keep
    // their own styles.
    setStyleSheet(QString("QDialog#%1 { background: white; }").arg(info.name));
    const bool titled = info.titleEntry != 0;
    // The windows with a title label carry no caption text.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Titled windows leave room for the title label (120 + 420 plus a gap) above the page area.
    // The total height is top + 4815 for the page + 720 for the button strip, so a titled window
    // is 6135 tall and an untitled one is 5655. The width 7695 is the 7455-wide page plus 120 on
    // each side.
    const int top = titled ? 600 : 120;
    setFixedSize(Tw(7695), Tw(top + 4815 + 720));

    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    QFont titleFont("Verdana");
    titleFont.setPointSizeF(12);
    titleFont.setBold(true);
    label1_->setFont(titleFont);
    label1_->setAlignment(Qt::AlignCenter);
    Place(label1_, 120, 120, 7455, 420);
    // The label's text is set in SetUp only when titleEntry is not 0, so an untitled window hides
    // the empty label.
    label1_->setVisible(titled);

    picture1_ = new QLabel(this);
    picture1_->setObjectName("Picture1");
    picture1_->setAutoFillBackground(true);
    picture1_->setStyleSheet("QLabel#Picture1 { background: white; color: black; }");
    // The page arrives as HTML from HelpPageHtml. Word wrap breaks long lines at the page's
    // 7455-unit width.
    picture1_->setTextFormat(Qt::RichText);
    picture1_->setWordWrap(true);
    picture1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture1_->setMargin(PageMargin);
    QFont pageFont("Verdana");
    pageFont.setPointSizeF(9);
    picture1_->setFont(pageFont);
    Place(picture1_, 120, top, 7455, 4815);

    // The buttons sit 150 below the page area. Being 420 tall, they end 150 above the bottom edge:
    // top + 4815 + 150 + 420 = top + 5385, against a height of top + 5535.
    const int buttonTop = top + 4815 + 150;
    auto button = [this](const char* name, int left, int top) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        Place(b, left, top, 1215, 420);
        return b;
    };
    back_ = button("Command3", 3240, buttonTop);
    next_ = button("Command2", 4800, buttonTop);
    // The Polish next button shares next_'s place and slot. ShowPage makes at most one of the two
    // visible, and it starts hidden.
    nextPolish_ = button("Command2b", 4800, buttonTop);
    close_ = button("Command1", 6360, buttonTop);
    nextPolish_->hide();
    connect(back_, &QPushButton::clicked, this, &InstructionWindow::PreviousPage);
    connect(next_, &QPushButton::clicked, this, &InstructionWindow::NextPage);
    connect(nextPolish_, &QPushButton::clicked, this, &InstructionWindow::NextPage);
    connect(close_, &QPushButton::clicked, this, &InstructionWindow::CloseWindow);

    // Both single-shot timers call SetUp after 20 ms: timer1_ with page 1 and timer2_ with page 3.
    // The construction leaves the button texts and the page empty until one of them fires.
    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setSingleShot(true);
    timer1_->setInterval(20);
    timer2_ = new QTimer(this);
    timer2_->setObjectName("Timer2");
    timer2_->setSingleShot(true);
    timer2_->setInterval(20);
    connect(timer1_, &QTimer::timeout, this, [this] { SetUp(1); });
    connect(timer2_, &QTimer::timeout, this, [this] { SetUp(3); });
    // Centring runs after setFixedSize, so the final size is the one centred.
    CentreOnScreen(this);
}

// ready_ stays false until SetUp finishes. Page 3 is asked for only when the window has at least
// three pages, so a request for page 3 on a two-page window shows page 1 instead.
void InstructionWindow::StartTimer(bool atPage3) {
    ready_ = false;
    (atPage3 && HelpPageCount(window_) >= 3 ? timer2_ : timer1_)->start();
}

// Every text is fetched again from the catalogue on each showing, so a language change between two
// showings of a cached window takes effect. Caption entry -1 gives an empty caption.
void InstructionWindow::SetUp(int page) {
    const WindowInfo& info = Windows[window_];
    if (info.titleEntry)
        label1_->setText(Entry(state_, info.titleEntry));
    setWindowTitle(info.captionEntry > 0    ? Entry(state_, info.captionEntry)
                   : info.captionEntry == 0 ? QString("Lexorin")
                                            : QString());
    close_->setText(Entry(state_, 124));
    next_->setText(Entry(state_, 127));
    back_->setText(Entry(state_, 128));
    nextPolish_->setText(PolishNextText());
    ShowPage(page);
    // ready_ is set and SetUpDone is emitted only after ShowPage, so listeners see the page that
    // is finally shown.
    ready_ = true;
    emit SetUpDone();
}

// The requested page is clamped to the window's range, so page 3 on a two-page window shows page
// 2. In Polish, next_ is always hidden and nextPolish_ appears only when a further page exists. On
// the last page there is then no next button at all, whereas other languages show next_ disabled.
void InstructionWindow::ShowPage(int page) {
    const int count = HelpPageCount(window_);
    page_ = std::clamp(page, 1, count);
    const std::string_view text = HelpPageText(window_, page_, state_.LanguageIndex);
    // A missing page leaves the page area empty.
    picture1_->setText(text.empty() ? QString() : QString::fromStdString(HelpPageHtml(text)));
    const bool polish = state_.LanguageIndex == LanguagePolish;
    back_->setEnabled(page_ > 1);
    next_->setEnabled(page_ < count);
    next_->setVisible(!polish);
    nextPolish_->setVisible(polish && page_ < count);
}

// The bound check makes a click on either next button do nothing on the last page.
void InstructionWindow::NextPage() {
    if (page_ < HelpPageCount(window_))
        ShowPage(page_ + 1);
}

void InstructionWindow::PreviousPage() {
    if (page_ > 1)
        ShowPage(page_ - 1);
}

// In Polish the page text is cleared before hiding. The dialog is hidden rather than destroyed, so
// HelpScreens can show it again, and SetUp refills it then.
void InstructionWindow::CloseWindow() {
    if (state_.LanguageIndex == LanguagePolish)
        picture1_->clear();
    hide();
}

// Stopping both timers keeps a SetUp that is still pending from running on a window that has
// already been hidden, for example one closed within 20 ms of StartTimer.
void InstructionWindow::hideEvent(QHideEvent* event) {
    timer1_->stop();
    timer2_->stop();
    QDialog::hideEvent(event);
}

// ---------------------------------------------------------------------------------------------

QIcon ProgramIcon() {
    // The icon is built once, on the first call. The SVG is rendered at seven square sizes from 16
    // to 256, so QIcon can pick the nearest one. Each QImage is filled with transparency first,
    // because its pixels are uninitialised on construction. painter.end() finishes drawing before
    // the image is copied into a pixmap. If the resource is invalid, an empty icon is returned
    // and, being static, kept for the rest of the run.
    static const QIcon icon = [] {
        QIcon drawn;
        QSvgRenderer picture(QStringLiteral(":/help/icons/lexorin.svg"));
        if (!picture.isValid())
            return drawn;
        for (int side : {16, 24, 32, 48, 64, 128, 256}) {
            QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            picture.render(&painter);
            painter.end();
            drawn.addPixmap(QPixmap::fromImage(image));
        }
        return drawn;
    }();
    return icon;
}

// The about window is built once and keeps its fixed layout. Prepare sets the only text that
// depends on the catalogue.
AboutWindow::AboutWindow(AppState& state, Platform& platform, QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform) {
    setObjectName("InstrAbout");
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString("Lexorin"));
    setStyleSheet("QDialog#InstrAbout { background: rgb(224,224,224); }");
    setFixedSize(Tw(4860), Tw(3210));

    auto* icon = new QLabel(this);
    icon->setObjectName("Image1");
    // The pixmap is requested at the label's own placed size, Tw(480).
    icon->setPixmap(ProgramIcon().pixmap(Tw(480), Tw(480)));
    Place(icon, 240, 240, 480, 480);

    auto* name = new QLabel("Lexorin Version 3.2", this);
    name->setObjectName("Label1");
    QFont nameFont("Verdana");
    nameFont.setPointSizeF(12);
    nameFont.setBold(true);
    name->setFont(nameFont);
    Place(name, 960, 300, 3700, 420);

    link_ = new QLabel(this);
    link_->setObjectName("Label2");
    // The link shows where the sample worksheets are and opens that folder.
    const QString samples = WebAddress();
    // The href is the file URL, while the visible text is that URL converted back to a local path.
    // Both are HTML-escaped, so characters such as & or < in the path cannot break the markup.
    // When no samples folder is found, the link stays hidden.
    link_->setText(QString("<a href=\"%1\" style=\"color:#0000ff\">%2</a>")
                       .arg(samples.toHtmlEscaped(), QUrl(samples).toLocalFile().toHtmlEscaped()));
    link_->setVisible(!samples.isEmpty());
    link_->setTextFormat(Qt::RichText);
    link_->setCursor(Qt::PointingHandCursor);
    link_->setAlignment(Qt::AlignCenter);
    Place(link_, 240, 1200, 4380, 360);
    // The link opens through the platform (not the label's own handler), so tests can see it.
    connect(link_, &QLabel::linkActivated, this, [this](const QString&) { OpenLink(); });
    // Mouse interaction must be enabled for a click to emit linkActivated.
    link_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);

    close_ = new QPushButton(this);
    close_->setObjectName("Command1");
    Place(close_, 1800, 2280, 1215, 420);
    connect(close_, &QPushButton::clicked, this, &QDialog::hide);
    CentreOnScreen(this);
}

QString AboutWindow::WebAddress() {
    const std::string samples = FindSamplesFolder(ProgramDataFolder());
    return samples.empty() ? QString() : QUrl::fromLocalFile(QString::fromStdString(samples)).toString();
}

// Only the close button's caption comes from the catalogue. ShowInstructions calls this before
// each showing.
void AboutWindow::Prepare() {
    close_->setText(Entry(state_, 124));
}

// Opening waits 20 ms, after linkActivated has returned, and looks the address up again at that
// moment. If the folder can no longer be found, nothing is opened.
void AboutWindow::OpenLink() {
    QTimer::singleShot(20, this, [this] {
        if (const QString address = WebAddress(); !address.isEmpty())
            platform_.OpenUrl(address);
    });
}

// ---------------------------------------------------------------------------------------------

HelpScreens::HelpScreens(AppState& state, Platform& platform, QWidget* parent)
    : state_(state), platform_(platform), parent_(parent) {}

// The destructor is defined here, where InstructionWindow and AboutWindow are complete types,
// because deleting them through unique_ptr needs the complete type.
HelpScreens::~HelpScreens() = default;

// Each window is created on first use and then reused. The index is converted to size_t for the
// checked at().
InstructionWindow& HelpScreens::Window(int window) {
    auto& slot = windows_.at(static_cast<std::size_t>(window));
    if (!slot)
        slot = std::make_unique<InstructionWindow>(state_, window, parent_);
    return *slot;
}

// The about window is likewise created once and reused.
AboutWindow& HelpScreens::About() {
    if (!about_)
        about_ = std::make_unique<AboutWindow>(state_, platform_, parent_);
    return *about_;
}

// A topic equal to HelpWindowCount (8) opens the about window. Any other value outside 0..7 is
// ignored, and a valid window opens at page 1.
void HelpScreens::ShowInstructions(int window) {
    if (window == HelpWindowCount) {
        AboutWindow& about = About();
        about.Prepare();
        platform_.RunModal(about);
        return;
    }
    if (window < 0 || window >= HelpWindowCount)
        return;
    InstructionWindow& w = Window(window);
    w.StartTimer(false);
    platform_.RunModal(w);
}

// Only the crossword and word search windows start at page 3 here. Every other topic behaves
// exactly as in ShowInstructions.
void HelpScreens::ShowInstructionsAt(int window) {
    if (window != HelpCrossword && window != HelpWordsearch)
        return ShowInstructions(window);
    InstructionWindow& w = Window(window);
    w.StartTimer(true);
    platform_.RunModal(w);
}

// Both callbacks capture `screens` by reference, so the HelpScreens object must outlive every use
// of hub.openHelp and hub.openHelpAt.
void InstallHelp(ProgramHub& hub, HelpScreens& screens) {
    hub.openHelp = [&screens](int topic) { screens.ShowInstructions(topic); };
    hub.openHelpAt = [&screens](int topic) { screens.ShowInstructionsAt(topic); };
}

} // namespace lexorin
