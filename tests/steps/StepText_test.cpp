/*
 * Checks the Russian texts, tableau views and HTML report built from a recorded simplex solve.
 * Most tests start from one of two worked records, GomoryRecord and TwoPhaseRecord, change a copy
 * to reach a special case, and compare the wording with numbers worked out by hand. Steps, rows
 * and columns are counted from 0 in the records and from 1 in the texts, so step index 4 is listed
 * as step 5. Sentences, list lines, views and the report are all checked against these same
 * records, so a changed number or step order in one of them shows up in many tests.
 */
#include "StepText.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "StepRecords.h"
#include "StepReport.h"
#include "StepTableau.h"
#include "simplex.h"

namespace {

// Window writes a decimal, Exact writes the fraction. The second field is the decimal separator,
// which a fraction has no use for but the ≈ fallback below does.
constexpr TNumberStyle kWindow{TNumberView::Window, u','};
constexpr TNumberStyle kExact{TNumberView::Exact, u','};

TEST(StepNumberText, EachViewAndTheUnknownExactValue) {
  const TStepNumber known = Number(mpq_class(-9, 4));
  EXPECT_EQ(StepNumberText(known, kWindow), QStringLiteral("-2,25"));
  EXPECT_EQ(StepNumberText(known, kExact), QStringLiteral("-9/4"));
  EXPECT_EQ(StepNumberText(Number(mpq_class(40)), kExact), QStringLiteral("40"));
  // A value whose fraction is not known. Window prints the long double to 15 digits as usual,
  // while Exact falls back to the same decimal and puts ≈ in front, so that a rounded number
  // cannot be taken for an exact one.
  const TStepNumber unknown{1.0L / 3, ""};
  EXPECT_EQ(StepNumberText(unknown, kWindow), QStringLiteral("0,333333333333333"));
  EXPECT_EQ(StepNumberText(unknown, kExact), QStringLiteral("≈0,333333333333333"));
}

// One sentence to check. Record is a function pointer, not a record, so each case builds its own
// copy when its test runs and no case sees another's changes.
struct TSentenceCase {
  const char* Name;
  TSolveRecord (*Record)();
  std::size_t Step;
  TNumberStyle Style;
  std::vector<const char*> Parts;  // each must stand in the sentence
};

class StepSentenceTest : public ::testing::TestWithParam<TSentenceCase> {};

TEST_P(StepSentenceTest, SaysWhatHappenedAndWhy) {
  const TSentenceCase& test = GetParam();
  const QString sentence = StepSentence(test.Record(), test.Step, test.Style);
  // The parts are searched for one by one, so their order and the words between them stay free.
  // The literals hold Cyrillic in UTF-8 and therefore go through fromUtf8.
  for (const char* part : test.Parts)
    EXPECT_TRUE(sentence.contains(QString::fromUtf8(part))) << part << " in\n" << sentence.toStdString();
}

// The numbers are those of the hand calculation: x2 enters at -8 with the ratios 6 and 5, then x1 at -5/9
// with the ratios 9/4 and 9 to (9/4; 15/4) and 165/4; the first cut is 1/4·s1 + 3/4·s2 >= 1/4, that is
// 4·x1 + 7·x2 <= 35.
INSTANTIATE_TEST_SUITE_P(
    Worked, StepSentenceTest,
    ::testing::Values(
        TSentenceCase{"Start", GomoryRecord, 0, kExact, {"Исходная симплекс-таблица"}},
        TSentenceCase{
            "FirstPivot",
            GomoryRecord,
            1,
            kExact,
            {"В базис входит x2", "самый отрицательный элемент строки критерия (-8)",
             "Из базиса выходит s2 (строка 2)", "наименьшее отношение", ", 5.", "Разрешающий элемент 9."}},
        TSentenceCase{"SecondPivotExact",
                      GomoryRecord,
                      2,
                      kExact,
                      {"x1", "(-5/9)", "s1 (строка 1)", "9/4", "Разрешающий элемент 4/9."}},
        TSentenceCase{"SecondPivotWindow", GomoryRecord, 2, kWindow, {"(-0,555555555555556)", "2,25"}},
        TSentenceCase{
            "OptimumBeforeCuts", GomoryRecord, 3, kExact, {"Вторая фаза закончена", "L(X) = 165/4."}},
        TSentenceCase{"OptimumAfterACut", GomoryRecord, 6, kExact, {"L(X) = 41 (до отсечения 165/4)."}},
        TSentenceCase{
            "FirstCut",
            GomoryRecord,
            4,
            kExact,
            {"Отсечение Гомори № 1", "по строке 1", "x1 дробная", "s1: 1/4, s2: 3/4", "дробная часть B: 1/4",
             "1/4·s1 + 3/4·s2 ≥ 1/4", "4·x1 + 7·x2 ≤ 35", "до отсечения L(X) = 165/4"}},
        TSentenceCase{"DualStepAfterCut",
                      GomoryRecord,
                      5,
                      kExact,
                      {"двойственного", "строка 3", "выходит s3", "входит s2", "Разрешающий элемент -3/4."}},
        TSentenceCase{
            "ThirdCut", GomoryRecord, 10, kWindow, {"№ 3", "0,5·s1 + 0,5·s4 ≥ 0,5", "2·x1 + 3·x2 ≤ 15"}},
        TSentenceCase{"GomoryOutcome", GomoryRecord, 13, kExact, {"Решение найдено. x = (0; 5), L(X) = 40."}},
        TSentenceCase{
            "PhaseOneStart", TwoPhaseRecord, 1, kExact, {"первая фаза", "искусственные переменные"}},
        TSentenceCase{"PhaseOnePivot",
                      TwoPhaseRecord,
                      2,
                      kExact,
                      {"входит x2", "(-4)", "выходит a2 (строка 2)", ", 2.", "Разрешающий элемент 3."}},
        TSentenceCase{
            "PhaseOneEnd", TwoPhaseRecord, 4, kExact, {"Первая фаза закончена", "допустимый базис"}},
        TSentenceCase{"PhaseTwoEnd", TwoPhaseRecord, 5, kExact, {"L(X) = 9."}},
        TSentenceCase{"TwoPhaseOutcome", TwoPhaseRecord, 6, kWindow, {"x = (3; 1), L(X) = 9."}}),
    [](const auto& info) { return std::string(info.param.Name); });

// In TwoPhaseRecord step 4 ends phase one, step 5 ends phase two and step 6 is the outcome. Only
// Result is overwritten, which shows that the wording follows the status code and not the numbers
// left in the step.
TEST(StepSentence, FailedPhasesAndOtherOutcomesUseTheStatusTexts) {
  TSolveRecord record = TwoPhaseRecord();
  record.Steps[4].Result = srNoBasis;
  EXPECT_TRUE(StepSentence(record, 4, kExact).contains(QStringLiteral("допустимого решения нет")));
  record.Steps[5].Result = srUnbounded;
  EXPECT_TRUE(StepSentence(record, 5, kExact).contains(QStringLiteral("улучшается неограниченно")));
  record.Steps[5].Result = srIterationLimit;
  EXPECT_TRUE(StepSentence(record, 5, kExact)
                  .contains(QStringLiteral("Решение не найдено: превышено допустимое число итераций.")));
  record.Steps[6].Result = srNoBasis;
  // Compared whole, because a failed outcome must not go on to print a point or a value of L(X).
  EXPECT_EQ(StepSentence(record, 6, kExact),
            QStringLiteral("Решения нет, или невозможно найти опорный базис."));
}

// The outcome says how its verdict was proven, in the step window and in the report's answer.
TEST(StepSentence, OutcomeSaysHowItsVerdictWasProven) {
  TSolveRecord record = TwoPhaseRecord();
  const QString exact = QStringLiteral("Ответ доказан: его сертификат проверен в точной арифметике");
  const QString bounded = QStringLiteral("Ответ доказан с точностью 1e-9");
  // The record comes without a certificate. This check shows that the proof sentence below appears
  // only because of the field set next.
  EXPECT_FALSE(StepSentence(record, 6, kExact).contains(QStringLiteral("доказан")));
  record.Steps[6].Certificate = TCertificateKind::Exact;
  EXPECT_TRUE(StepSentence(record, 6, kExact)
                  .startsWith(QStringLiteral("Решение найдено. x = (3; 1), L(X) = 9. ") + exact));
  EXPECT_TRUE(StepReportHtml(record, {"2·x1 + 3·x2 → min", {}}, kExact).contains(exact));
  // A bounded proof must be worded with its tolerance and not claim exact arithmetic.
  record.Steps[6].Certificate = TCertificateKind::Bounded;
  EXPECT_TRUE(StepSentence(record, 6, kExact).contains(bounded));
}

// The integer solve's exact stages are one step each: which stage ran and what it proved.
TEST(StepSentence, RescueStagesSayWhatRanAndHowItEnded) {
  TSolveRecord record;
  TSolveStep step;
  step.Kind = TStepKind::Rescue;
  // Each stage appears with two results: the list line stays the same for both, while the sentence
  // changes with the result. For these stages srNoBasis is worded as the absence of integer
  // solutions, unlike in the simplex phases above.
  const struct {
    TRescueStage Stage;
    int32_t Result;
    const char16_t* Line;
    const char16_t* Said;
  } cases[] = {
      {TRescueStage::BranchAndBound, srSolved, u"1. Метод ветвей и границ", u"оптимум найден и доказан"},
      {TRescueStage::BranchAndBound, srNotProven, u"1. Метод ветвей и границ", u"оптимальность не доказана"},
      {TRescueStage::ExactGomory, srNoBasis, u"1. Точный метод Гомори", u"целочисленных решений нет"},
      {TRescueStage::ExactGomory, srCutLimit, u"1. Точный метод Гомори", u"ответ не найден"},
  };
  for (const auto& c : cases) {
    step.Stage = c.Stage;
    step.Result = c.Result;
    // Replaces the record's only step, so the list number is 1 in each pass. The step object is
    // reused, which works because the loop sets both fields that differ between cases.
    record.Steps = {step};
    EXPECT_EQ(StepListLine(record, 0), QString::fromUtf16(c.Line));
    EXPECT_TRUE(StepSentence(record, 0, kExact).contains(QString::fromUtf16(c.Said)))
        << StepSentence(record, 0, kExact).toStdString();
  }
  // A mixed task goes straight to the search: no Gomory cuts ran before it.
  step.Stage = TRescueStage::BranchAndBound;
  step.Result = srNoBasis;
  step.Mixed = true;
  record.Steps = {step};
  const QString mixed = StepSentence(record, 0, kExact);
  EXPECT_TRUE(mixed.contains(u"лишь отмеченные переменные")) << mixed.toStdString();
  EXPECT_TRUE(mixed.contains(u"доказано, что целочисленных решений нет")) << mixed.toStdString();
  // The absence is checked too: the sentence for a mixed task must not mention cuts, since none
  // were made.
  EXPECT_FALSE(mixed.contains(u"Отсечения")) << mixed.toStdString();
}

// Why a whole point is not proven optimal: the stage's sentence, the outcome's and the record's notes say it.
TEST(StepSentence, UnprovenPointSaysWhy) {
  const struct {
    TNotProven Cause;
    const char16_t* Said;
  } cases[] = {
      {TNotProven::Time, u"не хватило отведённого времени"},
      {TNotProven::NodeFailed, u"в одной из ветвей 80-битный расчёт потерял точность"},
      {TNotProven::PointRefused, u"одна из найденных точек не прошла точную проверку"},
  };
  for (const auto& c : cases) {
    const QString said = QString::fromUtf16(c.Said);
    TSolveRecord record;
    TSolveStep& stage = record.Steps.emplace_back();
    stage.Kind = TStepKind::Rescue;
    stage.Stage = TRescueStage::BranchAndBound;
    stage.Result = srNotProven;
    stage.NotProven = c.Cause;
    // Adding a step may move the earlier ones and leave the reference stage dangling, so its
    // fields are all set before this line and it is not used after it.
    TSolveStep& outcome = record.Steps.emplace_back();
    outcome.Kind = TStepKind::Outcome;
    outcome.Result = srNotProven;
    outcome.NotProven = c.Cause;
    outcome.Solution = {Number(2)};
    outcome.Value = Number(3);
    EXPECT_TRUE(StepSentence(record, 0, kExact).contains(QStringLiteral("не доказана: ") + said));
    // In the stage's sentence the cause follows a colon; here it is a sentence of its own, placed
    // between the verdict and the point. The single coordinate 2 and the value 3 give the ending x
    // = (2), L(X) = 3.
    EXPECT_EQ(StepSentence(record, 1, kWindow),
              QStringLiteral("Найдено целочисленное решение, но его оптимальность не доказана. Причина: ") +
                  said + QStringLiteral(". x = (2), L(X) = 3."));
    // A complete replay adds no note of its own, so the notes consist of the unproven remark alone
    // and can be compared whole.
    record.Replay = TReplayEnd::Complete;
    EXPECT_EQ(RecordNotes(record), QStringLiteral("Оптимальность не доказана: ") + said + u'.');
  }
}

// How the exact replay ended, from which step (counted from 1) the numbers are the 80-bit run's.
TEST(ReplayEndText, SaysHowAndWhere) {
  const struct {
    TReplayEnd End;
    const char16_t* Said;  // empty: nothing to say
  } cases[] = {
      {TReplayEnd::Complete, u""},
      {TReplayEnd::NotReplayed, u"Точные значения не известны"},
      {TReplayEnd::Budget, u"остановлен на шаге 3: задача для него слишком велика"},
      {TReplayEnd::Deadline, u"остановлен на шаге 3: истекло его время"},
      {TReplayEnd::Diverged, u"разошёлся с 80-битным расчётом на шаге 3"},
  };
  for (const auto& c : cases) {
    TSolveRecord record = GomoryRecord();
    record.Replay = c.End;
    // An index from 0, so 2 is worded as step 3. It is set for each case, though the expected
    // texts for Complete and NotReplayed name no step.
    record.ReplayStop = 2;
    const QString said = QString::fromUtf16(c.Said);
    const QString text = ReplayEndText(record);
    // Every string contains the empty one, so the search on the next line proves nothing for
    // Complete. This comparison is what checks that nothing is said there.
    EXPECT_EQ(text.isEmpty(), said.isEmpty()) << text.toStdString();
    EXPECT_TRUE(text.contains(said)) << text.toStdString();
    EXPECT_EQ(RecordNotes(record), text);
    const TReportTask task{"x1 → max", {"x1 <= 1"}};
    // With an empty text the searches below would always succeed, and the EXPECT_FALSE would fail
    // for no reason.
    if (said.isEmpty()) continue;
    EXPECT_TRUE(StepReportHtml(record, task, kExact).contains(text.toHtmlEscaped()));
    // The note is about exact values, so the report in window style leaves it out.
    EXPECT_FALSE(StepReportHtml(record, task, kWindow).contains(text.toHtmlEscaped()));
  }
}

TEST(StepSentence, ExactReplayChoosingOtherwiseIsMarked) {
  TSolveRecord record = GomoryRecord();
  TSolveStep& step = record.Steps[1];
  EXPECT_FALSE(StepListLine(record, 1).startsWith(QStringLiteral("⚠")));
  // The recorded step brings in column 1 (x2) and takes out row 1 (s2). The exact choice set here
  // keeps the column but takes row 0, so the sentence must name row 1, counted from 1, and say
  // nothing about another entering column.
  step.ExactDiffers = true;
  step.ExactEnteringColumn = 1;
  step.ExactLeavingRow = 0;
  const QString sentence = StepSentence(record, 1, kExact);
  EXPECT_TRUE(
      sentence.contains(QStringLiteral("в точной арифметике выбор был бы другим (из базиса вышла бы "
                                       "строка 1)")))
      << sentence.toStdString();
  EXPECT_FALSE(sentence.contains(QStringLiteral("вошёл бы")));  // the column was the same
  EXPECT_TRUE(StepListLine(record, 1).startsWith(QStringLiteral("⚠ 2. ")));
}

// Whole lines are compared, so the number, the names and the phase are all fixed. A cut's line
// gives the cut's own number, its source row and the variable of that row.
TEST(StepListLine, SaysTheStepInAFewWords) {
  const TSolveRecord gomory = GomoryRecord();
  const TSolveRecord twoPhase = TwoPhaseRecord();
  EXPECT_EQ(StepListLine(gomory, 0), QStringLiteral("1. Исходная таблица"));
  EXPECT_EQ(StepListLine(gomory, 1), QStringLiteral("2. x2 в базис, s2 из базиса, фаза 2"));
  EXPECT_EQ(StepListLine(gomory, 4), QStringLiteral("5. Отсечение 1 по строке 1 (x1)"));
  EXPECT_EQ(StepListLine(gomory, 13), QStringLiteral("14. Итог"));
  EXPECT_EQ(StepListLine(twoPhase, 3), QStringLiteral("4. x1 в базис, a1 из базиса, фаза 1"));
  EXPECT_EQ(StepListLine(twoPhase, 4), QStringLiteral("5. Конец фазы 1"));
}

TEST(StepColumnName, StepsWithoutTableauTakeTheNamesOfTheLastOneKept) {
  TSolveRecord record = GomoryRecord();
  // Only step 0 keeps its tableau, with the columns x1, x2, s1 and s2. Step 2 has to look back to
  // it, where column 1 is x2. Step 6 asks for column 4, which that tableau does not name, and gets
  // the number 5 instead.
  for (std::size_t i = 1; i < record.Steps.size(); ++i) record.Steps[i].Tableau.reset();
  EXPECT_EQ(StepColumnName(record, 2, 1), QStringLiteral("x2"));
  EXPECT_EQ(StepListLine(record, 2), QStringLiteral("3. x1 в базис, s1 из базиса, фаза 2"));
  EXPECT_EQ(StepColumnName(record, 6, 4), QStringLiteral("столбец 5"));  // s3 came after the last tableau
  // Now no tableau is left to look back to, so both the column and the row are given by number.
  record.Steps[0].Tableau.reset();
  EXPECT_EQ(StepListLine(record, 1), QStringLiteral("2. столбец 2 в базис, строка 2 из базиса, фаза 2"));
}

// Drops the marks, so that a row's texts can be compared with one list.
QStringList Texts(const std::vector<TTableauCell>& cells) {
  QStringList texts;
  for (const TTableauCell& cell : cells) texts << cell.Text;
  return texts;
}

// The view of step 0 carries the marks of step 1's pivot, because that pivot is chosen from these
// numbers. The lowest criterion entry is -8, so x2 enters; the ratios are 6 / 1 = 6 and 45 / 9 =
// 5, so s2 leaves and the pivot is 9.
TEST(StepTableauView, MarksTheNextPivotAndTheMinimumRatio) {
  const auto view = StepTableauView(GomoryRecord(), 0, kExact);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->ColumnHeaders, QStringList({"x1", "x2", "s1", "s2", "B", "B / a"}));
  EXPECT_EQ(view->RowHeaders, QStringList({"s1", "s2", "L(X)"}));
  // Must stop the test on failure: the lines below index three rows and would otherwise read past
  // the end.
  ASSERT_EQ(view->Cells.size(), 3u);
  EXPECT_EQ(Texts(view->Cells[0]), QStringList({"1", "1", "1", "0", "6", "6"}));
  EXPECT_EQ(Texts(view->Cells[1]), QStringList({"5", "9", "0", "1", "45", "5"}));
  EXPECT_EQ(Texts(view->Cells[2]), QStringList({"-5", "-8", "0", "0", "0", ""}));

  using enum TCellMark;
  // Where the entering column meets the leaving row, Pivot wins over both other marks. In the
  // ratio column only the smallest ratio is marked, and it gets MinRatio instead of Leaving. The
  // criterion's -8 is marked as part of the entering column.
  const std::vector<std::vector<TCellMark>> marks = {{None, Entering, None, None, None, None},
                                                     {Leaving, Pivot, Leaving, Leaving, Leaving, MinRatio},
                                                     {None, Entering, None, None, None, None}};
  for (std::size_t i = 0; i < marks.size(); ++i)
    for (std::size_t j = 0; j < marks[i].size(); ++j)
      EXPECT_EQ(view->Cells[i][j].Mark, marks[i][j]) << i << ", " << j;
}

TEST(StepTableauView, NoMarksWithoutAPivotNextAndNothingWithoutTableau) {
  TSolveRecord record = TwoPhaseRecord();
  const auto end = StepTableauView(record, 5, kWindow);  // phase two's end: no pivot follows
  ASSERT_TRUE(end);
  // Ratios exist only for a pivot that follows. Here none does, so the ratio column is missing and
  // B is the last one.
  EXPECT_EQ(end->ColumnHeaders.back(), QStringLiteral("B"));
  for (const auto& row : end->Cells)
    for (const TTableauCell& cell : row) EXPECT_EQ(cell.Mark, TCellMark::None);
  EXPECT_EQ(Texts(end->Cells.back()), QStringList({"0", "0", "1,5", "0,5", "0", "9"}));

  // Phase one still has the two artificial columns, and its last row is W. That row has nine
  // texts: seven variables, B and a blank ratio. At the end of phase two there are six: five
  // variables and B.
  const auto phaseOne = StepTableauView(record, 1, kWindow);
  ASSERT_TRUE(phaseOne);
  EXPECT_EQ(phaseOne->RowHeaders, QStringList({"a1", "a2", "s3", "W"}));
  EXPECT_EQ(Texts(phaseOne->Cells.back()), QStringList({"-2", "-4", "1", "1", "0", "0", "0", "10", ""}));

  // A step without a tableau yields no view at all, so callers have to test the result before
  // using it.
  record.Steps[5].Tableau.reset();
  EXPECT_FALSE(StepTableauView(record, 5, kWindow));
}

TEST(TaskTextFromCells, CoefficientsAsTypedEmptyOnesLeftOut) {
  // Keys are (column, row), both counted from 1. Row 1 is the criterion and rows 2 to 4 are the
  // limits. Columns 1 and 2 hold coefficients, column 3 the relation, and column 4 the direction
  // or the right side.
  const std::map<std::pair<int, int>, QString> cells = {
      {{1, 1}, "5"},  {{2, 1}, "8"}, {{4, 1}, "max"},  {{1, 2}, "1"},  {{2, 2}, "1"},
      {{3, 2}, "<="}, {{4, 2}, "6"}, {{1, 3}, "-1,5"}, {{2, 3}, "-1"}, {{3, 3}, ">="},
      {{4, 3}, "-2"}, {{3, 4}, "="}, {{4, 4}, "0"}};
  // The two numbers are the variables and the limits. A key that is missing from the map is handed
  // over as an empty text, just like a blank cell.
  const TReportTask task = TaskTextFromCells(
      [&](int column, int row) {
        const auto found = cells.find({column, row});
        return found == cells.end() ? QString() : found->second;
      },
      2, 3);
  EXPECT_EQ(task.Criterion, QStringLiteral("5·x1 + 8·x2 → max"));
  // The coefficients 1 and -1 shrink to the bare name with its sign, and the comma typed in -1,5
  // is kept. The last row has no coefficients at all, so its left side becomes 0 and it still
  // reads as a relation.
  EXPECT_EQ(task.Rows, QStringList({"x1 + x2 <= 6", "-1,5·x1 - x2 >= -2", "0 = 0"}));
}

TEST(StepReportHtml, EveryStepWithItsTableauAndTheAnswer) {
  const TSolveRecord record = GomoryRecord();
  const QString html =
      StepReportHtml(record, {"5·x1 + 8·x2 → max", {"x1 + x2 <= 6", "5·x1 + 9·x2 <= 45"}}, kExact);
  EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
  EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
  EXPECT_FALSE(html.contains(QStringLiteral("<link"))) << "the report must stand alone";
  EXPECT_TRUE(html.contains(QStringLiteral("x1 + x2 &lt;= 6<br>")));
  EXPECT_TRUE(html.contains(QStringLiteral("x целые")));
  // The report escapes its texts, so the expected ones are escaped as well; a sentence containing
  // < or & would not be found otherwise.
  for (std::size_t i = 0; i < record.Steps.size(); ++i) {
    EXPECT_TRUE(html.contains(StepListLine(record, i).toHtmlEscaped())) << i;
    EXPECT_TRUE(html.contains(StepSentence(record, i, kExact).toHtmlEscaped())) << i;
  }
  // Each step of this record has a tableau, the outcome included. The count also fails if the
  // report uses a table for anything else.
  EXPECT_EQ(html.count(QStringLiteral("<table>")), qsizetype(record.Steps.size()));
  // The pivot 9 and the ratio 45 / 9 = 5 from the first tableau. The smallest ratio is shown in
  // bold with an arrow as well as by its class.
  EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"pivot\">9</td>")));
  EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"min\"><b>5 ◄</b></td>")));
  // The answer breaks the line after the verdict, whereas the step's sentence runs on.
  EXPECT_TRUE(
      html.contains(QStringLiteral("<h2>Ответ</h2>\n<p>Решение найдено.<br>\nx = (0; 5), L(X) = 40")));
  EXPECT_FALSE(html.contains(QStringLiteral("Точные значения не известны")));
}

TEST(StepReportHtml, TextIsEscapedAndMissingPartsAreSaid) {
  TSolveRecord record = GomoryRecord();
  record.Replay = TReplayEnd::NotReplayed;
  record.Shortened = true;
  record.Steps[2].Tableau.reset();
  // The record had 14 steps. This leaves 13, one of them without a tableau, hence the 12 tables
  // expected at the end.
  record.Steps.pop_back();  // no outcome
  // Names from the record go into the table header and the task's texts into the page. Both routes
  // must escape: the raw form has to be absent and the escaped one present.
  record.Steps[0].Tableau->ColumnNames[0] = "<x&1>";
  const QString html = StepReportHtml(record, {"<script>alert(1)</script> → max", {"a & b"}}, kExact);
  EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
  EXPECT_FALSE(html.contains(QStringLiteral("<x&1>")));
  EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;")));
  EXPECT_TRUE(html.contains(QStringLiteral("a &amp; b")));
  EXPECT_TRUE(html.contains(QStringLiteral("<th>&lt;x&amp;1&gt;</th>")));
  EXPECT_TRUE(html.contains(QStringLiteral("Точные значения не известны")));
  EXPECT_TRUE(html.contains(QStringLiteral("таблицы сохранены только для первых и последних шагов")));
  EXPECT_TRUE(html.contains(QStringLiteral("Запись решения не дошла до итога.")));
  EXPECT_EQ(html.count(QStringLiteral("<table>")), qsizetype(record.Steps.size()) - 1);
}

}  // namespace

namespace {

// A record whose indices point past its tableaux still gives texts, never a crash.
TEST(StepTexts, IndicesBeyondTheTableauAreNamedByNumber) {
  TSolveRecord record = GomoryRecord();
  TSolveStep& pivot = record.Steps[1];
  pivot.EnteringColumn = 40;
  pivot.LeavingRow = 30;
  // One ratio points past the last row and the other below zero, so neither index may be used
  // without a check.
  pivot.Ratios = {{30, Number(1)}, {-1, Number(2)}};
  // Leaves one row of two cells under four column names, and no basis names. B is kept apart from
  // Rows and is not cut.
  pivot.Tableau->Rows.resize(1);
  pivot.Tableau->Rows[0].resize(2);
  pivot.Tableau->RowBasis.clear();
  TSolveStep& cut = record.Steps[4];
  cut.SourceColumn = 9;
  // The added entries are all 1/2. The last has index 11, beyond the named columns, so it is
  // worded as column 12.
  cut.Fractions.resize(12, Number(mpq_class(1, 2)));
  EXPECT_EQ(StepListLine(record, 1), QStringLiteral("2. столбец 41 в базис, строка 31 из базиса, фаза 2"));
  EXPECT_TRUE(StepSentence(record, 4, kExact).contains(QStringLiteral("столбец 12: 1/2")));
  const auto view = StepTableauView(record, 0, kExact);
  ASSERT_TRUE(view);
  // The next pivot lies outside this tableau, yet each row must still be as wide as the header.
  for (const auto& row : view->Cells) EXPECT_EQ(row.size(), std::size_t(view->ColumnHeaders.size()));
  const auto shortView = StepTableauView(record, 1, kExact);
  ASSERT_TRUE(shortView);
  EXPECT_EQ(shortView->RowHeaders, QStringList({"—", "L(X)"}));
  // The two cells that were kept, two blanks for those cut off, then B = 1. The ratio belongs to
  // step 2, whose pivot was not changed: 1 / (4/9) = 9/4.
  EXPECT_EQ(Texts(shortView->Cells[0]), QStringList({"4/9", "0", "", "", "1", "9/4"}));
  EXPECT_FALSE(StepReportHtml(record, {}, kExact).isEmpty());
}

}  // namespace
