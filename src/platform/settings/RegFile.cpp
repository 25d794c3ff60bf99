#include "RegFile.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

namespace {

// Far more than the store ever writes; a larger file is not one of ours and is left alone.
constexpr qint64 kMaxFileSize = 1 << 20;

}  // namespace

TRegFile TRegFile::Load(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) {
    return {TRegDocument()};
  }
  const auto unreadable = [](const QString& problem) {
    TRegFile file;
    file.Problem = problem;
    return file;
  };
  // Only a regular file: opening a pipe would block, a directory cannot be read.
  if (info.isDir()) {
    return unreadable(QStringLiteral("на его месте папка"));
  }
  if (!info.isFile()) {
    return unreadable(QStringLiteral("это не обычный файл"));
  }
  if (info.size() > kMaxFileSize) {
    return unreadable(QStringLiteral("он больше 1 МБ"));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return unreadable(QStringLiteral("его не удалось открыть для чтения"));
  }
  const QByteArray bytes = file.read(kMaxFileSize + 1);
  if (file.error() != QFileDevice::NoError || bytes.size() > kMaxFileSize) {
    return unreadable(QStringLiteral("ошибка чтения"));
  }
  if (bytes.isEmpty()) {
    return {TRegDocument()};
  }
  const auto marked = QStringConverter::encodingForData(bytes);
  const QStringConverter::Encoding encoding = marked.value_or(QStringConverter::Utf8);
  QStringDecoder decoder(encoding);
  const QString text = decoder(bytes);
  if (decoder.hasError()) {
    return unreadable(QStringLiteral("его текст не в кодировке UTF-8 или UTF-16"));
  }
  qsizetype badLine = 0;
  TRegFile loaded{TRegDocument::Parse(text, &badLine), encoding, marked.has_value()};
  if (!loaded.Document) {
    loaded.Problem = badLine == 1
                         ? QStringLiteral("первая строка не \"Windows Registry Editor Version 5.00\"")
                         : QStringLiteral("строка %1 не в формате файла реестра").arg(badLine);
  }
  return loaded;
}

QString SettingsTarget(const QString& path) {
  QString target = QFileInfo(path).absoluteFilePath();
  // A link that leads nowhere yet names the file to make; a chain of them is followed to its end.
  for (int depth = 0; depth < 40; ++depth) {
    const QFileInfo info(target);
    if (info.exists()) {
      return info.canonicalFilePath();
    }
    if (!info.isSymLink()) {
      return target;
    }
    target = info.symLinkTarget();
  }
  return target;
}

bool IsOtherThanFile(const QString& path) {
  const QFileInfo info(SettingsTarget(path));
  return info.exists() && !info.isFile();
}

bool IsReadOnlySettings(const QString& path) {
  const QFileInfo info(SettingsTarget(path));
  return info.exists() &&
         (info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) == 0;
}

std::optional<QString> TRegFile::Save(const QString& path) const {
  // Through a symbolic link to the file it names, so that the link stays.
  const QString target = SettingsTarget(path);
  const QFileInfo info(target);
  // The rename below would replace a device, a pipe or a folder with a settings file.
  if (IsOtherThanFile(target)) {
    return QStringLiteral("это не обычный файл");
  }
  // The rename below would go round a read-only file.
  if (IsReadOnlySettings(target)) {
    return QStringLiteral("он только для чтения");
  }
  const QString folder = info.absolutePath();
  if (!QDir().mkpath(folder)) {
    return QStringLiteral("папку \"%1\" не удалось создать").arg(folder);
  }
  QStringEncoder encoder(Encoding,
                         ByteOrderMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
  const QByteArray bytes = encoder(Document->ToText());
  // Not QSaveFile: it renames a file that a full disk cut short over the old one.
  QTemporaryFile temp(folder + QStringLiteral("/.Lintabo.reg.XXXXXX"));
  if (!temp.open()) {
    return QStringLiteral("в папке \"%1\" не удалось создать файл").arg(folder);
  }
  if (info.exists()) {
    temp.setPermissions(info.permissions());
  }
  const bool written = temp.write(bytes) == bytes.size() && temp.flush() && ::fsync(temp.handle()) == 0;
  temp.close();
  if (!written || temp.error() != QFileDevice::NoError) {
    return QStringLiteral("его не удалось записать целиком (нет места на диске?)");
  }
  if (::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
    return QStringLiteral("новым файлом не удалось заменить старый");
  }
  temp.setAutoRemove(false);
  return std::nullopt;
}
