/*
 * Checks the task reader on byte sequences built by hand: the forms it must accept, the message
 * for each kind of damage, the decoding of texts, and reading across buffer boundaries. The inputs
 * are put together from the shared parts of the 1 x 1 example, with one part swapped at a time, so
 * a failure points at that part. A file is read in a fixed order: magic, signature, two counts,
 * then one list of texts per row, and the first part that does not fit decides the error.
 */
#include <gtest/gtest.h>

#include <string>

#include "TaskFile.h"
#include "TaskReader.h"
#include "TestSupport.h"

namespace taskfile::test {
namespace {

// The length 9 counts code units, not bytes, so 18 bytes follow it.
const TBytes kMagicUtf16 = {0x12, 0x09, 0x00, 0x00, 0x00, 'L', 0, 'I', 0, 'N', 0, 'T',
                            0,    'A',  0,    'B',  0,    'O', 0, '1', 0, '0', 0};

struct TAcceptedCase {
  const char* name;
  TBytes bytes;
};

class TaskReaderAccepts : public testing::TestWithParam<TAcceptedCase> {};

// Whatever form its parts are stored in, the task must come out as the same counts and the same
// grid.
TEST_P(TaskReaderAccepts, EveryFormOfTheOneByOneTask) {
  const TTask task = ReadTask(GetParam().bytes);
  EXPECT_EQ(task.Header.VarCount, 1);
  EXPECT_EQ(task.Header.LimitCount, 1);
  EXPECT_EQ(task.Rows, ExampleGrid());
}

// The 1 x 1 task with parts in other forms.
TBytes WithMagic(const TBytes& magic) { return Cat({magic, kSignature, kCountOne, kCountOne, kRow1, kRow2}); }
TBytes WithRows(const TBytes& rows) { return Cat({kMagicBytes, kSignature, kCountOne, kCountOne, rows}); }
// Swaps only the third text of the first row; the list around it and the second row stay as
// written.
TBytes WithMax(const TBytes& max) {
  return WithRows(Cat({{0x01, 0x06, 0x01, 0x33, 0x06, 0x04}, Ascii("--->"), max, {0x00}, kRow2}));
}

// The last case shows that reading stops at the end of the last list, so whatever follows it is
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Forms, TaskReaderAccepts,
    testing::Values(
        TAcceptedCase{"AsWritten", ExampleFile()},
        TAcceptedCase{"LongMagic", WithMagic(Cat({{0x0C, 0x09, 0x00, 0x00, 0x00}, Ascii("LINTABO10")}))},
        TAcceptedCase{"Utf16Magic", WithMagic(kMagicUtf16)},
        TAcceptedCase{"Utf8Magic", WithMagic(Cat({{0x14, 0x09, 0x00, 0x00, 0x00}, Ascii("LINTABO10")}))},
        TAcceptedCase{
            "LongerCounts",
            Cat({kMagicBytes, kSignature, {0x03, 0x01, 0x00}, {0x04, 0x01, 0x00, 0x00, 0x00}, kRow1, kRow2})},
        TAcceptedCase{"LongText", WithMax(Cat({{0x0C, 0x03, 0x00, 0x00, 0x00}, Ascii("max")}))},
        TAcceptedCase{"Utf16Text", WithMax({0x12, 0x03, 0x00, 0x00, 0x00, 'm', 0, 'a', 0, 'x', 0})},
        TAcceptedCase{"Utf8Text", WithMax(Cat({{0x14, 0x03, 0x00, 0x00, 0x00}, Ascii("max")}))},
        TAcceptedCase{"BytesAfterTheLastList",
                      Cat({ExampleFile(), {0xFF, 0x00, 0x12, 0xFF, 0xFF, 0xFF, 0xFF}})}),
    [](const testing::TestParamInfo<TAcceptedCase>& info) { return info.param.name; });

struct TFailureCase {
  const char* name;
  TBytes bytes;
  std::string message;
};

class TaskReaderFails : public testing::TestWithParam<TFailureCase> {};

TEST_P(TaskReaderFails, WithTheMessage) {
  // GetParam is static, which is why the lambda needs no capture.
  EXPECT_EQ(ErrorOf([] { ReadTask(GetParam().bytes); }), GetParam().message);
}

const std::string kReadError = "Stream read error";
const std::string kPropertyError = "Invalid property value";
const std::string kWrongFormat = "Неверный формат файла!";

// A wrong tag gives the property error, and data that ends too early or a length that cannot be
// met gives the read error. With 1 variable a row has three texts, so in
// ExtraTextWhereListEndIsDue the fourth one stands where the list should end.
INSTANTIATE_TEST_SUITE_P(
    Table, TaskReaderFails,
    testing::Values(
        TFailureCase{"EmptyFile", {}, kReadError},
        TFailureCase{"FirstByteListEnd", {0x00, 0x09}, kPropertyError},
        TFailureCase{"FirstByteInteger", {0x02, 0x09}, kPropertyError},
        TFailureCase{"FirstByteUnknown", Cat({{0xFF}, kMagicBytes}), kPropertyError},
        // The magic is judged before the signature is read: none follows here.
        TFailureCase{"MagicInOtherCase", Cat({{0x06, 0x09}, Ascii("Lintabo10")}), kWrongFormat},
        TFailureCase{"MagicTooShort", Cat({{0x06, 0x08}, Ascii("LINTABO1"), kSignature}), kWrongFormat},
        TFailureCase{"MagicTooLong", Cat({{0x06, 0x0A}, Ascii("LINTABO100"), kSignature}), kWrongFormat},
        TFailureCase{"EmptyMagic", {0x06, 0x00}, kWrongFormat},
        TFailureCase{"WrongSignature", Cat({kMagicBytes, Ascii("TPF1"), kCountOne, kCountOne, kRow1, kRow2}),
                     "Invalid stream format"},
        TFailureCase{"SignatureCutShort", Cat({kMagicBytes, Ascii("TPF")}), kReadError},
        TFailureCase{"CountAsString", Cat({kMagicBytes, kSignature, {0x06, 0x01, 0x31}, kCountOne}),
                     kPropertyError},
        TFailureCase{"CountWithUnknownTag", Cat({kMagicBytes, kSignature, kCountOne, {0x05, 0x01}}),
                     kPropertyError},
        TFailureCase{"TextWhereListBeginIsDue", WithRows(Cat({{0x06, 0x01, 0x33}, kRow1})), kPropertyError},
        TFailureCase{"ListEndComesEarly", WithRows({0x01, 0x06, 0x01, 0x33, 0x00, 0x00}), kPropertyError},
        TFailureCase{"ExtraTextWhereListEndIsDue",
                     WithRows({0x01, 0x06, 0x00, 0x06, 0x00, 0x06, 0x00, 0x06, 0x00, 0x00}), kPropertyError},
        TFailureCase{"IntegerWhereTextIsDue", WithRows({0x01, 0x02, 0x01}), kPropertyError},
        TFailureCase{"MissingSecondRow", WithRows(kRow1), kReadError},
        TFailureCase{"NegativeLongLength", WithRows({0x01, 0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 0x41}), kReadError},
        TFailureCase{"NegativeUtf8Length", WithRows({0x01, 0x14, 0x00, 0x00, 0x00, 0x80, 0x41}), kReadError},
        TFailureCase{"LengthBeyondTheFile", WithRows({0x01, 0x0C, 0x04, 0x00, 0x00, 0x00, 0x41, 0x41, 0x41}),
                     kReadError},
        TFailureCase{"HugeLengthBeyondTheFile", WithRows({0x01, 0x14, 0xFF, 0xFF, 0xFF, 0x7F, 0x41}),
                     kReadError},
        // 0x40000000 code units are 2 GiB, more than a signed 32-bit length holds.
        TFailureCase{"Utf16CountBeyondTheFile", WithRows({0x01, 0x12, 0x00, 0x00, 0x00, 0x40, 0x41, 0x00}),
                     kReadError},
        TFailureCase{"ShortLengthBeyondTheFile", WithRows({0x01, 0x06, 0x05, 0x41}), kReadError}),
    [](const testing::TestParamInfo<TFailureCase>& info) { return info.param.name; });

TEST(TaskReader, AFileCutAnywhereFailsWithStreamReadError) {
  const TBytes whole = ExampleFile();
  // Covers each proper prefix, from the empty file to one byte short. None of them may be reported
  // as a wrong format or accepted as a smaller task.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_EQ(ErrorOf([&] { ReadTask(TBytes(whole.begin(), whole.begin() + size)); }), kReadError) << size;
  }
}

TEST(TaskReader, ReadsCountsAsStoredWithTheirSign) {
  // The one-byte count 0xFF is signed and gives -1; the four-byte one is little-endian, 0x000003E8
  // = 1000. Only the header is read, so no rows are needed after it.
  const TBytes bytes = Cat({kMagicBytes, kSignature, {0x02, 0xFF}, {0x04, 0xE8, 0x03, 0x00, 0x00}});
  TMemorySource source(bytes);
  TTaskReader reader(source);
  const TTaskHeader header = ReadTaskHeader(reader);
  EXPECT_EQ(header.VarCount, -1);
  EXPECT_EQ(header.LimitCount, 1000);
}

TEST(TaskReader, DecodesEachTextFormIntoTheGridsCharacters) {
  // One bad UTF-8 sequence empties the whole text, the valid letters around it included, while an
  // unpaired UTF-16 surrogate is kept as it is.
  const struct {
    const char* name;
    TBytes bytes;
    std::u16string text;
  } cases[] = {
      {"Windows1251Short", {0x06, 0x03, 0xE4, 0xA8, 0xB9}, u"дЁ№"},
      {"Windows1251Long", {0x0C, 0x02, 0x00, 0x00, 0x00, 0xC0, 0xFF}, u"Ая"},
      {"Utf16Pair", {0x12, 0x02, 0x00, 0x00, 0x00, 0x3D, 0xD8, 0x00, 0xDE}, u"😀"},
      {"Utf16UnpairedSurrogate",
       {0x12, 0x01, 0x00, 0x00, 0x00, 0x00, 0xD8},
       std::u16string(1, char16_t{0xD800})},
      {"Utf8FourBytes", {0x14, 0x04, 0x00, 0x00, 0x00, 0xF0, 0x9F, 0x98, 0x80}, u"😀"},
      {"Utf8Broken", {0x14, 0x03, 0x00, 0x00, 0x00, 0x41, 0xD0, 0x41}, u""},
      {"Utf8CutShort", {0x14, 0x02, 0x00, 0x00, 0x00, 0x41, 0xE2}, u""},
  };
  for (const auto& c : cases) {
    // A broken text must not disturb the next one.
    const TBytes bytes = Cat({c.bytes, {0x06, 0x01, 0x5A}});
    TMemorySource source(bytes);
    TTaskReader reader(source);
    EXPECT_EQ(reader.ReadString(), c.text) << c.name;
    // Finding Z here proves that the reader consumed exactly the stated length of the text before
    // it.
    EXPECT_EQ(reader.ReadString(), u"Z") << c.name;
  }
}

// Hands out at most `step` bytes at a time, as a file may.
class TTrickleSource final : public TByteSource {
 public:
  // Keeps a reference, so the bytes must outlive the source.
  TTrickleSource(const TBytes& bytes, std::size_t step) : FBytes(bytes), FStep(step) {}
  std::size_t Read(std::span<std::uint8_t> bytes) override {
    // At the end of the data this comes to 0, which is how the source reports that nothing is
    // left.
    const std::size_t count = std::min({FStep, bytes.size(), FBytes.size() - FPosition});
    std::copy_n(FBytes.begin() + FPosition, count, bytes.begin());
    FPosition += count;
    ++Reads;
    return count;
  }
  std::uint64_t Remaining() const override { return FBytes.size() - FPosition; }
  int Reads = 0;

 private:
  const TBytes& FBytes;
  std::size_t FStep;
  std::size_t FPosition = 0;
};

TEST(TaskReader, ReadsInBlocksAcrossBufferBoundaries) {
  TGrid grid(40, std::vector<std::u16string>(12, u"x"));
  // Longer than one block of 1024 bytes, so this text spans buffers at any step size.
  grid[7][3] = std::u16string(2000, u'w');
  grid[9][1] = u"ёлка 😀";
  const TBytes bytes = WriteToMemory(grid);
  for (const std::size_t step : {std::size_t{1}, std::size_t{7}, std::size_t{1024}, std::size_t{1 << 20}}) {
    TTrickleSource source(bytes, step);
    TTaskReader reader(source);
    EXPECT_EQ(ReadTask(reader).Rows, grid) << step;
    if (step >= 1024) {
      // Rounded up, so 2500 bytes take (2500 + 1023) / 1024 = 3 reads. The same count is expected
      // for a step of 1 << 20, so the reader must ask for 1024 bytes at a time and make no extra
      // read at the end.
      EXPECT_EQ(source.Reads, static_cast<int>((bytes.size() + 1023) / 1024)) << step;
    }
  }
}

}  // namespace
}  // namespace taskfile::test
