#pragma once
// The task files kept in examples/: each has whole-number cells, so it reads alike in every locale.

#include <string_view>
#include <vector>

#include "TaskRows.h"

struct TExampleTask {
  std::string_view FileName;
  TTaskRows Rows;
};

const std::vector<TExampleTask>& ExampleTasks();
