#pragma once
// Windows that open beside the main one: placed where they leave it in view, and never larger than the
// screen's available area, at any scale.

class QWidget;

// Sizes `window` (not yet shown, or shown) to fit its screen and places it beside `anchor`'s window (see
// FrameBeside): the main window's grid stays in view where the screen allows.
// With `other` (another window beside the main one) visible, beside the two together where that leaves the
// main window in view.
void PlaceBesideWindow(QWidget& window, const QWidget& anchor, const QWidget* other = nullptr);

// A window larger than its screen's available area is shrunk to it (down to its minimum size) and moved
// onto it, so that none of its controls is out of reach; one that fits is left where it is.
void FitToScreen(QWidget& window);
