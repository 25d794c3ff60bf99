/*
 * Checks the exact bytes the writer produces and how it hands them to a sink. The form tests write
 * one value into a memory sink and compare it with fixed bytes. Two small sinks stand in for the
 * block tests: one notes block sizes, the other runs out of room. Output is buffered, so a test
 * must call Finish before it looks at the last bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "TaskFile.h"
#include "TaskWriter.h"
#include "TestSupport.h"

namespace taskfile::test {
namespace {

TBytes Repeated(const TBytes& unit, int times) {
  TBytes all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), unit.begin(), unit.end());
  return all;
}

TEST(TaskWriter, WritesTheOneByOneTaskByteForByte) {
  const TBytes bytes = WriteToMemory(ExampleGrid());
  EXPECT_EQ(bytes.size(), 48u);
  EXPECT_EQ(bytes, ExampleFile());
  EXPECT_EQ(ReadTask(bytes).Rows, ExampleGrid());
}

// The cases sit on both sides of each signed range limit. 200 would fit an unsigned byte, but C8
// read as a signed one is -56, so it takes two bytes, low byte first: C8 00.
TEST(TaskWriter, TakesTheShortestIntegerForm) {
  const struct {
    std::int32_t value;
    TBytes bytes;
  } cases[] = {
      {0, {0x02, 0x00}},
      {1, {0x02, 0x01}},
      {127, {0x02, 0x7F}},
      {-128, {0x02, 0x80}},
      {128, {0x03, 0x80, 0x00}},
      {-129, {0x03, 0x7F, 0xFF}},
      {200, {0x03, 0xC8, 0x00}},
      {999, {0x03, 0xE7, 0x03}},
      {32767, {0x03, 0xFF, 0x7F}},
      {-32768, {0x03, 0x00, 0x80}},
      {32768, {0x04, 0x00, 0x80, 0x00, 0x00}},
      {-32769, {0x04, 0xFF, 0x7F, 0xFF, 0xFF}},
      {std::numeric_limits<std::int32_t>::max(), {0x04, 0xFF, 0xFF, 0xFF, 0x7F}},
      {std::numeric_limits<std::int32_t>::min(), {0x04, 0x00, 0x00, 0x00, 0x80}},
  };
  for (const auto& c : cases) {
    TMemorySink sink;
    TTaskWriter writer(sink);
    writer.WriteInteger(c.value);
    writer.Finish();
    EXPECT_EQ(sink.Bytes(), c.bytes) << c.value;
  }
}

struct TStringCase {
  const char* name;
  std::u16string text;
  TBytes bytes;
};

class TaskWriterString : public testing::TestWithParam<TStringCase> {};

TEST_P(TaskWriterString, ChoosesTheForm) {
  TMemorySink sink;
  TTaskWriter writer(sink);
  writer.WriteString(GetParam().text);
  writer.Finish();
  EXPECT_EQ(sink.Bytes(), GetParam().bytes);
}

// The length counts encoded bytes, not characters: 300 letters of two bytes each give 600 = 0x258,
// stored as 58 02 00 00. ASCII changes form between 255 and 256, where the length no longer fits
// one byte, while a single non-ASCII character moves even a short text to the 0x14 form.
// Surrogates in the wrong order are encoded separately, three bytes each. The test names come from
// the case names, so these must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Forms, TaskWriterString,
    testing::Values(
        TStringCase{"Empty", u"", {0x06, 0x00}},
        TStringCase{"Ascii255", std::u16string(255, u'a'), Cat({{0x06, 0xFF}, Ascii(std::string(255, 'a'))})},
        TStringCase{"Ascii256", std::u16string(256, u'a'),
                    Cat({{0x0C, 0x00, 0x01, 0x00, 0x00}, Ascii(std::string(256, 'a'))})},
        TStringCase{"ControlAndDelete", u"\t\x7F", {0x06, 0x02, 0x09, 0x7F}},
        TStringCase{"OneCyrillicLetter", u"д", {0x14, 0x02, 0x00, 0x00, 0x00, 0xD0, 0xB4}},
        TStringCase{"LongCyrillic", std::u16string(300, u'я'),
                    Cat({{0x14, 0x58, 0x02, 0x00, 0x00}, Repeated({0xD1, 0x8F}, 300)})},
        TStringCase{"LatinOneAfterAscii", u"a\u00E9", {0x14, 0x03, 0x00, 0x00, 0x00, 0x61, 0xC3, 0xA9}},
        TStringCase{"ThreeByteCharacter", u"€", {0x14, 0x03, 0x00, 0x00, 0x00, 0xE2, 0x82, 0xAC}},
        TStringCase{"Emoji", u"😀", {0x14, 0x04, 0x00, 0x00, 0x00, 0xF0, 0x9F, 0x98, 0x80}},
        TStringCase{"UnpairedSurrogate",
                    std::u16string(1, char16_t{0xDC00}),
                    {0x14, 0x03, 0x00, 0x00, 0x00, 0xED, 0xB0, 0x80}},
        TStringCase{"SurrogatesInWrongOrder",
                    std::u16string{char16_t{0xDC00}, char16_t{0xD800}},
                    {0x14, 0x06, 0x00, 0x00, 0x00, 0xED, 0xB0, 0x80, 0xED, 0xA0, 0x80}}),
    [](const testing::TestParamInfo<TStringCase>& info) { return info.param.name; });

// Records the size of every block the writer hands over.
class TRecordingSink final : public TByteSink {
 public:
  std::size_t Write(std::span<const std::uint8_t> bytes) override {
    Blocks.push_back(bytes.size());
    // Returning the full size tells the writer that the whole block was taken.
    return bytes.size();
  }
  std::vector<std::size_t> Blocks;
};

TEST(TaskWriter, HandsOverFullBlocksAndTheRestAtFinish) {
  TRecordingSink sink;
  TTaskWriter writer(sink);
  for (int i = 0; i < 1000; ++i) writer.WriteString(u"12345");  // 7 bytes each
  // The texts make 7000 bytes, so six full blocks go out and 856 bytes wait for Finish. As 1024 is
  // not a multiple of 7, texts are also split across blocks.
  EXPECT_EQ(sink.Blocks, (std::vector<std::size_t>{1024, 1024, 1024, 1024, 1024, 1024}));
  writer.Finish();
  EXPECT_EQ(sink.Blocks.back(), 7000u - 6 * 1024);
  writer.Finish();
  EXPECT_EQ(sink.Blocks.size(), 7u) << "an empty buffer is not handed over";
}

// Takes the first `capacity` bytes, then nothing.
class TFullSink final : public TByteSink {
 public:
  explicit TFullSink(std::size_t capacity) : FLeft(capacity) {}
  std::size_t Write(std::span<const std::uint8_t> bytes) override {
    // Once FLeft is 0, each further write takes 0 bytes.
    const std::size_t taken = std::min(FLeft, bytes.size());
    FLeft -= taken;
    return taken;
  }

 private:
  std::size_t FLeft;
};

TEST(TaskWriter, ShortOrFailedWritesAreStreamWriteErrors) {
  // The 400 cells take 7 bytes each, 2800 without the rest of the file, so no capacity here is
  // enough. 0 and 10 fail in the first block, 1024 takes exactly that block and refuses the next,
  // and 1500 stops 476 bytes into the second.
  for (const std::size_t capacity : {0u, 10u, 1024u, 1500u}) {
    TFullSink sink(capacity);
    const TGrid grid(20, std::vector<std::u16string>(20, u"-12,5"));
    EXPECT_EQ(ErrorOf([&] { WriteTask(sink, 18, 19, CellsOf(grid)); }), "Stream write error") << capacity;
  }
}

}  // namespace
}  // namespace taskfile::test
