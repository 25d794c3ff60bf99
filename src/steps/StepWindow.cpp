/*
 * Shows a recorded solve step by step and turns the same record into an HTML report. SetRecord
 * fills the list, and ShowStep redraws the sentence and the tableau from the selected row and the
 * chosen number view. The record, task and analysis are held as pointers to the caller's objects,
 * which must stay alive while the window uses them. Saving and the print button first ask for a
 * missing analysis; ReportHtml then builds the text from what is held at that moment.
 */
#include "StepWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "AnalysisReport.h"
#include "DecimalSeparator.h"
#include "ErrorReport.h"
#include "ExerciseWindow.h"
#include "HtmlReportFile.h"
#include "StepTableau.h"
#include "TableCopy.h"

namespace {

// A tint of the palette's highlight over its base: it reads with the palette's text in light and dark
// themes alike.
QColor Tint(const QPalette& palette, qreal share) {
  // Each channel is mixed on its own: with share 0.3, a base of 1.0 and a highlight of 0.2 give
  // 0.76.
  const QColor base = palette.color(QPalette::Base);
  const QColor highlight = palette.color(QPalette::Highlight);
  return QColor::fromRgbF(float(base.redF() * (1 - share) + highlight.redF() * share),
                          float(base.greenF() * (1 - share) + highlight.greenF() * share),
                          float(base.blueF() * (1 - share) + highlight.blueF() * share));
}

// Expects the item's text to be set already, because MinRatio appends its arrow to it; a second
// call on the same item would add a second arrow. Pivot and MinRatio come out bold, while an
// unmarked cell keeps the table's own look.
void PaintMark(QTableWidgetItem& item, TCellMark mark, const QPalette& palette) {
  switch (mark) {
    case TCellMark::None:
      return;
    case TCellMark::Pivot:
      item.setBackground(palette.color(QPalette::Highlight));
      item.setForeground(palette.color(QPalette::HighlightedText));
      break;
    case TCellMark::Entering:
    case TCellMark::Leaving:
      item.setBackground(Tint(palette, 0.3));
      break;
    case TCellMark::MinRatio:
      item.setBackground(Tint(palette, 0.3));
      item.setText(item.text() + QStringLiteral(" ◄"));
      break;
  }
  QFont font = item.font();
  font.setBold(mark != TCellMark::Entering && mark != TCellMark::Leaving);
  item.setFont(font);
}

const QString kExactTip = QStringLiteral(
    "Числа точными дробями; ≈ перед числом: точное значение не известно, показано значение расчёта");

}  // namespace

TStepWindow::TStepWindow(std::function<TFileChooser&()> chooser, QWidget* parent)
    : QDialog(parent),
      dlgReport(TFileDialogKind::Save, QStringLiteral("HTML файлы|*.html"), QStringLiteral("html")),
      FChooser(std::move(chooser)) {
  setWindowTitle(QStringLiteral("Ход решения"));
  setModal(false);
  resize(900, 540);

  // The widgets are made without a parent; the layouts and the splitter below adopt them, so the
  // window deletes them.
  lblStale = new QLabel(
      QStringLiteral("Задача изменена после этого решения: здесь ход решения прежней задачи, он и попадёт "
                     "в отчёт. Нажмите \"Решить\", чтобы увидеть ход решения новой."));
  lblStale->setWordWrap(true);
  lblStale->setStyleSheet(QStringLiteral("QLabel { background: #fff3c4; padding: 4px; }"));
  lblStale->hide();
  txtRewriting = new QPlainTextEdit;
  txtRewriting->setReadOnly(true);
  // Five lines at most; a longer text scrolls instead of pushing the steps down.
  txtRewriting->setMaximumHeight(txtRewriting->fontMetrics().lineSpacing() * 5);
  txtRewriting->hide();
  lstSteps = new QListWidget;
  lblSentence = new QLabel;
  lblSentence->setWordWrap(true);
  lblSentence->setTextFormat(Qt::PlainText);
  lblSentence->setTextInteractionFlags(Qt::TextSelectableByMouse);
  tblTableau = new QTableWidget;
  tblTableau->setEditTriggers(QAbstractItemView::NoEditTriggers);
  EnableTableCopy(*tblTableau);
  chbExact = new QCheckBox(QStringLiteral("Точные дроби"));
  chbExact->setToolTip(kExactTip);
  btnSave = new QPushButton(QStringLiteral("Сохранить отчёт..."));
  btnPrint = new QPushButton(QStringLiteral("Печать..."));
  btnExercise = new QPushButton(QStringLiteral("Упражнение..."));
  lblMessage = new QLabel;
  lblMessage->setTextFormat(Qt::PlainText);

  auto* right = new QWidget;
  auto* column = new QVBoxLayout(right);
  column->addWidget(lblSentence);
  column->addWidget(tblTableau, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(chbExact);
  buttons->addStretch(1);
  buttons->addWidget(btnSave);
  buttons->addWidget(btnPrint);
  buttons->addWidget(btnExercise);
  column->addLayout(buttons);
  column->addWidget(lblMessage);
  auto* splitter = new QSplitter(Qt::Horizontal);
  splitter->addWidget(lstSteps);
  splitter->addWidget(right);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({260, 640});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblStale);
  layout->addWidget(txtRewriting);
  layout->addWidget(splitter, 1);

  // The row that the signal carries is dropped, since ShowStep reads it from the list; the check
  // box can therefore share the same slot.
  connect(lstSteps, &QListWidget::currentRowChanged, this, [this] { RunGuarded([this] { ShowStep(); }); });
  connect(chbExact, &QCheckBox::toggled, this, [this] { RunGuarded([this] { ShowStep(); }); });
  connect(btnSave, &QPushButton::clicked, this, &TStepWindow::btnSaveClick);
  connect(btnPrint, &QPushButton::clicked, this, &TStepWindow::btnPrintClick);
  connect(btnExercise, &QPushButton::clicked, this, [this] {
    RunGuarded([this] {
      if (!FRecord) return;
      // Made once, as a child of this window, with the record held now; SetRecord passes later
      // records on to it.
      if (!FExercise) {
        FExercise = new TExerciseWindow(this);
        FExercise->SetRecord(*FRecord);
      }
      FExercise->show();
      FExercise->raise();
    });
  });
}

// Changes just the notice and the title: the steps and the report stay those of the record held.
void TStepWindow::SetStale(bool stale) {
  lblStale->setVisible(stale);
  setWindowTitle(stale ? QStringLiteral("Ход решения (прежняя задача)") : QStringLiteral("Ход решения"));
}

void TStepWindow::SetRecord(const TSolveRecord& record, const TReportTask& task) {
  // Both pointers are set together, so a check of FRecord also covers FTask. The analysis is left
  // as it was, so the caller has to replace it through SetAnalysis when the record changes.
  FRecord = &record;
  FTask = &task;
  SetStale(false);
  if (FExercise) FExercise->SetRecord(record);
  const QString rewriting = RewritingText(record);
  txtRewriting->setPlainText(rewriting);
  txtRewriting->setVisible(!rewriting.isEmpty());
  const QString notes = RecordNotes(record);
  chbExact->setToolTip(notes.isEmpty() ? kExactTip : kExactTip + u'\n' + notes);
  // Clearing the list and choosing a row would each run ShowStep through currentRowChanged, the
  // first on a half-filled list. With the signals blocked, the call at the end draws the new
  // record once.
  const QSignalBlocker quiet(lstSteps);
  lstSteps->clear();
  for (std::size_t i = 0; i < record.Steps.size(); ++i) lstSteps->addItem(StepListLine(record, i));
  lstSteps->setCurrentRow(record.Steps.empty() ? -1 : 0);
  ShowStep();
}

// Redraws through currentRowChanged, so choosing the row that is already current does nothing.
void TStepWindow::SelectStep(int index) { lstSteps->setCurrentRow(index); }

TNumberStyle TStepWindow::Style() const {
  // Read anew at each call, so a changed separator shows from the next redraw or report on.
  return {chbExact->isChecked() ? TNumberView::Exact : TNumberView::Window, DecimalSeparator()};
}

void TStepWindow::ShowStep() {
  // QTableWidget::clear drops the items and headers but keeps the dimensions, hence the two counts
  // set to zero.
  tblTableau->clear();
  tblTableau->setRowCount(0);
  tblTableau->setColumnCount(0);
  const int index = lstSteps->currentRow();
  // Sent before the range check, so that listeners also hear -1 for an empty record. A switch of
  // the number view sends the same index again.
  emit StepShown(index);
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (!FRecord || index < 0 || std::size_t(index) >= FRecord->Steps.size()) {
    lblSentence->clear();
    return;
  }
  const std::size_t step = std::size_t(index);
  const TNumberStyle style = Style();
  QString sentence = StepSentence(*FRecord, step, style);
  const auto view = StepTableauView(*FRecord, step, style);
  if (!view) sentence += u'\n' + MissingTableauText(*FRecord, step);
  lblSentence->setText(sentence);
  // The empty table keeps its place, so that nothing below it moves from step to step.
  if (!view) return;

  // The headers fix the table's size, so the cells must fit within them. The counts come before
  // the labels, because Qt sets labels only for columns and rows that exist.
  tblTableau->setColumnCount(int(view->ColumnHeaders.size()));
  tblTableau->setRowCount(int(view->RowHeaders.size()));
  tblTableau->setHorizontalHeaderLabels(view->ColumnHeaders);
  tblTableau->setVerticalHeaderLabels(view->RowHeaders);
  const QPalette palette = tblTableau->palette();
  for (std::size_t i = 0; i < view->Cells.size(); ++i)
    for (std::size_t j = 0; j < view->Cells[i].size(); ++j) {
      auto* item = new QTableWidgetItem(view->Cells[i][j].Text);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // After the text is set, as the mark may add to it; setItem then hands the item to the
      // table.
      PaintMark(*item, view->Cells[i][j].Mark, palette);
      tblTableau->setItem(int(i), int(j), item);
    }
  // Last, so that the widths allow for the bold font and the arrow.
  tblTableau->resizeColumnsToContents();
}

QString TStepWindow::ReportHtml() const {
  if (!FRecord) return QString();
  const TNumberStyle style = Style();
  // Without an analysis the section is an empty string; an analysis without names gets a
  // default-made set of them.
  const QString analysis = FAnalysis ? AnalysisSectionHtml(AnalysisSections(
                                           *FAnalysis, FAnalysisNames ? *FAnalysisNames : TAnalysisNames{},
                                           {style.View == TNumberView::Exact, style.Separator}))
                                     : QString();
  return StepReportHtml(*FRecord, *FTask, style, analysis);
}

bool TStepWindow::SaveReport(const QString& fileName) {
  // Must come before ReportHtml, which is const and only reads the analysis already held.
  RequestAnalysis();
  return SaveHtmlReport(fileName, ReportHtml(), *lblMessage);
}

// The request has to call SetAnalysis before it returns, since the report is built right after. An
// analysis already held is reused, and with no request set the report goes without that section.
void TStepWindow::RequestAnalysis() {
  if (!FAnalysis && FAnalysisRequest) FAnalysisRequest();
}

void TStepWindow::PrintReport(QPrinter& printer) const { PrintHtmlReport(ReportHtml(), printer); }

void TStepWindow::SetAnalysis(const TSolveAnalysis* analysis, const TAnalysisNames* names) {
  FAnalysis = analysis;
  FAnalysisNames = names;
}

void TStepWindow::btnSaveClick() {
  RunGuarded([this] {
    dlgReport.Title = QStringLiteral("Сохранить отчёт...");
    // The chooser is asked for only at the click, and a dialog that returns false leaves nothing
    // written.
    if (dlgReport.Execute(this, FChooser())) SaveReport(dlgReport.FileName);
  });
}

void TStepWindow::btnPrintClick() {
  RunGuarded([this] {
    RequestAnalysis();
    // The preview gets a function rather than finished text, so each call builds the report in the
    // number view chosen by then.
    PreviewHtmlReport(this, [this] { return ReportHtml(); });
  });
}
