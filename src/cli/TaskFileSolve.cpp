#include "TaskFileSolve.h"

#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "FileErrors.h"
#include "ImportedRecord.h"
#include "ModelCells.h"
#include "ReadFile.h"
#include "SolveOutcome.h"
#include "StandardForm.h"
#include "TaskFile.h"
#include "TaskFileCells.h"
#include "TaskFromCells.h"
#include "recorded_solve.h"

namespace {

// The data cells of a task grid (columns 1..n+2, rows 1..m+1) as Open leaves them. The texts share one
// buffer: a million short texts, each in a string of its own, would outweigh the solver's tableau.
class TTaskCells {
 public:
  TTaskCells(int n, int m) : FVarCount(n), FLimitCount(m), FSpans(std::size_t(n + 2) * std::size_t(m + 1)) {}

  int VarCount() const { return FVarCount; }
  int LimitCount() const { return FLimitCount; }
  // The grid this task is laid out in, header row and label column included.
  int GridColumns() const { return FVarCount + 3; }
  int GridRows() const { return FLimitCount + 2; }

  QString Text(int column, int row) const {
    if (!IsDataCell(column, row)) return {};
    const TSpan span = FSpans[Index(column, row)];
    if (span.Large) return FLargeTexts[span.Start];
    // Unit for unit: fromUtf16 would take a leading U+FEFF or U+FFFE for a byte order mark.
    return QString(reinterpret_cast<const QChar*>(FBuffer.data() + span.Start), qsizetype(span.Length));
  }
  void SetText(int column, int row, const QString& text) {
    if (!IsDataCell(column, row)) return;
    TSpan& span = FSpans[Index(column, row)];
    // A large text keeps its own string: copying it into the buffer would hold it twice for a while.
    if (text.size() > kLargeText) {
      span = {FLargeTexts.size(), std::size_t(text.size()), true};
      FLargeTexts.push_back(text);
      return;
    }
    span = {FBuffer.size(), std::size_t(text.size()), false};
    FBuffer.append(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
  }

 private:
  static constexpr qsizetype kLargeText = 4096;

  struct TSpan {
    std::size_t Start = 0;  // in FBuffer, or the index in FLargeTexts
    std::size_t Length = 0;
    bool Large = false;
  };

  bool IsDataCell(int column, int row) const {
    return column >= 1 && column <= FVarCount + 2 && row >= 1 && row <= FLimitCount + 1;
  }
  std::size_t Index(int column, int row) const {
    return std::size_t(row - 1) * std::size_t(FVarCount + 2) + std::size_t(column - 1);
  }

  int FVarCount;
  int FLimitCount;
  std::vector<TSpan> FSpans;
  std::u16string FBuffer;
  std::vector<QString> FLargeTexts;
};

// The counts are held to what the grid can show and the rows read as the grid holds them, so a file reads
// here exactly as the window opens it. The file is closed before anything is solved.
TTaskCells ReadTaskCells(const std::filesystem::path& path) {
  taskfile::TReadFile file(path);
  taskfile::TTaskReader reader(file);
  const taskfile::TTaskHeader header = taskfile::ReadTaskHeader(reader);
  TTaskCells cells(HeldTaskCount(header.VarCount), HeldTaskCount(header.LimitCount));
  ReadTaskRows(reader, cells.GridColumns(), cells.GridRows(),
               [&cells](int column, int row, const QString& text) { cells.SetText(column, row, text); });
  return cells;
}

TFileOutcome ErrorOutcome(TOutcomeKind kind, QString status, QString error) {
  TFileOutcome outcome;
  outcome.Kind = kind;
  outcome.Status = std::move(status);
  outcome.Error = std::move(error);
  return outcome;
}

// A floating-point fault of the solve, or memory running out during it.
TFileOutcome FaultOutcome(const std::exception& error) {
  const QString message = QString::fromUtf8(error.what());
  return ErrorOutcome(TOutcomeKind::Fault, message, message);
}

QString FileErrorStatus(const QString& message) {
  return QStringLiteral("Не удалось открыть файл: ") + message;
}

struct TReadTask {
  std::unique_ptr<TIntSimplex> Simplex;
  std::optional<formats::TStandardTask> Rewritten;  // for an LP or MPS file
};

// A solve or a reading ended by Ctrl+C or the time limit.
TFileOutcome StoppedOutcome(const TSolveProgress& progress) {
  TFileOutcome outcome;
  outcome.Kind = TOutcomeKind::Stopped;
  outcome.Code = srStopped;
  // Ctrl+C is the user's own stop; otherwise the time ran out.
  outcome.Status = progress.StopAsked() ? StatusTextFor(srStopped).value_or(QString())
                                        : QStringLiteral("Решение прервано: превышено допустимое время.");
  return outcome;
}

// What asks the reading or writing of an LP or MPS file to stop: Ctrl+C or the time limit, when watched.
std::function<bool()> StopOf(const TSolveProgress* progress) {
  if (progress == nullptr) return {};
  return [progress] { return progress->StopAsked() || progress->DeadlinePassed(); };
}

// Reads the task; the texts are dropped before the solve so that they never share memory with its tableaux.
// An LP or MPS task goes to the solver from its numbers, as the grid would hold them. Ctrl+C and the time
// limit stop the reading of an LP or MPS file too.
std::variant<TReadTask, TFileOutcome> ReadTask(const std::filesystem::path& path, formats::TFileFormat format,
                                               QChar separator, const TSolveProgress* progress) {
  TReadTask task;
  std::optional<TTaskCells> cells;
  try {
    if (format == formats::TFileFormat::Ltb) {
      cells.emplace(ReadTaskCells(path));
    } else {
      // A file past the limit is refused as soon as its reading passes it.
      const formats::TReadLimits limits{.MaxCount = formats::kMaxSolveCount, .Stop = StopOf(progress)};
      task.Rewritten = formats::ToStandardForm(formats::ReadModelFile(path, format, limits), path.string(),
                                               formats::kMaxSolveCount);
      task.Simplex = ModelSimplex(*task.Rewritten);
      return task;
    }
  } catch (const formats::TReadStopped&) {
    return StoppedOutcome(*progress);
  } catch (...) {
    const QString message = OpenErrorText(CaughtFileError());
    return ErrorOutcome(TOutcomeKind::FileError, FileErrorStatus(message), message);
  }
  TReadTaskResult read = ReadTaskFromCells([&cells](int column, int row) { return cells->Text(column, row); },
                                           cells->VarCount(), cells->LimitCount(), separator);
  if (!read.Simplex) return ErrorOutcome(TOutcomeKind::CellError, read.Error, read.Error);
  task.Simplex = std::move(read.Simplex);
  return task;
}

}  // namespace

namespace {

// The certificate of the solve's verdict, carried into the file's own rows and variables.
void AddCertificate(const TReadTask& task, TFileOutcome& outcome) {
  const TCertificate& certificate = task.Simplex->GetCertificate();
  if (certificate.Kind == TCertificateKind::None || certificate.Code != outcome.Code) return;
  outcome.Certificate = certificate.Kind;
  const auto rows = [&task](const TExtArray& values) {
    return task.Rewritten ? formats::FileRowValues(*task.Rewritten, values) : values;
  };
  if (certificate.Code == srSolved) outcome.Duals = rows(certificate.Duals);
  // The combination stays in the solver's rows: summed into the file's, a ranged row's sides and the bounds
  // would lose what makes it a proof.
  if (certificate.Code == srNoBasis) {
    outcome.Farkas = certificate.Duals;
    if (task.Rewritten)
      for (const std::string& name : formats::SolverRowNames(*task.Rewritten))
        outcome.FarkasRows.push_back(QString::fromStdString(name));
  }
  if (certificate.Code == srUnbounded && !certificate.Ray.empty())
    outcome.Ray = task.Rewritten ? formats::FileDirection(*task.Rewritten, certificate.Ray) : certificate.Ray;
  if (certificate.Code == srUnbounded && !certificate.Point.empty()) {
    outcome.Point =
        task.Rewritten ? formats::FileSolution(*task.Rewritten, certificate.Point) : certificate.Point;
    if (task.Rewritten)
      for (const std::string& name : task.Rewritten->Names)
        outcome.Names.push_back(QString::fromStdString(name));
  }
  if (task.Rewritten && (!outcome.Duals.empty() || !outcome.Farkas.empty()))
    for (const std::string& name : task.Rewritten->RowNames)
      outcome.RowNames.push_back(QString::fromStdString(name));
}

// The analysis of the verdict; an LP or MPS file's rows keep their names where they are the file's own.
void AddAnalysis(const TReadTask& task, bool integer, bool exact, TSolveProgress* progress,
                 TFileOutcome& outcome) {
  if (!outcome.Code || !IsAnalysed(*outcome.Code)) return;
  const TSolveDeadline deadline = TSolveDeadline().StoppedBy(progress);
  outcome.Analysis = AnalyseSolve(*task.Simplex, *outcome.Code, integer, exact, deadline);
  if (task.Rewritten) outcome.AnalysisNames = ImportedAnalysisNames(*task.Rewritten);
}

// The solve of a task read, by solve (RunSolve with an observer, say).
TFileOutcome SolveReadTask(const TReadTask& task, bool integer, QChar separator, TSolveProgress* progress,
                           const std::function<int32_t(TIntSimplex&, bool)>& solve, bool exact,
                           bool analysis) {
  TIntSimplex& simplex = *task.Simplex;
  TFileOutcome outcome;
  try {
    // Asked for, every variable is whole, whatever the file marks.
    if (integer) simplex.SetMarked({});
    const bool asInteger = integer || simplex.IsMixed() || (task.Rewritten && task.Rewritten->Integer);
    const int32_t code = solve(simplex, asInteger);
    outcome.Code = code;
    outcome.Steps = simplex.GetStepCount();
    outcome.Status = StatusTextFor(code).value_or(QString());
    if (code == srStopped && progress != nullptr) {
      const int64_t steps = outcome.Steps;
      outcome = StoppedOutcome(*progress);
      outcome.Steps = steps;
      if (integer) outcome.Cuts = progress->Snapshot().Cuts;
    } else if (HasAnswer(code)) {
      outcome.Kind = TOutcomeKind::Solved;
      outcome.Solution = simplex.GetSolution();
      outcome.Value = simplex.GetCriterionValue();
      if (code == srNotProven) outcome.Bound = simplex.GetBound();
      if (task.Rewritten) {
        if (outcome.Bound) outcome.Bound = formats::FileValue(*task.Rewritten, *outcome.Bound);
        outcome.Solution = formats::FileSolution(*task.Rewritten, outcome.Solution);
        outcome.Value = formats::FileValue(*task.Rewritten, outcome.Value);
        for (const std::string& name : task.Rewritten->Names)
          outcome.Names.push_back(QString::fromStdString(name));
      }
      outcome.Status =
          SolveStatusText(code, outcome.Value, outcome.Bound, separator).value_or(outcome.Status);
    } else {
      outcome.Kind = TOutcomeKind::NoSolution;
    }
    AddCertificate(task, outcome);
    if (analysis) AddAnalysis(task, asInteger, exact, progress, outcome);
  } catch (const EMathError& error) {
    return FaultOutcome(error);
  } catch (const std::bad_alloc& error) {
    return FaultOutcome(error);
  }
  return outcome;
}

}  // namespace

TFileOutcome SolveTaskFile(const std::filesystem::path& path, formats::TFileFormat format, bool integer,
                           QChar separator, TSolveProgress* progress, TSolveRecord* trace, bool exact,
                           bool analysis) {
  // The time limit counts the reading of the file and the solve.
  if (progress != nullptr) progress->Start();
  auto read = ReadTask(path, format, separator, progress);
  if (auto* failed = std::get_if<TFileOutcome>(&read)) return std::move(*failed);
  const TReadTask& task = std::get<TReadTask>(read);
  if (trace == nullptr)
    return SolveReadTask(
        task, integer, separator, progress,
        [progress](TIntSimplex& simplex, bool asInteger) {
          simplex.SetObserver(progress);
          return RunSolve(simplex, asInteger);
        },
        exact, analysis);
  // Whatever way the solve ends, the steps it made are the trace; Ctrl+C and the time limit stop the
  // replay as they stop the solve.
  TRecordBudget budget;
  budget.Replay = exact;
  return SolveReadTask(
      task, integer, separator, progress,
      [&budget, &task, separator, progress, trace](TIntSimplex& simplex, bool asInteger) {
        // An LP or MPS file's trace is in the file's names and says how its task was rewritten.
        if (task.Rewritten) trace->Names = ImportedRecordNames(*task.Rewritten);
        const int32_t code = SolveRecorded(simplex, asInteger, budget, progress, *trace);
        if (task.Rewritten) DescribeImport(*trace, *task.Rewritten, separator);
        return code;
      },
      exact, analysis);
}

TFileOutcome ExportTaskFile(const std::filesystem::path& path, formats::TFileFormat format, bool integer,
                            QChar separator, const std::filesystem::path& output,
                            formats::TFileFormat outputFormat, TSolveProgress* progress) {
  if (progress != nullptr) progress->Start();
  const auto stopped = [progress] {
    // Ctrl+C is the user's own stop; otherwise the time ran out.
    return ErrorOutcome(TOutcomeKind::Stopped,
                        progress->StopAsked()
                            ? QStringLiteral("Экспорт прерван пользователем.")
                            : QStringLiteral("Экспорт прерван: превышено допустимое время."),
                        {});
  };
  formats::TLpModel model;
  try {
    if (format == formats::TFileFormat::Ltb) {
      const TTaskCells cells = ReadTaskCells(path);
      const TReadTaskResult read =
          ReadTaskFromCells([&cells](int column, int row) { return cells.Text(column, row); },
                            cells.VarCount(), cells.LimitCount(), separator);
      if (!read.Simplex) return ErrorOutcome(TOutcomeKind::CellError, read.Error, read.Error);
      model = ModelOfTask(*read.Simplex, integer);
    } else {
      model = formats::ReadModelFile(path, format, {.Stop = StopOf(progress)});
    }
  } catch (const formats::TReadStopped&) {
    return stopped();
  } catch (...) {
    const QString message = QString::fromUtf8(CaughtFileError().what());
    return ErrorOutcome(TOutcomeKind::FileError, FileErrorStatus(message), message);
  }
  try {
    formats::WriteModelFile(output, model, outputFormat, StopOf(progress));
  } catch (const formats::TReadStopped&) {
    return stopped();
  } catch (...) {
    const QString message = QString::fromUtf8(CaughtFileError().what());
    return ErrorOutcome(TOutcomeKind::FileError, QStringLiteral("Не удалось сохранить файл: ") + message,
                        message);
  }
  TFileOutcome written;
  written.Kind = TOutcomeKind::Solved;
  return written;
}

int ExitStatusFor(TOutcomeKind kind) {
  switch (kind) {
    case TOutcomeKind::Solved:
      return 0;
    case TOutcomeKind::NoSolution:
      return 1;
    case TOutcomeKind::FileError:
    case TOutcomeKind::CellError:
    case TOutcomeKind::Fault:
      return 2;
    case TOutcomeKind::Stopped:
      return 3;
  }
  return 2;
}
