// lintabo-solve: solves Lintabo task files from the command line and prints what the window would show.

#include <sysexits.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "CommandLine.h"
#include "ControlEscapes.h"
#include "DecimalSeparator.h"
#include "JsonReport.h"
#include "TaskFileSolve.h"
#include "TextReport.h"

namespace {

void Print(std::string_view text, std::FILE* stream = stdout) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

void Print(const QString& text) { Print(text.toUtf8().toStdString()); }

// With several files each text block is headed by the file's name and a colon, and a blank line
// separates the blocks; a single file prints its block alone.
void PrintText(const QString& file, const TFileOutcome& outcome, QChar separator, bool several, bool first) {
  if (several)
    Print((first ? QString() : QStringLiteral("\n")) + EscapeControls(file) + QStringLiteral(":\n"));
  Print(TextReport(outcome, separator));
}

}  // namespace

int main(int argc, char* argv[]) {
  const auto parsed = ParseCommandLine(std::span<const char* const>(argv + 1, argv + argc));
  if (const auto* problem = std::get_if<std::string>(&parsed)) {
    Print("lintabo-solve: " + *problem + "\n", stderr);
    Print(kUsageText, stderr);
    return EX_USAGE;
  }
  const TSolveOptions& options = std::get<TSolveOptions>(parsed);
  if (options.Help) {
    Print(kUsageText);
    return EXIT_SUCCESS;
  }

  const QChar separator = DecimalSeparator();
  if (options.ExportFormat) {
    const std::string& file = options.Files.front();
    const auto failure = ExportTaskFile(file, options.Format.value_or(formats::FormatOfPath(file)),
                                        options.Integer, separator, options.Output, *options.ExportFormat);
    if (!failure) return EXIT_SUCCESS;
    Print(*failure + u'\n');
    return ExitStatusFor(TOutcomeKind::FileError);
  }
  int exitStatus = 0;
  for (std::size_t i = 0; i < options.Files.size(); ++i) {
    const std::string& file = options.Files[i];
    const TFileOutcome outcome =
        SolveTaskFile(file, options.Format.value_or(formats::FormatOfPath(file)), options.Integer, separator);
    // Invalid UTF-8 in a name shows as U+FFFD; the file itself is opened by its bytes.
    const QString shownName = QString::fromUtf8(file);
    if (options.Json)
      Print(JsonReport(shownName, outcome) + "\n");
    else
      PrintText(shownName, outcome, separator, options.Files.size() > 1, i == 0);
    std::fflush(stdout);  // a long batch shows each answer as soon as it is known
    exitStatus = std::max(exitStatus, ExitStatusFor(outcome.Kind));
  }
  return exitStatus;
}
