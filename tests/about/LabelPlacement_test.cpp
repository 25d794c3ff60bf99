/*
 * Checks label rectangles worked out from a design place, then moved clear of a caption.
 */
#include "LabelPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(FittedPlace, KeepsTheAlignedEdgeOfTheDesignPlace) {
  // The right edge is 248 + 63 = 311, so a width of 100 starts at 211.
  const QRect design(248, 120, 63, 13);
  EXPECT_EQ(FittedPlace(design, {100, 16}, true), QRect(211, 120, 100, 16));
  EXPECT_EQ(FittedPlace(design, {40, 12}, true), QRect(271, 120, 40, 12));
  EXPECT_EQ(FittedPlace(design, {100, 16}, false), QRect(248, 120, 100, 16));
}

TEST(ClearOfCaption, MovesACreditThatWouldTouchItsCaptionBelowIt) {
  const QRect caption(8, 120, 182, 16);  // right edge 189
  // Six free pixels (190 to 195) suffice, five do not; the new top is 120 + 16 = 136.
  const struct {
    QRect Credit;
    QRect Expected;
  } cases[] = {
      {{220, 120, 91, 16}, {220, 120, 91, 16}},
      {{196, 120, 91, 16}, {196, 120, 91, 16}},
      {{195, 120, 91, 16}, {195, 136, 91, 16}},
      {{150, 121, 91, 13}, {150, 136, 91, 13}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClearOfCaption(c.Credit, caption), c.Expected) << c.Credit.left();
  }
}

}  // namespace
