#pragma once

#include <QString>
#include <QStringView>

// Control characters (U+0000 to U+001F and U+007F to U+009F) as JSON escapes: \n, \r, \t or \u00XX, so that
// no text from a file name or a cell can steer the terminal it is printed on. Everything else stays as it is.
QString EscapeControls(QStringView text);
