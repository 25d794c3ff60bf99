// Files that are no model text, or that a careless reader would hang on or hold whole: refused at once
// with the reason, or read a piece at a time. How fast and in how much memory is the benchmarks' matter.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "LpReader.h"
#include "ModelFile.h"
#include "MpsReader.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;
using taskfile::test::TTempDir;

void PutText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A file that is all hole past its first bytes: as long as a disk, and NUL throughout.
void PutSparse(const fs::path& path, const std::string& start) {
  PutText(path, start);
  fs::resize_file(path, std::uintmax_t(1) << 32);
}

void PutSocket(const fs::path& path) {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socket, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(socket);  // the socket file stays
}

// A device of our own under the test's folder, never one of the system's; only root may make one.
void PutDevice(const fs::path& path) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
  ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0600, ::makedev(1, 5)), 0) << std::strerror(errno);
}

// Makes the input at the path, as an MPS file when asked.
using TMake = std::function<void(const fs::path&, bool mps)>;

TMake AnyFormat(void (*make)(const fs::path&)) {
  return [make](const fs::path& path, bool) { make(path); };
}

struct THostileCase {
  const char* Name;
  TMake Make;
  const char* LpReason;  // after the path
  const char* MpsReason;
};

void PrintTo(const THostileCase& c, std::ostream* os) { *os << c.Name; }

// One line of some 2 MB, many times a piece.
std::string LongLine(const std::string& start, const std::string& term) {
  std::string line = start;
  for (int i = 0; i < 300000; ++i) line += term + std::to_string(i % 7);
  return line;
}
const std::string kLongLp = LongLine("Maximize\n obj: x", " + y");
const std::string kLongMps = LongLine("NAME t\nROWS\n N obj\nCOLUMNS\n x", " obj ");

const THostileCase kHostileCases[] = {
    {"Missing", AnyFormat([](const fs::path&) {}), ": нет такого файла", ": нет такого файла"},
    {"Fifo", AnyFormat([](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }),
     ": это не обычный файл", ": это не обычный файл"},
    {"Folder", AnyFormat([](const fs::path& path) { fs::create_directory(path); }), ": это не обычный файл",
     ": это не обычный файл"},
    {"Socket", AnyFormat(PutSocket), ": это не обычный файл", ": это не обычный файл"},
    {"Device", AnyFormat(PutDevice), ": это не обычный файл", ": это не обычный файл"},
    {"LinkToDevice", AnyFormat([](const fs::path& path) {
       PutDevice(path.parent_path() / "device");
       fs::create_symlink(path.parent_path() / "device", path);
     }),
     ": это не обычный файл", ": это не обычный файл"},
    {"SparseFile", AnyFormat([](const fs::path& path) { PutSparse(path, ""); }), ": это не текстовый файл",
     ": это не текстовый файл"},
    {"SparseAfterText",
     [](const fs::path& path, bool mps) { PutSparse(path, mps ? "NAME t\nROWS\n" : "Maximize\n obj: x\n"); },
     ": это не текстовый файл", ": это не текстовый файл"},
    {"NulInALine",
     AnyFormat([](const fs::path& path) { PutText(path, std::string("Maximize\n obj: x\0 + y\n", 21)); }),
     ": это не текстовый файл", ": это не текстовый файл"},
    // Read to its end a piece at a time, and refused for what it is.
    {"LongLine", [](const fs::path& path, bool mps) { PutText(path, (mps ? kLongMps : kLongLp) + "\n"); },
     ":3: после цели нет ни одного раздела",
     ":5: строка раздела COLUMNS должна быть вида 'столбец строка число [строка число]'"},
};

class HostileFile : public testing::TestWithParam<THostileCase> {};

TEST_P(HostileFile, IsRefusedWithItsReason) {
  for (const bool mps : {false, true}) {
    const TTempDir dir;
    const fs::path path = dir / "input";
    GetParam().Make(path, mps);
    if (testing::Test::IsSkipped()) return;
    try {
      formats::ReadModelFile(path, mps ? formats::TFileFormat::Mps : formats::TFileFormat::Lp);
      ADD_FAILURE() << "read as " << (mps ? "MPS" : "LP");
    } catch (const formats::TFormatError& error) {
      EXPECT_EQ(error.what(), path.string() + (mps ? GetParam().MpsReason : GetParam().LpReason));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, HostileFile, testing::ValuesIn(kHostileCases),
                         [](const testing::TestParamInfo<THostileCase>& info) { return info.param.Name; });

// The terms of a line far longer than a piece are all read, whatever piece their bytes fall in.
TEST(LongLine, ReadsWholeAcrossPieces) {
  const TTempDir dir;
  PutText(dir / "long.lp", kLongLp + "\nSubject To\n c: x <= 1\nEnd\n");
  const formats::TLpModel model = formats::ReadModelFile(dir / "long.lp", formats::TFileFormat::Lp);
  ASSERT_EQ(model.Variables.size(), 8u);
  ASSERT_EQ(model.Criterion.size(), 8u);
  EXPECT_EQ(model.Criterion[0].Coef, 1);
  long double sum = 0;
  for (const formats::TLpTerm& term : model.Criterion) sum += term.Coef;
  EXPECT_EQ(sum, 300001);
}

}  // namespace
