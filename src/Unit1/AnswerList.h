#pragma once
// The answer one variable a line, with its name: what a task of many variables needs, whose point is too
// long for the one-line answer field.

#include <QDialog>

#include "ShownAnswer.h"

class QTableWidget;

class TAnswerList : public QDialog {
  Q_OBJECT

 public:
  explicit TAnswerList(QWidget* parent);
  // Shows these variables; none empties the list.
  void SetAnswer(const TShownAnswer& answer);

  QTableWidget* const tblAnswer;
};
