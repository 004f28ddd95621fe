/*
 * Builds the print preview dialog from widgets at fixed twip positions, keeps the pages of a sheet
 * as pictures, and shows one of them scaled into the white page area with a dotted guide around
 * it. The buttons do little themselves: they flip AppState flags and call the redraw,
 * editHeadings, editPageSetup and print callbacks; new pictures arrive through SetPage or
 * SetPages. Prepare starts a 20 ms single-shot timer, and its SetUp lays out and captions the
 * buttons for the current language, sets ready_ and emits SetUpDone. Hiding the dialog stops that
 * timer.
 */
#include "printui/preview_screen.h"

#include "frame/platform.h"
#include "printui/print_dialogs.h"
#include "text/catalogue.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace lexorin {

namespace {

// Positions and sizes are in twips and Tw turns them into pixels. Every widget of this dialog is
// placed through Place.
void Place(QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(Tw(x), Tw(y), Tw(width), Tw(height));
}

} // namespace

PreviewScreen::PreviewScreen(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName("PreviewScreen");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(Tw(6825), Tw(6810));
    setStyleSheet("QDialog#PreviewScreen { background: rgb(128,128,128); }");
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The window is centred as if it were 9600 by 7200 twips, not its fixed size. max(0, …)
        // keeps it from starting left of or above the available area.
        move(area.left() + std::max(0, (area.width() - Tw(9600)) / 2),
             area.top() + std::max(0, (area.height() - Tw(7200)) / 2));
    }

    picture2_ = new QFrame(this);
    picture2_->setObjectName("Picture2");
    picture2_->setStyleSheet("QFrame#Picture2 { background: white; }");
    Place(picture2_, 1980, 60, 4710, 6690);
    preview_ = new QLabel(picture2_);
    preview_->setObjectName("Preview");
    preview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // preview_ fills picture2_ from its top-left corner. failure_ sits over it, hidden until
    // SetFailure gives it text.
    Place(preview_, 0, 0, 4650, 6675);
    failure_ = new QLabel(picture2_);
    failure_->setObjectName("PreviewFailure");
    failure_->setAlignment(Qt::AlignCenter);
    failure_->setWordWrap(true);
    failure_->setStyleSheet("QLabel#PreviewFailure { color: rgb(128,0,0); background: white; padding: 6px; }");
    Place(failure_, 240, 2400, 4230, 1500);
    failure_->hide();
    // The printable area over the picture: a dotted guide that lets the page show through.
    shape1_ = new QFrame(picture2_);
    shape1_->setObjectName("Shape1");
    // Clicks pass through the guide to the preview below.
    shape1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape1_->setStyleSheet("QFrame#Shape1 { background: transparent; border: 1px dotted rgb(128,128,128); }");
    Place(shape1_, 60, 240, 4455, 6135);

    // Every button shares x and size and differs only in its top. ApplyLayout later moves some of
    // them per language.
    auto button = [this](const char* name, int top) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        Place(b, 120, top, 1725, 375);
        return b;
    };
    commandShow_ = button("CommandShow", 1560);
    commandHeadings_ = button("CommandHeadings", 2280);
    commandSetup_ = button("CommandSetup", 3000);
    commandPrint_ = button("CommandPrint", 3720);
    commandClose_ = button("CommandClose", 4440);
    connect(commandShow_, &QPushButton::clicked, this, &PreviewScreen::ToggleSheet);
    connect(commandHeadings_, &QPushButton::clicked, this, &PreviewScreen::HeadingsClicked);
    connect(commandSetup_, &QPushButton::clicked, this, &PreviewScreen::SetupClicked);
    connect(commandPrint_, &QPushButton::clicked, this, &PreviewScreen::PrintClicked);
    connect(commandClose_, &QPushButton::clicked, this, &PreviewScreen::CloseClicked);

    // Paging through a sheet of several pages: shown only when there is more than one.
    commandPrevious_ = new QPushButton(QStringLiteral("\u25C0"), this);
    commandPrevious_->setObjectName("CommandPrevious");
    Place(commandPrevious_, 120, 5280, 810, 375);
    commandNext_ = new QPushButton(QStringLiteral("\u25B6"), this);
    commandNext_->setObjectName("CommandNext");
    Place(commandNext_, 1035, 5280, 810, 375);
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName("PageLabel");
    pageLabel_->setAlignment(Qt::AlignCenter);
    pageLabel_->setStyleSheet("QLabel#PageLabel { color: white; }");
    Place(pageLabel_, 120, 5760, 1725, 300);
    connect(commandPrevious_, &QPushButton::clicked, this, &PreviewScreen::PreviousPage);
    connect(commandNext_, &QPushButton::clicked, this, &PreviewScreen::NextPage);
    auto* pageUp = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    auto* pageDown = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    connect(pageUp, &QShortcut::activated, this, &PreviewScreen::PreviousPage);
    connect(pageDown, &QShortcut::activated, this, &PreviewScreen::NextPage);
    // Called with no pages yet, so the paging controls start hidden.
    UpdatePaging();

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setSingleShot(true);
    // SetUp runs from the event loop 20 ms after Prepare, not inside it.
    timer_->setInterval(20);
    connect(timer_, &QTimer::timeout, this, &PreviewScreen::SetUp);
}

void PreviewScreen::SetPage(const QImage& page) {
    SetPages({page});
}

void PreviewScreen::SetPages(const std::vector<QImage>& pages) {
    pages_ = pages;
    // A redraw keeps the page index only while it still exists. Example: showing index 3 when a
    // 2-page sheet arrives falls back to index 0.
    if (pageShown_ >= PageCount())
        pageShown_ = 0;
    // An empty list leaves page_ null, which ShowPicture turns into an empty label.
    page_ = pages_.empty() ? QImage() : pages_[static_cast<std::size_t>(pageShown_)];
    UpdatePaging();
    ShowPicture();
}

void PreviewScreen::SetFailure(const QString& message) {
    failure_->setText(message);
    failure_->setVisible(!message.isEmpty());
    failure_->raise();
}

void PreviewScreen::ShowPage(int index) {
    // Requests past either end (Page Up on the first page, Page Down on the last) are ignored, and
    // so is the page already shown, so nothing is rescaled.
    if (index < 0 || index >= PageCount() || index == pageShown_)
        return;
    pageShown_ = index;
    page_ = pages_[static_cast<std::size_t>(index)];
    UpdatePaging();
    ShowPicture();
}

void PreviewScreen::UpdatePaging() {
    const bool paged = PageCount() > 1;
    commandPrevious_->setVisible(paged);
    commandNext_->setVisible(paged);
    pageLabel_->setVisible(paged);
    // The arrows are enabled by position even while hidden. The label reads "2 / 5" for index 1 of
    // 5 pages.
    commandPrevious_->setEnabled(pageShown_ > 0);
    commandNext_->setEnabled(pageShown_ + 1 < PageCount());
    pageLabel_->setText(QStringLiteral("%1 / %2").arg(pageShown_ + 1).arg(PageCount()));
}

void PreviewScreen::ShowPicture() {
    if (page_.isNull()) {
        preview_->clear();
        return;
    }
    // The page is scaled into the page area (about 40 %) keeping its proportions, smoothly, at the
    // screen's own pixel density.
    const qreal ratio = devicePixelRatioF();
    // The target is the label's size in device pixels, so a screen with ratio 2 gets twice the
    // pixels. KeepAspectRatio can leave one side shorter than the label.
    QImage scaled = page_.scaled(QSize(qRound(preview_->width() * ratio), qRound(preview_->height() * ratio)),
                                 Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    preview_->setPixmap(QPixmap::fromImage(scaled));
    // The page picture is the printer's printable area: the dotted guide goes round it.
    shape1_->setGeometry(preview_->x(), preview_->y(), qRound(scaled.width() / ratio), qRound(scaled.height() / ratio));
}

void PreviewScreen::Prepare(bool pageSetupAvailable) {
    pageSetupAvailable_ = pageSetupAvailable;
    // Each showing waits for SetUp again, re-enables Print and starts on the worksheet.
    ready_ = false;
    commandPrint_->setEnabled(true);
    state_.PreviewOnWorksheet = true;
    timer_->start();
}

void PreviewScreen::ApplyLayout() {
    // Longer captions need taller buttons in some languages.
    int showTop = 1560, showHeight = 375, setupHeight = 375, printTop = 3720, closeTop = 4440;
    switch (state_.LanguageIndex) {
    case LanguageSpanish:
    case LanguageItalian:
    case LanguagePortuguese:
        showTop = 1440;
        showHeight = setupHeight = 525;
        printTop = 3840;
        closeTop = 4560;
        break;
    case LanguageGerman:
    case LanguagePolish:
        setupHeight = 495;
        printTop = 3840;
        closeTop = 4560;
        break;
    default:
        break;
    }
    Place(commandShow_, 120, showTop, 1725, showHeight);
    Place(commandSetup_, 120, 3000, 1725, setupHeight);
    Place(commandPrint_, 120, printTop, 1725, 375);
    Place(commandClose_, 120, closeTop, 1725, 375);
}

void PreviewScreen::SetUp() {
    ApplyLayout();
    state_.PreviewActive = true;
    commandSetup_->setEnabled(pageSetupAvailable_);
    setWindowTitle("Lexorin - " + EntryCaption(state_, 218));
    // Entry 219 is the caption while the worksheet is shown and 220 otherwise; ToggleSheet makes
    // the same choice.
    commandShow_->setText(EntryCaption(state_, state_.PreviewOnWorksheet ? 219 : 220));
    commandHeadings_->setText(EntryCaption(state_, 23));
    commandSetup_->setText(EntryCaption(state_, 221));
    commandPrint_->setText(EntryCaption(state_, 5));
    commandClose_->setText(EntryCaption(state_, 124));
    ShowPicture();
    ready_ = true;
    emit SetUpDone();
}

void PreviewScreen::ToggleSheet() {
    state_.PreviewOnWorksheet = !state_.PreviewOnWorksheet;
    // This is reset before the redraw, so SetPages keeps index 0 for the other sheet.
    pageShown_ = 0; // the other sheet starts at its first page
    commandShow_->setText(EntryCaption(state_, state_.PreviewOnWorksheet ? 219 : 220));
    // The callbacks take true for the answer sheet: the inverse of PreviewOnWorksheet.
    if (redraw)
        redraw(!state_.PreviewOnWorksheet);
}

void PreviewScreen::HeadingsClicked() {
    if (editHeadings)
        editHeadings();
    if (redraw)
        redraw(!state_.PreviewOnWorksheet);
}

void PreviewScreen::SetupClicked() {
    // Keeps a direct call from acting while the button is disabled.
    if (!commandSetup_->isEnabled())
        return;
    if (editPageSetup)
        editPageSetup();
    if (redraw)
        redraw(!state_.PreviewOnWorksheet);
}

void PreviewScreen::PrintClicked() {
    if (print)
        print(!state_.PreviewOnWorksheet);
}

void PreviewScreen::CloseClicked() {
    state_.PreviewActive = false;
    // Close clears both flags. A title-bar close (closeEvent) clears only PreviewActive and leaves
    // PreviewOnWorksheet as it was.
    state_.PreviewOnWorksheet = false;
    hide();
}

void PreviewScreen::closeEvent(QCloseEvent* event) {
    state_.PreviewActive = false;
    QDialog::closeEvent(event);
}

void PreviewScreen::hideEvent(QHideEvent* event) {
    // A dialog hidden before the timer fires never runs SetUp, and ready_ stays false.
    timer_->stop();
    QDialog::hideEvent(event);
}

} // namespace lexorin
