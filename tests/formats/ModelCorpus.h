#pragma once
// The LP and MPS files that solve to a known optimum: one for each construct the readers take.

#include <ostream>
#include <vector>

struct TSolvedCase {
  const char* Name;
  const char* Text;
  long double Value;
  std::vector<long double> X;  // empty when the optimum point is not unique
};

inline void PrintTo(const TSolvedCase& c, std::ostream* os) { *os << c.Name; }

const std::vector<TSolvedCase>& LpCorpus();
const std::vector<TSolvedCase>& MpsCorpus();
