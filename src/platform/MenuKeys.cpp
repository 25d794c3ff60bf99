#include "MenuKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>

namespace {

// Qt's menu bar already knows the lone Alt press, where the style asks for it (as the Windows style does).
class TAltKeyStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// F10: the first menu opened and closed again by Escape leaves the menu bar as a lone Alt press does, with
// the focus on that menu's title.
void FocusFirstTitle(QMenuBar* bar) {
  const QList<QAction*> titles = bar->actions();
  if (titles.isEmpty() || titles.front()->menu() == nullptr) return;
  bar->setActiveAction(titles.front());
  QMenu* menu = titles.front()->menu();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(menu, &escape);
}

}  // namespace

void EnableMenuKeys(QMenuBar* bar) {
  auto* style = new TAltKeyStyle;
  style->setParent(bar);  // a widget does not own the style it is given
  bar->setStyle(style);
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
  QObject::connect(f10, &QShortcut::activated, bar, [bar] { FocusFirstTitle(bar); });
}
