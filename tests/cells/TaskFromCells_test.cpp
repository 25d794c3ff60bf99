/*
 * Checks how the texts of a task grid become a solver, or an error that names the first bad cell.
 * TGridTexts stands in for the window's grid: a test fills or spoils it, and Read passes its cells
 * to ReadTaskFromCells through a callback. Good grids are solved to prove that the numbers landed
 * in their places; bad ones are checked for the message, the cell and the reason.
 */
#include "TaskFromCells.h"

#include <gtest/gtest.h>

#include <map>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

// A task grid as texts by (column, row), filled row by row the way a user types it.
class TGridTexts {
 public:
  // Columns and rows count from 1. The marker and the kind follow the n coefficients, and all
  // other cells start out absent.
  TGridTexts(int n, int m) : FVars(n), FLimits(m) {
    Set(n + 1, 1, QStringLiteral("--->"));
    Set(n + 2, 1, QStringLiteral("min"));
  }

  TGridTexts& Set(int column, int row, const QString& text) {
    // A later text replaces the earlier one, which lets a test spoil one cell of a finished grid.
    FCells[{column, row}] = text;
    return *this;
  }
  // Row 1 from the criterion texts and the kind; rows i+1 from coefficients, relation and right-hand side.
  TGridTexts& Row(int row, std::initializer_list<QString> texts) {
    int column = 1;
    for (const QString& text : texts) Set(column++, row, text);
    return *this;
  }
  TReadTaskResult Read(QChar separator = u',') const {
    return ReadTaskFromCells(
        [this](int column, int row) {
          // A cell nobody set reads as an empty text, and so fails as a number.
          const auto it = FCells.find({column, row});
          return it == FCells.end() ? QString() : it->second;
        },
        FVars, FLimits, separator);
  }

 private:
  int FVars, FLimits;
  std::map<std::pair<int, int>, QString> FCells;
};

// max 3 x1 + 5 x2; x1 <= 4; 2 x2 <= 12; 3 x1 + 2 x2 <= 18.
TGridTexts WorkedTask() {
  // The optimum is x1 = 2, x2 = 6 with the value 3 * 2 + 5 * 6 = 36; the second and third
  // constraints hold there as equalities.
  TGridTexts grid(2, 3);
  grid.Row(1, {"3", "5", "--->", "max"});
  grid.Row(2, {"1", "0", "<=", "4"});
  grid.Row(3, {"0", "2", "<=", "12"});
  grid.Row(4, {"3", "2", "<=", "18"});
  return grid;
}

TEST(ReadTaskFromCells, ReadsAWholeTaskIntoASolver) {
  TGridTexts grid = WorkedTask();
  // The marker column is never checked, so any text in it must leave the task readable.
  grid.Set(3, 1, "whatever the marker holds");
  const TReadTaskResult result = grid.Read();
  ASSERT_TRUE(result.Simplex);
  EXPECT_TRUE(result.Error.isEmpty());
  ASSERT_EQ(result.Simplex->Solve(), srSolved);
  EXPECT_EQ(result.Simplex->GetCriterionValue(), 36.0L);
  EXPECT_EQ(result.Simplex->GetSolution(), (TExtArray{2.0L, 6.0L}));
}

TEST(ReadTaskFromCells, MinimisesOnMin) {
  TGridTexts grid(1, 1);
  // The least x1 allowed is 1,5, read with the default comma, which gives 2 * 1.5 = 3.
  grid.Row(1, {"2", "--->", "min"}).Row(2, {"1", ">=", "1,5"});
  const TReadTaskResult result = grid.Read();
  ASSERT_TRUE(result.Simplex);
  ASSERT_EQ(result.Simplex->Solve(), srSolved);
  EXPECT_EQ(result.Simplex->GetCriterionValue(), 3.0L);
}

struct TBadCase {
  const char* What;
  std::function<void(TGridTexts&)> Spoil;
  QString Message;
  // x is the column and y the row, both from 1.
  QPoint Cell;  // where the reading stopped
};

TEST(ReadTaskFromCells, FirstBadCellEndsTheReadingWithItsMessage) {
  const QString kindMessage = QStringLiteral("Неверный тип критерия! Введите \"max\" или \"min\".");
  // A relation is named by its constraint, which is one less than its grid row: the relation in
  // row 3 belongs to g2. Number errors give the grid's column and row instead.
  const auto relationMessage = [](int i) {
    return QStringLiteral("Неверный знак неравенства g%1(x)! Допустимы \">=\", \"=\", \"<=\".").arg(i);
  };
  const auto cellMessage = [](int column, int row) {
    return QStringLiteral("Ячейка (%1,%2): ошибка преобразования в число!").arg(column).arg(row);
  };
  // Cases with two bad cells pin the order of reading: the kind, the criterion, then for each
  // constraint its relation, its coefficients from left to right and its right-hand side. With "?"
  // in (1,3) and "<" in (3,3), the relation is the one reported. Changing the order changes which
  // message the user sees.
  const TBadCase cases[] = {
      {"empty kind", [](TGridTexts& g) { g.Set(4, 1, ""); }, kindMessage, {4, 1}},
      {"kind with a blank", [](TGridTexts& g) { g.Set(4, 1, " max"); }, kindMessage, {4, 1}},
      {"kind capitalised", [](TGridTexts& g) { g.Set(4, 1, "Max"); }, kindMessage, {4, 1}},
      {"kind upper case", [](TGridTexts& g) { g.Set(4, 1, "MAX"); }, kindMessage, {4, 1}},
      {"kind before numbers", [](TGridTexts& g) { g.Set(1, 1, "x").Set(4, 1, "mix"); }, kindMessage, {4, 1}},
      {"criterion before constraints",
       [](TGridTexts& g) { g.Set(2, 1, "x").Set(3, 2, ">"); },
       cellMessage(2, 1),
       {2, 1}},
      {"relation =<", [](TGridTexts& g) { g.Set(3, 3, "=<"); }, relationMessage(2), {3, 3}},
      {"relation <", [](TGridTexts& g) { g.Set(3, 2, "<"); }, relationMessage(1), {3, 2}},
      {"relation with a blank", [](TGridTexts& g) { g.Set(3, 4, "<= "); }, relationMessage(3), {3, 4}},
      {"empty relation", [](TGridTexts& g) { g.Set(3, 4, ""); }, relationMessage(3), {3, 4}},
      {"relation before numbers of its row",
       [](TGridTexts& g) { g.Set(1, 3, "?").Set(3, 3, "<"); },
       relationMessage(2),
       {3, 3}},
      {"coefficients left to right",
       [](TGridTexts& g) { g.Set(2, 3, "?").Set(1, 3, "?"); },
       cellMessage(1, 3),
       {1, 3}},
      {"right-hand side last",
       [](TGridTexts& g) { g.Set(4, 3, "?").Set(2, 3, "?"); },
       cellMessage(2, 3),
       {2, 3}},
      {"bad right-hand side", [](TGridTexts& g) { g.Set(4, 3, "1.5"); }, cellMessage(4, 3), {4, 3}},
      {"bad cell in the last row", [](TGridTexts& g) { g.Set(4, 4, ""); }, cellMessage(4, 4), {4, 4}},
      {"beyond the extended range", [](TGridTexts& g) { g.Set(1, 2, "1e5000"); }, cellMessage(1, 2), {1, 2}},
  };
  for (const auto& c : cases) {
    // Each case spoils a new copy, so the only faults in the grid are its own.
    TGridTexts grid = WorkedTask();
    c.Spoil(grid);
    const TReadTaskResult result = grid.Read();
    EXPECT_FALSE(result.Simplex) << c.What;
    EXPECT_EQ(result.Error, c.Message) << c.What;
    EXPECT_EQ(result.BadCell, c.Cell) << c.What;
  }
}

// The window adds why a cell is no number, naming it by the grid's headers.
TEST(ReadTaskFromCells, SaysWhyACellIsNoNumber) {
  // The place is told by headers: row 1 is L(X), row 3 is g2, and column 4, after two variables
  // and the relation, is b. The separator is blamed only when the text would be a number with the
  // other one; "1,5.2" is not a number either way.
  const struct {
    int Column, Row;
    const char* Text;
    QChar Separator;
    const char* Reason;
  } cases[] = {
      {2, 1, "", u',', "L(X), x2: пустая ячейка"},
      {4, 3, "  ", u',', "g2, b: пустая ячейка"},
      {1, 2, "1.5", u',', "g1, x1: в этой системе дробная часть отделяется запятой"},
      {1, 2, "1,5", u'.', "g1, x1: в этой системе дробная часть отделяется точкой"},
      {1, 2, "1e5000", u'.', "g1, x1: число вне допустимого диапазона"},
      {1, 2, "два", u'.', "g1, x1: это не число"},
      {1, 2, "1,5.2", u'.', "g1, x1: это не число"},
  };
  for (const auto& c : cases) {
    TGridTexts grid = WorkedTask();
    grid.Set(c.Column, c.Row, c.Text);
    const TReadTaskResult result = grid.Read(c.Separator);
    EXPECT_EQ(result.Reason, QString::fromUtf8(c.Reason)) << c.Text;
    EXPECT_EQ(ReadErrorText(result), result.Error + " (" + result.Reason + ")") << c.Text;
  }
  // A task that was read has no error, and its text is empty, without stray brackets.
  EXPECT_EQ(ReadErrorText(WorkedTask().Read()), QString());
}

TEST(ReadTaskFromCells, FreshGridFailsAtTheFirstCoefficient) {
  // The constructor has already set a valid kind, which is read first, so the first failure is the
  // missing coefficient in (1,1).
  const TGridTexts grid(3, 3);
  EXPECT_EQ(grid.Read().Error, QStringLiteral("Ячейка (1,1): ошибка преобразования в число!"));
}

TEST(ReadTaskFromCells, UsesTheSeparatorItIsGiven) {
  TGridTexts grid = WorkedTask();
  // The other numbers are whole and read alike with both separators, so this cell alone decides
  // the outcome.
  grid.Set(4, 2, "4.0");
  EXPECT_TRUE(grid.Read(u'.').Simplex);
  EXPECT_FALSE(grid.Read(u',').Simplex);
}

// Memory running out is the task's size, said in the status line; any other error is a fault of the
// program and is not taken for a bad task.
TEST(ReadTaskFromCells, ReportsOnlyMemoryRunningOut) {
  // Makes a cell reader that throws the given error at the first coefficient. The error is
  // captured by value, because the reader outlives this call, and auto keeps its exact type for
  // the throw.
  const auto failing = [](auto error) {
    return [error](int column, int row) -> QString {
      if (column == 1 && row == 1) throw error;
      // With two variables the kind stands in column 4. It must be valid, or the reading would end
      // there and never reach the cell that throws.
      return column == 4 && row == 1 ? QStringLiteral("max") : QStringLiteral("1");
    };
  };
  const TReadTaskResult outOfMemory = ReadTaskFromCells(failing(std::bad_alloc()), 2, 1, u',');
  EXPECT_FALSE(outOfMemory.Simplex);
  EXPECT_EQ(outOfMemory.Error, QString::fromLocal8Bit(std::bad_alloc().what()));
  // The exception must pass through to the caller with its type unchanged.
  EXPECT_THROW(ReadTaskFromCells(failing(std::out_of_range("vector::_M_range_check")), 2, 1, u','),
               std::out_of_range);
}

}  // namespace
