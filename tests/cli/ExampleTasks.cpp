#include "ExampleTasks.h"

const std::vector<TExampleTask>& ExampleTasks() {
  static const std::vector<TExampleTask> tasks = {
      // Optimum (2; 6), value 36.
      {"continuous.ltb",
       {{u"3", u"5", u"--->", u"max"},
        {u"1", u"0", u"<=", u"4"},
        {u"0", u"2", u"<=", u"12"},
        {u"3", u"2", u"<=", u"18"}}},
      // Continuous optimum (2.25; 3.75), value 41.25; the whole-number optimum is (0; 5), value 40.
      {"integer.ltb", {{u"5", u"8", u"--->", u"max"}, {u"1", u"1", u"<=", u"6"}, {u"5", u"9", u"<=", u"45"}}},
      // x1 + x2 cannot be at most 1 and at least 3.
      {"infeasible.ltb",
       {{u"1", u"1", u"--->", u"min"}, {u"1", u"1", u"<=", u"1"}, {u"1", u"1", u">=", u"3"}}},
  };
  return tasks;
}
