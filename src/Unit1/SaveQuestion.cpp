/*
 * Asks both save questions through one modal box helper, which returns whichever of the caller's
 * values belongs to the clicked button, so the two differ only in their text and answers.
 */
#include "SaveQuestion.h"

#include <QMessageBox>
#include <QPushButton>

#include "VariableMarks.h"

namespace {

// The program's question box: "Да", "Нет" and "Отмена", "Да" the default, Escape or closing the box cancels;
// the answer as the caller names them.
template <typename TAnswer>
TAnswer AskYesNo(QWidget* parent, const QString& question, TAnswer yes, TAnswer no, TAnswer cancel) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Симплекс-метод с отсечениями Гомори"), question,
                  QMessageBox::NoButton, parent);
  QPushButton* yesButton = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
  QPushButton* noButton = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
  QPushButton* cancelButton = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
  box.setDefaultButton(yesButton);
  box.setEscapeButton(cancelButton);
  box.exec();
  // The buttons are added by hand, so the click is told by comparing pointers while the box still
  // exists; whatever is neither yes nor no counts as cancel.
  if (box.clickedButton() == yesButton) return yes;
  if (box.clickedButton() == noButton) return no;
  return cancel;
}

}  // namespace

TSaveAnswer AskToSave(QWidget* parent) {
  return AskYesNo(parent, QStringLiteral("Сохранить изменения в задаче?"), TSaveAnswer::Save,
                  TSaveAnswer::Discard, TSaveAnswer::Cancel);
}

TMarksAnswer AskToExportMarks(QWidget* parent, const QStringList& names) {
  // Argument order carries the meaning: "Нет" still saves here, whereas in AskToSave it discards.
  return AskYesNo(parent, MarksQuestionText(names), TMarksAnswer::Export, TMarksAnswer::Save,
                  TMarksAnswer::Cancel);
}
