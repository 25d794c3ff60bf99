#include "TaskFileSolve.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ReadFile.h"
#include "SolveOutcome.h"
#include "TaskFile.h"
#include "TaskFileCells.h"
#include "TaskFromCells.h"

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
    return QString::fromUtf16(FBuffer.data() + span.Start, qsizetype(span.Length));
  }
  void SetText(int column, int row, const QString& text) {
    if (!IsDataCell(column, row)) return;
    FSpans[Index(column, row)] = {FBuffer.size(), std::size_t(text.size())};
    FBuffer.append(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
  }

 private:
  struct TSpan {
    std::size_t Start = 0;
    std::size_t Length = 0;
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

// Reads the task; the texts are dropped before the solve so that they never share memory with its tableaux.
std::variant<std::unique_ptr<TIntSimplex>, TFileOutcome> ReadTask(const std::filesystem::path& path,
                                                                  QChar separator) {
  std::optional<TTaskCells> cells;
  try {
    cells.emplace(ReadTaskCells(path));
  } catch (const std::exception& error) {
    const QString message = QString::fromUtf8(error.what());
    return ErrorOutcome(TOutcomeKind::FileError, QStringLiteral("Не удалось открыть файл: ") + message,
                        message);
  }
  TReadTaskResult read = ReadTaskFromCells([&cells](int column, int row) { return cells->Text(column, row); },
                                           cells->VarCount(), cells->LimitCount(), separator);
  if (!read.Simplex) return ErrorOutcome(TOutcomeKind::CellError, read.Error, read.Error);
  return std::move(read.Simplex);
}

}  // namespace

TFileOutcome SolveTaskFile(const std::filesystem::path& path, bool integer, QChar separator) {
  auto task = ReadTask(path, separator);
  if (auto* failed = std::get_if<TFileOutcome>(&task)) return std::move(*failed);
  TIntSimplex& simplex = *std::get<std::unique_ptr<TIntSimplex>>(task);
  TFileOutcome outcome;
  try {
    const int32_t code = RunSolve(simplex, integer);
    outcome.Code = code;
    outcome.Steps = simplex.GetStepCount();
    outcome.Status = StatusTextFor(code).value_or(QString());
    if (HasAnswer(code)) {
      outcome.Kind = TOutcomeKind::Solved;
      outcome.Solution = simplex.GetSolution();
      outcome.Value = simplex.GetCriterionValue();
    } else {
      outcome.Kind = TOutcomeKind::NoSolution;
    }
  } catch (const std::exception& error) {
    const QString message = QString::fromUtf8(error.what());
    return ErrorOutcome(TOutcomeKind::Fault, message, message);
  }
  return outcome;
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
  }
  return 2;
}
