#pragma once

#include <QSpinBox>

// A spin edit for whole numbers that reports every change of its text.
//
// Unlike a stock QSpinBox it lets the user type a number outside its range and keeps it until the focus
// leaves, when it is brought into the range. A text that is no whole number (empty, a lone sign, a
// decimal separator) reads as the minimum while it stands, and becomes the minimum when the focus
// leaves. At most four characters can be typed, so typing never asks for a huge value. The undo and redo
// keys are not the text's: they go on to the window.
class TSpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  TSpinEdit(int minimum, int maximum, int value, QWidget* parent = nullptr);

  // The text read as a whole number, or the minimum when it is none. May lie outside the range while
  // the user is typing.
  int Value() const;
  // Clamps to the range; shows the value even when only the text differed.
  void SetValue(int value);

  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 signals:
  // Every change of the text: each typed or deleted character, each step that changes the value, each
  // SetValue that changes what is shown.
  void Changed();

 protected:
  bool event(QEvent* event) override;
  // Enter is not the spin edit's: a typed value stays as typed until the focus leaves, and the key goes on
  // to the window.
  void keyPressEvent(QKeyEvent* event) override;
  int valueFromText(const QString& text) const override;
  QString textFromValue(int value) const override;

 private:
  // Emits Changed when the text differs from the one last reported.
  void NoteText();

  QString FReportedText;
};
