#pragma once
// The window "Упражнение": the pivots and Gomory cuts of the last solve to be chosen by the student. Each
// shows the tableau the step was made on, without its marks; for a pivot a click on a cell picks its column
// to enter and its row to leave, for a cut its row as the cut's source, and the answer says whether that is
// the rule's choice, another valid one, or wrong and why. "Ход правила" goes on from the rule's choice to
// the next step; the score counts first answers.

#include <QDialog>
#include <cstddef>
#include <vector>

#include "solve_record.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

class TExerciseWindow : public QDialog {
  Q_OBJECT

 public:
  explicit TExerciseWindow(QWidget* parent);

  // Starts over on Record's pivots and cuts (the caller keeps Record alive while the window shows it).
  void SetRecord(const TSolveRecord& record);
  // The student's pick on the current step: a tableau row and column.
  void Choose(int row, int column);
  void Next();

  QLabel* lblTask;
  QTableWidget* tblTableau;
  QLabel* lblVerdict;
  QLabel* lblScore;
  QCheckBox* chbExact;
  QPushButton* btnNext;

 private:
  void ShowStep();

  const TSolveRecord* FRecord = nullptr;
  std::vector<std::size_t> FSteps;  // the record's pivot and cut steps whose tableau before is kept
  std::size_t FCurrent = 0;
  bool FAnswered = false;  // the current step's first answer is counted
  int FRight = 0;
  int FAsked = 0;
};
