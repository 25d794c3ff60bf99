/*
 * Walks the student through the choices of a recorded solve, one tableau at a time. SetRecord
 * lists the steps that can be asked about, ShowStep draws the one at FCurrent, a cell click goes
 * to Choose for a verdict and the score, and Next moves on. FRecord points to the caller's record
 * and FSteps holds indexes into it, so SetRecord must be called again when that record changes.
 * The tableaux shown come from the record, so a pick does not alter what follows.
 */
#include "ExerciseWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "DecimalSeparator.h"
#include "ErrorReport.h"
#include "PivotExercise.h"

TExerciseWindow::TExerciseWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Упражнение"));
  setModal(false);
  resize(720, 480);
  lblTask = new QLabel;
  lblTask->setWordWrap(true);
  tblTableau = new QTableWidget;
  tblTableau->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblTableau->setSelectionMode(QAbstractItemView::SingleSelection);
  lblVerdict = new QLabel;
  lblVerdict->setWordWrap(true);
  lblVerdict->setTextFormat(Qt::PlainText);
  lblScore = new QLabel;
  chbExact = new QCheckBox(QStringLiteral("Точные дроби"));
  btnNext = new QPushButton(QStringLiteral("Ход правила"));

  // The widgets are made without a parent; adding them to the dialog's layouts makes the dialog
  // their owner.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTask);
  layout->addWidget(tblTableau, 1);
  layout->addWidget(lblVerdict);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(chbExact);
  buttons->addWidget(lblScore);
  buttons->addStretch(1);
  buttons->addWidget(btnNext);
  layout->addLayout(buttons);

  // The cell's column goes along even when a whole row is marked; Choose uses it for pivots and
  // leaves it out for cuts.
  connect(tblTableau, &QTableWidget::cellClicked, this,
          [this](int row, int column) { RunGuarded([this, row, column] { Choose(row, column); }); });
  connect(btnNext, &QPushButton::clicked, this, [this] { RunGuarded([this] { Next(); }); });
  connect(chbExact, &QCheckBox::toggled, this, [this] { RunGuarded([this] { ShowStep(); }); });
}

void TExerciseWindow::SetRecord(const TSolveRecord& record) {
  FRecord = &record;
  FSteps.clear();
  // Steps with no usable tableau are left out, which is what lets ShowStep and Choose dereference
  // TableauBefore unchecked. A cut must pass the stricter TableauBeforeCut, which returns that
  // same pointer when it accepts it.
  for (std::size_t i = 0; i < record.Steps.size(); ++i)
    if (record.Steps[i].Kind == TStepKind::Cut
            ? TableauBeforeCut(record, i) != nullptr
            : record.Steps[i].Kind == TStepKind::Pivot && TableauBefore(record, i))
      FSteps.push_back(i);
  FCurrent = 0;
  FRight = FAsked = 0;
  ShowStep();
}

void TExerciseWindow::ShowStep() {
  FAnswered = false;
  lblVerdict->clear();
  // clear() drops the items and headers but keeps the table's size, so the counts go to 0 as well;
  // otherwise an empty grid would stay under the closing message.
  tblTableau->clear();
  tblTableau->setRowCount(0);
  tblTableau->setColumnCount(0);
  lblScore->setText(QStringLiteral("Верно: %1 из %2").arg(FRight).arg(FAsked));
  // FCurrent equal to FSteps.size() means the end; with an empty FSteps that holds from the start,
  // and the text tells the two apart.
  if (!FRecord || FCurrent >= FSteps.size()) {
    lblTask->setText(FSteps.empty()
                         ? QStringLiteral("В этом решении нет шагов симплекс-метода для упражнения.")
                         : QStringLiteral("Все шаги пройдены."));
    btnNext->setEnabled(false);
    return;
  }
  btnNext->setEnabled(true);
  const std::size_t step = FSteps[FCurrent];
  // A cut's source is a whole row: a click marks the row, as a pivot's marks its element.
  tblTableau->setSelectionBehavior(FRecord->Steps[step].Kind == TStepKind::Cut
                                       ? QAbstractItemView::SelectRows
                                       : QAbstractItemView::SelectItems);
  const TStepTableau& tableau = *TableauBefore(*FRecord, step);
  const QString progress = QStringLiteral("Шаг %1 из %2").arg(FCurrent + 1).arg(FSteps.size());
  lblTask->setText(
      FRecord->Steps[step].Kind == TStepKind::Cut
          ? progress + QStringLiteral(": план оптимален, но не целый. Щёлкните строку, по которой строится "
                                      "отсечение Гомори № %1.")
                           .arg(FRecord->Steps[step].Cuts + 1)
          : progress + QStringLiteral(" (фаза %1). Щёлкните ведущий элемент: клетку на пересечении вводимого "
                                      "в базис столбца и выводимой строки.")
                           .arg(FRecord->Steps[step].Phase));
  const TNumberStyle style{chbExact->isChecked() ? TNumberView::Exact : TNumberView::Window,
                           DecimalSeparator()};
  // B gets the column after the named ones and the criterion the row after the constraints.
  // JudgeCut relies on that row index, Rows.size(), to recognise the criterion row.
  QStringList columns, rows;
  for (const std::string& name : tableau.ColumnNames) columns << QString::fromStdString(name);
  columns << QStringLiteral("B");
  for (const std::string& name : tableau.RowBasis) rows << QString::fromStdString(name);
  rows << (FRecord->Steps[step].Phase == 1 ? QStringLiteral("W") : QStringLiteral("L(X)"));
  tblTableau->setColumnCount(int(columns.size()));
  tblTableau->setRowCount(int(rows.size()));
  tblTableau->setHorizontalHeaderLabels(columns);
  tblTableau->setVerticalHeaderLabels(rows);
  const auto put = [this, &style](int row, int column, const TStepNumber& number) {
    // setItem hands the item over to the table, which deletes it.
    auto* item = new QTableWidgetItem(StepNumberText(number, style));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tblTableau->setItem(row, column, item);
  };
  for (std::size_t i = 0; i < tableau.Rows.size(); ++i) {
    for (std::size_t j = 0; j < tableau.Rows[i].size(); ++j) put(int(i), int(j), tableau.Rows[i][j]);
    put(int(i), int(tableau.ColumnNames.size()), tableau.B[i]);
  }
  for (std::size_t j = 0; j < tableau.Criterion.size(); ++j)
    put(int(tableau.Rows.size()), int(j), tableau.Criterion[j]);
  put(int(tableau.Rows.size()), int(tableau.ColumnNames.size()), tableau.Value);
  tblTableau->resizeColumnsToContents();
}

void TExerciseWindow::Choose(int row, int column) {
  if (!FRecord || FCurrent >= FSteps.size()) return;
  const std::size_t index = FSteps[FCurrent];
  const TSolveStep& step = FRecord->Steps[index];
  const TNumberStyle style{chbExact->isChecked() ? TNumberView::Exact : TNumberView::Window,
                           DecimalSeparator()};
  // For a pivot the rule's choice is read from the step here; JudgeCut finds its own tableau and
  // source row from the index.
  const TPivotVerdict verdict = step.Kind == TStepKind::Cut
                                    ? JudgeCut(*FRecord, index, row, style)
                                    : JudgePivot(*TableauBefore(*FRecord, index), step.EnteringColumn,
                                                 step.LeavingRow, column, row, style);
  lblVerdict->setText(verdict.Text);
  if (!FAnswered) {
    FAnswered = true;
    ++FAsked;
    // Another valid pick counts as right just as the rule's does.
    if (verdict.Mark != TPivotMark::Wrong) ++FRight;
    lblScore->setText(QStringLiteral("Верно: %1 из %2").arg(FRight).arg(FAsked));
  }
}

void TExerciseWindow::Next() {
  // A step can be left unanswered, and then neither count changes. The index stops at
  // FSteps.size(), where ShowStep closes the exercise.
  if (FCurrent < FSteps.size()) ++FCurrent;
  ShowStep();
}
