#pragma once
// The main menu's six pictures: a drawing of each kind of puzzle, painted at any size.

#include <QPainter>
#include <QRectF>

namespace lexorin {

/// Draws the picture of tool `tool` (0 Crossword Maker ... 5 Text Scrambler) into `area`.
void DrawToolPicture(QPainter& painter, int tool, const QRectF& area);
/// Draws the program's icon (the splash window's picture) into `area`.
void DrawProgramIcon(QPainter& painter, const QRectF& area);

} // namespace lexorin
