#pragma once
// Where the About box's one-line labels go. The design places them for Windows fonts; the fonts found here
// may draw the texts wider or narrower, so each label takes its text's size and keeps one edge of its place.

#include <QRect>
#include <QSize>

// A right-aligned label keeps the right edge of its design place, any other its left edge.
QRect FittedPlace(const QRect& design, const QSize& textSize, bool rightAligned);

// A credit that would touch the caption to its left goes on the line below the caption instead.
QRect ClearOfCaption(const QRect& credit, const QRect& caption);
