#pragma once
// Runs an action when the scope ends, however it ends: the window's commands use it to release what a
// command holds (the solver, the settings store) also when an error passes through.

#include <utility>

template <class TAction>
class TScopeExit {
 public:
  explicit TScopeExit(TAction action) : FAction(std::move(action)) {}
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;
  ~TScopeExit() { FAction(); }

 private:
  TAction FAction;
};
