/*
 * A non-modal window that shows a solve's analysis and saves or prints it. SetAnalysis stores
 * pointers to the data, and Sections turns them into text anew on each call with the current state
 * of the check box and the decimal separator. The view, the saved file and the printout all go
 * through Sections, so they follow the same settings.
 */
#include "AnalysisWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "AnalysisReport.h"
#include "DecimalSeparator.h"
#include "ErrorReport.h"
#include "HtmlReportFile.h"

TAnalysisWindow::TAnalysisWindow(std::function<TFileChooser&()> chooser, QWidget* parent)
    : QDialog(parent),
      dlgReport(TFileDialogKind::Save, QStringLiteral("HTML файлы|*.html"), QStringLiteral("html")),
      FChooser(std::move(chooser)) {
  setWindowTitle(QStringLiteral("Анализ решения"));
  setModal(false);
  resize(900, 600);
  txtAnalysis = new QTextBrowser;
  chbExact = new QCheckBox(QStringLiteral("Точные дроби"));
  chbExact->setToolTip(
      QStringLiteral("Числа точными дробями, где задача достаточно мала; ≈ перед числом: "
                     "точное значение не известно, показано значение расчёта"));
  btnSave = new QPushButton(QStringLiteral("Сохранить отчёт..."));
  btnPrint = new QPushButton(QStringLiteral("Печать..."));
  lblMessage = new QLabel;
  lblMessage->setTextFormat(Qt::PlainText);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(chbExact);
  buttons->addStretch(1);
  buttons->addWidget(btnSave);
  buttons->addWidget(btnPrint);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtAnalysis, 1);
  layout->addLayout(buttons);
  layout->addWidget(lblMessage);

  // The check box is read inside Sections, so redrawing is enough to switch between fractions and
  // decimals.
  connect(chbExact, &QCheckBox::toggled, this, [this] { RunGuarded([this] { ShowAnalysis(); }); });
  connect(btnSave, &QPushButton::clicked, this, [this] {
    RunGuarded([this] {
      dlgReport.Title = QStringLiteral("Сохранить отчёт...");
      // Nothing is written unless Execute returns true.
      if (dlgReport.Execute(this, FChooser())) SaveReport(dlgReport.FileName);
    });
  });
  connect(btnPrint, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { PreviewHtmlReport(this, [this] { return ReportHtml(); }); }); });
}

// Only addresses are kept: the three objects must outlive their use here, and a change to them
// shows after the next redraw. The other methods test FAnalysis alone, so all three pointers have
// to be set together.
void TAnalysisWindow::SetAnalysis(const TSolveAnalysis& analysis, const TAnalysisNames& names,
                                  const TReportTask& task) {
  FAnalysis = &analysis;
  FNames = &names;
  FTask = &task;
  ShowAnalysis();
}

std::vector<TAnalysisSection> TAnalysisWindow::Sections() const {
  // Before the first SetAnalysis the list is empty, and the view then shows the notice for a
  // missing analysis.
  if (!FAnalysis) return {};
  return AnalysisSections(*FAnalysis, *FNames, {chbExact->isChecked(), DecimalSeparator()});
}

void TAnalysisWindow::ShowAnalysis() { txtAnalysis->setHtml(AnalysisSectionHtml(Sections())); }

QString TAnalysisWindow::ReportHtml() const {
  // FTask is null as well at this point, so the return must come before it is dereferenced.
  if (!FAnalysis) return QString();
  return AnalysisReportHtml(Sections(), *FTask, FAnalysis->Integer);
}

bool TAnalysisWindow::SaveReport(const QString& fileName) {
  return SaveHtmlReport(fileName, ReportHtml(), *lblMessage);
}

void TAnalysisWindow::PrintReport(QPrinter& printer) const { PrintHtmlReport(ReportHtml(), printer); }
