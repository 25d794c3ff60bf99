/*
 * Checks TFileDialog without showing a window. Execute hands its request to a chooser, and the
 * scripted TAnswer records that request and returns a fixed answer. The tests then compare the
 * name left in the dialog with the name chosen, and filter text with its Qt form.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "FileDialog.h"

namespace {

class TAnswer final : public TFileChooser {
 public:
  explicit TAnswer(std::optional<QString> answer) : FAnswer(std::move(answer)) {}
  std::optional<QString> Choose(QWidget*, const TFileDialogRequest& request) override {
    Asked = request;
    return FAnswer;
  }
  TFileDialogRequest Asked{};

 private:
  std::optional<QString> FAnswer;
};

TEST(FileDialog, ConfirmedNameGetsTheDefaultExtensionWhenItHasNone) {
  const struct {
    const char* Chosen;
    const char* Kept;
  } cases[] = {{"/tmp/task", "/tmp/task.ltb"},
               {"/tmp/task.ltb", "/tmp/task.ltb"},
               {"/tmp/task.txt", "/tmp/task.txt"},
               {"/tmp/v1.2/task", "/tmp/v1.2/task.ltb"}};
  // The dot in /tmp/v1.2/task belongs to the folder, so that name still counts as having no
  // extension and gets .ltb, while .txt is kept.
  for (const auto& c : cases) {
    TFileDialog dialog(TFileDialogKind::Save, "Lintabo файлы|*.ltb", "ltb");
    TAnswer answer(QString::fromUtf8(c.Chosen));
    ASSERT_TRUE(dialog.Execute(nullptr, answer));
    EXPECT_EQ(dialog.FileName, QString::fromUtf8(c.Kept));
  }
}

TEST(FileDialog, ExistingFileWithoutExtensionIsTakenAsItIs) {
  const QTemporaryDir folder;
  QFile existing(folder.filePath(QStringLiteral("task")));
  // Opening for writing creates the file, and since a file of exactly that name exists, no .ltb is
  // added even for Save.
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  for (const TFileDialogKind kind : {TFileDialogKind::Open, TFileDialogKind::Save}) {
    TFileDialog dialog(kind, "Lintabo файлы|*.ltb|Все файлы|*.*", "ltb");
    TAnswer answer(existing.fileName());
    ASSERT_TRUE(dialog.Execute(nullptr, answer));
    EXPECT_EQ(dialog.FileName, existing.fileName());
  }
}

TEST(FileDialog, PresetsTheLastNameAndKeepsItOnCancel) {
  TFileDialog dialog(TFileDialogKind::Open, "Lintabo файлы|*.ltb|Все файлы|*.*", "ltb");
  dialog.Title = "Открыть задачу...";
  TAnswer first(QStringLiteral("/tmp/a.ltb"));
  ASSERT_TRUE(dialog.Execute(nullptr, first));
  // nullopt is the answer of a cancelled dialog. Its request must already carry the name accepted
  // in the first round.
  TAnswer cancel(std::nullopt);
  EXPECT_FALSE(dialog.Execute(nullptr, cancel));
  EXPECT_EQ(cancel.Asked.FileName, QStringLiteral("/tmp/a.ltb"));
  EXPECT_EQ(cancel.Asked.Title, QStringLiteral("Открыть задачу..."));
  EXPECT_EQ(cancel.Asked.Kind, TFileDialogKind::Open);
  EXPECT_EQ(dialog.FileName, QStringLiteral("/tmp/a.ltb"));
}

TEST(FileDialog, FilterTextBecomesQtNameFilters) {
  // The pattern *.* turns into *, which also matches names without a dot.
  EXPECT_EQ(QtNameFilters("Lintabo файлы|*.ltb|Все файлы|*.*"),
            QStringLiteral("Lintabo файлы (*.ltb);;Все файлы (*)"));
  EXPECT_EQ(QtNameFilters("Lintabo файлы|*.ltb"), QStringLiteral("Lintabo файлы (*.ltb)"));
}

}  // namespace
