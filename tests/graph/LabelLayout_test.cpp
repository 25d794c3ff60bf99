// The greedy placement of the graph's labels: each label takes its first place inside the picture that is
// clear of the scale's numbers and of the labels placed before it.
#include "LabelLayout.h"

#include <gtest/gtest.h>

namespace {

const TLabelRect kInside{0, 0, 100, 100};

// A 20 x 10 label's places, their top left corners given.
TLabelWish Wish(std::vector<std::pair<double, double>> Corners) {
  TLabelWish wish{20, 10, {}};
  for (const auto& [left, top] : Corners) wish.Places.push_back({left, top, 20, 10});
  return wish;
}

struct TLayoutCase {
  const char* Name;
  std::vector<TLabelRect> Taken;
  std::vector<TLabelWish> Wishes;
  std::vector<std::pair<double, double>> Expected;  // each label's top left corner
};

void PrintTo(const TLayoutCase& Case, std::ostream* Out) { *Out << Case.Name; }

class LabelLayout : public testing::TestWithParam<TLayoutCase> {};

TEST_P(LabelLayout, Places) {
  const TLayoutCase& c = GetParam();
  const std::vector<TLabelRect> placed = PlaceLabels(c.Wishes, kInside, c.Taken);
  ASSERT_EQ(placed.size(), c.Expected.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_EQ(placed[i].Left, c.Expected[i].first) << "label " << i;
    EXPECT_EQ(placed[i].Top, c.Expected[i].second) << "label " << i;
    EXPECT_EQ(placed[i].Width, 20);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Greedy, LabelLayout,
    testing::Values(TLayoutCase{"FirstPlaceWhenClear", {}, {Wish({{10, 10}, {50, 50}})}, {{10, 10}}},
                    // Two lines meeting near an axis both like the same spot; the first keeps it.
                    TLayoutCase{"LaterLabelGivesWay",
                                {},
                                {Wish({{10, 80}, {10, 60}}), Wish({{15, 85}, {40, 80}, {10, 60}})},
                                {{10, 80}, {40, 80}}},
                    TLayoutCase{
                        "ClearOfScaleNumbers", {{0, 85, 30, 15}}, {Wish({{5, 88}, {5, 70}})}, {{5, 70}}},
                    TLayoutCase{"TouchingIsClear", {{30, 10, 10, 10}}, {Wish({{10, 10}})}, {{10, 10}}},
                    TLayoutCase{"PlaceOutOfViewPassedOver", {}, {Wish({{90, 10}, {60, 10}})}, {{60, 10}}},
                    TLayoutCase{"LeastCoveredWhenNoneClear",
                                {{0, 0, 100, 20}, {0, 50, 100, 10}},
                                {Wish({{10, 5}, {10, 55}})},
                                {{10, 55}}},
                    TLayoutCase{"LeastOutOfViewMovedIn", {}, {Wish({{95, 10}, {85, 10}})}, {{80, 10}}},
                    TLayoutCase{"NoPlacesGivesTheCorner", {}, {TLabelWish{20, 10, {}}}, {{0, 0}}}),
    [](const testing::TestParamInfo<TLayoutCase>& Info) { return std::string(Info.param.Name); });

TEST(LabelLayout, SharedArea) {
  EXPECT_EQ(SharedArea({0, 0, 10, 10}, {5, 5, 10, 10}), 25);
  EXPECT_EQ(SharedArea({0, 0, 10, 10}, {10, 0, 10, 10}), 0);
  EXPECT_EQ(SharedArea({0, 0, 10, 10}, {20, 20, 5, 5}), 0);
}

}  // namespace
