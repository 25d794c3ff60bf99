// lintabo-solve: solves Lintabo task files from the command line and prints what the window would show.

#include <signal.h>
#include <sysexits.h>

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "CommandLine.h"
#include "ControlEscapes.h"
#include "DecimalSeparator.h"
#include "InternalError.h"
#include "JsonReport.h"
#include "TaskFileSolve.h"
#include "TextReport.h"
#include "TraceJson.h"

namespace {

// Exit status after Ctrl+C, as a shell reports a program that SIGINT ended.
constexpr int kInterruptedStatus = 128 + SIGINT;
// Seconds beyond this (about three years) are no limit a run can reach, and would overflow the clock.
constexpr double kLongestTimeLimit = 1e8;

// Set by the first Ctrl+C: the solve under way stops and no later file is started.
std::atomic<bool> gInterrupted{false};

void OnInterrupt(int) { gInterrupted.store(true, std::memory_order_relaxed); }

// The first Ctrl+C stops the solve; the handler is then reset, so a second one ends the program at once.
void CatchInterrupt() {
  // A run started with Ctrl+C ignored (in the background of a script, say) keeps ignoring it.
  struct sigaction previous {};
  if (sigaction(SIGINT, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}

void Print(std::string_view text, std::FILE* stream = stdout) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

void Print(const QString& text) { Print(text.toUtf8().toStdString()); }

// With several files each text block is headed by the file's name and a colon, and a blank line
// separates the blocks; a single file prints its block alone.
void PrintText(const QString& file, const TFileOutcome& outcome, QChar separator, bool several, bool first,
               bool exact) {
  if (several)
    Print((first ? QString() : QStringLiteral("\n")) + EscapeControls(file) + QStringLiteral(":\n"));
  Print(TextReport(outcome, separator));
  if (outcome.Analysis)
    Print(u'\n' +
          AnalysisPlainText(AnalysisSections(*outcome.Analysis, outcome.AnalysisNames, {exact, separator})));
}

// Ctrl+C, and the time limit when given, counting from Start.
void WatchStops(TSolveProgress& progress, const TSolveOptions& options) {
  if (!options.TimeLimit) return;
  const std::chrono::duration<double> limit(std::min(*options.TimeLimit, kLongestTimeLimit));
  progress.SetTimeLimit(std::chrono::duration_cast<TSolveProgress::TClock::duration>(limit));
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

  CatchInterrupt();
  const QChar separator = DecimalSeparator();
  if (options.ExportFormat) {
    const std::string& file = options.Files.front();
    TSolveProgress progress(&gInterrupted);
    WatchStops(progress, options);
    TFileOutcome outcome;
    if (const auto internal = InternalErrorOf([&] {
          outcome =
              ExportTaskFile(file, options.Format.value_or(formats::FormatOfPath(file)), options.Integer,
                             separator, options.Output, *options.ExportFormat, &progress);
        })) {
      outcome.Kind = TOutcomeKind::Fault;
      outcome.Status = *internal;
    }
    // The message may quote names from the file or the command line, which must not steer the terminal.
    if (outcome.Kind != TOutcomeKind::Solved) Print(EscapeControls(outcome.Status) + u'\n');
    return gInterrupted.load() ? kInterruptedStatus : ExitStatusFor(outcome.Kind);
  }
  int exitStatus = 0;
  for (std::size_t i = 0; i < options.Files.size() && !gInterrupted.load(); ++i) {
    const std::string& file = options.Files[i];
    TSolveProgress progress(&gInterrupted);
    WatchStops(progress, options);
    TSolveRecord trace;
    TFileOutcome outcome;
    if (const auto internal = InternalErrorOf([&] {
          outcome = SolveTaskFile(file, options.Format.value_or(formats::FormatOfPath(file)), options.Integer,
                                  separator, &progress, options.Trace ? &trace : nullptr, options.Exact,
                                  options.Analysis);
        })) {
      outcome.Kind = TOutcomeKind::Fault;
      outcome.Status = outcome.Error = *internal;
    }
    // Invalid UTF-8 in a name shows as U+FFFD; the file itself is opened by its bytes.
    const QString shownName = QString::fromUtf8(file);
    for (const TSolveStep& step : trace.Steps) Print(TraceStepJson(trace, step, options.Exact) + "\n");
    if (options.Json || options.Trace)
      Print(JsonReport(shownName, outcome) + "\n");
    else
      PrintText(shownName, outcome, separator, options.Files.size() > 1, i == 0, options.Exact);
    std::fflush(stdout);  // a long batch shows each answer as soon as it is known
    exitStatus = std::max(exitStatus, ExitStatusFor(outcome.Kind));
  }
  return gInterrupted.load() ? kInterruptedStatus : exitStatus;
}
