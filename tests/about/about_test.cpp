/*
 * Checks the about box first as it stands after construction (texts, flags, fonts, label geometry)
 * and then in use, through simulated clicks and keys. The tests that interact mostly show it with
 * open(), which returns at once, so input can be sent from the same function; one test covers the
 * blocking exec(). The link test also swaps the process-wide URL handlers for a recording object
 * and puts them back before it checks the outcome.
 */
#include "about.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "HelpWindow.h"
#include "LinkLabel.h"

// Stands in for the system's browser: notes every address it is asked to open.
class TUrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> Opened;

 public slots:
  // QDesktopServices calls this slot by its name, so a rename must also change the "Open" string
  // given to setUrlHandler, and the class needs Q_OBJECT and the moc include at the end.
  void Open(const QUrl& url) { Opened << url; }
};

namespace {

TEST(AboutBox, ShowsItsTextsUnderTheirNames) {
  const TAboutBox box;
  EXPECT_EQ(box.objectName(), QStringLiteral("AboutBox"));
  EXPECT_EQ(box.windowTitle(), QStringLiteral("О программе"));
  const std::pair<const char*, QString> texts[] = {
      {"ProductName", QStringLiteral("Симплекс-метод линейного программирования с отсечениями Гомори ")},
      {"Version", QStringLiteral("Версия 2.00")},
      {"Label2", QStringLiteral("Реализация метода:")},
      {"Label4", QStringLiteral("Команда Lintabo")},
      {"Label3", QStringLiteral("Разработка графической оболочки:")},
      {"Label5", QStringLiteral("Команда Lintabo")},
      {"Comments", QStringLiteral("Как пользоваться программой, рассказывает")},
      {"Label1", QStringLiteral("Руководство пользователя")},
      {"License", QStringLiteral("Лицензия MIT")},
  };
  for (const auto& [name, text] : texts) {
    // The lookup goes by object name, so the names set on the labels are part of what is tested,
    // not just the members.
    const auto* label = box.findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), text) << name;
    EXPECT_EQ(label->parentWidget(), box.Panel1) << name;
  }
  const auto* ok = box.findChild<QPushButton*>(QStringLiteral("OKButton"));
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), QStringLiteral("OK"));
  EXPECT_TRUE(ok->isDefault());
}

TEST(AboutBox, IsAFixedModalDialogWithOnlyACloseButton) {
  const TAboutBox box;
  EXPECT_EQ(box.size(), QSize(333, 276));
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  EXPECT_TRUE(box.isModal());
  const Qt::WindowFlags flags = box.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  // The mask is tested as a whole: any one of these three flags being set fails the check.
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                        Qt::WindowContextHelpButtonHint));
  EXPECT_EQ(box.font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(box.font().pointSize(), 8);
  EXPECT_EQ(box.ProductName->font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(box.ProductName->font().pointSize(), 11);
  EXPECT_TRUE(box.ProductName->font().bold());
  EXPECT_TRUE(box.ProductName->wordWrap());
  EXPECT_TRUE(box.Label4->font().bold());
  EXPECT_TRUE(box.Label5->font().bold());
}

TEST(AboutBox, LabelsKeepTheirWholeTextInsideThePanelWithoutTouching) {
  const TAboutBox box;
  const QRect inside = box.Panel1->contentsRect();
  // ProductName wraps, so the one-line width measured below does not apply to it.
  for (const QLabel* label : std::initializer_list<const QLabel*>{
           box.Version, box.Label2, box.Label4, box.Label3, box.Label5, box.Label1, box.License}) {
    const std::string name = label->objectName().toStdString();
    // The width is measured in the label's own font, so a bold or larger label needs
    // correspondingly more room.
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
    EXPECT_TRUE(inside.contains(label->geometry())) << name;
  }
  EXPECT_FALSE(box.Label2->geometry().intersects(box.Label4->geometry()));
  EXPECT_FALSE(box.Label3->geometry().intersects(box.Label5->geometry()));
  EXPECT_FALSE(box.Label4->geometry().intersects(box.Label3->geometry()));
  EXPECT_FALSE(box.Label5->geometry().intersects(box.Comments->geometry()));
  EXPECT_FALSE(box.Label1->geometry().intersects(box.License->geometry()));
  EXPECT_FALSE(box.Comments->geometry().intersects(box.License->geometry()));
}

// A credit that fits its design place starts at its left edge.
TEST(AboutBox, CreditThatFitsStartsAtItsPlace) {
  const TAboutBox box;
  // This is the precondition of the test: with a wider text the position below would not have to
  // hold, so the test stops here.
  ASSERT_LE(box.Label4->sizeHint().width(), 126);
  EXPECT_EQ(box.Label4->x(), 184);
  EXPECT_TRUE(box.Label4->alignment() & Qt::AlignLeft);
}

TEST(AboutBox, LinkLooksLikeOneAndOpensTheGuideInPlaceOfTheBox) {
  QWidget mainWindow;
  TAboutBox box(&mainWindow);
  const QFont font = box.Label1->font();
  EXPECT_TRUE(font.bold() && font.underline());
  EXPECT_EQ(font.pointSize(), 10);
  EXPECT_EQ(box.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_EQ(box.Label1->cursor().shape(), Qt::PointingHandCursor);

  // The guide is built in: nothing is handed to the system's browser.
  TUrlCatcher browser;
  // Handlers are registered per scheme, so each scheme a link might use needs its own.
  for (const char* scheme : {"http", "https", "file", "qrc"})
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &browser, "Open");
  box.open();
  // A right click must leave the box open and create no guide; only the left button follows the
  // link.
  QTest::mouseClick(box.Label1, Qt::RightButton);
  EXPECT_TRUE(box.isVisible());
  EXPECT_EQ(mainWindow.findChild<THelpWindow*>(), nullptr);

  QTest::mouseClick(box.Label1, Qt::LeftButton);
  // The handlers outlive this function unless removed, and browser is a local object that they
  // would still point to.
  for (const char* scheme : {"http", "https", "file", "qrc"})
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  EXPECT_TRUE(browser.Opened.isEmpty());
  // The modal box would keep the guide out of reach, so it closes.
  EXPECT_FALSE(box.isVisible());
  // The guide is looked up under the main window, the box's parent, so it does not depend on the
  // box staying open.
  const auto* help = mainWindow.findChild<THelpWindow*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->Browser->document()->isEmpty());
}

TEST(AboutBox, EnterOkAndTheCloseButtonEachCloseIt) {
  TAboutBox box;
  box.open();
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QDialog::Accepted);

  // open() resets the result to 0, so the Accepted checked after the click cannot be left over
  // from the Return key.
  box.open();
  QTest::mouseClick(box.OKButton, Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QDialog::Accepted);

  box.open();
  // close() returns true only if the box accepts the close event, which is what the title bar's
  // button sends.
  EXPECT_TRUE(box.close());
  EXPECT_FALSE(box.isVisible());
}

// The box has no cancel button, so Escape is no way out of it.
TEST(AboutBox, EscapeLeavesItOpen) {
  TAboutBox box;
  box.open();
  QTest::keyClick(&box, Qt::Key_Escape);
  EXPECT_TRUE(box.isVisible());
  box.accept();
}

TEST(AboutBox, ExecReturnsWhenOkIsPressed) {
  TAboutBox box;
  // The click has to be queued before exec(), which blocks: the zero timer fires once exec() runs
  // its own event loop. Without it the test would hang.
  QTimer::singleShot(0, &box, [&box] { QTest::mouseClick(box.OKButton, Qt::LeftButton); });
  EXPECT_EQ(box.exec(), QDialog::Accepted);
}

TEST(AboutBox, IsCentredOnTheScreenOnlyTheFirstTime) {
  // A main window off the screen's centre, so that centring on it would show.
  QWidget mainWindow;
  mainWindow.setGeometry(0, 0, 200, 100);
  mainWindow.show();
  TAboutBox box(&mainWindow);
  box.open();
  // Frame included, to the pixel that halving odd sizes may cost.
  const QPoint offCentre = box.frameGeometry().center() - box.screen()->availableGeometry().center();
  // The Manhattan length adds both axes, so 2 allows one pixel of rounding in x and one in y.
  EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y();

  box.move(30, 40);  // where the user dragged it
  box.accept();
  // The same object is shown a second time: centring again here would overwrite the position (30,
  // 40).
  box.open();
  EXPECT_EQ(box.pos(), QPoint(30, 40));
  box.accept();
}

}  // namespace

#include "about_test.moc"
