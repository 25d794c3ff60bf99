#pragma once

#include <QChar>

// The decimal point of the user's regional settings: the locale named by LC_ALL, else LC_NUMERIC, else LANG
// (the first that is set and not empty). The environment is read anew on every call, so a change of the
// locale is seen at once. The C and POSIX locales, and no locale at all, give '.'.
QChar DecimalSeparator();
