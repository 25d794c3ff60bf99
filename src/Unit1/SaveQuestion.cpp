#include "SaveQuestion.h"

#include <QMessageBox>
#include <QPushButton>

TSaveAnswer AskToSave(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Симплекс-метод с отсечениями Гомори"),
                  QStringLiteral("Сохранить изменения в задаче?"), QMessageBox::NoButton, parent);
  QPushButton* save = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
  QPushButton* discard = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return TSaveAnswer::Save;
  if (box.clickedButton() == discard) return TSaveAnswer::Discard;
  return TSaveAnswer::Cancel;
}
