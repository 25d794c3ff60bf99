#pragma once
// The command line of the window program: lintabo [FILE], lintabo --help, lintabo --version.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Start the window, opening File when one is given.
struct TStartWindow {
  std::optional<std::string> File;
};

// Print Text to standard output (ExitCode 0) or, for arguments not understood, to standard error, and end.
struct TPrintAndExit {
  std::string Text;
  int ExitCode = 0;
};

// `arguments` is argv without the program name.
std::variant<TStartWindow, TPrintAndExit> ParseProgramArguments(std::span<const char* const> arguments);

extern const std::string_view kProgramUsage;
