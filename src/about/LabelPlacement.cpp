/*
 * Pure rectangle arithmetic on the arguments; no widget is touched.
 */
#include "LabelPlacement.h"

namespace {

// The least room between a caption and its credit.
constexpr int kGap = 6;

}  // namespace

QRect FittedPlace(const QRect& design, const QSize& textSize, bool rightAligned) {
  // Uses left plus width because QRect::right() is one less: 100 + 50 - 30 gives 120.
  const int left = rightAligned ? design.left() + design.width() - textSize.width() : design.left();
  return {QPoint(left, design.top()), textSize};
}

QRect ClearOfCaption(const QRect& credit, const QRect& caption) {
  if (credit.left() >= caption.left() + caption.width() + kGap) {
    return credit;
  }
  // Shifts only vertically, so the left edge and size stay.
  return credit.translated(0, caption.top() + caption.height() - credit.top());
}
