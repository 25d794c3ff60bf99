#include "ShownAnswer.h"

#include <gtest/gtest.h>

#include "LpReader.h"

namespace {

TEST(ShownAnswer, TypedTasksKeepTheirOneLineAndNameEachVariable) {
  const TShownAnswer shown = ShownAnswer({1.0L, 0.0L, 2.5L}, -0.0L, nullptr, u',');
  EXPECT_EQ(shown.Value, QStringLiteral("0"));
  EXPECT_EQ(shown.Point, QStringLiteral("(1; 0; 2,5)"));
  ASSERT_EQ(shown.Variables.size(), 3U);
  EXPECT_EQ(shown.Variables[2], std::pair(QStringLiteral("x3"), QStringLiteral("2,5")));
}

// max 5 desks + 3 chairs + 7; desks >= 2 is a shift: the solver's column is desks - 2.
TEST(ShownAnswer, ImportedTasksAnswerInTheFilesTerms) {
  const formats::TStandardTask task = formats::ToStandardForm(
      formats::ReadLp("Maximize\n obj: 5 desks + 3 chairs + 7\nSubject To\n c: desks + chairs <= 10\n"
                      "Bounds\n desks >= 2\nEnd\n",
                      "shop.lp"),
      "shop.lp");
  ASSERT_EQ(task.Names, (std::vector<std::string>{"desks", "chairs"}));
  // The solver's optimum: desks - 2 = 8, chairs = 0, value 40 without the constant and the shift's 10.
  const TShownAnswer shown = ShownAnswer({8.0L, 0.0L}, 40.0L, &task, u',');
  EXPECT_EQ(shown.Point, QStringLiteral("desks = 10; chairs = 0"));
  EXPECT_EQ(shown.Value, QStringLiteral("57"));
  ASSERT_EQ(shown.Variables.size(), 2U);
  EXPECT_EQ(shown.Variables[0], std::pair(QStringLiteral("desks"), QStringLiteral("10")));
}

}  // namespace
