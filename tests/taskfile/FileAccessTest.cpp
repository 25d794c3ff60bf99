/*
 * Checks how task files are opened, locked and saved, using real files, pipes, links and device
 * nodes in a temporary folder on Linux. The helpers turn an attempt into its error text, or "(no
 * error)", so the tests can compare whole messages. After a save, finished or not, they look at
 * the bytes under the name, the names left in the folder and whether the file can be locked again.
 * For ordinary files this pins down that a save either completes or leaves the old state.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "ReadFile.h"
#include "SaveFile.h"
#include "TaskFile.h"
#include "TestSupport.h"

namespace taskfile::test {
namespace {

namespace fs = std::filesystem;

// The message carries the absolute path even if the caller passed a relative one.
std::string OpenError(const fs::path& path, const std::string& osText) {
  return "Cannot open file \"" + fs::absolute(path).string() + "\". " + osText;
}

std::string CreateError(const fs::path& path, const std::string& osText) {
  return "Cannot create file \"" + fs::absolute(path).string() + "\". " + osText;
}

std::string OpenAndRead(const fs::path& path) {
  return ErrorOf([&] {
    TReadFile file(path);
    TTaskReader reader(file);
    ReadTask(reader);
  });
}

// A grid row holds two cells more than there are variables, and there is one row more than there
// are limits. The default grid of 2 rows by 3 columns is thus saved as 1 variable and 1 limit.
std::string Save(const fs::path& path, const TGrid& grid = ExampleGrid()) {
  return ErrorOf([&] {
    SaveTaskFile(path, static_cast<int>(grid[0].size()) - 2, static_cast<int>(grid.size()) - 1,
                 CellsOf(grid));
  });
}

fs::perms PermissionsOf(const fs::path& path) { return fs::status(path).permissions(); }

// Each test gets a new fixture and so a folder of its own. Dir has to be declared before Task,
// because members are initialised in that order and Task is built from Dir.
class FileAccess : public testing::Test {
 protected:
  const TTempDir Dir;
  const fs::path Task = Dir / "task.ltb";
  const TBytes OldContent = Ascii("old content");
};

TEST_F(FileAccess, OpenFailuresNameTheFullPathAndTheSystemsReason) {
  EXPECT_EQ(OpenAndRead(Task), OpenError(Task, "No such file or directory"));
  const fs::path relative = "no-such-folder/task.ltb";
  EXPECT_EQ(OpenAndRead(relative), OpenError(relative, "No such file or directory"));
  EXPECT_EQ(OpenAndRead(Dir.Path()), OpenError(Dir.Path(), "Is a directory"));
  // A pipe without a writer blocks a plain open for reading, so this also shows that opening
  // returns with an error instead of hanging.
  ASSERT_EQ(::mkfifo((Dir / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(OpenAndRead(Dir / "pipe"), OpenError(Dir / "pipe", "Invalid argument"));

  PutFile(Task, ExampleFile());
  const THeldLock otherCopy(Task);
  ASSERT_TRUE(otherCopy.Held());
  EXPECT_EQ(OpenAndRead(Task), OpenError(Task, "Resource temporarily unavailable"));
}

TEST_F(FileAccess, AReadFileIsHeldUntilItIsReleased) {
  PutFile(Task, ExampleFile());
  {
    TReadFile file(Task);
    // The lock also stops this same program from saving over a file it is still reading.
    EXPECT_FALSE(CanLock(Task));
    EXPECT_EQ(Save(Task), CreateError(Task, "Resource temporarily unavailable"));
  }
  EXPECT_TRUE(CanLock(Task));

  PutFile(Task, Cat({{0x06, 0x09}, Ascii("lintabo10")}));
  EXPECT_EQ(OpenAndRead(Task), "Неверный формат файла!");
  EXPECT_TRUE(CanLock(Task)) << "released after a failed read";
}

TEST_F(FileAccess, CreateFailuresKeepTheOldFile) {
  EXPECT_EQ(Save(Dir / "missing" / "task.ltb"),
            CreateError(Dir / "missing" / "task.ltb", "No such file or directory"));
  EXPECT_EQ(Save(Dir.Path()), CreateError(Dir.Path(), "Is a directory"));
  ASSERT_EQ(::mkfifo((Dir / "pipe").c_str(), 0600), 0);
  // The system's answer to a non-blocking open for writing when no reader has the pipe open.
  EXPECT_EQ(Save(Dir / "pipe"), CreateError(Dir / "pipe", "No such device or address"));

  PutFile(Task, OldContent);
  fs::permissions(Task, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(Save(Task), CreateError(Task, "Permission denied"));
  EXPECT_EQ(FileBytes(Task), OldContent);

  fs::permissions(Task, fs::perms::owner_read | fs::perms::owner_write);
  {
    const THeldLock otherCopy(Task);
    ASSERT_TRUE(otherCopy.Held());
    EXPECT_EQ(Save(Task), CreateError(Task, "Resource temporarily unavailable"));
  }
  EXPECT_EQ(FileBytes(Task), OldContent);
  // None of the failed saves may leave a temporary file behind.
  EXPECT_EQ(Dir.Names(), (std::vector<std::string>{"pipe", "task.ltb"}));
}

TEST_F(FileAccess, SaveReplacesTheContentAndKeepsThePermissions) {
  PutFile(Task, OldContent);
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(Task, mode, fs::perm_options::replace);

  EXPECT_EQ(Save(Task), "(no error)");
  EXPECT_EQ(FileBytes(Task), ExampleFile());
  EXPECT_EQ(PermissionsOf(Task), mode);
  EXPECT_EQ(Dir.Names(), std::vector<std::string>{"task.ltb"});
  EXPECT_TRUE(CanLock(Task));
}

TEST_F(FileAccess, ANewFileGetsTheUsualPermissions) {
  // With the mask fixed at 022 the usual 0666 becomes 0644, whatever mask the tests were started
  // with. The old one is put back for later tests.
  const mode_t oldMask = ::umask(022);
  EXPECT_EQ(Save(Task), "(no error)");
  ::umask(oldMask);
  EXPECT_EQ(FileBytes(Task), ExampleFile());
  EXPECT_EQ(PermissionsOf(Task),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(FileAccess, AnExistingTargetIsHeldWhileItIsWrittenANewOneIsNotThereYet) {
  for (const bool existing : {true, false}) {
    if (existing) PutFile(Task, OldContent);
    bool heldMeanwhile = false;
    bool existedMeanwhile = false;
    // The cell callback runs in the middle of the save, which makes it the place to look at the
    // target's state meanwhile. It gets column and row counted from 1.
    SaveTaskFile(Task, 1, 1, [&](int column, int row) {
      existedMeanwhile = fs::exists(Task);
      heldMeanwhile = existedMeanwhile && !CanLock(Task);
      return ExampleGrid()[row - 1][column - 1];
    });
    EXPECT_EQ(heldMeanwhile, existing) << existing;
    EXPECT_EQ(existedMeanwhile, existing) << existing;
    EXPECT_EQ(FileBytes(Task), ExampleFile()) << existing;
    EXPECT_TRUE(CanLock(Task)) << existing;
    EXPECT_EQ(Dir.Names(), std::vector<std::string>{"task.ltb"}) << existing;
    // Clears the way for the second pass, which needs a target that does not exist.
    fs::remove(Task);
  }
}

// kill -9 in the middle of a save leaves the folder as it was: no cut-short file under the name, and no
// temporary file either.
TEST_F(FileAccess, ASaveKilledPartWayLeavesTheOldStateAndNothingElse) {
  for (const bool existing : {false, true}) {
    if (existing) PutFile(Task, OldContent);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int cells = 0;
      // 10000 texts of 12 bytes: well past the first buffers written when the kill comes.
      SaveTaskFile(Task, 98, 99, [&](int, int) -> std::u16string {
        // SIGKILL cannot be caught, so no destructor or handler can tidy up. Half of the 100 x 100
        // cells have been asked for by then.
        if (++cells == 5000) ::raise(SIGKILL);
        return u"1234567890";
      });
      // Reached only if the kill did not come. _Exit ends the child without running destructors,
      // which would delete the parent's folder, and without going on with the other tests.
      std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(Dir.Names(), existing ? std::vector<std::string>{"task.ltb"} : std::vector<std::string>{})
        << existing;
    if (existing) {
      EXPECT_EQ(FileBytes(Task), OldContent);
    }
  }
}

TEST_F(FileAccess, ASaveThatFailsPartWayKeepsTheOldContent) {
  int cells = 0;
  const TCellText failingLate = [&](int, int) -> std::u16string {
    if (++cells > 2000) throw std::runtime_error("cell failed");
    return u"1234567890";
  };
  PutFile(Task, OldContent);
  EXPECT_THROW(SaveTaskFile(Task, 100, 100, failingLate), std::runtime_error);
  EXPECT_EQ(FileBytes(Task), OldContent);
  EXPECT_EQ(Dir.Names(), std::vector<std::string>{"task.ltb"});
  EXPECT_TRUE(CanLock(Task));

  // The lambda counts through this variable. Without the reset the second save would fail at its
  // first cell instead of part way.
  cells = 0;
  const fs::path fresh = Dir / "fresh.ltb";
  EXPECT_THROW(SaveTaskFile(fresh, 100, 100, failingLate), std::runtime_error);
  EXPECT_FALSE(fs::exists(fresh)) << "a new file that was not completed is removed";
}

TEST_F(FileAccess, SavingThroughALinkReplacesTheLinkedFile) {
  PutFile(Task, OldContent);
  fs::create_symlink(Task, Dir / "link.ltb");
  EXPECT_EQ(Save(Dir / "link.ltb"), "(no error)");
  // The link itself must survive: replacing it with a regular file would leave the linked file
  // with the old content.
  EXPECT_TRUE(fs::is_symlink(Dir / "link.ltb"));
  EXPECT_EQ(FileBytes(Task), ExampleFile());
}

TEST_F(FileAccess, AFileWithOtherHardLinksIsRefusedAndKeptWhole) {
  PutFile(Task, OldContent);
  fs::create_hard_link(Task, Dir / "other.ltb");
  EXPECT_EQ(Save(Task),
            CreateError(Task, "Too many links") +
                ": у файла есть другие имена (жёсткие ссылки), сохранение отделило бы его от них");
  EXPECT_EQ(FileBytes(Task), OldContent);
  // A count of 2 shows that both names still share one file.
  EXPECT_EQ(fs::hard_link_count(Task), 2u);
  EXPECT_EQ(Dir.Names(), (std::vector<std::string>{"other.ltb", "task.ltb"}));
}

// Private copies of /dev/full and /dev/null, so that a fault here can never replace the real ones.
TEST_F(FileAccess, DevicesAreWrittenInPlace) {
  const fs::path full = Dir / "full";
  const fs::path null = Dir / "null";
  // Making nodes needs privileges, and some file systems refuse to open them. The trial lock finds
  // the second case, and the test is skipped in both.
  if (::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0 ||
      ::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0 || !THeldLock(full).Held()) {
    GTEST_SKIP() << "cannot make a usable device node here";
  }
  EXPECT_EQ(Save(full), "Stream write error");
  EXPECT_EQ(Save(null), "(no error)");
  // A save that replaced its target would have left a regular file here.
  EXPECT_TRUE(fs::is_character_file(full));
  EXPECT_TRUE(fs::is_character_file(null));
}

TEST(TrimOsText, DropsTrailingBlanksControlsAndFullStops) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"Permission denied", "Permission denied"},
      {"Access is denied.\r\n", "Access is denied"},
      {"Done. . \t.", "Done"},
      {"v1.2 failed", "v1.2 failed"},
      {" ...", ""},
      {"", ""},
  };
  // Only the tail is cut: the full stop inside "v1.2 failed" stays, and a text made up of nothing
  // else becomes empty.
  for (const auto& c : cases) EXPECT_EQ(TrimOsText(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace taskfile::test
