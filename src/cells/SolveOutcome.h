#pragma once
// What a solve shows: the status text of a result code and the display texts of an optimum.

#include <QChar>
#include <QString>
#include <optional>

#include "simplex.h"

// The status text for a solver result code; nothing for a code that has none.
std::optional<QString> StatusTextFor(int32_t code);
// The status text of a solve that ended with `code` when the user asked it to stop: a stop, also where the
// search still ended on a point it had not proven (shown then, with the bound and the gap where the bound
// is known: `value`, `bound`), unless the answer was found and proven.
std::optional<QString> StatusTextAfterStop(int32_t code, long double value = 0,
                                           std::optional<long double> bound = std::nullopt,
                                           QChar separator = u'.');
// How far from the best point's value the optimum may lie, relative to that value (at least 1).
long double RelativeGap(long double value, long double bound);
// That gap in percent, two places after the separator: "4,17 %".
QString GapText(long double value, long double bound, QChar separator);
// StatusTextFor(code), but for a whole point not proven optimal whose bound is known, the bound and the gap
// too: "..., но его оптимальность не доказана: оценка оптимума не лучше 12,5, разрыв 4,17 %."
std::optional<QString> SolveStatusText(int32_t code, long double value, std::optional<long double> bound,
                                       QChar separator);
// The window's text for an integer search whose time (`seconds` after the cuts) ran out before any whole
// point was checked: the time ran out, not the cuts, and where the user sets it.
QString SearchTimeOutText(int32_t seconds);

// "(x1; x2; ...)" with each value in display form.
QString SolutionText(const TExtArray& solution, QChar separator);
