#pragma once
// lintabo-solve's report of an error that nothing below it caught: not a file's fault (those are outcomes
// of their own) but the program's, so it is named as such and never taken for a file error.

#include <QString>
#include <functional>
#include <optional>

// Runs `action`, the handling of one file; the message of an error that it lets through, or nothing.
std::optional<QString> InternalErrorOf(const std::function<void()>& action);
