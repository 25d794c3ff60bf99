#include "OuterSize.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "WindowBeside.h"

TOuterSize::TOuterSize(QWidget& Window, QSize Outer) : QObject(&Window), FWindow(Window), FOuter(Outer) {
  FWindow.resize(FOuter);
  FWindow.installEventFilter(this);
}

bool TOuterSize::eventFilter(QObject*, QEvent* Event) {
  switch (Event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
      break;
    default:
      return false;
  }
  const QWindow* handle = FWindow.windowHandle();
  if (handle == nullptr || !FWindow.isVisible() ||
      (FWindow.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
    return false;
  const QMargins frame = handle->frameMargins();
  // Without a frame (no window manager, or not yet framed) the inside size is the outer size.
  if (frame.isNull()) return false;
  FWindow.removeEventFilter(this);
  FWindow.resize(FOuter.shrunkBy(frame));
  // The design size is no larger than the screen has room for, at any scale.
  FitToScreen(FWindow);
  deleteLater();
  return false;
}
