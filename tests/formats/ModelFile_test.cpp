// Exports on disk: written as task saves are, so that nothing planted next to the target is followed or
// overwritten and the target keeps what it had.

#include "ModelFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "FileHandle.h"
#include "LpWriter.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;
using taskfile::test::TTempDir;

// The smallest task worth exporting: maximize x under x <= 4. The 0 in each term is an index into
// Variables, so the variable has to be there for the terms to mean anything.
formats::TLpModel OneVariable() {
  formats::TLpModel model;
  model.Maximize = true;
  model.Variables.push_back({});
  model.Variables[0].Name = "x";
  model.Criterion = {{0, 1}};
  formats::TLpRow row;
  row.Name = "c";
  row.Terms = {{0, 1}};
  row.Upper = 4;
  model.Rows.push_back(row);
  return model;
}

std::string Text(const fs::path& path) {
  const taskfile::test::TBytes bytes = taskfile::test::FileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// Tries a real export, so a path that is accepted gets written. The fallback text matches none of
// the expected messages, and an exception of another type passes through and fails the test.
std::string ErrorOf(const fs::path& path) {
  try {
    formats::WriteModelFile(path, OneVariable(), formats::TFileFormat::Lp);
  } catch (const formats::TFormatError& error) {
    return error.what();
  }
  return "(no error)";
}

class ModelFileWrite : public testing::Test {
 protected:
  // Dir is declared before Out because Out is built from it. Each test gets a fixture of its own,
  // and Out is just a path until a test puts something there.
  TTempDir Dir;
  fs::path Out = Dir / "out.lp";
};

// Occupies the obvious temporary names, one with a link and one with a folder. Both exports must
// still succeed; the final listing shows that the planted entries stayed and no temporary file was
// left behind.
TEST_F(ModelFileWrite, FollowsNothingPlantedAtATemporaryName) {
  taskfile::test::PutFile(Dir / "victim", taskfile::test::Ascii("keep me"));
  fs::create_symlink(Dir / "victim", Dir / "out.lp.part");
  fs::create_directory(Dir / "out.mps.part");
  formats::WriteModelFile(Out, OneVariable(), formats::TFileFormat::Lp);
  formats::WriteModelFile(Dir / "out.mps", OneVariable(), formats::TFileFormat::Mps);
  EXPECT_EQ(Text(Dir / "victim"), "keep me");
  EXPECT_FALSE(fs::is_symlink(Out));
  EXPECT_NE(Text(Out).find("Maximize"), std::string::npos);
  EXPECT_NE(Text(Dir / "out.mps").find("ENDATA"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(Dir / "out.mps.part"));
  EXPECT_EQ(Dir.Names(),
            (std::vector<std::string>{"out.lp", "out.lp.part", "out.mps", "out.mps.part", "victim"}));
}

TEST_F(ModelFileWrite, KeepsTheModeAndRefusesAReadOnlyTarget) {
  // Two different modes, so that a writer giving its new file one fixed mode could not pass both
  // rounds.
  for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                               fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read}) {
    taskfile::test::PutFile(Out, taskfile::test::Ascii("old"));
    fs::permissions(Out, mode, fs::perm_options::replace);
    formats::WriteModelFile(Out, OneVariable(), formats::TFileFormat::Lp);
    EXPECT_EQ(fs::status(Out).permissions(), mode);
    EXPECT_NE(Text(Out), "old");
  }
  // Replacing a file by a rename needs write permission on the folder, not on the file, so a
  // read-only target is refused only if the writer checks for it.
  taskfile::test::PutFile(Out, taskfile::test::Ascii("old"));
  fs::permissions(Out, fs::perms::owner_read, fs::perm_options::replace);
  EXPECT_EQ(ErrorOf(Out), "\"" + Out.string() + "\": нет прав на запись");
  fs::permissions(Out, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  EXPECT_EQ(Text(Out), "old");
}

// Renaming a new file over the link would replace the link itself and leave real.lp old, so both
// ends are checked.
TEST_F(ModelFileWrite, WritesTheFileALinkPointsTo) {
  taskfile::test::PutFile(Dir / "real.lp", taskfile::test::Ascii("old"));
  fs::create_symlink(Dir / "real.lp", Out);
  formats::WriteModelFile(Out, OneVariable(), formats::TFileFormat::Lp);
  EXPECT_TRUE(fs::is_symlink(Out));
  EXPECT_NE(Text(Dir / "real.lp").find("Maximize"), std::string::npos);
}

TEST_F(ModelFileWrite, ALinkToNothingHasItsTargetCreated) {
  // The link text is relative and resolves against the folder of the link, not the working
  // directory, so made.lp must appear in Dir.
  fs::create_symlink("made.lp", Out);
  formats::WriteModelFile(Out, OneVariable(), formats::TFileFormat::Lp);
  EXPECT_TRUE(fs::is_symlink(Out));
  EXPECT_EQ(Text(Dir / "made.lp"), formats::WriteLp(OneVariable(), Out.string()));
  // A link in a folder that is not there is refused, the link left alone.
  fs::remove(Out);
  fs::create_symlink(Dir / "missing" / "made.lp", Out);
  // The message quotes the path the caller gave, not the missing place the link leads to.
  EXPECT_EQ(ErrorOf(Out), "\"" + Out.string() + "\": нет такой папки");
  EXPECT_TRUE(fs::is_symlink(Out));
}

// Far more than a pipe holds, so that a write must wait for the reader.
formats::TLpModel ManyVariables() {
  formats::TLpModel model = OneVariable();
  // Starts at 1 because OneVariable already supplies index 0. One variable is added per step, so j
  // is also the position of the new variable that its term refers to.
  for (int j = 1; j < 50000; ++j) {
    model.Variables.push_back({});
    model.Variables.back().Name = "x" + std::to_string(j);
    model.Rows[0].Terms.push_back({std::size_t(j), 1});
  }
  return model;
}

TEST_F(ModelFileWrite, AFifoGetsTheWholeText) {
  const fs::path fifo = Dir / "out.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Open for reading first, so that the writer finds a reader; a writer of the test's own keeps the reads
  // waiting for the bytes until the export is done.
  const taskfile::TFileHandle reader(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK));
  ASSERT_TRUE(reader.IsOpen());
  taskfile::TFileHandle holder(::open(fifo.c_str(), O_WRONLY));
  ASSERT_TRUE(holder.IsOpen());
  // Back to blocking reads: O_NONBLOCK was needed so that open did not wait for a writer, but left
  // on, an empty pipe would make read fail and end the loop early.
  ASSERT_EQ(::fcntl(reader.Descriptor(), F_SETFL, 0), 0);
  std::string received;
  std::thread reading([&] {
    char buffer[4096];
    for (ssize_t count; (count = ::read(reader.Descriptor(), buffer, sizeof buffer)) > 0;)
      received.append(buffer, std::size_t(count));
  });
  // The exception must not leave the test here: destroying a thread that is still joinable
  // terminates the whole program.
  EXPECT_NO_THROW(formats::WriteModelFile(fifo, ManyVariables(), formats::TFileFormat::Mps));
  // Must come before join. While any writer is open, read waits instead of returning 0, and the
  // thread would never finish.
  holder.Close();
  reading.join();
  EXPECT_EQ(received, formats::WriteMps(ManyVariables(), fifo.string()));
}

// A private copy of /dev/full, so that a fault here can never replace the real one.
TEST_F(ModelFileWrite, AFullDiskIsNamed) {
  const fs::path full = Dir / "full";
  // Making a device node usually takes privileges, hence a skip and not a failure. Writes to this
  // device fail with ENOSPC on Linux.
  if (::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0)
    GTEST_SKIP() << "cannot make a device node here to stand for a full disk";
  EXPECT_EQ(ErrorOf(full), "\"" + full.string() + "\": нет места на диске");
  EXPECT_TRUE(fs::is_character_file(full));
}

// The third question is answered with a stop, and the count shows that nothing is asked after it.
// The model is large so that the export lasts that long; the listing shows that no partial file
// remains.
TEST_F(ModelFileWrite, AStopLeavesTheOldFile) {
  taskfile::test::PutFile(Out, taskfile::test::Ascii("old"));
  int asked = 0;
  EXPECT_THROW(formats::WriteModelFile(Out, ManyVariables(), formats::TFileFormat::Lp,
                                       [&asked] { return ++asked == 3; }),
               formats::TReadStopped);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(Text(Out), "old");
  EXPECT_EQ(Dir.Names(), std::vector<std::string>{"out.lp"});
}

TEST_F(ModelFileWrite, FailuresSayWhyInRussian) {
  const fs::path missing = Dir / "missing" / "out.lp";
  EXPECT_EQ(ErrorOf(missing), "\"" + missing.string() + "\": нет такой папки");
  fs::create_directory(Out);
  EXPECT_EQ(ErrorOf(Out), "\"" + Out.string() + "\": это папка");
  const fs::path held = Dir / "held.lp";
  taskfile::test::PutFile(held, taskfile::test::Ascii("old"));
  {
    // The inner scope releases the lock before the hard link check below, which would otherwise
    // meet a busy file.
    const taskfile::test::THeldLock lock(held);
    ASSERT_TRUE(lock.Held());
    EXPECT_EQ(ErrorOf(held), "\"" + held.string() + "\": файл занят другой программой");
  }
  // Putting a new file in place of held.lp would leave other.lp with the old contents, so two
  // names for one file are a reason to refuse.
  fs::create_hard_link(held, Dir / "other.lp");
  EXPECT_EQ(
      ErrorOf(held),
      "\"" + held.string() + "\": у файла есть другие имена (жёсткие ссылки), запись отделила бы его от них");
  EXPECT_EQ(Text(Dir / "other.lp"), "old");
}

}  // namespace
