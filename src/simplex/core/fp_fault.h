// Floating-point faults of the solver's arithmetic. Invalid operations, division by zero and overflow are
// errors; underflow, denormal operands and inexact results pass silently.
#pragma once

inline constexpr char kInvalidOperationMessage[] = "Invalid floating point operation";
inline constexpr char kDivisionByZeroMessage[] = "Floating point division by zero";
inline constexpr char kOverflowMessage[] = "Floating point overflow";

// Clears the fault flags when constructed; Verify throws EMathError when arithmetic since then raised one.
class TFpFaultCheck {
 public:
  TFpFaultCheck();
  void Verify() const;
};
