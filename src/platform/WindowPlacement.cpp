/*
 * Works out window positions by rectangle arithmetic; only AvailableScreenAreas asks Qt for the
 * real screens. PlaceOnScreens keeps a frame whose title bar is within reach on some screen and
 * otherwise moves it, size unchanged, to the nearest one. FrameBeside tries the right side, the
 * left, a narrowed frame, and at last an overlap. QRect's right() and bottom() are the last pixels
 * inside, hence each + 1.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace {

constexpr int kTitleBarHeight = 24;
constexpr int kGrabWidth = 100;

bool TitleBarCanBeGrabbed(const QRect& frame, const QRect& screen) {
  const QRect visible = QRect(frame.topLeft(), QSize(frame.width(), kTitleBarHeight)).intersected(screen);
  // A frame 800 wide at x = 1850 on a screen 1920 wide shows 70 pixels, under 100, so it fails.
  return visible.width() >= std::min(kGrabWidth, frame.width()) && visible.height() >= kTitleBarHeight / 2;
}

// Squared distance from the frame's centre to the nearest point of the screen; 0 inside it.
qint64 DistanceSquared(const QRect& frame, const QRect& screen) {
  const QPoint centre = frame.center();
  const qint64 dx =
      std::max({qint64(screen.left()) - centre.x(), qint64(0), qint64(centre.x()) - screen.right()});
  const qint64 dy =
      std::max({qint64(screen.top()) - centre.y(), qint64(0), qint64(centre.y()) - screen.bottom()});
  // The 64-bit operands keep the squares from overflowing an int.
  return dx * dx + dy * dy;
}

// The coordinate closest to `start` that keeps a span of `length` within [low, low + room), or low.
int Held(int start, int length, int low, int room) {
  // A span too long keeps its start in view; std::clamp also needs its upper bound not below low.
  if (length >= room) return low;
  return std::clamp(start, low, low + room - length);
}

}  // namespace

QPoint PlaceOnScreens(const QRect& frame, const QList<QRect>& screens) {
  if (screens.isEmpty()) return frame.topLeft();
  for (const QRect& screen : screens) {
    if (TitleBarCanBeGrabbed(frame, screen)) return frame.topLeft();
  }
  const QRect nearest = *std::min_element(
      screens.begin(), screens.end(),
      [&](const QRect& a, const QRect& b) { return DistanceSquared(frame, a) < DistanceSquared(frame, b); });
  return {Held(frame.left(), frame.width(), nearest.left(), nearest.width()),
          Held(frame.top(), frame.height(), nearest.top(), nearest.height())};
}

QList<QRect> AvailableScreenAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
  return areas;
}

QRect FrameBeside(const QRect& main, QSize size, const QRect& screen, int minWidth) {
  size = size.boundedTo(screen.size());
  // Level with the main window, but raised to fit: on a screen of rows 0 to 1079, height 600 and
  // main top 700 give 480.
  const int top = std::max(screen.top(), std::min(main.top(), screen.bottom() + 1 - size.height()));
  const int rightRoom = screen.right() - main.right();
  const int leftRoom = main.left() - screen.left();
  if (rightRoom >= size.width()) return {QPoint(main.right() + 1, top), size};
  if (leftRoom >= size.width()) return {QPoint(main.left() - size.width(), top), size};
  const bool right = rightRoom >= leftRoom;
  const int room = right ? rightRoom : leftRoom;
  if (room >= std::min(minWidth, size.width())) {
    // Only the width gives way: 500 wanted with 400 free becomes 400.
    size.setWidth(room);
    return {QPoint(right ? main.right() + 1 : screen.left(), top), size};
  }
  // The side of the screen away from the main window's middle covers the least of it.
  const bool atRight = main.center().x() - screen.left() < screen.right() - main.center().x();
  return {QPoint(atRight ? screen.right() + 1 - size.width() : screen.left(), top), size};
}
