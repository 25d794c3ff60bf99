#pragma once
// The window "Упражнение": the pivots of the last solve to be chosen by the student. Each shows the tableau
// the pivot was made on, without its marks; a click on a cell picks its column to enter and its row to leave,
// and the answer says whether that is the rule's choice, another valid one, or wrong and why. "Ход правила"
// goes on from the rule's choice to the next pivot; the score counts first answers.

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

  // Starts over on Record's pivots (the caller keeps Record alive while the window shows it).
  void SetRecord(const TSolveRecord& record);
  // The student's pick on the current pivot: a tableau row and column.
  void Choose(int row, int column);
  void Next();

  QLabel* lblTask;
  QTableWidget* tblTableau;
  QLabel* lblVerdict;
  QLabel* lblScore;
  QCheckBox* chbExact;
  QPushButton* btnNext;

 private:
  void ShowPivot();

  const TSolveRecord* FRecord = nullptr;
  std::vector<std::size_t> FPivots;  // the record's pivot steps whose tableau before is kept
  std::size_t FCurrent = 0;
  bool FAnswered = false;  // the current pivot's first answer is counted
  int FRight = 0;
  int FAsked = 0;
};
