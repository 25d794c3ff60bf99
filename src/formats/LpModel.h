#pragma once
// A linear task as LP and MPS files state it: named variables with bounds and an integer mark, named rows
// with a lower and an upper limit (equal for an equation, one of them infinite for an inequality), and a
// criterion with a constant term. Lines are those of the file the item came from (0 when it came from no
// file), so that a later check can say where the problem lies.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace formats {

inline constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

struct TLpVariable {
  std::string Name;
  long double Lower = 0;
  long double Upper = kInfinity;
  bool Integer = false;
  int Line = 0;         // where the variable first appears
  int IntegerLine = 0;  // where it was marked integer
};

struct TLpTerm {
  std::size_t Variable = 0;
  long double Coef = 0;
};

struct TLpRow {
  std::string Name;
  std::vector<TLpTerm> Terms;
  long double Lower = -kInfinity;
  long double Upper = kInfinity;
  int Line = 0;
};

struct TLpModel {
  std::string Name;
  bool Maximize = false;
  std::string CriterionName = "obj";
  std::vector<TLpTerm> Criterion;
  long double Constant = 0;
  std::vector<TLpVariable> Variables;
  std::vector<TLpRow> Rows;
};

// A file that cannot be read or written, or a task this program cannot solve; what() names the file and,
// where there is one, the line: "task.lp:12: ...".
class TFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A stop asked for while a file was being read or written: Ctrl+C or a time limit.
class TReadStopped : public TFormatError {
 public:
  using TFormatError::TFormatError;
};

// What a reader may take: at most MaxCount variables and as many rows, checked as each one is read, so that
// a file far beyond the limit is refused at the line that passes it; and Stop, asked before each piece of
// the text (see TextSource.h) and every so many lines, which ends the reading with TReadStopped when it
// says yes.
struct TReadLimits {
  std::size_t MaxCount = SIZE_MAX;
  std::function<bool()> Stop{};

  void CheckStop() const;
  void CheckVariables(std::size_t count, const std::string& file, int line) const;
  void CheckRows(std::size_t count, const std::string& file, int line) const;
};

// "file:line: text", or "file: text" for line 0.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& text);

// The index of a variable by name, adding it (with default bounds) when it is new.
class TVariableIndex {
 public:
  // file and limits must outlive the index.
  TVariableIndex(TLpModel& model, const std::string& file, const TReadLimits& limits);
  std::size_t Find(const std::string& name, int line);
  // The index, or SIZE_MAX when no variable has that name.
  std::size_t Lookup(const std::string& name) const;

 private:
  TLpModel& FModel;
  const std::string& FFile;
  const TReadLimits& FLimits;
  std::unordered_map<std::string, std::size_t> FIndex;
};

}  // namespace formats
