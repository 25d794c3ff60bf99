#pragma once

#include <QString>
#include <vector>

// One change of a cell's text, as a history keeps it: the cell and the text it does not hold at the moment
// (the text before the change while the change stands, the text after it once undone). Undoing and redoing
// are then the same swap, and a change costs one text, shared with the grid rather than copied.
struct TCellChange {
  int Col;
  int Row;
  QString Text;
};

using TCellChanges = std::vector<TCellChange>;
