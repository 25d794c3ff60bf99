#pragma once
// Moving task file texts into a grid of cells, the same way for the window's Open command and for tools
// that solve task files without a window.

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>

#include "TaskReader.h"

// The task sizes a grid can hold: a stored count is held to 1..999 as the spin edits hold it.
inline constexpr int kMinTaskCount = 1;
inline constexpr int kMaxTaskCount = 999;
int HeldTaskCount(std::int32_t stored);

using TSetCellText = std::function<void(int column, int row, const QString& text)>;

// Reads the row lists for a grid of `columns` x `rows` cells (row 0 and column 0 are labels and are not
// stored), handing each text to `setCell` as soon as it is read, so that a failure part-way leaves what was
// read in place. Throws taskfile::TTaskFileError.
void ReadTaskRows(taskfile::TTaskReader& reader, int columns, int rows, const TSetCellText& setCell);

// The message for an error that ended an open: the error's own, or a Russian one when memory ran out.
QString OpenErrorText(const std::exception& error);
