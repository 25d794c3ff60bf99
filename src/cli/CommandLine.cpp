#include "CommandLine.h"

const std::string_view kUsageText =
    "Usage: lintabo-solve [--integer] [--json] FILE...\n"
    "Solves each Lintabo task file as the window's Open and Solve commands would.\n"
    "\n"
    "  --integer  solve in integer mode (Gomory cuts, then exact cuts and branch and bound)\n"
    "  --json     print one JSON object per file, one per line\n"
    "  --help     print this text and exit\n"
    "  --         take every later argument as a file name\n"
    "\n"
    "Exit status: 0 every task solved (in integer mode also with a whole point not proven\n"
    "optimal); 1 a task has no solution; 2 a file or a cell is bad,\n"
    "or a solve failed; 64 the command line is not understood.\n";

std::variant<TSolveOptions, std::string> ParseCommandLine(std::span<const char* const> arguments) {
  TSolveOptions options;
  bool filesOnly = false;
  for (const std::string_view argument : arguments) {
    if (filesOnly || !argument.starts_with('-')) {
      options.Files.emplace_back(argument);
    } else if (argument == "--") {
      filesOnly = true;
    } else if (argument == "--integer") {
      options.Integer = true;
    } else if (argument == "--json") {
      options.Json = true;
    } else if (argument == "--help") {
      options.Help = true;
    } else {
      return "unknown option '" + std::string(argument) + "'";
    }
  }
  if (options.Files.empty() && !options.Help) return std::string("no task file given");
  return options;
}
