#include "HelpWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "WindowBeside.h"

THelpWindow::THelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      Browser(new QTextBrowser(this)) {  // owned by the window
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Руководство пользователя"));
  setModal(false);
  Browser->setObjectName(QStringLiteral("Browser"));
  // The guide links only to its own sections; nothing leaves the program.
  Browser->setOpenExternalLinks(false);
  Browser->setSource(QUrl(QString::fromLatin1(kUserGuideSource)));
  Browser->document()->setDocumentMargin(10);
  auto* layout = new QVBoxLayout(this);  // owned by the window
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Browser);

  // A page of reading wide, never larger than the screen; beside the owner so that the task stays in view.
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  resize(QSize(720, 640).boundedTo(screen->availableGeometry().size() * 0.9));
  if (parent) PlaceBesideWindow(*this, *parent);
}

void THelpWindow::ShowTopic(const QString& anchor) {
  show();
  raise();
  activateWindow();
  if (!anchor.isEmpty()) Browser->scrollToAnchor(anchor);
}

THelpWindow* ShowUserGuide(QWidget* owner, const QString& anchor) {
  QWidget* window = owner->window();
  auto* help = window->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!help) help = new THelpWindow(window);  // owned by the window
  help->ShowTopic(anchor);
  return help;
}
