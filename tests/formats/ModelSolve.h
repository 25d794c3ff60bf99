#pragma once
// Solving an LP or MPS text the way the program does: the rewritten task goes to the solver and the answer
// comes back in the file's variables.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "LpModel.h"
#include "ModelCases.h"

struct TModelAnswer {
  int Code = -1;               // the solver's result code; -1 when the text was refused
  std::vector<long double> X;  // when solved
  long double Value = 0;       // when solved
  std::string Error;           // when refused
};

TModelAnswer SolveModel(const formats::TLpModel& model, const std::string& file = "task");
TModelAnswer SolveLp(std::string_view text);
TModelAnswer SolveMps(std::string_view text);

void ExpectSolved(const TModelAnswer& answer, const TSolvedCase& expected);
void ExpectRefused(const TModelAnswer& answer, const TBrokenCase& expected);
