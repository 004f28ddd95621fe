// Draws the toolbar bitmaps and the language flags of the program's Buttons folder:
//   button<i>_<s>.bmp  i = 0..17, s = 1 normal, 2 highlighted, 3 pressed, 4 disabled
//   lang<i>_up.bmp, lang<i>_dn.bmp  the tool windows' language button (up and pressed)
//   lang<i>.gif                     the flags of the language selector and the main menu
// Usage: make_buttons OUTPUT_FOLDER

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

// Picture and ButtonState both allocate kWidth x kHeight images, so every coordinate in
// DrawPicture assumes this 24 x 22 grid.
constexpr int kWidth = 24;  // 360 twips
constexpr int kHeight = 22; // 330 twips
// kFace is the background of the normal, pressed and disabled buttons and of every flag image;
// kInk is the outline colour of most pictures.
const QColor kFace(212, 208, 200);
const QColor kInk(40, 40, 48);

// ---- the eighteen pictures, drawn on a transparent 24 x 22 canvas --------------------------

void Page(QPainter& p, QRectF r, const QColor& fill = Qt::white) {
    // Page draws a sheet with its top-right corner cut off as a dog-ear. The fold is 32% of the
    // width, so a sheet 13 wide gets a fold of 4.16 pixels.
    QPainterPath path;
    const double fold = r.width() * 0.32;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(fill);
    p.drawPath(path);
    // These two lines draw the crease of the dog-ear, a vertical edge and then a horizontal edge
    // meeting at (right - fold, top + fold).
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// TextLines draws evenly spaced horizontal strokes that stand for lines of text.
void TextLines(QPainter& p, QRectF r, int lines, const QColor& colour = QColor(90, 90, 110)) {
    p.setPen(QPen(colour, 1));
    for (int i = 0; i < lines; ++i) {
        // Dividing by lines - 1 puts the first stroke on the top edge and the last on the bottom
        // edge; std::max keeps a single line from dividing by zero and places it at the top.
        // Height 5 with 3 lines gives y = top, top + 2.5, top + 5.
        const double y = r.top() + i * r.height() / std::max(1, lines - 1);
        // Each odd-numbered line is 2 pixels shorter, which gives the text a ragged right edge.
        p.drawLine(QPointF(r.left(), y), QPointF(r.right() - (i % 2) * 2, y));
    }
}

// Grid fills and outlines r, then draws n - 1 inner lines each way to split it into n x n equal
// cells; with n of 1 or less it draws only the box.
void Grid(QPainter& p, QRectF r, int n, const QColor& fill) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(fill);
    p.drawRect(r);
    for (int i = 1; i < n; ++i) {
        p.drawLine(QPointF(r.left() + i * r.width() / n, r.top()), QPointF(r.left() + i * r.width() / n, r.bottom()));
        p.drawLine(QPointF(r.left(), r.top() + i * r.height() / n), QPointF(r.right(), r.top() + i * r.height() / n));
    }
}

// The size is set in pixels rather than points, so the glyph fills the same part of the canvas
// whatever the screen's DPI; Qt substitutes another font if the named family is missing.
void Glyph(QPainter& p, QRectF r, const QString& text, const QColor& colour, int pixels, bool bold = true) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// Draws toolbar picture index onto the painter; an index outside 0..17 draws nothing and leaves
// the canvas transparent.
void DrawPicture(QPainter& p, int index) {
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel shift puts 1-pixel strokes on whole-number coordinates at pixel centres, so
    // antialiased outlines stay sharp instead of smearing over two pixels.
    p.translate(0.5, 0.5);
    switch (index) {
    case 0: { // hide the toolbar: a strip with an arrow going up
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(170, 190, 220));
        p.drawRect(QRectF(3, 3, 17, 5));
        QPainterPath arrow;
        // The arrow is a closed seven-point polygon: its tip is at (11.5, 9), its head wings reach
        // x 6 and 17 on row 15, and its shaft runs from x 9 to 14 down to row 19.
        arrow.moveTo(11.5, 9);
        arrow.lineTo(17, 15);
        arrow.lineTo(14, 15);
        arrow.lineTo(14, 19);
        arrow.lineTo(9, 19);
        arrow.lineTo(9, 15);
        arrow.lineTo(6, 15);
        arrow.closeSubpath();
        p.setBrush(QColor(60, 140, 60));
        p.drawPath(arrow);
        break;
    }
    case 1: { // main menu: a house
        QPainterPath roof;
        roof.moveTo(2, 11);
        roof.lineTo(11.5, 3);
        roof.lineTo(21, 11);
        // The roof is an open stroke; NoBrush stops Qt from filling the triangle that the path
        // implicitly closes.
        p.setPen(QPen(QColor(150, 40, 30), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roof);
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(240, 220, 170));
        // The walls are drawn after the roof, so they cover its lower ends; the door is drawn
        // last, on top of the walls.
        p.drawRect(QRectF(5, 10, 13, 9));
        p.setBrush(QColor(120, 80, 40));
        p.drawRect(QRectF(10, 13, 4, 6));
        break;
    }
    case 2:
        Page(p, QRectF(5, 2, 13, 17));
        break; // new
    case 3: {  // open: a folder
        p.setPen(QPen(QColor(120, 90, 20), 1));
        p.setBrush(QColor(230, 190, 70));
        p.drawRect(QRectF(2, 6, 17, 12));
        // The tab sits on the back of the folder. The flap polygon drawn next is shifted right at
        // its top and left at its bottom, so it reads as the open front leaning over the back.
        p.drawRect(QRectF(2, 4, 7, 3));
        QPainterPath flap;
        flap.moveTo(5, 10);
        flap.lineTo(22, 10);
        flap.lineTo(19, 18);
        flap.lineTo(2, 18);
        flap.closeSubpath();
        p.setBrush(QColor(250, 215, 100));
        p.drawPath(flap);
        break;
    }
    case 4: { // save: a diskette
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(50, 90, 170));
        // The white label and grey shutter go over the blue body; the small dark slot at x 13 is
        // drawn last so it shows on the label.
        p.drawRoundedRect(QRectF(3, 2, 17, 17), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 2, 11, 7));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(7, 12, 9, 7));
        p.setBrush(kInk);
        p.drawRect(QRectF(13, 3, 2, 4));
        break;
    }
    case 5: { // print: a printer
        // The sheet is drawn first, and the printer body drawn over it hides all of it below y 8,
        // so only its top sticks out.
        Page(p, QRectF(7, 2, 10, 7));
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(160, 160, 170));
        p.drawRoundedRect(QRectF(2, 8, 19, 8), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 13, 11, 6));
        TextLines(p, QRectF(8, 15, 7, 2), 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 180, 60));
        // With the pen off, only the green fill of the small lamp is drawn.
        p.drawEllipse(QRectF(17, 10, 2, 2));
        break;
    }
    case 6: { // cut: scissors
        p.setPen(QPen(kInk, 1.5));
        // The blades cross near the centre. The rings are drawn afterwards with NoBrush, so only
        // their red circles appear and the blade ends stay visible inside them.
        p.drawLine(QPointF(7, 3), QPointF(15, 14));
        p.drawLine(QPointF(16, 3), QPointF(8, 14));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(190, 40, 40), 2));
        p.drawEllipse(QRectF(4, 13, 6, 6));
        p.drawEllipse(QRectF(13, 13, 6, 6));
        break;
    }
    case 7: // copy: two pages
        // The back page is drawn first; the front page, offset by (6, 4), covers its lower right
        // part.
        Page(p, QRectF(3, 2, 11, 13));
        TextLines(p, QRectF(5, 7, 6, 5), 3);
        Page(p, QRectF(9, 6, 11, 13));
        TextLines(p, QRectF(11, 11, 6, 5), 3);
        break;
    case 8: { // paste: a clipboard with a page
        p.setPen(QPen(QColor(100, 70, 30), 1));
        p.setBrush(QColor(190, 140, 70));
        // The clip at the top overlaps the board's top edge, and the page drawn afterwards covers
        // the board's lower right.
        p.drawRoundedRect(QRectF(3, 3, 14, 17), 1.5, 1.5);
        p.setBrush(QColor(180, 180, 190));
        p.drawRect(QRectF(7, 1, 6, 4));
        Page(p, QRectF(10, 8, 10, 12));
        TextLines(p, QRectF(12, 12, 5, 5), 3);
        break;
    }
    case 9: { // undo: an arrow turning back
        QPainterPath arc;
        // The stroke is two cubic curves that start at (6, 8), sweep right and return to (8, 17).
        // The filled triangle pointing left at (2, 9) is drawn after it, with no pen, as the arrow
        // head.
        arc.moveTo(6, 8);
        arc.cubicTo(12, 2, 22, 6, 19, 13);
        arc.cubicTo(17, 18, 11, 19, 8, 17);
        p.setPen(QPen(QColor(30, 90, 170), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        QPainterPath head;
        head.moveTo(2, 9);
        head.lineTo(9, 4);
        head.lineTo(9, 12);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 170));
        p.drawPath(head);
        break;
    }
    case 10: { // make puzzle: a grid and a spark
        // The 3 x 3 grid at (2, 7) has 4-pixel cells; the filled square at (6, 11) blacks out its
        // centre cell exactly.
        Grid(p, QRectF(2, 7, 12, 12), 3, Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawRect(QRectF(6, 11, 4, 4));
        QPainterPath star;
        const QPointF c(17, 6);
        // The eight points alternate between radius 5.5 (even i) and 2 (odd i), every 45 degrees
        // clockwise from straight up. The long points land at 0, 90, 180 and 270 degrees, giving a
        // four-pointed spark centred at (17, 6).
        for (int i = 0; i < 8; ++i) {
            const double r = i % 2 ? 2 : 5.5;
            const double a = i * 3.14159265 / 4;
            const QPointF pt(c.x() + r * std::sin(a), c.y() - r * std::cos(a));
            if (i == 0)
                star.moveTo(pt);
            else
                star.lineTo(pt);
        }
        star.closeSubpath();
        p.setPen(QPen(QColor(180, 120, 0), 1));
        p.setBrush(QColor(255, 200, 40));
        p.drawPath(star);
        break;
    }
    case 11: { // show the words or the text: a list
        Page(p, QRectF(4, 2, 15, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 170));
        // The four dots are 3.5 pixels apart with centres from y 7, which lines them up with the
        // four strokes TextLines spaces 10.5 / 3 = 3.5 apart from y 7.
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QRectF(6.5, 6 + i * 3.5, 2, 2));
        TextLines(p, QRectF(10, 7, 6, 10.5), 4);
        break;
    }
    case 12:
        // A 4 x 4 grid of 4.25-pixel cells on a cream fill.
        Grid(p, QRectF(3, 2, 17, 17), 4, QColor(255, 250, 225));
        break; // show the puzzle
    case 13: { // options: check boxes
        // There are two rows 9 pixels apart. Each row is a box with a green tick from (4.5, 6.5)
        // down to (6, 8.5) and up to (9, 3.5), plus two text strokes to its right.
        for (int i = 0; i < 2; ++i) {
            p.setPen(QPen(kInk, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3, 3 + i * 9, 7, 7));
            p.setPen(QPen(QColor(30, 140, 30), 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4.5, 6.5 + i * 9), QPointF(6, 8.5 + i * 9));
            p.drawLine(QPointF(6, 8.5 + i * 9), QPointF(9, 3.5 + i * 9));
            TextLines(p, QRectF(12, 5.5 + i * 9, 8, 2), 2);
        }
        break;
    }
    case 14: { // headings: a page with a bold heading
        Page(p, QRectF(4, 2, 15, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 40, 40));
        // The red bar is the heading; the four text strokes below it are 6 / 3 = 2 pixels apart.
        p.drawRect(QRectF(6, 5, 9, 3));
        TextLines(p, QRectF(6, 11, 10, 6), 4);
        break;
    }
    case 15:
        // Draws a single accented letter, 17 pixels high, centred over the whole canvas.
        Glyph(p, QRectF(0, 0, kWidth - 1, kHeight - 1), QString::fromUtf8("é"), QColor(30, 90, 170), 17);
        break;
    case 16: { // help
        p.setPen(QPen(QColor(20, 60, 140), 1));
        p.setBrush(QColor(60, 120, 210));
        p.drawEllipse(QRectF(3, 1.5, 17, 17));
        // The question mark uses the circle's rectangle, so Qt::AlignCenter places it in the
        // middle of the circle.
        Glyph(p, QRectF(3, 1.5, 17, 17), "?", Qt::white, 14);
        break;
    }
    case 17: { // print preview: a page under a magnifier
        Page(p, QRectF(3, 2, 12, 16));
        TextLines(p, QRectF(5, 7, 7, 7), 4);
        p.setPen(QPen(kInk, 1.5));
        // The lens fill has alpha 200, so the page strokes beneath it still show through.
        p.setBrush(QColor(200, 230, 255, 200));
        p.drawEllipse(QRectF(10, 9, 8, 8));
        p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
        // The thick round-capped handle runs from the lens's lower right out to (21, 20).
        p.drawLine(QPointF(17, 16), QPointF(21, 20));
        break;
    }
    default:
        break;
    }
}

// ---- the four states ----------------------------------------------------------------------

QImage Picture(int index) {
    // Premultiplied ARGB filled transparent lets the picture be composited onto any face colour;
    // pixels the drawing does not touch keep alpha 0.
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    DrawPicture(p, index);
    return image;
}

QImage Greyed(const QImage& picture) {
    // Working in straight (non-premultiplied) ARGB32 keeps each pixel's colour and alpha separate
    // while they are rewritten.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QColor c = out.pixelColor(x, y);
            // qGray gives 0..255, so 150 + grey / 4 always lies in 150..213 and even dark ink
            // becomes a light grey. kInk has qGray 41, which becomes 160.
            const int grey = 150 + qGray(c.rgb()) / 4;
            out.setPixelColor(x, y, QColor(grey, grey, grey, c.alpha()));
        }
    return out;
}

// Bevel draws a one-pixel frame on the image edges. Raised puts white on the top and left and grey
// on the right and bottom; sunken swaps the two. The right and bottom lines are drawn second, so
// they own the two corners they share with the first pair.
void Bevel(QPainter& p, bool raised, int w, int h) {
    const QColor light(255, 255, 255), dark(128, 128, 128);
    p.setPen(raised ? light : dark);
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(raised ? dark : light);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(0, h - 1, w - 1, h - 1);
}

// Builds one toolbar button bitmap. State 1 is the bare picture on the face. State 2 uses a
// lighter face and a raised bevel. State 3 shifts the picture one pixel right and down under a
// sunken bevel. Any other state gives the disabled look.
QImage ButtonState(int index, int state) {
    // RGB32 has no alpha channel, so the saved BMP is opaque; the transparent picture is
    // composited onto the face colour here.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(state == 2 ? QColor(232, 230, 222) : kFace);
    QPainter p(&image);
    const QImage picture = Picture(index);
    switch (state) {
    case 1:
        p.drawImage(0, 0, picture);
        break;
    case 2:
        p.drawImage(0, 0, picture);
        Bevel(p, true, kWidth, kHeight);
        break;
    case 3:
        // The one-pixel offset makes the picture look pushed in; its last column and row fall
        // outside the canvas.
        p.drawImage(1, 1, picture);
        Bevel(p, false, kWidth, kHeight);
        break;
    default: {
        // Disabled: an etched grey picture.
        QImage grey = Greyed(picture);
        // The white copy keeps the grey picture's shape at half its alpha. Drawn one pixel down
        // and right beneath the grey picture, it leaves a light lower-right edge that gives the
        // etched look.
        QImage white = grey;
        for (int y = 0; y < white.height(); ++y)
            for (int x = 0; x < white.width(); ++x)
                white.setPixelColor(x, y, QColor(255, 255, 255, white.pixelColor(x, y).alpha() / 2));
        p.drawImage(1, 1, white);
        p.drawImage(0, 0, grey);
        break;
    }
    }
    return image;
}

// ---- flags ----------------------------------------------------------------------------------

void DrawFlag(QPainter& p, int language, const QRect& r) {
    // bands splits r into stripes along one axis in proportion to weights, and expects one weight
    // per colour. Each edge comes from the running weight sum with integer division, so stripes
    // meet without gaps and the last ends exactly at the rect's edge. Weights {1, 2, 1} over
    // height 31 give edges 0, 7, 23, 31.
    const auto bands = [&](const std::vector<QColor>& colours, bool vertical, const std::vector<int>& weights) {
        int total = 0;
        for (int w : weights)
            total += w;
        int done = 0;
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const int from = done * (vertical ? r.width() : r.height()) / total;
            done += weights[i];
            const int to = done * (vertical ? r.width() : r.height()) / total;
            if (vertical)
                p.fillRect(QRect(r.left() + from, r.top(), to - from, r.height()), colours[i]);
            else
                p.fillRect(QRect(r.left(), r.top() + from, r.width(), to - from), colours[i]);
        }
    };
    switch (language) {
    case 0: { // the union flag
        const QColor blue(1, 33, 105), red(200, 16, 46);
        p.fillRect(r, blue);
        // t is half the width of the upright cross: a sixth of the height, but at least 2. At
        // height 31, t is 5, which makes the white diagonals 8 wide and the red diagonals 2 wide.
        const int t = std::max(2, r.height() / 6);
        p.setPen(QPen(Qt::white, t * 1.6));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
        p.setPen(QPen(red, std::max(1, t / 2)));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
        // The white bars of the upright cross are 2t + 1 wide and the red bars t + 1, both around
        // r.center(). They are filled after the diagonals so they lie on top.
        p.fillRect(QRect(r.center().x() - t, r.top(), 2 * t + 1, r.height()), Qt::white);
        p.fillRect(QRect(r.left(), r.center().y() - t, r.width(), 2 * t + 1), Qt::white);
        p.fillRect(QRect(r.center().x() - t / 2, r.top(), t + 1, r.height()), red);
        p.fillRect(QRect(r.left(), r.center().y() - t / 2, r.width(), t + 1), red);
        break;
    }
    case 1:
        bands({QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}, true, {1, 1, 1});
        break;
    case 2:
        bands({Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false, {1, 1, 1});
        break;
    case 3:
        bands({QColor(170, 21, 27), QColor(241, 191, 0), QColor(170, 21, 27)}, false, {1, 2, 1});
        break;
    case 4:
        bands({QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)}, true, {1, 1, 1});
        break;
    case 6:
        bands({Qt::white, QColor(220, 20, 60)}, false, {1, 1});
        break;
    case 7: {
        // Weights {2, 3} split the width two fifths to three fifths, and the disc is centred on
        // that boundary at left + width * 2 / 5. The disc is half the flag's height across, with
        // an inner disc half that size.
        bands({QColor(0, 102, 0), QColor(255, 0, 0)}, true, {2, 3});
        const int d = r.height() / 2;
        const QPoint c(r.left() + r.width() * 2 / 5, r.center().y());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 204, 0));
        p.drawEllipse(QRect(c.x() - d / 2, c.y() - d / 2, d, d));
        p.setBrush(QColor(220, 0, 0));
        p.drawEllipse(QRect(c.x() - d / 4, c.y() - d / 4, d / 2, d / 2));
        break;
    }
    default:
        break;
    }
    // Every flag gets a dark one-pixel border, including a language with no case, which keeps
    // whatever r already held. adjusted(0, 0, -1, -1) keeps the right and bottom lines inside the
    // image.
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// The kFace fill shows only for a language that DrawFlag has no case for.
QImage Flag(int language, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter p(&image);
    DrawFlag(p, language, image.rect());
    return image;
}

// The tool windows' language button: the flag on a raised (up) or sunken (pressed) face.
QImage LanguageButton(int language, bool pressed) {
    // The flag fills the face less a margin of 4 pixels left and right and 3 pixels top and
    // bottom: 29 x 19 pixels inside the 37 x 25 button.
    const int w = 37, h = 25; // 555 x 375 twips
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter p(&image);
    // When pressed, the flag moves one pixel right and down, the same cue the toolbar's pressed
    // state uses.
    const QRect flag(4 + (pressed ? 1 : 0), 3 + (pressed ? 1 : 0), w - 8, h - 6);
    p.drawImage(flag, Flag(language, flag.width(), flag.height()));
    Bevel(p, !pressed, w, h);
    return image;
}

// ---- a GIF writer (the flags are .gif files) ------------------------------------------------

class BitWriter {
public:
    // Put appends the low bits of code, least significant first, filling each byte from bit 0
    // upward; this is the bit order of GIF's LZW data. A byte is moved to bytes as soon as all
    // eight of its bits are filled.
    void Put(int code, int bits) {
        for (int i = 0; i < bits; ++i) {
            if (code & (1 << i))
                current_ |= static_cast<unsigned char>(1 << count_);
            if (++count_ == 8)
                Flush();
        }
    }
    // Flush pushes a part-filled last byte with its unused high bits zero; with no pending bits it
    // does nothing, so a second call adds nothing.
    void Flush() {
        if (count_ == 0)
            return;
        bytes.push_back(current_);
        current_ = 0;
        count_ = 0;
    }
    // The packed code stream, which WriteGif later cuts into sub-blocks.
    std::vector<unsigned char> bytes;

private:
    unsigned char current_ = 0;
    int count_ = 0;
};

// Writes the image as a GIF89a with one 256-entry global palette and an uncompressed LZW stream.
// Returns false if the file cannot be opened or fully written.
bool WriteGif(const QImage& source, const QString& path) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> palette;
    std::map<QRgb, int> index;
    std::vector<unsigned char> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Forcing alpha to 0xff makes colours that differ only in alpha share one palette
            // entry.
            const QRgb c = image.pixel(x, y) | 0xff000000u;
            auto it = index.find(c);
            if (it == index.end()) {
                // The first 256 distinct colours, in scan order, get their own entries. Any later
                // new colour reuses the entry with the smallest summed channel difference. Such
                // colours are not added to the map, so every pixel of that colour repeats the
                // search.
                if (palette.size() == 256) {
                    // More colours than a GIF holds: take the nearest one already in the palette.
                    int best = 0, bestDistance = 1 << 30;
                    for (std::size_t i = 0; i < palette.size(); ++i) {
                        const int d = std::abs(qRed(c) - qRed(palette[i])) + std::abs(qGreen(c) - qGreen(palette[i])) +
                                      std::abs(qBlue(c) - qBlue(palette[i]));
                        if (d < bestDistance)
                            bestDistance = d, best = static_cast<int>(i);
                    }
                    pixels.push_back(static_cast<unsigned char>(best));
                    continue;
                }
                it = index.emplace(c, static_cast<int>(palette.size())).first;
                palette.push_back(c);
            }
            pixels.push_back(static_cast<unsigned char>(it->second));
        }
    std::vector<unsigned char> out = {'G', 'I', 'F', '8', '9', 'a'};
    auto word = [&](int v) {
        out.push_back(static_cast<unsigned char>(v & 0xff));
        out.push_back(static_cast<unsigned char>(v >> 8));
    };
    word(image.width());
    word(image.height());
    // 0xF7 sets the global table flag, an 8-bit colour resolution and a table size of 2^(7+1) =
    // 256. The next two bytes are the background index and the aspect ratio, both 0.
    out.push_back(0xF7); // global colour table of 256 entries, 8 bits per colour
    out.push_back(0);
    out.push_back(0);
    // Unused slots are written as black, so the table always has the 256 entries the header
    // promises.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < static_cast<int>(palette.size()) ? palette[i] : 0;
        out.push_back(static_cast<unsigned char>(qRed(c)));
        out.push_back(static_cast<unsigned char>(qGreen(c)));
        out.push_back(static_cast<unsigned char>(qBlue(c)));
    }
    // 0x2C starts the image descriptor: position (0, 0), the full size, then a flags byte of 0 for
    // no local table and no interlacing.
    out.push_back(0x2C);
    word(0);
    word(0);
    word(image.width());
    word(image.height());
    out.push_back(0);
    out.push_back(8); // minimum code size
    // Literal codes only, with a clear code often enough that the code width stays at 9 bits.
    BitWriter bits;
    // With a minimum code size of 8, code 256 is clear and 257 is end, and codes start 9 bits
    // wide. After a clear, the decoder adds one table entry per code after the first and widens
    // codes when the next entry reaches 512. A clear every 250 pixels stops the next entry at 258
    // + 249 = 507, so 9 bits always suffice.
    const int clear = 256, end = 257;
    int sinceClear = 0;
    bits.Put(clear, 9);
    for (unsigned char px : pixels) {
        if (sinceClear == 250) {
            bits.Put(clear, 9);
            sinceClear = 0;
        }
        bits.Put(px, 9);
        ++sinceClear;
    }
    bits.Put(end, 9);
    bits.Flush();
    // The packed bytes go out in sub-blocks of at most 255 bytes, each preceded by its length. The
    // zero byte written afterwards ends the image data, and 0x3B is the GIF trailer.
    for (std::size_t i = 0; i < bits.bytes.size(); i += 255) {
        const std::size_t n = std::min<std::size_t>(255, bits.bytes.size() - i);
        out.push_back(static_cast<unsigned char>(n));
        out.insert(out.end(), bits.bytes.begin() + static_cast<long>(i), bits.bytes.begin() + static_cast<long>(i + n));
    }
    out.push_back(0);
    out.push_back(0x3B);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write counts as failure, just as a failed open does.
    return file.write(reinterpret_cast<const char*>(out.data()), static_cast<qint64>(out.size())) ==
           static_cast<qint64>(out.size());
}

} // namespace

int main(int argc, char* argv[]) {
    // Defaulting to the offscreen platform lets the tool run without a display; a value the user
    // has already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object must exist before any drawing, because QFont in Glyph needs the font
    // system it sets up.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_buttons OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "make_buttons: cannot create %s\n", argv[1]);
        return 2;
    }
    bool ok = true;
    // All 72 button files are attempted even after a failure: each save is evaluated before && ok,
    // so one failed file does not skip the rest.
    for (int i = 0; i <= 17; ++i)
        for (int s = 1; s <= 4; ++s)
            ok = ButtonState(i, s).save(folder.filePath(QString("button%1_%2.bmp").arg(i).arg(s)), "BMP") && ok;
    // These are the languages DrawFlag has cases for. Each gets up and pressed bitmaps plus a 41 x
    // 31 GIF flag.
    for (int language : {0, 1, 2, 3, 4, 6, 7}) {
        ok = LanguageButton(language, false).save(folder.filePath(QString("lang%1_up.bmp").arg(language)), "BMP") && ok;
        ok = LanguageButton(language, true).save(folder.filePath(QString("lang%1_dn.bmp").arg(language)), "BMP") && ok;
        ok = WriteGif(Flag(language, 41, 31), folder.filePath(QString("lang%1.gif").arg(language))) && ok;
    }
    // Exit code 1 means a file could not be written; code 2 means a usage or folder error.
    if (!ok) {
        std::fprintf(stderr, "make_buttons: could not write every file\n");
        return 1;
    }
    return 0;
}
