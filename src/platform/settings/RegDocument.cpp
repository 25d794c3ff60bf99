/*
 * Reads registry export text into a preamble and key blocks, edits them and writes them back.
 * Every entry carries its text lines, and an entry that is a value also carries its parsed name
 * and data. Lookups use the parsed side and ToText uses the lines alone, so a change has to
 * replace both together. The preamble always starts with the header line and each block with its
 * key line, which the search for an insertion point and the blank line check depend on.
 */
#include "RegDocument.h"

#include <QSet>
#include <QStringView>
#include <QtEndian>
#include <charconv>

namespace {

const QString kHeaderLine = QStringLiteral("Windows Registry Editor Version 5.00");

bool SameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// An unsigned hexadecimal number of 1 to maxDigits digits and nothing else.
std::optional<uint32_t> HexNumber(QStringView text, qsizetype maxDigits) {
  if (text.isEmpty() || text.size() > maxDigits) {
    return std::nullopt;
  }
  const QByteArray latin = text.toLatin1();
  uint32_t value = 0;
  // For an unsigned type from_chars takes no sign, and the comparison with the end refuses
  // trailing characters such as the "g" in "1g".
  const auto [end, error] = std::from_chars(latin.cbegin(), latin.cend(), value, 16);
  return error == std::errc() && end == latin.cend() ? std::optional(value) : std::nullopt;
}

// A quoted string starting at text[pos] with the \\ and \" escapes; pos moves past the closing quote.
std::optional<QString> QuotedString(QStringView text, qsizetype& pos) {
  if (pos >= text.size() || text[pos] != u'"') {
    return std::nullopt;
  }
  QString result;
  for (qsizetype i = pos + 1; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'"') {
      pos = i + 1;
      return result;
    }
    if (c == u'\\') {
      // Steps onto the escaped character, which is then appended below like a plain one. A
      // backslash at the end or before another character fails, since the text could not be
      // written back the same.
      if (++i == text.size() || (text[i] != u'\\' && text[i] != u'"')) {
        return std::nullopt;
      }
    }
    result += text[i];
  }
  return std::nullopt;
}

QString Quoted(const QString& text) {
  QString escaped = text;
  // Backslashes go first: the other way round, the ones added before quotes would be doubled too.
  // The text a"b\c becomes a\"b\\c.
  escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
  return u'"' + escaped + u'"';
}

// "01,02,ff", possibly empty; every byte one or two hexadecimal digits.
std::optional<QByteArray> HexBytes(QStringView text) {
  QByteArray bytes;
  // A value may have no data. Splitting an empty text would give one empty token, which HexNumber
  // refuses, as it does the one after a trailing comma.
  if (text.trimmed().isEmpty()) {
    return bytes;
  }
  for (const QStringView token : text.split(u',')) {
    const auto byte = HexNumber(token.trimmed(), 2);
    if (!byte) {
      return std::nullopt;
    }
    bytes.append(static_cast<char>(*byte));
  }
  return bytes;
}

QString HexText(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(',')); }

// A REG_SZ stored as hex(1): UTF-16LE, up to its terminating zero.
QString Utf16LeString(const QByteArray& bytes) {
  QString text;
  // Works in whole two-byte units, so an odd last byte is dropped; surrogate pairs come through as
  // their two units.
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
    const char16_t unit = qFromLittleEndian<char16_t>(bytes.constData() + i);
    if (unit == 0) {
      break;
    }
    text += QChar(unit);
  }
  return text;
}

// One value as parsed. An empty Name stands for the key's default value "@", and LineCount tells
// Parse how many lines to take and skip.
struct TParsedValue {
  QString Name;
  TRegValue Value;
  qsizetype LineCount = 1;
};

// The value whose line is lines[first]; a hex value continues over the next lines while a line ends in "\".
std::optional<TParsedValue> ParseValue(const QStringList& lines, qsizetype first) {
  const QStringView line = QStringView(lines[first]).trimmed();
  TParsedValue parsed;
  qsizetype pos = 0;
  if (line.startsWith(u'@')) {
    pos = 1;
  } else if (auto name = QuotedString(line, pos)) {
    parsed.Name = *name;
  } else {
    return std::nullopt;
  }
  if (pos >= line.size() || line[pos] != u'=') {
    return std::nullopt;
  }
  const QStringView data = line.mid(pos + 1);
  if (data.startsWith(u'"')) {
    qsizetype end = 0;
    auto text = QuotedString(data, end);
    // Text after the closing quote fails the value instead of being lost at a rewrite.
    if (!text || end != data.size()) {
      return std::nullopt;
    }
    parsed.Value = {kRegSz, *text, {}};
    return parsed;
  }
  if (data.startsWith(u"dword:", Qt::CaseInsensitive)) {
    const auto number = HexNumber(data.mid(6), 8);
    if (!number) {
      return std::nullopt;
    }
    parsed.Value = RegDword(*number);
    return parsed;
  }
  uint32_t type = kRegBinary;
  QStringView bytesText;
  if (data.startsWith(u"hex:", Qt::CaseInsensitive)) {
    bytesText = data.mid(4);
  } else if (data.startsWith(u"hex(", Qt::CaseInsensitive)) {
    const qsizetype close = data.indexOf(u"):");
    // For "hex(2):" close is 5, so one digit is read from position 4 and the bytes start at 7.
    // "hex():" fails because HexNumber wants at least one digit.
    const auto number = close < 0 ? std::nullopt : HexNumber(data.mid(4, close - 4), 8);
    if (!number) {
      return std::nullopt;
    }
    type = *number;
    bytesText = data.mid(close + 2);
  } else {
    return std::nullopt;
  }
  QString joined = bytesText.toString();
  // Trimming each next line removes its indent and lets a backslash followed by blanks still
  // count. "01,\" and "  02" join to "01,02"; a backslash on the last line of the file fails.
  while (joined.endsWith(u'\\')) {
    joined.chop(1);
    if (first + parsed.LineCount >= lines.size()) {
      return std::nullopt;
    }
    joined += QStringView(lines[first + parsed.LineCount]).trimmed();
    ++parsed.LineCount;
  }
  const auto bytes = HexBytes(joined);
  if (!bytes) {
    return std::nullopt;
  }
  // A string in hex form ends up in Text like a quoted one, so callers meet strings in one form.
  // Other types keep their bytes, including a dword written as hex(4) with a size other than four.
  parsed.Value = type == kRegSz ? TRegValue{kRegSz, Utf16LeString(*bytes), {}} : TRegValue{type, {}, *bytes};
  return parsed;
}

QString ValueLine(const QString& name, const TRegValue& value) {
  const QString nameText = name.isEmpty() ? QStringLiteral("@") : Quoted(name);
  if (value.Type == kRegSz) {
    return nameText + u'=' + Quoted(value.Text);
  }
  // The dword form can only express four bytes. Bytes 64 00 00 00 give "dword:00000064", while a
  // two-byte dword falls through to "hex(4):".
  if (value.Type == kRegDword && value.Data.size() == 4) {
    const uint32_t number = qFromLittleEndian<uint32_t>(value.Data.constData());
    return nameText + QStringLiteral("=dword:%1").arg(number, 8, 16, QChar(u'0'));
  }
  const QString prefix =
      value.Type == kRegBinary ? QStringLiteral("hex:") : QStringLiteral("hex(%1):").arg(value.Type, 0, 16);
  return nameText + u'=' + prefix + HexText(value.Data);
}

}  // namespace

TRegValue RegDword(uint32_t bits) {
  QByteArray bytes(4, '\0');
  // Fixes the byte order whatever the machine's own: 100 is stored as 64 00 00 00.
  qToLittleEndian(bits, bytes.data());
  return {kRegDword, {}, bytes};
}

TRegDocument::TRegDocument() : FPreamble{LineEntry(kHeaderLine)}, FLineEnd(QStringLiteral("\n")) {}

std::optional<TRegDocument> TRegDocument::Parse(const QString& text, qsizetype* badLine) {
  qsizetype ignored = 0;
  qsizetype& failedAt = badLine ? *badLine : ignored;
  QStringList lines = text.split(u'\n');
  // The line end after the last line leaves an empty piece that is no line.
  if (lines.size() > 1 && lines.back().isEmpty()) {
    lines.removeLast();
  }
  TRegDocument doc;
  // The first line decides the line end that ToText puts after every line.
  if (lines.front().endsWith(u'\r')) {
    doc.FLineEnd = QStringLiteral("\r\n");
    for (QString& line : lines) {
      if (line.endsWith(u'\r')) {
        line.chop(1);
      }
    }
  }
  if (QStringView(lines.front()).trimmed() != kHeaderLine) {
    failedAt = 1;
    return std::nullopt;
  }
  doc.FPreamble = {LineEntry(lines.front())};
  QSet<QString> paths;
  QSet<QString> namesInBlock;
  for (qsizetype i = 1; i < lines.size();) {
    // Set before the line is tried, so each failure below reports it; a bad continued value is
    // reported at its first line.
    failedAt = i + 1;
    const QStringView line = QStringView(lines[i]).trimmed();
    if (line.startsWith(u'[')) {
      if (line.size() < 3 || !line.endsWith(u']')) {
        return std::nullopt;
      }
      const QString path = line.mid(1, line.size() - 2).toString();
      // Lookups stop at the first match, so a second block for the same key would be out of reach.
      if (paths.contains(path.toCaseFolded())) {
        return std::nullopt;
      }
      paths.insert(path.toCaseFolded());
      // Names need to be unique only within their own key.
      namesInBlock.clear();
      doc.FBlocks.push_back({path, {LineEntry(lines[i])}});
      ++i;
    } else if (line.startsWith(u'"') || line.startsWith(u'@')) {
      const auto parsed = ParseValue(lines, i);
      if (!parsed || doc.FBlocks.empty() || namesInBlock.contains(parsed->Name.toCaseFolded())) {
        return std::nullopt;
      }
      namesInBlock.insert(parsed->Name.toCaseFolded());
      // Keeps the source lines beside the parsed value, so an untouched value is written back in
      // its own spelling and line breaks.
      doc.FBlocks.back().Entries.push_back({lines.mid(i, parsed->LineCount), parsed->Name, parsed->Value});
      i += parsed->LineCount;
    } else {
      // Blank lines, comments and lines this store does not know stay as they are.
      (doc.FBlocks.empty() ? doc.FPreamble : doc.FBlocks.back().Entries).push_back(LineEntry(lines[i]));
      ++i;
    }
  }
  failedAt = 0;
  return doc;
}

QString TRegDocument::ToText() const {
  QString text;
  const auto append = [&](const std::vector<TEntry>& entries) {
    for (const TEntry& entry : entries) {
      for (const QString& line : entry.Lines) {
        text += line + FLineEnd;
      }
    }
  };
  append(FPreamble);
  for (const TBlock& block : FBlocks) {
    append(block.Entries);
  }
  return text;
}

bool TRegDocument::HasKey(const QString& keyPath) const { return FindBlock(keyPath).has_value(); }

bool TRegDocument::HasKeyOrSubkey(const QString& keyPath) const {
  // The backslash keeps siblings apart: for "Root\Form", a block "Root\Form\Grid" counts but
  // "Root\Forms" does not.
  const QString subkeyPrefix = keyPath + u'\\';
  for (const TBlock& block : FBlocks) {
    if (SameName(block.Path, keyPath) || block.Path.startsWith(subkeyPrefix, Qt::CaseInsensitive)) {
      return true;
    }
  }
  return false;
}

// Block is called for its side effect; a key that is already there stays unchanged.
void TRegDocument::AddKey(const QString& keyPath) { Block(keyPath); }

std::optional<TRegValue> TRegDocument::Value(const QString& keyPath, const QString& name) const {
  if (const auto index = FindBlock(keyPath)) {
    for (const TEntry& entry : FBlocks[*index].Entries) {
      if (entry.Name && SameName(*entry.Name, name)) {
        return entry.Value;
      }
    }
  }
  return std::nullopt;
}

void TRegDocument::SetValue(const QString& keyPath, const QString& name, const TRegValue& value) {
  std::vector<TEntry>& entries = Block(keyPath).Entries;
  for (TEntry& entry : entries) {
    if (entry.Name && SameName(*entry.Name, name)) {
      // Lines and value are replaced together, and a hex value that ran over several lines becomes
      // a single one.
      entry = {QStringList{ValueLine(*entry.Name, value)}, entry.Name, value};
      return;
    }
  }
  // After the key's last line that is not blank, so that the blank line closing the key stays last.
  auto insertAt = entries.end();
  // Stops at the key line at the latest, since that is never blank, so the iterator cannot pass
  // the beginning. With key line, "A" and a blank line, the new value goes after "A".
  while (IsBlank(*(insertAt - 1))) {
    --insertAt;
  }
  entries.insert(insertAt, {QStringList{ValueLine(name, value)}, name, value});
}

TRegDocument::TEntry TRegDocument::LineEntry(const QString& line) {
  return {QStringList{line}, std::nullopt, {}};
}

bool TRegDocument::IsBlank(const TEntry& entry) {
  return !entry.Name && entry.Lines.size() == 1 && QStringView(entry.Lines.front()).trimmed().isEmpty();
}

std::optional<size_t> TRegDocument::FindBlock(const QString& keyPath) const {
  for (size_t i = 0; i < FBlocks.size(); ++i) {
    if (SameName(FBlocks[i].Path, keyPath)) {
      return i;
    }
  }
  return std::nullopt;
}

// Finds the key's block or appends one. The reference holds only until another key is added, as
// that may move the blocks in memory.
TRegDocument::TBlock& TRegDocument::Block(const QString& keyPath) {
  if (const auto index = FindBlock(keyPath)) {
    return FBlocks[*index];
  }
  // Keys are set apart by a blank line, as the registry editor writes them.
  std::vector<TEntry>& tail = FBlocks.empty() ? FPreamble : FBlocks.back().Entries;
  // Adds the separating blank line to the end of the block before, or to the preamble, unless one
  // is already there.
  if (!IsBlank(tail.back())) {
    tail.push_back(LineEntry(QString()));
  }
  // The new key starts with its own line and a closing blank one; SetValue inserts between the
  // two.
  FBlocks.push_back({keyPath, {LineEntry(u'[' + keyPath + u']'), LineEntry(QString())}});
  return FBlocks.back();
}
