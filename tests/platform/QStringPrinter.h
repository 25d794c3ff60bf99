#pragma once

#include <QString>
#include <ostream>

// Lets GoogleTest print a QString that failed a check as text rather than as bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
