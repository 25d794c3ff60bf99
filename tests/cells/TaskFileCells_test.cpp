/*
 * Checks that grid texts stored in a task file are read back unchanged, and how a failure to open
 * is worded. Texts go through the writer into memory, one more string is added by hand, and
 * ReadTaskRows hands each to a callback with its column and row.
 */
#include "TaskFileCells.h"

#include <gtest/gtest.h>

#include <map>
#include <new>
#include <stdexcept>
#include <utility>

#include "ByteStream.h"
#include "TaskWriter.h"

namespace {

// Every text comes back unit for unit, a leading U+FEFF or U+FFFE included, in every string form.
TEST(ReadTaskRows, GivesEveryTextBackUnitForUnit) {
  const std::u16string texts[] = {u"\uFEFF3", u"\uFFFE a b", u"\uFFFE\u3100\u3000",
                                  u"\uFEFF",  u"",           u"\uFFFE\uFEFF\uFFFE"};
  for (const std::u16string& text : texts) {
    taskfile::TMemorySink sink;
    taskfile::TTaskWriter writer(sink);
    writer.WriteListBegin();
    writer.WriteString(text);
    writer.WriteString(text + u"x");
    writer.WriteListEnd();
    writer.Finish();
    // The same text in the UTF-16 form, which the writer never uses.
    std::vector<std::uint8_t> bytes = sink.Bytes();
    // Takes off the zero byte that closes the list, so that the next string still falls inside it;
    // the byte is put back below.
    bytes.pop_back();
    // The tag is followed by the length in UTF-16 units as four bytes, low byte first. Three fixed
    // zeros do because the texts are far shorter than 256 units.
    bytes.insert(bytes.end(), {0x12, std::uint8_t(text.size()), 0, 0, 0});
    for (const char16_t unit : text) bytes.insert(bytes.end(), {std::uint8_t(unit), std::uint8_t(unit >> 8)});
    bytes.push_back(0x00);

    taskfile::TMemorySource source(bytes);
    taskfile::TTaskReader reader(source);
    std::map<std::pair<int, int>, QString> cells;
    ReadTaskRows(reader, 4, 2, [&](int column, int row, const QString& cell) {
      cells[{column, row}] = cell;
    });
    // Built from the raw units, since QString::fromUtf16 would take a leading U+FEFF or U+FFFE for
    // a byte order mark.
    const QString expected(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
    EXPECT_EQ(cells[std::pair(1, 1)], expected);
    EXPECT_EQ(cells[std::pair(2, 1)], expected + u'x');
    EXPECT_EQ(cells[std::pair(3, 1)], expected);
  }
}

TEST(OpenErrorText, SaysInRussianWhenMemoryRanOut) {
  EXPECT_EQ(OpenErrorText(std::bad_alloc()), QStringLiteral("Недостаточно памяти для чтения файла"));
  EXPECT_EQ(OpenErrorText(std::runtime_error("Stream read error")), QStringLiteral("Stream read error"));
}

}  // namespace
