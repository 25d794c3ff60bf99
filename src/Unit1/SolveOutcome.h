#pragma once
// What a solve shows: the status text of a result code and the display texts of an optimum.

#include <QChar>
#include <QString>
#include <optional>

#include "simplex.h"

// Runs the integer or the continuous solve, as the integer flag asks.
int32_t RunSolve(TIntSimplex& simplex, bool integer);

// Whether the code comes with a point to show: an optimum, or a whole point not proven optimal.
bool HasAnswer(int32_t code);

// The status text for a solver result code; nothing for a code that has none.
std::optional<QString> StatusTextFor(int32_t code);

// "(x1; x2; ...)" with each value in display form.
QString SolutionText(const TExtArray& solution, QChar separator);
