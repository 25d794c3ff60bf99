#include "CommandLine.h"

#include <charconv>
#include <cmath>

const std::string_view kUsageText =
    "Usage: lintabo-solve [--integer] [--json] FILE...\n"
    "Solves each Lintabo task file as the window's Open and Solve commands would.\n"
    "\n"
    "  --integer  solve in integer mode (Gomory cuts)\n"
    "  --json     print one JSON object per file, one per line\n"
    "  --time-limit SECONDS\n"
    "             stop a solve that runs longer than SECONDS (a number such as 30 or 0.5)\n"
    "  --help     print this text and exit\n"
    "  --         take every later argument as a file name\n"
    "\n"
    "Exit status: 0 every task solved; 1 a task has no solution; 2 a file or a cell is bad,\n"
    "or a solve failed; 3 a solve was stopped by the time limit; 130 stopped by Ctrl+C;\n"
    "64 the command line is not understood.\n";

namespace {

// A positive number of seconds in plain decimal form ("30", "0.5"), whatever the locale.
std::optional<double> Seconds(std::string_view text) {
  double seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || !(seconds > 0))
    return std::nullopt;
  return seconds;
}

}  // namespace

std::variant<TSolveOptions, std::string> ParseCommandLine(std::span<const char* const> arguments) {
  TSolveOptions options;
  bool filesOnly = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (filesOnly || !argument.starts_with('-')) {
      options.Files.emplace_back(argument);
    } else if (argument == "--") {
      filesOnly = true;
    } else if (argument == "--integer") {
      options.Integer = true;
    } else if (argument == "--json") {
      options.Json = true;
    } else if (argument == "--time-limit") {
      if (i + 1 == arguments.size()) return std::string("--time-limit needs a number of seconds");
      const std::string_view value = arguments[++i];
      options.TimeLimit = Seconds(value);
      if (!options.TimeLimit) return "invalid time limit '" + std::string(value) + "'";
    } else if (argument == "--help") {
      options.Help = true;
    } else {
      return "unknown option '" + std::string(argument) + "'";
    }
  }
  if (options.Files.empty() && !options.Help) return std::string("no task file given");
  return options;
}
