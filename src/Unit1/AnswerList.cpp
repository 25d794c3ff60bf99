/*
 * Shows a solved point as a read-only table of names and values, where the constructor sets up the
 * fixed parts and each SetAnswer call replaces the rows.
 */
#include "AnswerList.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "TableCopy.h"

TAnswerList::TAnswerList(QWidget* parent) : QDialog(parent), tblAnswer(new QTableWidget(this)) {
  setWindowTitle(QStringLiteral("Решение по переменным"));
  tblAnswer->setColumnCount(2);
  tblAnswer->setHorizontalHeaderLabels({QStringLiteral("Переменная"), QStringLiteral("Значение")});
  tblAnswer->verticalHeader()->hide();
  tblAnswer->horizontalHeader()->setStretchLastSection(true);
  tblAnswer->setEditTriggers(QAbstractItemView::NoEditTriggers);
  EnableTableCopy(*tblAnswer);
  auto* column = new QVBoxLayout(this);
  column->addWidget(tblAnswer);
  resize(320, 400);
}

void TAnswerList::SetAnswer(const TShownAnswer& answer) {
  // Setting the count first drops the surplus rows of a longer earlier answer and makes room for
  // setItem, which needs an existing row.
  tblAnswer->setRowCount(int(answer.Variables.size()));
  for (std::size_t i = 0; i < answer.Variables.size(); ++i) {
    // The table owns its items and deletes the one it replaces, so repeated calls need no cleanup
    // here.
    tblAnswer->setItem(int(i), 0, new QTableWidgetItem(answer.Variables[i].first));
    auto* value = new QTableWidgetItem(answer.Variables[i].second);
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tblAnswer->setItem(int(i), 1, value);
  }
}
