#pragma once
// The window "График": the graphical method for the task of the grid when it has two variables, with the
// verdict under the picture and the picture saved as PNG or SVG. The main window sets its task whenever the
// grid or the last solve changes, and the step window the cuts it shows.

#include <QDialog>
#include <functional>
#include <optional>

#include "FileDialog.h"
#include "GraphView.h"

class QLabel;
class QPushButton;

class TGraphWindow : public QDialog {
  Q_OBJECT

 public:
  // `chooser` answers the picture's save dialog.
  TGraphWindow(std::function<TFileChooser&()> chooser, QWidget* parent);

  // The graph to draw, or nothing and the reason (a bad cell, another count of variables).
  void SetGraph(std::optional<TTaskGraph> graph, const QString& reason, TPlotNames names = {});
  void SetCuts(size_t cuts);
  bool SaveImage(const QString& fileName);

  TGraphView* View;
  QLabel* lblVerdict;
  QPushButton* btnFit;
  QPushButton* btnSave;
  QLabel* lblMessage;
  TFileDialog dlgImage;

 private:
  void ShowVerdict();
  void btnSaveClick();

  std::function<TFileChooser&()> FChooser;
  QString FReason;
};

// What the picture shows, in one line or two: the optimum, or why there is none.
QString GraphVerdictText(const TTaskGraph& graph, size_t cuts);
