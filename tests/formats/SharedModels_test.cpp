// Published models in fixed MPS, from the models folder beside the repository when it is there: read with
// the rows and columns their collections list (the criterion row apart), the same task whether the format
// is told from the lines or asked for.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "MpsReader.h"
#include "SameTask.h"

namespace {

namespace fs = std::filesystem;

struct TSharedModel {
  const char* Path;  // under the models folder
  std::size_t Rows;
  std::size_t Columns;
  const char* SecondRow;  // shows that names keep their blanks
};

void PrintTo(const TSharedModel& model, std::ostream* os) { *os << model.Path; }

// The text gzip unpacks from the file.
std::string Gunzipped(const fs::path& path) {
  std::string text;
  FILE* const pipe = ::popen(("gzip -dc '" + path.string() + "'").c_str(), "r");
  if (pipe == nullptr) return text;
  char buffer[1 << 16];
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, read);
  EXPECT_EQ(::pclose(pipe), 0) << path;
  return text;
}

class SharedModel : public testing::TestWithParam<TSharedModel> {};

TEST_P(SharedModel, ReadsItsRowsAndColumns) {
  const fs::path path = fs::path(SHARED_MODELS_DIR) / GetParam().Path;
  if (!fs::exists(path)) GTEST_SKIP() << path << " is not here";
  const std::string text = Gunzipped(path);
  const formats::TLpModel model = formats::ReadMps(text, path.string());
  EXPECT_EQ(model.Rows.size(), GetParam().Rows);
  EXPECT_EQ(model.Variables.size(), GetParam().Columns);
  ASSERT_GE(model.Rows.size(), 2u);
  EXPECT_EQ(model.Rows[1].Name, GetParam().SecondRow);
  EXPECT_EQ(TaskDifference(model, formats::ReadMps(text, path.string(), {}, formats::TMpsForm::Fixed)), "");
}

INSTANTIATE_TEST_SUITE_P(NetlibAndMiplib, SharedModel,
                         testing::Values(TSharedModel{"netlib/forplan.mps.gz", 161, 421, "DEDO3 1R"},
                                         TSharedModel{"netlib/afiro.mps.gz", 27, 32, "R10"},
                                         TSharedModel{"miplib3/p0033.mps.gz", 16, 33, "R115"}),
                         [](const testing::TestParamInfo<TSharedModel>& info) {
                           const std::string path = info.param.Path;
                           return path.substr(path.find('/') + 1, path.find('.') - path.find('/') - 1);
                         });

}  // namespace
