/*
 * Options dialog for a wordsearch document: directions, letter case, fill, grid size, shape,
 * border, font and colour. Prepare binds the document, records the size, shape and shape file it
 * opened with, and loads every control from it. The shape buttons and the own-shape file button
 * write the document's shape and file at once. Accept checks the choices, writes them into the
 * document and AppState, raises the layout or display change flags there, and hides the dialog.
 * Cancel puts back the shape and file and clears those flags. Prepare must run before the dialog
 * is shown, since every slot dereferences doc_.
 */
#include "wordsearch/ui/wordsq_options.h"

#include "printui/print_dialogs.h"
#include "text/catalogue.h"
#include "wordsearch/generator.h"
#include "wordsearch/shapes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace lexorin {

namespace {

// The arrows of directions 0 to 7: right, left, down, up, down-right, down-left, up-right, up-left.
const char* const kArrows[8] = {"\u2192", "\u2190", "\u2193", "\u2191", "\u2198", "\u2199", "\u2197", "\u2196"};
// Entries 1 to 8 of the alphabet combo; entry 0 is a catalogue caption added in ApplyCaptions, so
// doc.Alphabet runs from 0 to 8.
const char* const kAlphabets[8] = {"français", "Deutsch", "español", "italiano", "português",
                                   "polski",   "Gàidhlig", "Cymraeg"};

// A small picture of a built-in shape (0 rectangle, 1 octagon, 2 hexagon, 3 circle, 4 diamond).
QIcon ShapeIcon(int shape) {
    // A 40-pixel bitmap at device pixel ratio 2 paints as 20 x 20, the icon size the shape buttons
    // set. All coordinates below lie in that 20-unit box with a 2-unit margin.
    const int side = 40;
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(QColor(255, 255, 255));
    const QRectF r(2, 2, 16, 16);
    QPolygonF polygon;
    switch (shape) {
    case 1:
        polygon << QPointF(7, 2) << QPointF(13, 2) << QPointF(18, 7) << QPointF(18, 13) << QPointF(13, 18)
                << QPointF(7, 18) << QPointF(2, 13) << QPointF(2, 7);
        p.drawPolygon(polygon);
        break;
    case 2:
        polygon << QPointF(6, 2) << QPointF(14, 2) << QPointF(18, 10) << QPointF(14, 18) << QPointF(6, 18)
                << QPointF(2, 10);
        p.drawPolygon(polygon);
        break;
    case 3:
        p.drawEllipse(r);
        break;
    case 4:
        polygon << QPointF(10, 2) << QPointF(18, 10) << QPointF(10, 18) << QPointF(2, 10);
        p.drawPolygon(polygon);
        break;
    default:
        p.drawRect(r);
        break;
    }
    return QIcon(pixmap);
}

// Returns -1 for empty or non-numeric text, so every "too small" or "out of range" test below also
// catches an empty box.
int SizeValue(const QLineEdit* box) {
    bool ok = false;
    const int value = box->text().trimmed().toInt(&ok);
    return ok ? value : -1;
}

} // namespace

WordsqOptions::WordsqOptions(AppState& state, Platform& platform, QWidget* parent)
    : QDialog(parent), state_(state), platform_(platform) {
    setObjectName("WordsqOptions");
    setModal(true);

    frame2_ = new QGroupBox(this);
    frame2_->setObjectName("Frame2");
    auto* directions = new QGridLayout(frame2_);
    // Row k / 2, column k % 2 gives four rows of opposite pairs: right and left, down and up, then
    // the two diagonal pairs.
    for (int k = 0; k < 8; ++k) {
        auto* box = new QCheckBox(QString::fromUtf8(kArrows[k]), frame2_);
        box->setObjectName(QString("DirectionChoice(%1)").arg(k));
        QFont font = box->font();
        font.setPointSizeF(font.pointSizeF() * 1.3);
        box->setFont(font);
        directions->addWidget(box, k / 2, k % 2);
        directions_[static_cast<std::size_t>(k)] = box;
    }

    frame1_ = new QGroupBox(this);
    frame1_->setObjectName("Frame1");
    auto* caseColumn = new QVBoxLayout(frame1_);
    option1_ = new QRadioButton(frame1_);
    option1_->setObjectName("Option1");
    option2_ = new QRadioButton(frame1_);
    option2_->setObjectName("Option2");
    caseColumn->addWidget(option1_);
    caseColumn->addWidget(option2_);

    frame4_ = new QGroupBox(this);
    frame4_->setObjectName("Frame4");
    auto* fill = new QGridLayout(frame4_);
    option5_ = new QRadioButton(frame4_);
    option5_->setObjectName("Option5");
    option6_ = new QRadioButton(frame4_);
    option6_->setObjectName("Option6");
    label2_ = new QLabel(frame4_);
    label2_->setObjectName("Label2");
    getAlpha_ = new QComboBox(frame4_);
    getAlpha_->setObjectName("GetAlpha");
    label2_->setBuddy(getAlpha_);
    check1_ = new QCheckBox(frame4_);
    check1_->setObjectName("Check1");
    fill->addWidget(option5_, 0, 0);
    fill->addWidget(option6_, 0, 1);
    fill->addWidget(label2_, 1, 0);
    fill->addWidget(getAlpha_, 1, 1);
    fill->addWidget(check1_, 2, 0, 1, 2);
    // clicked, unlike toggled, fires only on a user click, so the setChecked calls in Prepare do
    // not run FillChosen.
    connect(option5_, &QRadioButton::clicked, this, [this] { FillChosen(true); });
    connect(option6_, &QRadioButton::clicked, this, [this] { FillChosen(false); });

    frame3_ = new QGroupBox(this);
    frame3_->setObjectName("Frame3");
    auto* size = new QGridLayout(frame3_);
    label5_ = new QLabel("(Maximum 20 X 20)", frame3_);
    label5_->setObjectName("Label5");
    label1_ = new QLabel(frame3_);
    label1_->setObjectName("Label1");
    label3_ = new QLabel(frame3_);
    label3_->setObjectName("Label3");
    text1_ = new QLineEdit(frame3_);
    text1_->setObjectName("Text1");
    text2_ = new QLineEdit(frame3_);
    text2_->setObjectName("Text2");
    // Both boxes hold two digits, from 0 to 99. Accept still checks the upper bound against
    // WordsearchMaxSide.
    for (QLineEdit* box : {text1_, text2_}) {
        box->setMaxLength(2);
        box->setValidator(new QIntValidator(0, 99, box));
        box->setFixedWidth(box->fontMetrics().horizontalAdvance("000") + 16);
    }
    label1_->setBuddy(text1_);
    label3_->setBuddy(text2_);
    size->addWidget(label5_, 0, 0, 1, 2);
    size->addWidget(label1_, 1, 0);
    size->addWidget(text1_, 1, 1);
    size->addWidget(label3_, 2, 0);
    size->addWidget(text2_, 2, 1);
    // textEdited fires only on typing, not on setText, so SizeTyped in one box cannot set off its
    // partner's handler.
    connect(text1_, &QLineEdit::textEdited, this, [this] { SizeTyped(text1_, text2_); });
    connect(text2_, &QLineEdit::textEdited, this, [this] { SizeTyped(text2_, text1_); });
    connect(text1_, &QLineEdit::editingFinished, this, [this] { SizeLeft(text1_); });
    connect(text2_, &QLineEdit::editingFinished, this, [this] { SizeLeft(text2_); });

    frame5_ = new QGroupBox(this);
    frame5_->setObjectName("Frame5");
    auto* shapes = new QGridLayout(frame5_);
    for (int i = 0; i < 5; ++i) {
        auto* option = new QRadioButton(frame5_);
        option->setObjectName(QString("OptionShape(%1)").arg(i));
        option->setIcon(ShapeIcon(i));
        option->setIconSize(QSize(20, 20));
        // Row i / 3, column i % 3 puts shapes 0 to 2 on row 0 and 3 to 4 on row 1. The own-shape
        // row and the border box take rows 2 and 3.
        shapes->addWidget(option, i / 3, i % 3);
        shapes_[static_cast<std::size_t>(i)] = option;
        connect(option, &QRadioButton::clicked, this, [this, i] { ChooseShape(i); });
    }
    auto* own = new QRadioButton(frame5_);
    own->setObjectName("OptionShape(6)");
    shapes_[5] = own;
    connect(own, &QRadioButton::clicked, this, [this] { ChooseShape(ShapeOwn); });
    label4_ = new QPushButton(frame5_);
    label4_->setObjectName("Label4");
    connect(label4_, &QPushButton::clicked, this, &WordsqOptions::ChooseOwnShapeFile);
    auto* ownRow = new QHBoxLayout;
    ownRow->addWidget(own);
    ownRow->addWidget(label4_);
    ownRow->addStretch();
    shapes->addLayout(ownRow, 2, 0, 1, 3);
    check2_ = new QCheckBox(frame5_);
    check2_->setObjectName("Check2");
    shapes->addWidget(check2_, 3, 0, 1, 3);

    auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        // With autoDefault off on every button, only command1_, set as default below, answers
        // Enter.
        b->setAutoDefault(false);
        return b;
    };
    comFont_ = button("ComFont");
    comColour_ = button("ComColour");
    commandHelp_ = button("CommandHelp");
    command1_ = button("Command1");
    command2_ = button("Command2");
    command1_->setDefault(true); // Enter means OK
    connect(comFont_, &QPushButton::clicked, this, &WordsqOptions::ChooseFont);
    connect(comColour_, &QPushButton::clicked, this, &WordsqOptions::ChooseColour);
    connect(commandHelp_, &QPushButton::clicked, this, [this] {
        // openHelp is an optional callback; the button does nothing while it is unset.
        if (openHelp)
            openHelp();
    });
    connect(command1_, &QPushButton::clicked, this, &WordsqOptions::Accept);
    connect(command2_, &QPushButton::clicked, this, &WordsqOptions::Cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(frame2_, 0, 0, 2, 1);
    grid->addWidget(frame1_, 0, 1);
    grid->addWidget(frame3_, 1, 1);
    grid->addWidget(frame4_, 0, 2);
    grid->addWidget(frame5_, 1, 2);
    auto* look = new QHBoxLayout;
    look->addWidget(comFont_);
    look->addWidget(comColour_);
    look->addStretch();
    grid->addLayout(look, 2, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command1_);
    buttons->addWidget(command2_);
    buttons->addWidget(commandHelp_);
    grid->addLayout(buttons, 3, 0, 1, 3);
}

QString WordsqOptions::Text(int entry) const {
    return EntryCaption(state_, entry);
}

void WordsqOptions::ApplyCaptions() {
    setWindowTitle("Lexorin - " + Text(22).remove('&'));
    frame2_->setTitle(Text(74) + ":");
    frame1_->setTitle(Text(75) + ":");
    option1_->setText(Text(79));
    option2_->setText(Text(80));
    frame4_->setTitle(Text(233) + ":");
    option5_->setText(Text(234));
    option6_->setText(Text(235));
    label2_->setText(Text(232) + ":");
    check1_->setText(Text(77));
    frame3_->setTitle(Text(78) + ":");
    label1_->setText(Text(101) + ":");
    label3_->setText(Text(102) + ":");
    frame5_->setTitle(Text(238) + ":");
    label4_->setText(Text(252) + QString::fromUtf8("\u2026"));
    check2_->setText(Text(239));
    comFont_->setText(Text(70));
    comColour_->setText(Text(83));
    commandHelp_->setText(Text(33));
    command1_->setText(Text(68));
    command2_->setText(Text(69));
    // clear() sets the index to -1, so it is kept first and restored after the items are rebuilt.
    // On the first call the combo is empty, the index is -1, and std::max selects entry 0.
    const int alphabet = getAlpha_->currentIndex();
    getAlpha_->clear();
    getAlpha_->addItem(Text(237).trimmed());
    for (const char* name : kAlphabets)
        getAlpha_->addItem(QString::fromUtf8(name));
    getAlpha_->setCurrentIndex(std::max(0, alphabet));
}

void WordsqOptions::Prepare(WordsearchDocument& doc) {
    // Captions are applied before the controls are loaded, so the combo has its nine entries when
    // Alphabet is selected.
    doc_ = &doc;
    accepted_ = false;
    fillChanged_ = false;
    ApplyCaptions();
    (doc.LetterCase == 1 ? option2_ : option1_)->setChecked(true);
    // These opening values are what Cancel, and Accept's own-shape fallback, put back.
    columnsAtOpening_ = doc.GridColumns;
    rowsAtOpening_ = doc.GridRows;
    shapeAtOpening_ = doc.WordsearchShape;
    pathAtOpening_ = doc.OwnShapePath;
    const auto allowed = DecodeDirections(doc.DirectionCode);
    for (int k = 0; k < 8; ++k)
        directions_[static_cast<std::size_t>(k)]->setChecked(allowed[static_cast<std::size_t>(k)]);
    // Distracters can be shown ticked only when the fill is random, matching FillChosen.
    getAlpha_->setCurrentIndex(std::clamp(doc.Alphabet, 0, 8));
    const bool random = doc.FillMode == -1;
    (random ? option5_ : option6_)->setChecked(true);
    getAlpha_->setEnabled(random);
    check1_->setEnabled(random);
    check1_->setChecked(random && doc.WordsearchDistracters);
    check2_->setChecked(doc.WordsearchBorder);
    text1_->setText(QString::number(doc.GridColumns));
    text2_->setText(QString::number(doc.GridRows));
    ShapeOption(doc.WordsearchShape)->setChecked(true);
    // Besides checking the button, this squares or fixes the size for the document's shape. With
    // an own shape and no file, it opens the file dialog.
    ChooseShape(doc.WordsearchShape);
    workingFont_ = state_.PuzzleFont;
    // -1 means no colour was picked in this session. Accept only takes values of 0 or more.
    workingColour_ = -1;
    command1_->setFocus();
}

void WordsqOptions::ChooseShape(int shape) {
    workingShape_ = shape;
    // The shape is written to the document at once. Cancel restores it from shapeAtOpening_.
    doc_->WordsearchShape = shape;
    ShapeOption(shape)->setChecked(true);
    // Any shape numbered above ShapeRectangle is square, with a side of at least 10. For example,
    // columns "8" and rows "14": columns becomes "10", the larger is 14, and both boxes read "14".
    if (shape > ShapeRectangle) {
        if (SizeValue(text1_) < 10)
            text1_->setText("10");
        const int larger = std::max(SizeValue(text1_), SizeValue(text2_));
        text1_->setText(QString::number(larger));
        text2_->setText(QString::number(larger));
    }
    check2_->setEnabled(shape != ShapeOwn);
    if (shape != ShapeOwn)
        return;
    // An own shape is drawn on a 20 x 20 board.
    text1_->setText("20");
    text2_->setText("20");
    // Asks for a file when none is set. If it is still empty, falls back to the rectangle. That
    // call returns before this branch, so the recursion ends there.
    if (doc_->OwnShapePath.empty())
        ChooseOwnShapeFile();
    if (doc_->OwnShapePath.empty())
        ChooseShape(ShapeRectangle);
}

void WordsqOptions::ChooseOwnShapeFile() {
    const std::vector<FileFilter> filters = {{Text(242).remove('&') + " (*.shp)", "*.shp"}};
    const auto chosen =
        platform_.GetOpenFileName(this, Text(171), filters, QString::fromStdString(state_.CurrentFolder));
    if (chosen) {
        std::string path = chosen->toStdString();
        // The path is cut just after the first ".shp" found. For example, "a.shpx" is kept as
        // "a.shp". The search is case-sensitive, so a name without the lowercase ".shp" clears the
        // path.
        const auto at = path.find(".shp");
        if (at == std::string::npos) {
            doc_->OwnShapePath.clear();
        } else {
            doc_->OwnShapePath = path.substr(0, at + 4);
            // Picking a file also selects the own shape. ChooseShape then finds the path set and
            // does not ask again.
            if (workingShape_ != ShapeOwn)
                ChooseShape(ShapeOwn);
        }
    }
    // Reached also when the dialog is cancelled: an own shape with no file left reverts to the
    // rectangle.
    if (doc_->OwnShapePath.empty() && workingShape_ == ShapeOwn)
        ChooseShape(ShapeRectangle);
}

void WordsqOptions::SizeTyped(QLineEdit* from, QLineEdit* to) {
    // A shape other than the rectangle is square: both sides follow the one typed.
    if (workingShape_ > ShapeRectangle)
        to->setText(from->text());
}

void WordsqOptions::SizeLeft(QLineEdit* box) {
    // Runs when a box loses focus: an own shape keeps 20 x 20, and other square shapes are raised
    // to at least 10.
    if (workingShape_ == ShapeOwn)
        box->setText("20");
    else if (workingShape_ > ShapeRectangle && SizeValue(box) < 10)
        box->setText("10");
}

void WordsqOptions::FillChosen(bool random) {
    // Distracters and an alphabet belong only to the random fill. Choosing the other fill unticks
    // distracters.
    getAlpha_->setEnabled(random);
    check1_->setEnabled(random);
    if (!random)
        check1_->setChecked(false);
}

void WordsqOptions::ChooseFont() {
    // The font is kept as a working copy and reaches AppState only in Accept.
    const auto chosen = platform_.ChooseFont(this, workingFont_);
    if (chosen)
        workingFont_ = *chosen;
}

void WordsqOptions::ChooseColour() {
    // The picker opens on the stored colour, not on an earlier pick made in this session.
    workingColour_ = platform_.ChooseColour(this, state_.PuzzleFont.colour, false);
}

void WordsqOptions::Accept() {
    WordsearchDocument& d = *doc_;
    AppState& s = state_;
    auto display = [&s] { s.DisplayOptionsChanged = true; };
    // A fill change also counts as a display change. fillChanged_ marks only the fill.
    auto fill = [this, &display] {
        fillChanged_ = true;
        display();
    };
    // 1-5: distracters, border, alphabet, fill kind and case take effect at once.
    if (check1_->isChecked() != d.WordsearchDistracters) {
        d.WordsearchDistracters = check1_->isChecked();
        fill();
    }
    if (check2_->isChecked() != d.WordsearchBorder) {
        d.WordsearchBorder = check2_->isChecked();
        display();
    }
    if (getAlpha_->currentIndex() != d.Alphabet) {
        d.Alphabet = getAlpha_->currentIndex();
        fill();
    }
    // The random fill is stored as -1 and the other fill as 0. Leaving the random fill also turns
    // distracters off in the document.
    const int fillMode = option5_->isChecked() ? -1 : 0;
    if (fillMode != d.FillMode) {
        d.FillMode = fillMode;
        if (fillMode == 0)
            d.WordsearchDistracters = false;
        fill();
    }
    // option1_ maps to LetterCase 2 and option2_ to 1, the reverse of their order. Prepare reads
    // them back the same way. ConvertGridCase then rewrites the existing grid in the new case.
    if (option1_->isChecked() && d.LetterCase != 2) {
        d.LetterCase = 2;
        ConvertGridCase(d, true);
        display();
    } else if (option2_->isChecked() && d.LetterCase != 1) {
        d.LetterCase = 1;
        ConvertGridCase(d, false);
        display();
    }
    // 6: directions.
    std::int32_t code = 0;
    // Direction k adds 10^k, one decimal digit per direction. For example, right and down give 1 +
    // 100 = 101. No direction gives 0, which is refused with a message.
    for (int k = 0; k < 8; ++k)
        if (directions_[static_cast<std::size_t>(k)]->isChecked())
            code += static_cast<std::int32_t>(std::lround(std::pow(10, k)));
    // This check and the size checks below return with the dialog still open. The fill, border,
    // alphabet and case changes above are already written to the document by then.
    if (code == 0) {
        platform_.ShowMessage(this, Text(208));
        return;
    }
    if (code != d.DirectionCode) {
        d.DirectionCode = code;
        s.LayoutOptionsChanged = true;
    }
    // 7: the font.
    FontRecord& font = s.PuzzleFont;
    bool fontChanged = false;
    // An empty working font name leaves the name unchanged. Size, bold and italic are still
    // compared.
    if (!workingFont_.name.empty() && workingFont_.name != font.name) {
        font.name = workingFont_.name;
        fontChanged = true;
    }
    if (workingFont_.size != font.size || workingFont_.bold != font.bold || workingFont_.italic != font.italic) {
        font.size = workingFont_.size;
        font.bold = workingFont_.bold;
        font.italic = workingFont_.italic;
        fontChanged = true;
    }
    if (workingColour_ >= 0 && workingColour_ != font.colour) {
        font.colour = workingColour_;
        fontChanged = true;
    }
    if (fontChanged)
        display();
    // 8: the size.
    for (QLineEdit* box : {text1_, text2_}) {
        const int value = SizeValue(box);
        // Both boxes are checked first, so an empty or too-large value takes the focus with its
        // text selected before the size rules run.
        if (value < 0 || value > WordsearchMaxSide) {
            box->setFocus();
            box->selectAll();
            platform_.Beep();
            return;
        }
    }
    int columns = SizeValue(text1_);
    int rows = SizeValue(text2_);
    // Each side must reach WordsearchMinSide and the grid at least 36 cells. For example, 5 x 7 =
    // 35 is refused even when both sides pass the minimum.
    if (columns < WordsearchMinSide || rows < WordsearchMinSide || columns * rows < 36) {
        platform_.ShowMessage(this, Text(194));
        return;
    }
    // 9-10: the size taken, the diamond's made odd.
    if (workingShape_ == ShapeDiamond)
        FitGridToShape(ShapeDiamond, columns, rows);
    // The layout flag is raised only when the size, after the diamond adjustment, differs from the
    // document's.
    if (columns != d.GridColumns || rows != d.GridRows) {
        d.GridColumns = columns;
        d.GridRows = rows;
        s.LayoutOptionsChanged = true;
    }
    // 11: an own shape needs its file.
    if (workingShape_ == ShapeOwn && d.OwnShapePath.empty()) {
        // Still no file after asking: size and shape go back to their opening values.
        ChooseOwnShapeFile();
        if (d.OwnShapePath.empty()) {
            d.GridColumns = columnsAtOpening_;
            d.GridRows = rowsAtOpening_;
            workingShape_ = shapeAtOpening_;
        }
    }
    // 12: the shape.
    d.WordsearchShape = workingShape_;
    // Compared with the opening values, not with the document before this call, because
    // ChooseShape and ChooseOwnShapeFile already wrote these fields.
    if (d.WordsearchShape != shapeAtOpening_ || d.OwnShapePath != pathAtOpening_)
        s.LayoutOptionsChanged = true;
    // accepted_ stays false on every early return above, so a caller can tell OK from Cancel once
    // the dialog is hidden.
    accepted_ = true;
    hide();
}

void WordsqOptions::Cancel() {
    // Shape and shape file are the only document fields changed before Accept. The rest live only
    // in the controls or the working copies.
    doc_->WordsearchShape = shapeAtOpening_;
    doc_->OwnShapePath = pathAtOpening_;
    // Both flags are set to false whatever they held before.
    state_.LayoutOptionsChanged = false;
    state_.DisplayOptionsChanged = false;
    fillChanged_ = false;
    accepted_ = false;
    hide();
}

} // namespace lexorin
