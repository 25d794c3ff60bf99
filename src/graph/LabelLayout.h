#pragma once
// Where the graph's labels go so that none covers another or the scale's numbers: each label offers a few
// places in its order of liking, and the labels, most important first, each take the first place that is
// inside the picture and clear of every box already taken. Pixels, y down; no Qt, so it is tested alone.

#include <vector>

struct TLabelRect {
  double Left = 0, Top = 0, Width = 0, Height = 0;

  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
};

// The area two rectangles share; 0 when they only touch.
double SharedArea(const TLabelRect& A, const TLabelRect& B);

struct TLabelWish {
  double Width = 0, Height = 0;
  std::vector<TLabelRect> Places;  // each Width x Height, best first
};

// The place each wish gets, in the wishes' order (which is their importance). Where every place of a wish
// is out of Inside or covers a taken box, it gets the one that covers the least, moved into Inside.
std::vector<TLabelRect> PlaceLabels(const std::vector<TLabelWish>& Wishes, const TLabelRect& Inside,
                                    std::vector<TLabelRect> Taken);
