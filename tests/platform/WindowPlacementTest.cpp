#include <gtest/gtest.h>

#include <ostream>

#include "WindowPlacement.h"

namespace {

struct TPlacementCase {
  const char* Name;
  QRect Frame;
  QPoint Expected;
};

void PrintTo(const TPlacementCase& test, std::ostream* out) { *out << test.Name; }

// Two screens side by side: 1920 x 1040 available on the left, 1280 x 1000 on the right.
const QList<QRect> kScreens = {QRect(0, 0, 1920, 1040), QRect(1920, 40, 1280, 1000)};

const TPlacementCase kCases[] = {
    {"OnTheFirstScreen", QRect(224, 89, 657, 540), QPoint(224, 89)},
    {"OnTheSecondScreen", QRect(2000, 100, 657, 540), QPoint(2000, 100)},
    {"MaximisedFrameSlightlyOff", QRect(-8, -8, 1936, 1056), QPoint(-8, -8)},
    {"TitleBarHalfOverTheEdge", QRect(-500, 300, 657, 540), QPoint(-500, 300)},
    {"LowestGrabbablePlace", QRect(100, 1028, 657, 540), QPoint(100, 1028)},
    {"FarBelow", QRect(100, 30000, 657, 540), QPoint(100, 500)},
    {"FarAbove", QRect(100, -30000, 657, 540), QPoint(100, 0)},
    {"FarRight", QRect(30000, 300, 657, 540), QPoint(2543, 300)},
    {"FarLeftAndAbove", QRect(-30000, -30000, 657, 540), QPoint(0, 0)},
    {"OnlyACornerShows", QRect(-593, 1004, 657, 540), QPoint(0, 500)},
    {"TitleBarJustAboveTheScreen", QRect(300, -20, 657, 540), QPoint(300, 0)},
    {"TitleBarInTheGapAboveTheSecondScreen", QRect(2200, 0, 657, 540), QPoint(2200, 40)},
    {"LargerThanTheScreen", QRect(5000, 5000, 4000, 3000), QPoint(1920, 40)},
};

class PlaceOnScreens : public testing::TestWithParam<TPlacementCase> {};

TEST_P(PlaceOnScreens, KeepsAGrabbableTitleBarElseMovesOntoTheNearestScreen) {
  const TPlacementCase& test = GetParam();
  const QPoint placed = ::PlaceOnScreens(test.Frame, kScreens);
  EXPECT_EQ(placed, test.Expected) << placed.x() << ", " << placed.y();
}

INSTANTIATE_TEST_SUITE_P(Frames, PlaceOnScreens, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TPlacementCase>& info) { return info.param.Name; });

TEST(PlaceOnScreensWithout, ScreensKeepsTheStoredPlace) {
  EXPECT_EQ(::PlaceOnScreens(QRect(30000, 30000, 10, 10), {}), QPoint(30000, 30000));
}

TEST(FrameBeside, RightThenLeftThenNarrowedThenAtTheFarEdge) {
  const QRect screen(0, 0, 1920, 1040);
  const QSize steps(900, 540);
  EXPECT_EQ(FrameBeside(QRect(224, 89, 657, 540), steps, screen, 360), QRect(QPoint(881, 89), steps));
  EXPECT_EQ(FrameBeside(QRect(1100, 89, 657, 540), steps, screen, 360), QRect(QPoint(200, 89), steps));
  // Level with the main window's top unless the screen's bottom is nearer.
  EXPECT_EQ(FrameBeside(QRect(224, 700, 657, 300), steps, screen, 360), QRect(QPoint(881, 500), steps));
  // Neither side has the whole width: the wider one, narrowed to its room.
  EXPECT_EQ(FrameBeside(QRect(600, 89, 657, 540), steps, screen, 360), QRect(1257, 89, 663, 540));
  EXPECT_EQ(FrameBeside(QRect(700, 89, 657, 540), steps, screen, 360), QRect(0, 89, 700, 540));
  EXPECT_EQ(FrameBeside(QRect(2000, 89, 657, 540), steps, QRect(1920, 0, 1280, 1024), 360),
            QRect(2657, 89, 543, 540));
  // No side keeps it usable: at the edge farther from the main window's middle, no larger than the screen
  // (a 1600 x 1000 screen at twice the scale).
  const QRect scaled(0, 0, 800, 470);
  EXPECT_EQ(FrameBeside(QRect(100, 20, 657, 440), steps, scaled, 360), QRect(0, 0, 800, 470));
  EXPECT_EQ(FrameBeside(QRect(200, 20, 500, 440), QSize(640, 560), scaled, 360), QRect(0, 0, 640, 470));
  EXPECT_EQ(FrameBeside(QRect(50, 20, 500, 440), QSize(640, 560), scaled, 360), QRect(160, 0, 640, 470));
}

}  // namespace
