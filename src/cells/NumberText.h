#pragma once
// Number texts of the task grid: the accepted input form of a cell and the display form of a result.
// Both take the decimal separator as an argument so that they stay free of any locale state.

#include <QChar>
#include <QString>
#include <optional>

// The mark in front of a window text standing in for an exact value that is not known.
inline constexpr char16_t kInexactMark = u'≈';

// The cell's number, or nothing when the text is not of the accepted form or lies beyond the extended range.
// Form: blanks, optional sign, digits with an optional separator (a lone separator is 0), an optional
// exponent ("E"/"e", optional sign, digits; none means 0), blanks. Values too small for the range read as 0
// or the nearest denormal.
std::optional<long double> CellTextToNumber(const QString& text, QChar separator);

// Fifteen significant digits, rounded half up on the sixteenth; plain notation for 0.0001 <= |v| < 1e15,
// otherwise "dE[-]x"; zero and denormals show as "0".
QString NumberToDisplayText(long double value, QChar separator);
