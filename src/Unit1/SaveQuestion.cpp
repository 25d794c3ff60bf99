#include "SaveQuestion.h"

#include <QMessageBox>
#include <QPushButton>

#include "VariableMarks.h"

namespace {

enum class TYesNo { Yes, No, Cancel };

// The program's question box: "Да", "Нет" and "Отмена", "Да" the default, Escape or closing the box cancels.
TYesNo AskYesNo(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Симплекс-метод с отсечениями Гомори"), question,
                  QMessageBox::NoButton, parent);
  QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == yes) return TYesNo::Yes;
  if (box.clickedButton() == no) return TYesNo::No;
  return TYesNo::Cancel;
}

}  // namespace

TSaveAnswer AskToSave(QWidget* parent) {
  switch (AskYesNo(parent, QStringLiteral("Сохранить изменения в задаче?"))) {
    case TYesNo::Yes:
      return TSaveAnswer::Save;
    case TYesNo::No:
      return TSaveAnswer::Discard;
    case TYesNo::Cancel:
      break;
  }
  return TSaveAnswer::Cancel;
}

TMarksAnswer AskToExportMarks(QWidget* parent, const QStringList& names) {
  switch (AskYesNo(parent, MarksQuestionText(names))) {
    case TYesNo::Yes:
      return TMarksAnswer::Export;
    case TYesNo::No:
      return TMarksAnswer::Save;
    case TYesNo::Cancel:
      break;
  }
  return TMarksAnswer::Cancel;
}
