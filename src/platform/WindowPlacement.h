#pragma once
// Where a window is put back at a start: a stored place that has gone off every screen (a screen removed,
// a setting edited by hand) must not leave the window out of the user's reach.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// The place for a window with the stored frame among screens with these available areas: the stored one
// when enough of its title bar (the top 24 pixels, at least 100 pixels of them wide, or the whole width
// of a narrower window, and half of them high) lies on one screen to be grabbed; else the place on the
// nearest screen closest to the stored one that shows the whole window, or its top left part when the
// window is larger than the screen. The size is never changed. Without screens the stored place stays.
QPoint PlaceOnScreens(const QRect& frame, const QList<QRect>& screens);

// The available areas of the screens the application has now.
QList<QRect> AvailableScreenAreas();

// The frame for a window that wants `size` beside the frame `main` on the available area `screen`, so that
// it leaves the main window in view: right of it where the screen has room, else left of it; where neither
// side has room for the whole width, on the wider side narrowed to its room while that keeps `minWidth`;
// else at the screen's edge farther from the main window, over it only as far as the screen forces. Top
// edges level, moved up as far as the screen's bottom needs; never larger than the screen.
QRect FrameBeside(const QRect& main, QSize size, const QRect& screen, int minWidth);
