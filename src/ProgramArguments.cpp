/*
 * Turns the argument list into a start request or a text to print with an exit code, in one
 * left-to-right pass that returns at the first argument to settle the matter: `a.ltb --help`
 * prints the help, but `a.ltb b.ltb --help` ends at the second name with EX_USAGE.
 */
#include "ProgramArguments.h"

#include <sysexits.h>

const std::string_view kProgramUsage =
    "Usage: lintabo [FILE]\n"
    "Opens the Lintabo window, with the task file FILE when one is given.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "  --         take the next argument as the file name\n";

std::variant<TStartWindow, TPrintAndExit> ParseProgramArguments(std::span<const char* const> arguments) {
  TStartWindow start;
  bool fileOnly = false;
  for (const std::string_view argument : arguments) {
    if (!fileOnly && argument == "--help") return TPrintAndExit{std::string(kProgramUsage), 0};
    if (!fileOnly && argument == "--version") return TPrintAndExit{"lintabo " LINTABO_VERSION "\n", 0};
    if (!fileOnly && argument == "--") {
      // From here on even a leading dash makes a file name: `-- -x.ltb` opens -x.ltb, and a second
      // `--` is itself taken as the name.
      fileOnly = true;
    } else if ((fileOnly || !argument.starts_with('-')) && !start.File) {
      start.File = std::string(argument);
    } else {
      const std::string complaint = argument.starts_with('-') && !fileOnly
                                        ? "unknown option '" + std::string(argument) + "'"
                                        : std::string("only one file can be opened");
      return TPrintAndExit{"lintabo: " + complaint + "\n" + std::string(kProgramUsage), EX_USAGE};
    }
  }
  return start;
}
