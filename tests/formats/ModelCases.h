#pragma once
// The model files the reader tests know the outcome of; the round-trip tests and the fuzzer's seeds use
// them too.

#include <ostream>
#include <string_view>
#include <vector>

// A file that solves to a known optimum.
struct TSolvedCase {
  const char* Name;
  const char* Text;
  long double Value;
  std::vector<long double> X;  // empty when the optimum point is not unique
};

// A file that is refused with a message.
struct TBrokenCase {
  const char* Name;
  const char* Text;
  const char* Message;
};

inline void PrintTo(const TSolvedCase& c, std::ostream* os) { *os << c.Name; }
inline void PrintTo(const TBrokenCase& c, std::ostream* os) { *os << c.Name; }

const std::vector<TSolvedCase>& LpSolvedCases();
const std::vector<TBrokenCase>& LpBrokenCases();
const std::vector<TSolvedCase>& MpsSolvedCases();
const std::vector<TBrokenCase>& MpsBrokenCases();
// The MPS file of that name among MpsSolvedCases.
const TSolvedCase& MpsSolvedCase(std::string_view name);
