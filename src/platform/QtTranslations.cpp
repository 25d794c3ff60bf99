#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Texts Qt's own Russian catalogue lacks: the kinds of entry the file dialog's type column shows.
class TMissingQtTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
    static const struct {
      const char* Source;
      const char* Russian;
    } kTexts[] = {{"Drive", "Диск"}, {"Folder", "Папка"}, {"Shortcut", "Ярлык"}, {"Unknown", "Неизвестно"}};
    for (const auto& text : kTexts)
      if (qstrcmp(source, text.Source) == 0) return QString::fromUtf8(text.Russian);
    return {};
  }
};

}  // namespace

bool InstallQtTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);  // owned by the application
  // "qt" gathers the catalogues of every Qt module (qtbase for the dialogs among them).
  if (!translator->load(QStringLiteral("qt_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator) &&
         QCoreApplication::installTranslator(new TMissingQtTexts(&application));
}
