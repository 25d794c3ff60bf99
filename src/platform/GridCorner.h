#pragma once

#include <QString>
#include <QWidget>

// The fixed cell in column 0, row 0 of a string grid, drawn like a header section over the table
// view's own corner button (which would select the whole table when clicked).
class TGridCorner : public QWidget {
 public:
  explicit TGridCorner(QWidget* parent);

  void SetText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString FText;
};
