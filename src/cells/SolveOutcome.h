#pragma once
// What a solve shows: the status text of a result code and the display texts of an optimum.

#include <QChar>
#include <QString>
#include <optional>

#include "simplex.h"

// The status text for a solver result code; nothing for a code that has none.
std::optional<QString> StatusTextFor(int32_t code);
// The status text of a solve that ended with `code` when the user asked it to stop: a stop, also where the
// search still ended on a point it had not proven (shown then), unless the answer was found and proven.
std::optional<QString> StatusTextAfterStop(int32_t code);

// "(x1; x2; ...)" with each value in display form.
QString SolutionText(const TExtArray& solution, QChar separator);
