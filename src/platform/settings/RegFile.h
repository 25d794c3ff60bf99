#pragma once
// A registry export file on disk, read and written back in the encoding it was found in.

#include <QString>
#include <QStringConverter>
#include <optional>

#include "RegDocument.h"

// The file that writing to `path` replaces: the path itself, or where its symbolic links lead, also when
// the last of them leads to no file yet.
QString SettingsTarget(const QString& path);

struct TRegFile {
  // Nothing when the file exists but cannot be read or parsed: such a file must never be rewritten.
  std::optional<TRegDocument> Document;
  QStringConverter::Encoding Encoding = QStringConverter::Utf8;
  bool ByteOrderMark = false;
  // Why an existing file gives no document, in Russian, as the user is told.
  QString Problem{};

  // A missing or empty file gives a document holding the header line only.
  static TRegFile Load(const QString& path);
  // Writes the whole document to a temporary file in the same folder (made when missing), then renames it
  // over the old file, whose permissions it keeps; a failure leaves the old file as it was. A file without
  // write permission, or anything but a regular file, is not written. Needs a document. Gives nothing when
  // written, else why not, in Russian.
  [[nodiscard]] std::optional<QString> Save(const QString& path) const;
};

// Something that exists at the path (through its links) and is no regular file: a folder, a device, a pipe
// or a socket. The store neither writes through it nor moves it.
bool IsOtherThanFile(const QString& path);

// A settings file that exists without any write permission: the user keeps it as it is.
bool IsReadOnlySettings(const QString& path);
