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
  // Only a regular file: opening a pipe would block, a directory cannot be read.
  QFile file(path);
  if (!info.isFile() || info.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly)) {
    return {};
  }
  const QByteArray bytes = file.read(kMaxFileSize + 1);
  if (file.error() != QFileDevice::NoError || bytes.size() > kMaxFileSize) {
    return {};
  }
  if (bytes.isEmpty()) {
    return {TRegDocument()};
  }
  const auto marked = QStringConverter::encodingForData(bytes);
  const QStringConverter::Encoding encoding = marked.value_or(QStringConverter::Utf8);
  QStringDecoder decoder(encoding);
  const QString text = decoder(bytes);
  if (decoder.hasError()) {
    return {};
  }
  return {TRegDocument::Parse(text), encoding, marked.has_value()};
}

bool TRegFile::Save(const QString& path) const {
  // Through a symbolic link to the file it names, so that the link stays.
  const QFileInfo info(path);
  const QString target = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
  const QString folder = QFileInfo(target).absolutePath();
  if (!QDir().mkpath(folder)) {
    return false;
  }
  QStringEncoder encoder(Encoding,
                         ByteOrderMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
  const QByteArray bytes = encoder(Document->ToText());
  // Not QSaveFile: it renames a file that a full disk cut short over the old one.
  QTemporaryFile temp(folder + QStringLiteral("/.Lintabo.reg.XXXXXX"));
  if (!temp.open()) {
    return false;
  }
  if (info.exists()) {
    temp.setPermissions(info.permissions());
  }
  bool written = temp.write(bytes) == bytes.size() && temp.flush() && ::fsync(temp.handle()) == 0;
  temp.close();
  written =
      written && temp.error() == QFileDevice::NoError &&
      ::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) == 0;
  temp.setAutoRemove(!written);
  return written;
}
