#pragma once
// What a solve shows: the status text of a result code and the display texts of an optimum.

#include <QChar>
#include <QString>
#include <optional>

#include "simplex.h"

// The status text for a solver result code; nothing for a code that has none.
std::optional<QString> StatusTextFor(int32_t code);

// "(x1; x2; ...)" with each value in display form.
QString SolutionText(const TExtArray& solution, QChar separator);
