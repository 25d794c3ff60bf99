// Exports on disk: written as task saves are, so that nothing planted next to the target is followed or
// overwritten and the target keeps what it had.

#include "ModelFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;
using taskfile::test::TTempDir;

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
  TTempDir Dir;
  fs::path Out = Dir / "out.lp";
};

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
  for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                               fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read}) {
    taskfile::test::PutFile(Out, taskfile::test::Ascii("old"));
    fs::permissions(Out, mode, fs::perm_options::replace);
    formats::WriteModelFile(Out, OneVariable(), formats::TFileFormat::Lp);
    EXPECT_EQ(fs::status(Out).permissions(), mode);
    EXPECT_NE(Text(Out), "old");
  }
  taskfile::test::PutFile(Out, taskfile::test::Ascii("old"));
  fs::permissions(Out, fs::perms::owner_read, fs::perm_options::replace);
  EXPECT_EQ(ErrorOf(Out), "\"" + Out.string() + "\": нет прав на запись");
  fs::permissions(Out, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  EXPECT_EQ(Text(Out), "old");
}

TEST_F(ModelFileWrite, WritesTheFileALinkPointsTo) {
  taskfile::test::PutFile(Dir / "real.lp", taskfile::test::Ascii("old"));
  fs::create_symlink(Dir / "real.lp", Out);
  formats::WriteModelFile(Out, OneVariable(), formats::TFileFormat::Lp);
  EXPECT_TRUE(fs::is_symlink(Out));
  EXPECT_NE(Text(Dir / "real.lp").find("Maximize"), std::string::npos);
}

TEST_F(ModelFileWrite, FailuresSayWhyInRussian) {
  const fs::path missing = Dir / "missing" / "out.lp";
  EXPECT_EQ(ErrorOf(missing), "\"" + missing.string() + "\": нет такой папки");
  fs::create_directory(Out);
  EXPECT_EQ(ErrorOf(Out), "\"" + Out.string() + "\": это папка");
  const fs::path held = Dir / "held.lp";
  taskfile::test::PutFile(held, taskfile::test::Ascii("old"));
  {
    const taskfile::test::THeldLock lock(held);
    ASSERT_TRUE(lock.Held());
    EXPECT_EQ(ErrorOf(held), "\"" + held.string() + "\": файл занят другой программой");
  }
  fs::create_hard_link(held, Dir / "other.lp");
  EXPECT_EQ(
      ErrorOf(held),
      "\"" + held.string() + "\": у файла есть другие имена (жёсткие ссылки), запись отделила бы его от них");
  EXPECT_EQ(Text(Dir / "other.lp"), "old");
}

}  // namespace
