// How much memory a text takes while it is read, and what happens when there is not enough.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <new>

#include "ReadFile.h"
#include "TestSupport.h"

namespace taskfile::test {
namespace {

// Keeps the text in a std::u16string and notes the most room ever asked for.
class TRecordingText final : public TTextDestination {
 public:
  char16_t* Resize(std::size_t units) override {
    if (FailAbove && units > *FailAbove) throw std::bad_alloc();
    Largest = std::max(Largest, units);
    Text.resize(units);
    return Text.data();
  }
  std::u16string Text;
  std::size_t Largest = 0;
  std::optional<std::size_t> FailAbove;
};

TBytes Repeated(const TBytes& unit, std::size_t times) {
  TBytes bytes;
  for (std::size_t i = 0; i < times; ++i) bytes.insert(bytes.end(), unit.begin(), unit.end());
  return bytes;
}

TBytes Length(std::uint32_t length) {
  return {std::uint8_t(length), std::uint8_t(length >> 8), std::uint8_t(length >> 16),
          std::uint8_t(length >> 24)};
}

// A text is decoded in the room of its result: never more code units than it has bytes in the file.
TEST(TextMemory, ATextNeverTakesMoreUnitsThanItHasBytes) {
  const struct {
    const char* Name;
    TBytes Bytes;
    std::u16string Text;
  } cases[] = {
      {"Short", Cat({{0x06, 0x05}, Ascii("abcde")}), u"abcde"},
      {"LongWindows1251", Cat({{0x0C}, Length(600), TBytes(600, 0xE4)}), std::u16string(600, u'д')},
      {"Utf8Cyrillic", Cat({{0x14}, Length(600), Repeated({0xD0, 0xB4}, 300)}), std::u16string(300, u'д')},
      {"Utf8Mixed", Cat({{0x14}, Length(9), {0x41, 0xF0, 0x9F, 0x98, 0x80, 0xE2, 0x82, 0xAC, 0x5A}}),
       u"A😀€Z"},
      {"Utf16", Cat({{0x12}, Length(2), {0xFE, 0xFF, 0x34, 0x04}}), u"\uFFFEд"},
  };
  for (const auto& c : cases) {
    const TBytes bytes = Cat({c.Bytes, {0x06, 0x01, 0x5A}});
    TMemorySource source(bytes);
    TTaskReader reader(source);
    TRecordingText text;
    reader.ReadString(text);
    EXPECT_EQ(text.Text, c.Text) << c.Name;
    EXPECT_LE(text.Largest * sizeof(char16_t), 2 * (c.Bytes.size() - 1)) << c.Name;
    EXPECT_EQ(reader.ReadString(), u"Z") << c.Name;
  }
}

TEST(TextMemory, ATextThatCannotBeAllocatedFailsWithARussianMessage) {
  const TBytes bytes = Cat({{0x0C}, Length(300), TBytes(300, 'a')});
  TMemorySource source(bytes);
  TTaskReader reader(source);
  TRecordingText text;
  text.FailAbove = 100;
  EXPECT_EQ(ErrorOf([&] { reader.ReadString(text); }), "Недостаточно памяти для чтения файла");
}

// Opens the file with no more than 256 MiB of address space left; exits 0 when the open fails with the
// Russian message.
[[noreturn]] void OpenWithLittleMemoryLeft(const std::filesystem::path& path) {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  statm >> pages;
  const rlim_t room = pages * ::sysconf(_SC_PAGESIZE) + (rlim_t{256} << 20);
  const rlimit limit{room, room};
  if (::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(3);
  const std::string message = ErrorOf([&] {
    TReadFile file(path);
    TTaskReader reader(file);
    ReadTask(reader);
  });
  std::_Exit(message == "Недостаточно памяти для чтения файла" ? 0 : 1);
}

// A text larger than the address space left is refused before any of it is allocated or read, even where
// the system would promise the memory and later kill the program for using it.
TEST(TextMemoryDeathTest, ATextBeyondTheMemoryLeftIsRefusedUpFront) {
  const TTempDir dir;
  const std::filesystem::path path = dir / "huge.ltb";
  constexpr std::uint32_t kTextBytes = 1u << 30;
  {
    // A sparse file: the text's gigabyte of zeros takes no disk.
    std::ofstream file(path, std::ios::binary);
    const TBytes head =
        Cat({kMagicBytes, kSignature, kCountOne, kCountOne, {0x01, 0x0C}, Length(kTextBytes)});
    file.write(reinterpret_cast<const char*>(head.data()), std::streamsize(head.size()));
  }
  std::filesystem::resize_file(path, std::filesystem::file_size(path) + kTextBytes + 64);
  EXPECT_EXIT(OpenWithLittleMemoryLeft(path), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace taskfile::test
