#pragma once
// A top-level window's size given as its outer size, frame and title bar included, as the window system
// draws them. Qt sizes a window by its inside; the frame's size is known only once the window system has
// framed the window, so the window is sized again then, once.

#include <QObject>
#include <QSize>

class QWidget;

class TOuterSize : public QObject {
 public:
  // Sizes Window (a top-level widget, which owns this) to Outer now and once more when its frame is known.
  // A window shown maximised gets that size when it is first restored.
  TOuterSize(QWidget& Window, QSize Outer);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  QWidget& FWindow;
  const QSize FOuter;
};
