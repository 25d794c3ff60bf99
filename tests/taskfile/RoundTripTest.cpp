/*
 * Checks that texts written as a task come back unchanged, through memory and through a file. Both
 * tests start from the same grid, and the file test also compares the saved bytes with those
 * written to memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "ReadFile.h"
#include "TaskFile.h"
#include "TestSupport.h"

namespace taskfile::test {
namespace {

// Texts of every kind a cell can hold, laid into a 5 x 3 task.
TGrid MixedGrid() {
  const std::u16string texts[] = {
      u"12,5",
      u"",
      u"Привет, мир",
      u"日本語のテキスト",
      u"😀 and 𝔘",
      std::u16string(300, u'7'),
      std::u16string(300, u'ж'),
      u"Ё№€—",
      std::u16string(u"nul\0inside", 10),
      std::u16string{0xD800, u'x', 0xDFFF},
      u"\t\r\n",
      u">=",
      u"--->",
      u"max",
      u"ü",
  };
  // Four rows hold the 3 limits plus one, and seven columns the 5 variables plus two. The 28 cells
  // go once through the 15 texts and then repeat the first 13.
  TGrid grid(4, std::vector<std::u16string>(7));
  int next = 0;
  for (auto& row : grid) {
    for (auto& cell : row) cell = texts[next++ % std::size(texts)];
  }
  return grid;
}

TEST(TaskRoundTrip, EveryTextComesBackThroughMemory) {
  const TGrid grid = MixedGrid();
  const TTask task = ReadTask(WriteToMemory(grid));
  EXPECT_EQ(task.Header.VarCount, 5);
  EXPECT_EQ(task.Header.LimitCount, 3);
  EXPECT_EQ(task.Rows, grid);
}

TEST(TaskRoundTrip, EveryTextComesBackThroughAFile) {
  const TTempDir dir;
  TGrid grid = MixedGrid();
  grid.resize(60, grid[1]);  // several buffers long
  SaveTaskFile(dir / "task.ltb", 5, 59, CellsOf(grid));
  EXPECT_EQ(FileBytes(dir / "task.ltb"), WriteToMemory(grid));

  TReadFile file(dir / "task.ltb");
  TTaskReader reader(file);
  EXPECT_EQ(ReadTask(reader).Rows, grid);
}

}  // namespace
}  // namespace taskfile::test
