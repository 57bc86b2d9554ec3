#pragma once

#include "paper/pageflow.h"
#include "paper/textpiece.h"

#include <QFont>

#include <memory>

using BesideFirstLine = std::function<void(QPainter &, qreal left, qreal top)>;

// A row for each line of piece, drawn indent from the left; besideFirst draws in front of the
// first line (a number, a letter). piece must outlive the rows.
void appendTextRows(std::vector<PaperRow> &rows, const TextPiece &piece, qreal indent = 0,
                    const BesideFirstLine &besideFirst = {});

// Rows of a text laid out here for width, the rows owning it.
void appendOwnText(std::vector<PaperRow> &rows, const QString &text, const QFont &font, qreal width,
                   Qt::Alignment alignment = Qt::AlignLeft);

// Empty space of height.
PaperRow gapRow(qreal height);
