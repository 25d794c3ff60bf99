/*
 * Exercises TRegDocument, which parses registry export text, looks values up and changes them, and
 * gives the text back. Parsing either yields a document or refuses the whole text. What was parsed
 * must come back unchanged except for the values set, so several tests compare whole texts and not
 * just values.
 */
#include "RegDocument.h"

#include <gtest/gtest.h>

namespace {

const QString kKey = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form");

// Adds no line end after valueLines, so a caller that passes a single line also checks that the
// last line may end without one.
QString WithKey(const QString& valueLines) {
  return QStringLiteral("Windows Registry Editor Version 5.00\n\n[") + kKey + QStringLiteral("]\n") +
         valueLines;
}

// The hex digits here go without commas, unlike those in the export text.
TRegValue Binary(uint32_t type, const QByteArray& hex) { return {type, {}, QByteArray::fromHex(hex)}; }

TEST(RegDocument, ReadsEveryValueForm) {
  // Names are found whatever their case, and an empty name finds the @ value. The number in
  // hex(...) is itself hex, so hex(b) is type 11, and plain hex means binary.
  const struct {
    const char* Line;
    const char* Name;
    TRegValue Expected;
  } cases[] = {
      {R"("Top"=dword:00000064)", "Top", RegDword(100)},
      {R"("Top"=DWORD:ffffffff)", "top", RegDword(0xFFFFFFFF)},
      {R"("Top"=dword:7)", "Top", RegDword(7)},
      {R"("S"="a \"q\" \\ b")", "S", {kRegSz, QStringLiteral("a \"q\" \\ b"), {}}},
      {R"("S"="")", "s", {kRegSz, QString(), {}}},
      {R"("we\"ird=name"="1")", "we\"ird=name", {kRegSz, QStringLiteral("1"), {}}},
      {R"(@="default")", "", {kRegSz, QStringLiteral("default"), {}}},
      {R"("B"=hex:01,02,03,04)", "B", Binary(kRegBinary, "01020304")},
      {R"("B"=hex:)", "B", Binary(kRegBinary, "")},
      {R"("B"=hex(3):0a, b)", "B", Binary(kRegBinary, "0a0b")},
      {"\"B\"=hex:01,02,\\\n  03,04", "B", Binary(kRegBinary, "01020304")},
      {R"("Q"=hex(b):01,00,00,00,00,00,00,00)", "Q", Binary(11, "0100000000000000")},
      {R"("D"=hex(4):2a,00,00,00)", "D", Binary(kRegDword, "2a000000")},
      {R"("E"=hex(2):25,00,00,00)", "E", Binary(2, "25000000")},
      {R"("N"=hex(0):)", "N", Binary(0, "")},
      // A string stored in hex form is still a string: UTF-16LE up to its terminating zero.
      {R"("S"=hex(1):32,00,35,00,30,00,00,00)", "S", {kRegSz, QStringLiteral("250"), {}}},
  };
  for (const auto& c : cases) {
    const auto doc = TRegDocument::Parse(WithKey(QString::fromUtf8(c.Line)));
    ASSERT_TRUE(doc) << c.Line;
    // The key is asked for in lower case although the text has it in mixed case, so key lookup
    // must ignore case.
    EXPECT_EQ(doc->Value(kKey.toLower(), QString::fromUtf8(c.Name)), c.Expected) << c.Line;
  }
}

TEST(RegDocument, RefusesTextItCouldNotRewriteSafely) {
  // In order: empty text, another header, no header, a value before any key, an unclosed bracket,
  // an empty key name, and one key given twice in different case.
  const char* const texts[] = {
      "",
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n",
      "[HKEY_CURRENT_USER\\A]\n\"Top\"=dword:00000001\n",
      "Windows Registry Editor Version 5.00\n\"Top\"=dword:00000001\n",
      "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A\n\"Top\"=dword:00000001\n",
      "Windows Registry Editor Version 5.00\n[]\n",
      "Windows Registry Editor Version 5.00\n[A]\n\n[a]\n",
  };
  for (const char* text : texts) {
    EXPECT_FALSE(TRegDocument::Parse(QString::fromUtf8(text))) << text;
  }
  // Value lines inside a key.
  const char* const lines[] = {
      R"("Top"=dword:123456789)",
      R"("Top"=dword:-1)",
      R"("Top"=dword:)",
      R"("Top"=qword:1)",
      R"("Top"=-)",
      R"("Top"="1" trailing)",
      R"("Top"="unterminated)",
      R"("Top"="bad \n escape")",
      R"("Top="1")",
      R"("Top" = "1")",
      R"("B"=hex:01,,02)",
      R"("B"=hex:123)",
      R"("B"=hex(zz):01)",
      "\"B\"=hex:01,\\",
      "\"Top\"=dword:00000001\n\"top\"=\"2\"",
  };
  // A single bad line refuses the whole document. The last entry is two good lines that name one
  // value twice, since names differing only in case are the same.
  for (const char* line : lines) {
    EXPECT_FALSE(TRegDocument::Parse(WithKey(QString::fromUtf8(line)))) << line;
  }
}

TEST(RegDocument, RewritesOnlyWhatChangesAndKeepsLineEnds) {
  // The other key has a Top as well, which must not be touched, and the continued hex(7) value and
  // the stray line must come back as they were.
  const QString before = QStringLiteral(
      "Windows Registry Editor Version 5.00\r\n"
      "; written by hand\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\Other]\r\n"
      "\"Top\"=dword:00000005\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\r\n"
      "\"Big\"=hex(7):41,00,00,00,\\\r\n"
      "  00,00\r\n"
      "not a line of the export form\r\n"
      "\"top\"=dword:00000001\r\n"
      "\r\n");
  auto doc = TRegDocument::Parse(before);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->ToText(), before);

  // The value is replaced in its old place, and the line keeps the spelling "top" it had in the
  // file.
  doc->SetValue(kKey, QStringLiteral("Top"), {kRegSz, QStringLiteral("-3"), {}});
  // A new value goes after the last line of its key and before the blank line that closes it.
  doc->SetValue(kKey, QStringLiteral("Left"), RegDword(0x1234));
  // A key not yet in the text is appended at the end, and the empty name is written as @.
  doc->SetValue(kKey + QStringLiteral("\\Deeper"), QString(), RegDword(1));
  QString after = before;
  after.replace(QStringLiteral("\"top\"=dword:00000001\r\n"),
                QStringLiteral("\"top\"=\"-3\"\r\n\"Left\"=dword:00001234\r\n"));
  after += QStringLiteral(
      "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form\\Deeper]\r\n@=dword:00000001\r\n\r\n");
  EXPECT_EQ(doc->ToText(), after);
}

TEST(RegDocument, EveryTypeSurvivesAWriteAndARead) {
  const std::pair<QString, TRegValue> values[] = {
      {QStringLiteral("Text"), {kRegSz, QStringLiteral("back\\slash \"quoted\" Кириллица"), {}}},
      {QStringLiteral("Dword"), RegDword(0x80000000)},
      {QStringLiteral("Binary"), Binary(kRegBinary, "00ff10")},
      {QStringLiteral("Empty"), Binary(kRegBinary, "")},
      {QStringLiteral("Qword"), Binary(11, "0102030405060708")},
      {QStringLiteral("Short dword"), Binary(kRegDword, "01")},
      {QStringLiteral("\\\"odd name\\"), Binary(0x20000, "aa")},
  };
  // Starting from an empty document also checks that ToText supplies a header that Parse accepts.
  TRegDocument doc;
  for (const auto& [name, value] : values) {
    doc.SetValue(kKey, name, value);
  }
  const auto reread = TRegDocument::Parse(doc.ToText());
  ASSERT_TRUE(reread) << doc.ToText().toStdString();
  for (const auto& [name, value] : values) {
    EXPECT_EQ(reread->Value(kKey, name), value) << name.toStdString();
  }
  // Writing what was read gives the same text again, so repeated saves do not drift.
  EXPECT_EQ(reread->ToText(), doc.ToText());
}

TEST(RegDocument, KnowsAKeyByItsOwnLinesOrThoseOfASubkey) {
  const auto doc = TRegDocument::Parse(WithKey(QString()));
  ASSERT_TRUE(doc);
  EXPECT_TRUE(doc->HasKey(kKey));
  EXPECT_FALSE(doc->HasKey(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo")));
  EXPECT_TRUE(doc->HasKeyOrSubkey(QStringLiteral("hkey_current_user\\software\\quarnel\\lintabo")));
  // Lin is only the beginning of the name Lintabo, so a subkey counts only when the match ends at
  // a backslash.
  EXPECT_FALSE(doc->HasKeyOrSubkey(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lin")));
}

}  // namespace
