/*
 * Turns the argument list into a TSolveOptions, or into a message naming the first problem found.
 * ParseCommandLine works in two stages: a loop reads the arguments from left to right and checks
 * each value by itself, then the tests after the loop check combinations, which can be judged only
 * once every option is known. An option's value may be the following argument, so the loop index
 * is shared with the helper that fetches values.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>

// The header's extern declaration gives this constant external linkage; without it a const at
// namespace scope would be local to this file.
const std::string_view kUsageText =
    "Usage: lintabo-solve [--integer] [--json] [--time-limit SECONDS] [--format ltb|lp|mps|mps-fixed] "
    "FILE...\n"
    "       lintabo-solve [--integer] --analysis [--json] [--exact] [--time-limit SECONDS] "
    "[--format ltb|lp|mps|mps-fixed] FILE...\n"
    "       lintabo-solve [--integer] --trace [--exact] [--time-limit SECONDS] [--format "
    "ltb|lp|mps|mps-fixed] "
    "FILE...\n"
    "       lintabo-solve [--integer] [--format ltb|lp|mps|mps-fixed] --export lp|mps --output OUT FILE\n"
    "Solves each Lintabo task file as the window's Open and Solve commands would;\n"
    "CPLEX LP (.lp) and MPS (.mps) files too, answered in their own variables.\n"
    "\n"
    "  --integer          solve in integer mode (Gomory cuts, then exact cuts and branch\n"
    "                     and bound); with --export, mark\n"
    "                     a task file's variables integer\n"
    "  --json             print one JSON object per file, one per line\n"
    "  --trace            print every step of each solve as a JSON line (tableaux,\n"
    "                     pivots, ratios, cuts), then the file's --json object\n"
    "  --analysis         also say why: shadow prices and ranges of an optimum, the dual\n"
    "                     task, the conflicting rows of a task with no solution, the ray\n"
    "                     of an unbounded one (in JSON: rows, columns, degenerate,\n"
    "                     conflict, ray)\n"
    "  --exact            with --trace: every number also as an exact fraction, the\n"
    "                     steps replayed in rational arithmetic from the task as typed;\n"
    "                     with --analysis: its text in exact fractions where they are known\n"
    "  --time-limit SECONDS\n"
    "                     stop a solve that runs longer than SECONDS (a number such as 30 or 0.5)\n"
    "  --format FORMAT    read every FILE as ltb, lp, mps (free, or fixed when a line\n"
    "                     shows it) or mps-fixed, whatever its extension\n"
    "  --export FORMAT    write the task of FILE as lp or mps to OUT instead of solving it\n"
    "  --output OUT       the file that --export writes\n"
    "  --help             print this text and exit\n"
    "  --                 take every later argument as a file name\n"
    "\n"
    "Exit status: 0 every task solved (in integer mode also with a whole point not proven\n"
    "optimal); 1 a task has no solution; 2 a file or a cell is bad,\n"
    "or a solve failed; 3 a solve was stopped by the time limit; 130 stopped by Ctrl+C;\n"
    "64 the command line is not understood.\n";

namespace {

// A positive number of seconds in plain decimal form ("30", "0.5"), whatever the locale.
std::optional<double> Seconds(std::string_view text) {
  double seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The number must fill the whole text, so "30s" fails because end stops at the "s". from_chars
  // also accepts "inf" and "nan", hence the finiteness test; zero and negative numbers are refused
  // too.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || !(seconds > 0))
    return std::nullopt;
  return seconds;
}

}  // namespace

std::variant<TSolveOptions, std::string> ParseCommandLine(std::span<const char* const> arguments) {
  TSolveOptions options;
  bool filesOnly = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // "--option VALUE" or "--option=VALUE"
    const auto value = [&](std::string_view option) -> std::optional<std::string> {
      // Call this only after is(option) has matched, and only once per argument: the separate form
      // advances i, so that the loop does not read the value again as an option or a file. The
      // next argument is taken whatever it looks like, even if it starts with "-". Nothing is
      // returned when the option is the last argument.
      if (argument == option) {
        if (i + 1 == arguments.size()) return std::nullopt;
        return std::string(arguments[++i]);
      }
      // Skips the name and the "=": for "--time-limit=5" the option has 12 characters, so the
      // value starts at index 13. "--time-limit=" gives an empty string, not a missing value.
      return std::string(argument.substr(option.size() + 1));
    };
    const auto is = [&](std::string_view option) {
      // The character after the name must be "=", so a longer word that merely begins with an
      // option's name, such as "--formats", does not match.
      return argument == option || (argument.starts_with(option) && argument.size() > option.size() &&
                                    argument[option.size()] == '=');
    };
    // This test comes first so that after "--" even "--json" is a file name. A lone "-" counts as
    // an option and ends up as unknown.
    if (filesOnly || !argument.starts_with('-')) {
      options.Files.emplace_back(argument);
    } else if (argument == "--") {
      filesOnly = true;
    } else if (argument == "--integer") {
      options.Integer = true;
    } else if (argument == "--json") {
      options.Json = true;
    } else if (argument == "--trace") {
      options.Trace = true;
    } else if (argument == "--analysis") {
      options.Analysis = true;
    } else if (argument == "--exact") {
      options.Exact = true;
    } else if (is("--time-limit")) {
      const auto seconds = value("--time-limit");
      if (!seconds) return std::string("--time-limit needs a number of seconds");
      options.TimeLimit = Seconds(*seconds);
      if (!options.TimeLimit) return "invalid time limit '" + *seconds + "'";
    } else if (argument == "--help") {
      options.Help = true;
    } else if (is("--format") || is("--export")) {
      const bool format = is("--format");
      // A missing value and an unknown format name both leave named empty and share one message. A
      // repeated option overwrites the earlier value.
      const auto name = value(format ? "--format" : "--export");
      const auto named = name ? formats::FormatNamed(*name) : std::nullopt;
      // The export writes free MPS only.
      if (!named ||
          (!format && (*named == formats::TFileFormat::Ltb || *named == formats::TFileFormat::MpsFixed)))
        return std::string(format ? "--format wants ltb, lp, mps or mps-fixed" : "--export wants lp or mps");
      (format ? options.Format : options.ExportFormat) = named;
    } else if (is("--output")) {
      const auto name = value("--output");
      if (!name || name->empty()) return std::string("--output wants a file name");
      options.Output = *name;
    } else {
      return "unknown option '" + std::string(argument) + "'";
    }
  }
  // Help skips the combination checks, so "--help" needs no file. The loop has still run to its
  // end, so a malformed or unknown option anywhere before "--" is reported instead of the help.
  if (options.Help) return options;
  if (options.Files.empty()) return std::string("no task file given");
  // There is a single Output for the whole run, so an export takes exactly one input file.
  if (options.ExportFormat && (options.Output.empty() || options.Files.size() != 1))
    return std::string("--export wants --output OUT and exactly one FILE");
  if (!options.ExportFormat && !options.Output.empty()) return std::string("--output goes with --export");
  if (options.ExportFormat && options.Json) return std::string("--json does not go with --export");
  if (options.ExportFormat && options.Trace) return std::string("--trace does not go with --export");
  if (options.ExportFormat && options.Analysis) return std::string("--analysis does not go with --export");
  // An export with --exact is also refused here, because the checks above have already ruled out
  // --trace and --analysis beside --export.
  if (options.Exact && !options.Trace && !options.Analysis)
    return std::string("--exact goes with --trace or --analysis");
  return options;
}
