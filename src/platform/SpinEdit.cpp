#include "SpinEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <optional>

#include "DecimalSeparator.h"
#include "UndoKeys.h"

namespace {

constexpr qsizetype kMaxTypedChars = 4;

// An optional sign and decimal digits, nothing else.
std::optional<int> WholeNumber(const QString& text) {
  const qsizetype digitsFrom = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
  if (text.size() == digitsFrom) return std::nullopt;
  for (qsizetype i = digitsFrom; i < text.size(); ++i)
    if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
  bool ok = false;
  const int number = text.toInt(&ok);
  return ok ? std::optional<int>(number) : std::nullopt;
}

bool MayBeTyped(QChar c) {
  return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == DecimalSeparator();
}

}  // namespace

TSpinEdit::TSpinEdit(int minimum, int maximum, int value, QWidget* parent) : QSpinBox(parent) {
  setRange(minimum, maximum);
  setValue(value);
  FReportedText = lineEdit()->text();
  connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::NoteText);
}

int TSpinEdit::Value() const { return WholeNumber(lineEdit()->text()).value_or(minimum()); }

void TSpinEdit::SetValue(int value) {
  setValue(std::clamp(value, minimum(), maximum()));
  NoteText();
}

bool TSpinEdit::event(QEvent* event) {
  // The text keeps no undo of its own: the keys are left to the window, whose history holds the value.
  if (event->type() == QEvent::ShortcutOverride && IsUndoOrRedoKey(*static_cast<QKeyEvent*>(event)))
    return true;
  // QAbstractSpinBox rewrites its text with the line edit's signals blocked (after a step, on leaving
  // the focus, on Enter), so only typing reaches NoteText through textChanged. Everything else that
  // rewrites the text runs inside an event, and is seen here once the event is handled.
  const bool handled = QSpinBox::event(event);
  NoteText();
  return handled;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  // QAbstractSpinBox would bring the text into the range at once.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->ignore();
    return;
  }
  QSpinBox::keyPressEvent(event);
}

void TSpinEdit::NoteText() {
  const QString text = lineEdit()->text();
  if (text == FReportedText) return;
  FReportedText = text;
  emit Changed();
}

QValidator::State TSpinEdit::validate(QString& input, int&) const {
  if (input.size() > kMaxTypedChars || !std::all_of(input.cbegin(), input.cend(), MayBeTyped))
    return QValidator::Invalid;
  const std::optional<int> number = WholeNumber(input);
  // Anything else that may be typed stays as it is until the focus leaves (see fixup).
  return number && *number >= minimum() && *number <= maximum() ? QValidator::Acceptable
                                                                : QValidator::Intermediate;
}

void TSpinEdit::fixup(QString& input) const {
  input = textFromValue(std::clamp(WholeNumber(input).value_or(minimum()), minimum(), maximum()));
}

int TSpinEdit::valueFromText(const QString& text) const { return WholeNumber(text).value_or(minimum()); }

// Plain ASCII digits whatever the locale, so that Value() always reads back what is shown.
QString TSpinEdit::textFromValue(int value) const { return QString::number(value); }
