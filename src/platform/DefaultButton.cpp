/*
 * One event filter per window turns an Enter that reaches the window into a click on the button
 * last given to SetDefaultButton. The filter is a child of the window, which is how later calls
 * find it again.
 */
#include "DefaultButton.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Watches the key presses that reach the window itself, that is, those no control in it accepted.
class TDefaultButtonFilter : public QObject {
  Q_OBJECT

 public:
  explicit TDefaultButtonFilter(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  void SetButton(QAbstractButton* button) { FButton = button; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !IsPlainEnter(*static_cast<QKeyEvent*>(event))) return false;
    // FButton is also null once the button has been deleted; the key then goes on to the window.
    if (!FButton || !FButton->isVisible() || !FButton->isEnabled()) return false;
    FButton->click();
    return true;
  }

 private:
  static bool IsPlainEnter(const QKeyEvent& key) {
    // Enter on the keypad carries KeypadModifier, so that flag is masked out first.
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  }

  QPointer<QAbstractButton> FButton;
};

}  // namespace

void SetDefaultButton(QWidget* window, QAbstractButton* button) {
  auto* filter = window->findChild<TDefaultButtonFilter*>(QString(), Qt::FindDirectChildrenOnly);
  if (filter == nullptr) filter = new TDefaultButtonFilter(window);
  filter->SetButton(button);
}

#include "DefaultButton.moc"
