/*
 * Puts the graph view in a non-modal dialog with a verdict in words, a fit button and a save
 * button. The view owns the graph and the cut count; the window itself keeps just the reason shown
 * when there is no graph. Both setters update the view first and then rebuild the verdict from
 * what the view holds, so the text and the picture agree.
 */
#include "GraphWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ErrorReport.h"

// Builds the text from the verdict, then the cuts, then the whole-number optimum. Values stay
// rational, so they print as fractions such as 9/4.
QString GraphVerdictText(const TTaskGraph& graph, size_t cuts) {
  QString text;
  switch (graph.Verdict) {
    case TGraphVerdict::Empty:
      // Returns at once, so an empty region gets no lines about cuts or whole points.
      return QStringLiteral("Область допустимых решений пуста: ограничения несовместны.");
    case TGraphVerdict::Unbounded:
      text = graph.Maximize
                 ? QStringLiteral("Целевая функция не ограничена сверху: она растёт вдоль стрелки.")
                 : QStringLiteral("Целевая функция не ограничена снизу: она убывает вдоль стрелки.");
      break;
    case TGraphVerdict::Optimum:
      // The Optimum verdict requires graph.Optimum to hold a point, as it is dereferenced here
      // without a test.
      text = QStringLiteral("Оптимум в вершине %1, L = %2.")
                 .arg(PointText(*graph.Optimum), QString::fromStdString(graph.OptimumValue.get_str()));
      break;
  }
  if (!graph.Cuts.empty()) {
    text += QStringLiteral("\nПоказано отсечений: %1 из %2").arg(cuts).arg(graph.Cuts.size());
    const auto after = OptimumAfterCuts(graph, cuts);
    // With 0 cuts shown the clause is left out and only the count appears.
    if (cuts > 0 && after)
      text += QStringLiteral("; оптимум после них в вершине %1, L = %2")
                  .arg(PointText(after->first), QString::fromStdString(after->second.get_str()));
    text += u'.';
  }
  if (graph.WholeOptimum) {
    // Worked out here from the point: a criterion of (3, 2) at (1; 4) gives 11.
    const mpq_class value =
        graph.Criterion.first * graph.WholeOptimum->X + graph.Criterion.second * graph.WholeOptimum->Y;
    text += QStringLiteral("\nЦелочисленный оптимум %1, L = %2.")
                .arg(PointText(*graph.WholeOptimum), QString::fromStdString(value.get_str()));
  } else if (graph.Integer && graph.Verdict == TGraphVerdict::Optimum && graph.Bounded) {
    text += QStringLiteral("\nЦелых точек в области нет.");
  }
  return text;
}

TGraphWindow::TGraphWindow(std::function<TFileChooser&()> chooser, QWidget* parent)
    : QDialog(parent),
      dlgImage(TFileDialogKind::Save, QStringLiteral("PNG рисунки|*.png|SVG рисунки|*.svg"),
               QStringLiteral("png")),
      FChooser(std::move(chooser)) {
  setWindowTitle(QStringLiteral("График"));
  setModal(false);
  resize(640, 560);

  View = new TGraphView;
  View->setToolTip(QStringLiteral("Колесо мыши, + и −: масштаб; перетаскивание и стрелки: сдвиг; Home: всё"));
  lblVerdict = new QLabel;
  lblVerdict->setWordWrap(true);
  lblVerdict->setTextFormat(Qt::PlainText);
  lblVerdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
  btnFit = new QPushButton(QStringLiteral("Показать всё"));
  btnSave = new QPushButton(QStringLiteral("Сохранить рисунок..."));
  lblMessage = new QLabel;
  // Plain text keeps a file name or error containing markup characters from being read as rich
  // text.
  lblMessage->setTextFormat(Qt::PlainText);

  auto* layout = new QVBoxLayout(this);
  // The stretch of 1 gives spare height to the picture. Adding the widgets to the layout also
  // makes the dialog their parent, so it deletes them.
  layout->addWidget(View, 1);
  layout->addWidget(lblVerdict);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnFit);
  buttons->addWidget(btnSave);
  layout->addLayout(buttons);
  layout->addWidget(lblMessage);

  connect(btnFit, &QPushButton::clicked, this, [this] { RunGuarded([this] { View->Fit(); }); });
  connect(btnSave, &QPushButton::clicked, this, &TGraphWindow::btnSaveClick);
}

void TGraphWindow::SetGraph(std::optional<TTaskGraph> graph, const QString& reason, TPlotNames names) {
  FReason = reason;
  // Both buttons are set from graph before it is moved into the view.
  btnSave->setEnabled(bool(graph));
  btnFit->setEnabled(bool(graph));
  View->SetGraph(std::move(graph), std::move(names));
  ShowVerdict();
}

void TGraphWindow::SetCuts(size_t cuts) {
  View->SetCuts(cuts);
  ShowVerdict();
}

void TGraphWindow::ShowVerdict() {
  // Reads the count back from the view, which may have lowered it to the number of cuts there are.
  lblVerdict->setText(View->Graph() ? GraphVerdictText(*View->Graph(), View->Cuts()) : FReason);
}

bool TGraphWindow::SaveImage(const QString& fileName) {
  // Save returns a text only on failure, so this branch is the error path.
  if (const auto error = View->Save(fileName)) {
    lblMessage->setText(QStringLiteral("Не удалось сохранить рисунок: ") + *error);
    return false;
  }
  lblMessage->setText(QStringLiteral("Рисунок сохранён: ") + fileName);
  return true;
}

void TGraphWindow::btnSaveClick() {
  RunGuarded([this] {
    dlgImage.Title = QStringLiteral("Сохранить рисунок...");
    // The chooser is fetched at each click, not at construction. If Execute returns false, nothing
    // is written and the last message stays.
    if (dlgImage.Execute(this, FChooser())) SaveImage(dlgImage.FileName);
  });
}
