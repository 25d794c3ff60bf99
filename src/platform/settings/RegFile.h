#pragma once
// A registry export file on disk, read and written back in the encoding it was found in.

#include <QString>
#include <QStringConverter>
#include <optional>

#include "RegDocument.h"

struct TRegFile {
  // Nothing when the file exists but cannot be read or parsed: such a file must never be rewritten.
  std::optional<TRegDocument> Document;
  QStringConverter::Encoding Encoding = QStringConverter::Utf8;
  bool ByteOrderMark = false;

  // A missing or empty file gives a document holding the header line only.
  static TRegFile Load(const QString& path);
  // Writes the whole document to a temporary file in the same folder (made when missing), then renames it
  // over the old file, whose permissions it keeps; a failure leaves the old file as it was. Needs a document.
  [[nodiscard]] bool Save(const QString& path) const;
};
