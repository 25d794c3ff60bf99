#pragma once
// The answer fields' texts: in the grid's terms for a typed task, in the file's terms (its variables' names
// and its criterion's constant) for an imported one.

#include <QChar>
#include <QString>
#include <utility>
#include <vector>

#include "StandardForm.h"
#include "int_simplex.h"

struct TShownAnswer {
  QString Value;                                       // the optimal criterion value
  QString Point;                                       // the point on one line
  std::vector<std::pair<QString, QString>> Variables;  // each variable's name and value, in order
};

// The point to show after a solve that ended with `code`: the one its exact certificate proves, rounded once
// (so that what is exactly 0 shows as 0), where there is one; else the solver's.
TExtArray ProvenPoint(const TIntSimplex& solved, int32_t code);

// `solution` and `value` as the solver gives them; `file`, when given, is the task they were imported from.
TShownAnswer ShownAnswer(const TExtArray& solution, long double value, const formats::TStandardTask* file,
                         QChar separator);
