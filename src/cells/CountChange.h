#pragma once
// The task grid laid out for another number of variables, as changes of cell texts: the relation and
// right-hand-side columns (in the criterion row the marker and the kind) move with the count, every
// coefficient stays under its variable, and a coefficient of a variable that a smaller count hides waits in
// a column past any layout until the count grows over it again. Rows hidden by a smaller number of
// constraints are laid out too, so they come back whole.

#include <QString>
#include <vector>

#include "TaskFromCells.h"

struct TCellWrite {
  int Column;
  int Row;
  QString Text;
  bool operator==(const TCellWrite&) const = default;
};
using TCellWrites = std::vector<TCellWrite>;

// The column where the hidden coefficient of variable `variable` waits: past the widest layout a spin edit
// can ask for (four digits), so no layout ever shows it.
int HiddenCoefficientColumn(int variable);

// The texts that change when rows 0 .. lastRow go from `oldCount` variables to `newCount`; in the header row
// a variable's name moves as its coefficients do, so a mark it carries (see VariableMarks.h) comes back with
// it. Every text is
// read before any is written, so the writes may be made in any order.
TCellWrites VariableCountWrites(const TCellText& cell, int oldCount, int newCount, int lastRow);
