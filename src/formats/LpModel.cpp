/*
 * Reports failures, enforces the read limits and gives variables their indices. TVariableIndex
 * keeps a map from names to positions in the model's Variables, so while it is in use variables
 * must be added through Find and never removed or reordered.
 */
#include "LpModel.h"

namespace formats {

void Fail(const std::string& file, int line, const std::string& text) {
  throw TFormatError(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + text);
}

void TReadLimits::CheckStop() const {
  // Stop may be empty, and calling an empty std::function would throw bad_function_call.
  if (Stop && Stop()) throw TReadStopped("чтение файла прервано");
}

void TReadLimits::CheckVariables(std::size_t count, const std::string& file, int line) const {
  if (count > MaxCount) Fail(file, line, "в задаче больше " + std::to_string(MaxCount) + " переменных");
}

void TReadLimits::CheckRows(std::size_t count, const std::string& file, int line) const {
  if (count > MaxCount) Fail(file, line, "в задаче больше " + std::to_string(MaxCount) + " ограничений");
}

TVariableIndex::TVariableIndex(TLpModel& model, const std::string& file, const TReadLimits& limits)
    : FModel(model), FFile(file), FLimits(limits) {
  // emplace keeps an existing entry, so a repeated name leads to its first variable.
  for (std::size_t i = 0; i < model.Variables.size(); ++i) FIndex.emplace(model.Variables[i].Name, i);
}

std::size_t TVariableIndex::Find(const std::string& name, int line) {
  // The size before the push is the new variable's index: with three variables, a new name gets 3.
  const auto [place, added] = FIndex.emplace(name, FModel.Variables.size());
  if (added) {
    FLimits.CheckVariables(FModel.Variables.size() + 1, FFile, line);
    TLpVariable variable;
    variable.Name = name;
    variable.Line = line;
    FModel.Variables.push_back(std::move(variable));
  }
  return place->second;
}

std::size_t TVariableIndex::Lookup(const std::string& name) const {
  const auto place = FIndex.find(name);
  return place == FIndex.end() ? SIZE_MAX : place->second;
}

}  // namespace formats
