#include "MenuKeys.h"

#include <QMenuBar>
#include <QProxyStyle>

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

}  // namespace

void EnableMenuKeys(QMenuBar* bar) {
  auto* style = new TAltKeyStyle;
  style->setParent(bar);  // a widget does not own the style it is given
  bar->setStyle(style);
}
