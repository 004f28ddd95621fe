/*
 * Builds the main menu window: a teal central widget holds a fixed-size panel with six clickable
 * tool pictures, two buttons per tool (one shown for Polish, the other otherwise), the flag button
 * with its delayed Polish tip, and a menu bar whose captions come from the catalogue. Every
 * captioned action is recorded with its catalogue entry in captioned_, so ApplyCaptions can
 * re-caption everything after a language change; timerLanguage_ runs it shortly after StartTimers
 * or StartLanguageTimer. Picture clicks, option buttons and Tools menu items all go through
 * OpenTool. The page filters its own children's events to press buttons with Return and to drive
 * the Polish tip. Start is a frameless splash that paints itself and closes after one precise
 * timer.
 */
#include "shell/ui/front_page.h"

#include "frame/frame_widgets.h"
#include "frame/tool_window.h"
#include "shell/ui/tool_pictures.h"
#include "text/catalogue.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace lexorin {

namespace {

// A tool picture of the main menu; a click opens the tool.
class ClicPic : public QWidget {
public:
    // state_ is held by reference, so the AppState must outlive the picture. Mouse tracking lets
    // plain MouseMove events reach the page's event filter, which uses them to hide the Polish
    // tip.
    ClicPic(int tool, const AppState& state, QWidget* parent) : QWidget(parent), tool_(tool), state_(state) {
        setObjectName(QString("ClicPic(%1)").arg(tool));
        setCursor(Qt::PointingHandCursor);
        setMouseTracking(true);
    }
    std::function<void()> clicked;

protected:
    // The language is read from state_ on every paint, so ApplyCaptions only has to call update()
    // for the pictures to follow a language change.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawToolPicture(painter, tool_, rect(), state_.LanguageIndex);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The click fires on release and only while the pointer is still inside, so dragging off
        // the picture cancels it; an empty clicked does nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked)
            clicked();
    }

private:
    int tool_;
    const AppState& state_;
};

const QString kToolButtonStyle =
    "QPushButton { background: rgb(192,192,192); border: 2px outset rgb(224,224,224); color: black; }"
    "QPushButton:pressed { border-style: inset; }"
    "QPushButton:hover { background: rgb(208,208,208); }"
    "QPushButton:focus { border: 2px solid rgb(0,0,128); }";
// The flag button: a frame in the teal of the window, yellow while it has the keyboard's focus.
const QString kFlagButtonStyle = "QPushButton#ComLingo { background: rgb(0,128,128); border: 3px solid rgb(0,128,128); }"
                                 "QPushButton#ComLingo:focus { border-color: rgb(255,255,0); }";

// Sizes the window, then centres it on the primary screen's available area raised by Tw(180); with
// no primary screen the size is set but the position is left alone.
void CentreRaised(QWidget& window) {
    window.resize(Tw(14085), Tw(10515));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window.move(area.x() + (area.width() - window.width()) / 2,
                    area.y() + (area.height() - window.height()) / 2 - Tw(180));
    }
}

} // namespace

FrontPage::FrontPage(ProgramHub& hub) : hub_(hub) {
    setObjectName("FrontPage");
    setWindowTitle("Lexorin");
    // While WindowReady is false, resizeEvent returns early, so the resize made by CentreRaised
    // during construction does not reposition the panel.
    hub_.state.WindowReady = false;
    auto* central = new QWidget(this);
    central->setObjectName("Central");
    central->setAutoFillBackground(true);
    QPalette teal = central->palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));
    central->setPalette(teal);
    central->setMouseTracking(true);
    // Filtering the central widget lets eventFilter see the pointer over the teal background and
    // hide the Polish tip once it leaves the flag.
    central->installEventFilter(this);
    setCentralWidget(central);

    panel_ = new QWidget(central);
    panel_->setObjectName("Picture1(0)");
    panel_->setFixedSize(Tw(11400), Tw(8220));
    panel_->setMouseTracking(true);
    panel_->installEventFilter(this);

    auto* title = new QLabel("Lexorin 3", panel_);
    title->setObjectName("Label1");
    QFont titleFont("Times New Roman");
    titleFont.setPointSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet("color: white;");
    title->setAlignment(Qt::AlignCenter);
    // The title spans the middle column plus Tw(600) on each side, so it stays centred over the
    // middle picture.
    title->setGeometry(Tw(4560) - Tw(600), 0, Tw(2295) + Tw(1200), Tw(495));

    // Column lefts; tools 0 to 2 form the top row and 3 to 5 the bottom one. For n = 4: left 4560,
    // picture top 4200, buttons at 6120.
    const int lefts[3] = {1020, 4560, 7800};
    QFont buttonFont("Verdana");
    buttonFont.setPointSize(9);
    buttonFont.setBold(true);
    for (int n = 0; n < 6; ++n) {
        const int left = lefts[n % 3];
        const int top = n < 3 ? 960 : 4200;
        auto* picture = new ClicPic(n, hub_.state, panel_);
        pictures_[n] = picture;
        picture->setGeometry(Tw(left), Tw(top), Tw(2295), Tw(1830));
        picture->clicked = [this, n] { OpenTool(n); };
        picture->installEventFilter(this);
        // Two buttons per tool share one geometry, named n and n + 20 (n = 2 gives ComOption(2)
        // and ComOption(22)); ApplyCaptions makes exactly one of each pair visible.
        for (int polish = 0; polish < 2; ++polish) {
            auto* button = new QPushButton(panel_);
            button->setObjectName(QString("ComOption(%1)").arg(n + 20 * polish));
            button->setFont(buttonFont);
            button->setStyleSheet(kToolButtonStyle);
            button->setGeometry(Tw(left), Tw(n < 3 ? 2880 : 6120), Tw(2295), Tw(495));
            button->installEventFilter(this);
            connect(button, &QPushButton::clicked, this, [this, n] { OpenTool(n); });
            (polish ? polishOptions_ : options_)[n] = button;
        }
    }
    lingo_ = new QPushButton(panel_);
    lingo_->setObjectName("ComLingo");
    lingo_->setGeometry(Tw(5460), Tw(6960), Tw(615), Tw(465));
    // The icon is 6 pixels smaller in each direction than the button, leaving room for the 3-pixel
    // border of kFlagButtonStyle.
    lingo_->setIconSize(lingo_->size() - QSize(6, 6));
    lingo_->setStyleSheet(kFlagButtonStyle);
    lingo_->installEventFilter(this);
    connect(lingo_, &QPushButton::clicked, this, [this] {
        // A click that arrives while the page is hidden is ignored.
        if (!isVisible())
            return;
        HideLanguageTip();
        if (selectLanguage)
            selectLanguage();
    });
    // The tip is an ordinary label inside the panel, not a Qt tooltip; only timerTip_ shows it,
    // and eventFilter starts that timer only in Polish.
    lingoTip_ = new QLabel(panel_);
    lingoTip_->setObjectName("ToolTip(18)");
    lingoTip_->setStyleSheet("QLabel { background: rgb(255,255,225); border: 1px solid black; padding: 1px 3px; }");
    lingoTip_->move(Tw(6720), Tw(7200));
    lingoTip_->hide();

    // Menus.
    auto menu = [this](const char* name, int entry) {
        // Menus and items start with empty text; ApplyCaptions fills every pair in captioned_ from
        // the catalogue.
        QMenu* m = menuBar()->addMenu(QString());
        m->setObjectName(name);
        captioned_.push_back({m->menuAction(), entry});
        return m;
    };
    auto item = [this](QMenu* m, int entry, std::function<void()> run) {
        QAction* action = m->addAction(QString());
        captioned_.push_back({action, entry});
        connect(action, &QAction::triggered, this, std::move(run));
        return action;
    };
    QMenu* file = menu("mnuFile", 0);
    item(file, 8, [this] {
        if (hub_.quit)
            hub_.quit();
    });
    QMenu* view = menu("mnuView", 18);
    item(view, 66, [this] {
        HideLanguageTip();
        if (selectLanguage)
            selectLanguage();
    });
    // The Defaults item keeps its English caption in every language.
    QAction* defaults = view->addAction("Defaults");
    defaults->setObjectName("mnuDefaults");
    connect(defaults, &QAction::triggered, this, [this] {
        if (editDefaults)
            editDefaults();
    });
    QMenu* tools = menu("mnuTools", 67);
    // Tools items use the same entries as the option buttons, 27 + n, with a separator after the
    // third tool.
    for (int n = 0; n < 6; ++n) {
        item(tools, 27 + n, [this, n] { OpenTool(n); });
        if (n == 2)
            tools->addSeparator();
    }
    QMenu* help = menu("mnuHelp", 33);
    // Help topics: 0 for the first item, 1 to 6 for the tools (n + 1), then 7 and 8.
    auto helpItem = [this, item](QMenu* m, int entry, int topic) {
        item(m, entry, [this, topic] {
            if (hub_.openHelp)
                hub_.openHelp(topic);
        });
    };
    helpItem(help, 34, 0);
    QMenu* toolsHelp = help->addMenu(QString());
    // The submenu is made on the Help menu rather than through menu(), so its caption entry is
    // recorded here by hand.
    captioned_.push_back({toolsHelp->menuAction(), 26});
    for (int n = 0; n < 6; ++n) {
        helpItem(toolsHelp, 27 + n, n + 1);
        if (n == 2)
            toolsHelp->addSeparator();
    }
    helpItem(help, 35, 7);
    help->addSeparator();
    helpItem(help, 37, 8);

    // Ctrl+D lets digits and punctuation through the typing filters.
    auto* keepAll = new QAction(this);
    keepAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(keepAll, &QAction::triggered, this,
            [this] { hub_.state.KeepAllCharacters = !hub_.state.KeepAllCharacters; });
    // Added to the window, so the shortcut works without appearing in any menu.
    addAction(keepAll);

    // Each timer is parented to the page and deleted with it.
    auto oneShot = [this](int ms) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(ms);
        return timer;
    };
    // Starting a running single-shot timer restarts it, so several caption requests within 20 ms
    // lead to a single ApplyCaptions.
    timerLanguage_ = oneShot(20);
    timerStart_ = oneShot(20);
    // Pointer delay before the Polish tip appears over the flag button.
    timerTip_ = oneShot(600);
    connect(timerLanguage_, &QTimer::timeout, this, &FrontPage::ApplyCaptions);
    connect(timerStart_, &QTimer::timeout, this, [this] {
        if (!hub_.state.TipBoxDismissed && showTipBox)
            showTipBox();
    });
    connect(timerTip_, &QTimer::timeout, this, [this] {
        // Sized to the text just before showing, and raised above the panel's other children.
        lingoTip_->adjustSize();
        lingoTip_->raise();
        lingoTip_->show();
    });

    CentreRaised(*this);
    hub_.state.WindowReady = true;
    // Runs once at once, so the page has captions before the first timer fires.
    ApplyCaptions();
}

void FrontPage::ApplyCaptions() {
    const AppState& s = hub_.state;
    const bool polish = s.LanguageIndex == LanguagePolish;
    for (auto& [action, entry] : captioned_)
        action->setText(QString::fromStdString(CatalogueText(s.Catalogue, entry)).replace('&', "&&"));
    AssignMenuMnemonics(menuBar());
    // Tools 2, 3 and 5 have fixed Polish captions; for the others the caption comes from the
    // PolishCovers entry named FrontPage.ComOption(20 + n), e.g. FrontPage.ComOption(20) for n =
    // 0, and stays empty when no entry matches.
    static const char* polishNames[6] = {nullptr, nullptr, "Pomieszaj wyrazy", "Labirynt", nullptr, "Pomieszaj zdania"};
    for (QWidget* picture : pictures_)
        picture->update(); // the sample words are the language's own
    for (int n = 0; n < 6; ++n) {
        options_[n]->setText(QString::fromStdString(CatalogueText(s.Catalogue, 27 + n)));
        QString polishCaption = polishNames[n] ? QString::fromUtf8(polishNames[n]) : QString();
        if (!polishNames[n]) {
            const std::string name = "FrontPage.ComOption(" + std::to_string(20 + n) + ")";
            for (const auto& cover : PolishCovers())
                if (cover.name == name)
                    polishCaption = QString::fromUtf8(cover.text.data(), cover.text.size());
        }
        polishOptions_[n]->setText(polishCaption);
        options_[n]->setVisible(!polish);
        polishOptions_[n]->setVisible(polish);
    }
    // The tip text is refreshed in every language, but eventFilter only shows it in Polish; with
    // no matching entry the previous text stays.
    for (const auto& cover : PolishCovers())
        if (cover.name == "FrontPage.ToolTip(18)")
            lingoTip_->setText(QString::fromUtf8(cover.text.data(), cover.text.size()));
    // In Polish the Qt tooltip is cleared because lingoTip_ takes its place.
    lingo_->setToolTip(polish ? QString() : QString::fromStdString(ToolTipText(CatalogueText(s.Catalogue, 65))));
    // A missing picture leaves the button without one.
    QPixmap flag;
    // The flag file is lang<index>.gif in ButtonsFolder, e.g. lang6.gif for language 6.
    if (flag.load(QString::fromStdString(s.ButtonsFolder) + QString("lang%1.gif").arg(s.LanguageIndex)))
        lingo_->setIcon(QIcon(flag));
    else
        lingo_->setIcon(QIcon());
}

void FrontPage::StartTimers() {
    timerStart_->start();
    timerLanguage_->start();
}

void FrontPage::StartLanguageTimer() {
    timerLanguage_->start();
}

// The hub numbers tools from 1, so n = 0 opens tool 1. The page's window state is passed on, and
// the page hides only if the hub returns a window.
void FrontPage::OpenTool(int n) {
    const ToolWindow* window = hub_.OpenTool(n + 1, windowState());
    if (window)
        hide();
}

void FrontPage::HideLanguageTip() {
    timerTip_->stop();
    lingoTip_->hide();
}

// Closing the main menu ends the program through the hub's quit callback.
void FrontPage::closeEvent(QCloseEvent* event) {
    event->accept();
    if (hub_.quit)
        hub_.quit();
}

void FrontPage::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown)
        shown();
}

void FrontPage::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!hub_.state.WindowReady)
        return;
    // The panel stays centred (its contents sit a little above the middle).
    const QWidget* central = centralWidget();
    // Each coordinate is clamped at 0, so a central widget smaller than the panel pins it to the
    // top-left instead of giving a negative offset.
    panel_->move(std::max(0, central->width() / 2 - Tw(5700)), std::max(0, central->height() / 2 - Tw(4110)));
}

bool FrontPage::eventFilter(QObject* watched, QEvent* event) {
    // Return and Enter press a focused button, as Space does.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only QPushButtons are pressed this way (the option buttons and the flag); returning true
        // consumes the key.
        if (auto* button = qobject_cast<QPushButton*>(watched); button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            button->click();
            return true;
        }
    }
    if (hub_.state.LanguageIndex == LanguagePolish &&
        (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
        // Enter or movement over the flag starts the tip timer once; the same events over any
        // other filtered widget stop the timer and hide the tip.
        if (watched == lingo_) {
            if (!lingoTip_->isVisible() && !timerTip_->isActive())
                timerTip_->start();
        } else {
            HideLanguageTip();
        }
    }
    // Every other event goes on to the normal handling.
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------

Start::Start(std::function<void()> finished, int milliseconds) {
    setObjectName("Start");
    // Frameless splash window, centred on the available area without the main menu's upward shift.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(Tw(6585), Tw(5205));
    setCursor(Qt::WaitCursor);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(milliseconds);
    timer->setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5 % early
    // finished runs before the splash closes; deleteLater then destroys it, which ProgramShell's
    // QPointer notices.
    connect(timer, &QTimer::timeout, this, [this, finished] {
        if (finished)
            finished();
        close();
        deleteLater();
    });
    timer->start();
}

// Draws grey ground, a grey border, the program icon, the red name and the version, each at a
// fixed place.
void Start::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(192, 192, 192));
    painter.setPen(QColor(128, 128, 128));
    // Shrunk by one pixel so the right and bottom edges fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    DrawProgramIcon(painter, QRectF(Tw(2760), Tw(600), Tw(1095), Tw(1095)));
    QFont name("Arial");
    name.setPointSize(36);
    name.setBold(true);
    painter.setFont(name);
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(QRect(0, Tw(2160), width(), Tw(1000)), Qt::AlignHCenter | Qt::AlignTop, "Lexorin");
    QFont version("Verdana");
    version.setPointSizeF(11.25);
    painter.setFont(version);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, Tw(3480), width(), Tw(400)), Qt::AlignHCenter | Qt::AlignTop, "Version 3.2");
}

} // namespace lexorin
