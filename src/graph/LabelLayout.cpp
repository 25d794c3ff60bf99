#include "LabelLayout.h"

#include <algorithm>
#include <limits>

namespace {

// Rect shifted the least that puts it wholly inside Inside (its left and top edges kept when it is larger).
TLabelRect MovedInside(TLabelRect Rect, const TLabelRect& Inside) {
  Rect.Left = std::max(Inside.Left, std::min(Rect.Left, Inside.Right() - Rect.Width));
  Rect.Top = std::max(Inside.Top, std::min(Rect.Top, Inside.Bottom() - Rect.Height));
  return Rect;
}

double Covered(const TLabelRect& Rect, const std::vector<TLabelRect>& Taken) {
  double covered = 0;
  for (const TLabelRect& box : Taken) covered += SharedArea(Rect, box);
  return covered;
}

}  // namespace

double SharedArea(const TLabelRect& A, const TLabelRect& B) {
  const double width = std::min(A.Right(), B.Right()) - std::max(A.Left, B.Left);
  const double height = std::min(A.Bottom(), B.Bottom()) - std::max(A.Top, B.Top);
  return width > 0 && height > 0 ? width * height : 0;
}

std::vector<TLabelRect> PlaceLabels(const std::vector<TLabelWish>& Wishes, const TLabelRect& Inside,
                                    std::vector<TLabelRect> Taken) {
  std::vector<TLabelRect> placed;
  for (const TLabelWish& wish : Wishes) {
    TLabelRect best = MovedInside({Inside.Left, Inside.Top, wish.Width, wish.Height}, Inside);
    double bestCovered = std::numeric_limits<double>::infinity();
    for (const TLabelRect& place : wish.Places) {
      const TLabelRect inside = MovedInside(place, Inside);
      // A place that had to be moved in counts as covering what it lost, so that places wholly in view win.
      const double covered = Covered(inside, Taken) + (wish.Width * wish.Height - SharedArea(place, Inside));
      if (covered < bestCovered) {
        best = inside;
        bestCovered = covered;
        if (covered == 0) break;
      }
    }
    placed.push_back(best);
    Taken.push_back(best);
  }
  return placed;
}
