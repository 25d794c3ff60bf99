#pragma once
// The window's texts for one task file: the status line and, for an optimum, the two result lines.

#include <QChar>
#include <QString>

#include "TaskFileSolve.h"

// Each line ends with a newline; control characters in the status (from a file name, say) are escaped.
// An LP or MPS task adds one line "name = value" per variable.
QString TextReport(const TFileOutcome& outcome, QChar separator);
