/*
 * Installs Qt's own translations into the running application, looks up some known texts and
 * removes the translators again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>
#include <algorithm>

#include "QStringPrinter.h"
#include "QtTranslations.h"

namespace {

// One character from U+0400 to U+04FF is enough, so marks such as '&' may stand beside it.
bool HasCyrillic(const QString& text) {
  return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'\u0400' && c <= u'\u04FF'; });
}

// Whatever the locale the tests run in (C here), Qt's dialog and button texts come out Russian.
TEST(QtTranslations, DialogAndButtonTextsAreRussian) {
  ASSERT_TRUE(InstallQtTranslations(*qApp));
  for (const auto& [context, text] :
       {std::pair{"QFileDialog", "Look in:"}, std::pair{"QFileDialog", "File &name:"},
        std::pair{"QPlatformTheme", "&Yes"}, std::pair{"QPlatformTheme", "Cancel"},
        std::pair{"QAbstractFileIconProvider", "Folder"}})
    EXPECT_TRUE(HasCyrillic(QCoreApplication::translate(context, text))) << context << " " << text;
  // The application outlives this test, so translators left installed would change the texts other
  // tests see. The list is a copy, which allows deleting while looping.
  for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

}  // namespace
