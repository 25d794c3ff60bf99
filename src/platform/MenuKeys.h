#pragma once

class QMenuBar;

// Gives a menu bar the keyboard reach of the desktop the program was designed for: a lone Alt press or F10
// puts the focus on its first menu title, whence the arrow keys move and Enter or Down opens a menu, and
// Escape leaves it. Items get no shortcut keys from this.
void EnableMenuKeys(QMenuBar* bar);
