// The exact fractions of a record: its pivots made again in rational arithmetic from the task as typed.
#pragma once

#include <chrono>
#include <cstdint>

#include "exact_task.h"
#include "solve_deadline.h"
#include "solve_record.h"

// Replays at most this many tableau cell updates (a pivot updates every cell of its tableau), and for at
// most this long: the fractions of a task typed with many decimals grow with every pivot, so that time is
// the bound that holds first on them (a 60 x 60 task of 18-digit decimals takes about 10 s).
inline constexpr int64_t kReplayCells = 50'000'000;
inline constexpr std::chrono::seconds kReplayTime{10};

// Fills the Exact texts of Record's numbers (lowest terms, "p" or "p/q") by making the same pivots, cuts,
// drive-outs and dropped rows again in rationals from Task (the task the record's solve was given; in
// integer mode its rows are made whole first, as the solve made them). Where the exact numbers would have
// chosen another entering column or leaving row, the step's ExactDiffers is set with the exact choice,
// and the replay goes on with the record's choice. It stops, leaving the later Exact texts empty, before a
// pivot beyond Budget cell updates or after Deadline, or where the record cannot be followed (a pivot on
// an entry that is 0 in truth, a tableau of another shape). Record.Replay and Record.ReplayStop say how
// and where it ended; they stay as they were when Task is not the record's task.
void ReplayExactly(TSolveRecord& Record, const TExactTask& Task, int64_t Budget = kReplayCells,
                   const TSolveDeadline& Deadline = TSolveDeadline::In(kReplayTime));

// A rational in lowest terms as "p" or "p/q".
std::string FractionText(const mpq_class& Value);

// A record's number as a rational: its exact text where the replay gave one, else the decimal its 80-bit
// value reads as.
mpq_class ExactValue(const TStepNumber& Number);
