#pragma once
// The registry editor's text export form, held as the lines it was read from so that a rewrite keeps every
// line it does not change: comments, unknown lines, other keys and values of any type.
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\SOFTWARE\Quarnel\Lintabo\Form]
//   "Top"=dword:00000064
//   "InitMax"="1"
//   "Left"=hex:01,02,03,04
//
// Key paths and value names compare without regard to case, as in the registry.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// Value types as the registry numbers them; "hex(N):" carries any other number.
enum : uint32_t { kRegSz = 1, kRegBinary = 3, kRegDword = 4 };

struct TRegValue {
  uint32_t Type = kRegBinary;
  QString Text;     // kRegSz: the string, without its terminating zero
  QByteArray Data;  // every other type: the data bytes as stored (a dword little-endian)

  bool operator==(const TRegValue&) const = default;
};

TRegValue RegDword(uint32_t bits);

class TRegDocument {
 public:
  // A document holding the header line only.
  TRegDocument();

  // The document, or nothing when the text is not one this store can rewrite without losing anything: no
  // header line, a malformed key line, a malformed value line, a value outside any key, or a key or a value
  // name that appears twice.
  // `badLine`, when given, receives the number (from 1) of the first line that could not be taken.
  static std::optional<TRegDocument> Parse(const QString& text, qsizetype* badLine = nullptr);
  QString ToText() const;

  // keyPath is the full path, root included: "HKEY_CURRENT_USER\\SOFTWARE\\...".
  bool HasKey(const QString& keyPath) const;
  // A key exists when its own block or a block of one of its subkeys does.
  bool HasKeyOrSubkey(const QString& keyPath) const;
  void AddKey(const QString& keyPath);
  std::optional<TRegValue> Value(const QString& keyPath, const QString& name) const;
  // Replaces the value in its place, keeping the spelling of its name, or adds it at the end of its key;
  // adds the key when it is missing.
  void SetValue(const QString& keyPath, const QString& name, const TRegValue& value);

 private:
  // A line as read, or the lines of one value (a hex value may continue over several).
  struct TEntry {
    QStringList Lines;
    std::optional<QString> Name;  // set for a value
    TRegValue Value;
  };
  struct TBlock {
    QString Path;
    std::vector<TEntry> Entries;  // the key's own line first
  };

  static TEntry LineEntry(const QString& line);
  static bool IsBlank(const TEntry& entry);
  std::optional<size_t> FindBlock(const QString& keyPath) const;
  TBlock& Block(const QString& keyPath);

  std::vector<TEntry> FPreamble;  // the header line and whatever stands before the first key
  std::vector<TBlock> FBlocks;
  QString FLineEnd;
};
