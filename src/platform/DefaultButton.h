#pragma once

class QAbstractButton;
class QWidget;

// Makes button the default button of window: Enter or Return (without Shift, Ctrl or Alt) that no
// control inside the window takes for itself clicks the button, while the button is visible and enabled.
// Spin edits, check boxes and line edits leave Enter alone, and so does a string grid while its cell
// editor is open; a string grid without an open editor takes Enter to open it. Calling it again for the
// same window replaces the button; nullptr removes it.
void SetDefaultButton(QWidget* window, QAbstractButton* button);
