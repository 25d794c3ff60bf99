#include "WindowBeside.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "WindowPlacement.h"

namespace {

// Below this a window beside the main one is too narrow to use; it goes over the main window instead.
constexpr int kNarrowest = 360;

// The frame's margins; a window not yet shown does not know its own, and gets the shown window's, which the
// same window manager frames alike.
QSize FrameMargins(const QWidget& window, const QWidget& shown) {
  const QWidget& framed = window.isVisible() ? window : shown;
  return framed.frameGeometry().size() - framed.size();
}

}  // namespace

void PlaceBesideWindow(QWidget& window, const QWidget& anchor, const QWidget* other) {
  const QWidget* main = anchor.window();
  const QScreen* screen = main->screen();
  if (!screen) return;
  const QSize margins = FrameMargins(window, *main);
  const QRect area = screen->availableGeometry();
  const QRect mainFrame = main->frameGeometry();
  QRect frame = FrameBeside(mainFrame, window.size() + margins, area, kNarrowest);
  if (other && other->isVisible() && frame.intersects(other->frameGeometry())) {
    const QRect besideBoth =
        FrameBeside(mainFrame.united(other->frameGeometry()), window.size() + margins, area, kNarrowest);
    if (!besideBoth.intersects(mainFrame)) frame = besideBoth;
  }
  window.resize((frame.size() - margins).expandedTo(window.minimumSize()));
  window.move(frame.topLeft());
}

void FitToScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize margins = FrameMargins(window, window);
  const QSize room = area.size() - margins;
  if (window.width() <= room.width() && window.height() <= room.height()) return;
  window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
  const QSize frame = window.size() + margins;
  window.move(std::clamp(window.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
              std::clamp(window.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
}
