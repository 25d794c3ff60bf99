#pragma once
// The errors that a file, not the program, is to blame for: a task file's, an LP or MPS file's, the file
// system's, and memory running out while a file is read or written. Handlers report these as the file's
// failure; any other error is a fault of the program and must reach the program's own error report.

#include <exception>

// Called inside a catch block: the error being handled when it is one of a file's errors (valid while that
// block runs). Any other error is thrown on as it is.
const std::exception& CaughtFileError();
