#pragma once
// A real main window for each test, offscreen, with its own settings folder, a comma as decimal separator
// and scripted file dialogs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>

#include "FileDialog.h"
#include "SpinEdit.h"
#include "StatusText.h"
#include "StringGrid.h"
#include "TaskHistory.h"
#include "Unit1.h"

// Answers file dialogs from a script and records what each one asked.
class TScriptedChooser final : public TFileChooser {
 public:
  std::optional<QString> Choose(QWidget*, const TFileDialogRequest& request) override {
    Requests.push_back(request);
    if (Answers.empty()) return std::nullopt;
    const QString answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  std::deque<QString> Answers;  // no answer left means the user cancels
  std::vector<TFileDialogRequest> Requests;
};

// Closes the next modal message box as soon as the event loop runs, and keeps its text.
class TMessageBoxCatcher {
 public:
  TMessageBoxCatcher() {
    QTimer::singleShot(0, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        Text = box->text();
        Caption = box->windowTitle();
        Icon = box->icon();
        box->accept();
      }
    });
  }
  QString Text;
  QString Caption;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(configHome.isValid());
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    qputenv("LC_ALL", "ru_RU.UTF-8");  // a comma as decimal separator
    openWindow();
  }
  void TearDown() override { window.reset(); }

  void openWindow() {
    window = std::make_unique<TfrmMain>();
    auto scripted = std::make_unique<TScriptedChooser>();
    chooser = scripted.get();
    window->SetFileChooser(std::move(scripted));
    window->SetSaveQuestion([this](QWidget*) {
      ++saveQuestions;
      return saveAnswer;
    });
  }
  // Ctrl+Z in the grid as the user presses it (its shortcut needs the window active).
  void undoInGrid() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Z, Qt::ControlModifier);
  }
  QString settingsPath() const { return configHome.filePath(QStringLiteral("Quarnel/Lintabo.reg")); }

  TStringGrid& grid() { return *window->sgData; }
  QString cell(int column, int row) { return grid().Cell(column, row); }
  QStringList row(int row) {
    QStringList texts;
    for (int column = 0; column < grid().ColCount(); ++column) texts << cell(column, row);
    return texts;
  }
  QStringList column(int column) {
    QStringList texts;
    for (int row = 0; row < grid().RowCount(); ++row) texts << cell(column, row);
    return texts;
  }
  void setSizes(int n, int m) {
    window->sedVars->SetValue(n);
    window->sedLimits->SetValue(m);
  }
  // Fills grid row `row` from column 1 on.
  void fill(int row, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i) grid().SetCell(i + 1, row, texts[i]);
  }
  // As fill, but as one change of the task's history, as the user's edits are.
  void edit(int row, const QStringList& texts) {
    window->History().Record(TTaskHistory::TSource::Command, [&] { fill(row, texts); });
  }
  // max 3 x1 + 5 x2; x1 <= 4; 2 x2 <= 12; 3 x1 + 2 x2 <= 18: optimum (2; 6), value 36.
  void enterWorkedTask() {
    setSizes(2, 3);
    fill(1, {"3", "5", "--->", "max"});
    fill(2, {"1", "0", "<=", "4"});
    fill(3, {"0", "2", "<=", "12"});
    fill(4, {"3", "2", "<=", "18"});
  }
  // max 5 x1 + 8 x2; x1 + x2 <= 6; 5 x1 + 9 x2 <= 45, in integer mode: three Gomory cuts.
  void enterGomoryTask() {
    setSizes(2, 2);
    fill(1, {"5", "8", "--->", "max"});
    fill(2, {"1", "1", "<=", "6"});
    fill(3, {"5", "9", "<=", "45"});
    window->chbInteger->setChecked(true);
  }
  QString statusText() { return window->status->Text(); }

  QTemporaryDir configHome;
  std::unique_ptr<TfrmMain> window;
  TScriptedChooser* chooser = nullptr;
  int saveQuestions = 0;  // "Сохранить изменения в задаче?" asked so many times
  TSaveAnswer saveAnswer = TSaveAnswer::Discard;  // and answered so
};
