#include "HelpWindow.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>
#include <cstdlib>

namespace {

struct TLink {
  QString Target;
  QString Text;
  int Position = 0;
};

// The guide's links and the names of its anchors, read from the document as the browser shows it.
struct TGuideLinks {
  QList<TLink> Links;
  QStringList Anchors;
};

TGuideLinks ReadLinks(const QTextDocument& document) {
  TGuideLinks found;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      found.Anchors << format.anchorNames();
      if (!format.anchorHref().isEmpty())
        found.Links << TLink{format.anchorHref(), fragment.text(), fragment.position()};
    }
  }
  return found;
}

// The number of pixels the browser's view is scrolled past the top of the block that holds `position`.
int OffsetFromBlock(const QTextBrowser& browser, int position) {
  QTextCursor cursor(browser.document());
  cursor.setPosition(position);
  return -browser.cursorRect(cursor).top();
}

TEST(HelpWindow, ShowsTheGuideWithEverySection) {
  QWidget owner;
  THelpWindow help(&owner);
  const QString text = help.Browser->document()->toPlainText();
  ASSERT_FALSE(text.isEmpty()) << "the guide is not among the program's resources";
  EXPECT_EQ(help.Browser->documentTitle(), QStringLiteral("Руководство пользователя Lintabo"));
  for (const char* heading : {"Содержание", "1. Как набрать задачу", "2. Решение", "3. Целочисленные задачи",
                              "4. Окно «Ход решения»", "5. Окно «Упражнение»", "6. Окно «Анализ решения»",
                              "7. Окно «График»", "8. Файлы", "9. Клавиши", "10. Программа lintabo-solve"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
  }
  // What a first-time user has to know to type a task at all.
  for (const char* term : {"L(X) =", "знак", "<=", ">=", "max", "min", "неотрицательны", "десятичным разделителем",
                           "Целочисленная переменная"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(term))) << term;
  }
}

TEST(HelpWindow, EveryLinkLeadsToASectionOfTheGuide) {
  QWidget owner;
  THelpWindow help(&owner);
  const TGuideLinks guide = ReadLinks(*help.Browser->document());
  ASSERT_GE(guide.Links.size(), 10);
  for (const TLink& link : guide.Links) {
    ASSERT_TRUE(link.Target.startsWith(u'#')) << link.Target.toStdString() << " leaves the guide";
    EXPECT_TRUE(guide.Anchors.contains(link.Target.mid(1))) << link.Target.toStdString() << " has no anchor";
  }
}

TEST(HelpWindow, ATopicScrollsToItsSectionAndAContentsLinkFollows) {
  QWidget owner;
  THelpWindow help(&owner);
  help.ShowTopic(QStringLiteral("cli"));
  ASSERT_TRUE(help.isVisible());
  const QScrollBar* scroll = help.Browser->verticalScrollBar();
  ASSERT_GT(scroll->maximum(), 0) << "the guide fits the window: nothing to scroll to";
  EXPECT_GT(scroll->value(), 0);

  // A click on "Файлы" in the contents, after going back to the top, brings that section's heading up.
  help.ShowTopic(QStringLiteral("top"));
  EXPECT_LT(scroll->value(), 20);  // the page's margin above the title
  const TGuideLinks guide = ReadLinks(*help.Browser->document());
  const auto files = std::find_if(guide.Links.begin(), guide.Links.end(),
                                  [](const TLink& link) { return link.Target == u"#files"; });
  ASSERT_NE(files, guide.Links.end());
  QTextCursor cursor(help.Browser->document());
  cursor.setPosition(files->Position + 1);
  QTest::mouseClick(help.Browser->viewport(), Qt::LeftButton, {}, help.Browser->cursorRect(cursor).center());
  EXPECT_GT(scroll->value(), 0) << "the link was not followed";
  const QString heading = QStringLiteral("8. Файлы");
  const QTextCursor found = help.Browser->document()->find(heading);
  ASSERT_FALSE(found.isNull());
  // The heading is at the top of the view, or the view is scrolled to its end.
  const int offset = OffsetFromBlock(*help.Browser, found.position());
  EXPECT_TRUE(std::abs(offset) <= 20 || scroll->value() == scroll->maximum()) << offset;
}

TEST(HelpWindow, IsOneNonModalWindowPerOwnerThatFitsTheScreen) {
  QWidget owner;
  owner.setGeometry(0, 0, 300, 200);
  owner.show();
  THelpWindow* help = ShowUserGuide(&owner);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->parentWidget(), &owner);
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->isModal());
  EXPECT_TRUE(help->isWindow());
  const QRect area = help->screen()->availableGeometry();
  EXPECT_TRUE(area.contains(help->frameGeometry())) << "the window reaches off the screen";

  // Asked again, from a control of the same window, it is the same window at another section.
  QWidget control(&owner);
  help->close();
  EXPECT_EQ(ShowUserGuide(&control, QStringLiteral("keys")), help);
  EXPECT_TRUE(help->isVisible());
  EXPECT_GT(help->Browser->verticalScrollBar()->value(), 0);
}

}  // namespace
