#pragma once

#include <QPainter>
#include <QRectF>

#include <random>

// The ways students fill a box, as the generated sheets draw them.
enum class StudentMark { Cross, Filled, LightPencil, Cancelled };

// Draws mark into box (in the painter's pixels) with a hand's unevenness: strokes that start and
// end a little off, lines of a pen's width, a blacking-out that leaves specks.
void drawStudentMark(QPainter &painter, const QRectF &box, StudentMark mark, double pixelsPerMm,
                     std::mt19937 &random);

// A stroke outside every box, such as a student's doodle or a crossed-out note in the margin.
void drawStrayMark(QPainter &painter, QPointF near, double pixelsPerMm, std::mt19937 &random);
