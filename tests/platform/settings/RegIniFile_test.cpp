/*
 * Drives TRegIniFile through real files on disk and compares both the values read and the exact
 * bytes left behind. Where a test needs an existing file, link or special node, it puts that in
 * place before it makes the store. Reads are expected to give the caller's default when the file
 * cannot be used, while failed writes throw an ERegistryException whose message ErrorOf turns into
 * a string to compare. The later tests cover damaged, read-only and linked files, full disks and
 * names the format cannot hold.
 */
#include "RegIniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringConverter>
#include <functional>

#include "SettingsTestSupport.h"

namespace {

// A section is a subkey of this path below HKEY_CURRENT_USER, so the values of Form stand under
// ...\\Lintabo\\Form.
const QString kKeyPath = QStringLiteral("SOFTWARE\\Quarnel\\Lintabo");
const QString kForm = QStringLiteral("Form");

class RegIniFileTest : public TSettingsDirTest {
 protected:
  // The message of the ERegistryException that `action` throws, or "" when it throws none.
  template <class Action>
  static std::string ErrorOf(Action&& action) {
    // Only ERegistryException is turned into text. An exception of another type goes on to the
    // test framework and fails the test.
    try {
      action();
    } catch (const ERegistryException& e) {
      return e.what();
    }
    return {};
  }
};

TEST_F(RegIniFileTest, FirstStartReadsDefaultsAndLeavesAnEmptyProgramKey) {
  // Making the store is what writes the program key. The reads below add neither the missing
  // sections nor the defaults they return.
  const TRegIniFile store(kKeyPath);
  EXPECT_EQ(store.ReadInteger(kForm, QStringLiteral("Top"), 100), 100);
  EXPECT_TRUE(store.ReadBool(QStringLiteral("Task"), QStringLiteral("Integer"), true));
  EXPECT_FALSE(store.ReadBool(kForm, QStringLiteral("InitMax"), false));
  const QByteArray expected = RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo]\n\n");
  EXPECT_EQ(FileBytes(), expected);

  // Opening it again finds the key and changes nothing.
  const TRegIniFile again(kKeyPath);
  EXPECT_EQ(FileBytes(), expected);
}

TEST_F(RegIniFileTest, FileLivesInTheUsersConfigFolder) {
  // The variable belongs to the whole process, so the old value is kept here and put back at the
  // end for the tests that follow.
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", "/home/someone");
  // An empty or relative XDG_CONFIG_HOME must count as unset, which leads to .config in the home
  // folder.
  for (const char* xdg : {"", "relative/dir"}) {
    qputenv("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(SettingsFilePath(), QStringLiteral("/home/someone/.config/Quarnel/Lintabo.reg")) << xdg;
  }
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(SettingsFilePath(), QStringLiteral("/home/someone/.config/Quarnel/Lintabo.reg"));
  qputenv("XDG_CONFIG_HOME", "/etc/xdg-user");
  EXPECT_EQ(SettingsFilePath(), QStringLiteral("/etc/xdg-user/Quarnel/Lintabo.reg"));
  qputenv("HOME", savedHome);
}

TEST_F(RegIniFileTest, IntegersAreDwordsAndBooleansStringsAcrossARestart) {
  {
    // The inner block ends this store's life before the file is checked, so the reads further down
    // can only get their values from the file, as after a restart.
    TRegIniFile store(kKeyPath);
    store.WriteInteger(kForm, QStringLiteral("Top"), -8);
    store.WriteBool(kForm, QStringLiteral("InitMax"), true);
    store.WriteInteger(QStringLiteral("Sizes"), QStringLiteral("VarCount"), 1500);
    store.WriteInteger(QStringLiteral("Sizes"), QStringLiteral("Low"), INT32_MIN);
    store.WriteBool(QStringLiteral("Task"), QStringLiteral("Integer"), false);
  }
  // Integers are stored as the 32-bit pattern in hex: -8 gives fffffff8 and 1500 gives 000005dc.
  // Booleans become the strings "1" and "0", and sections stand in the order of their first write.
  EXPECT_EQ(FileBytes(), RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo]\n"
                                 "\n"
                                 "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n"
                                 "\"Top\"=dword:fffffff8\n"
                                 "\"InitMax\"=\"1\"\n"
                                 "\n"
                                 "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Sizes]\n"
                                 "\"VarCount\"=dword:000005dc\n"
                                 "\"Low\"=dword:80000000\n"
                                 "\n"
                                 "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Task]\n"
                                 "\"Integer\"=\"0\"\n"
                                 "\n"));
  const TRegIniFile store(kKeyPath);
  EXPECT_EQ(store.ReadInteger(kForm, QStringLiteral("Top"), 0), -8);
  EXPECT_TRUE(store.ReadBool(kForm, QStringLiteral("InitMax"), false));
  // Section and value names are found in any case, here "sizes" for Sizes and VARCOUNT for
  // VarCount.
  EXPECT_EQ(store.ReadInteger(QStringLiteral("sizes"), QStringLiteral("VARCOUNT"), 0), 1500);
  EXPECT_EQ(store.ReadInteger(QStringLiteral("Sizes"), QStringLiteral("Low"), 0), INT32_MIN);
  EXPECT_FALSE(store.ReadBool(QStringLiteral("Task"), QStringLiteral("Integer"), true));
}

TEST_F(RegIniFileTest, AnIntegerStoredAsAStringIsWrittenBackAsAString) {
  // Top has a leading blank, which the number parser allows. Left is a string in hex form: 37,00
  // is the character 7 in UTF-16LE and 00,00 its terminating zero.
  PutFile(
      RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n"
              "\"Top\"=\" 250\"\n"
              "\"Left\"=hex(1):37,00,00,00\n"
              "\"InitMax\"=dword:00000001\n"));
  TRegIniFile store(kKeyPath);
  EXPECT_EQ(store.ReadInteger(kForm, QStringLiteral("Top"), 100), 250);
  EXPECT_EQ(store.ReadInteger(kForm, QStringLiteral("Left"), 100), 7);
  // A boolean can also be read from a dword, although the store itself writes booleans as strings.
  EXPECT_TRUE(store.ReadBool(kForm, QStringLiteral("InitMax"), false));
  // WriteInteger looks at the type already in the file: where a string stands it writes a string,
  // so Top becomes "-3" and not dword:fffffffd. Left loses its hex form but stays a string.
  store.WriteInteger(kForm, QStringLiteral("Top"), -3);
  store.WriteInteger(kForm, QStringLiteral("Left"), 12);
  // WriteBool does not keep the old type: the dword 1 is replaced by the string "0".
  store.WriteBool(kForm, QStringLiteral("InitMax"), false);
  // The file held a section and no program key of its own: the section proves the key exists.
  EXPECT_EQ(FileBytes(), RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n"
                                 "\"Top\"=\"-3\"\n"
                                 "\"Left\"=\"12\"\n"
                                 "\"InitMax\"=\"0\"\n"));
}

TEST_F(RegIniFileTest, StringsThatHoldNoNumberGiveTheDefault) {
  PutFile(
      RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Task]\n"
              "\"Empty\"=\"\"\n"
              "\"Word\"=\"abc\"\n"
              "\"Huge\"=\"2147483648\"\n"
              "\"Hex\"=\"$1F\"\n"
              "\"Zero\"=\"0\"\n"
              "\"Two\"=\"2\"\n"));
  const TRegIniFile store(kKeyPath);
  const QString task = QStringLiteral("Task");
  EXPECT_EQ(store.ReadInteger(task, QStringLiteral("Empty"), 3), 3);
  EXPECT_EQ(store.ReadInteger(task, QStringLiteral("Word"), 3), 3);
  // 2147483648 is one more than INT32_MAX, so it is refused as a number and not wrapped to a
  // negative one.
  EXPECT_EQ(store.ReadInteger(task, QStringLiteral("Huge"), 3), 3);
  EXPECT_EQ(store.ReadInteger(task, QStringLiteral("Hex"), 3), 31);
  // Both defaults are tried, so the result must come from the default and not from a fixed answer
  // for bad text.
  EXPECT_TRUE(store.ReadBool(task, QStringLiteral("Word"), true));
  EXPECT_FALSE(store.ReadBool(task, QStringLiteral("Word"), false));
  EXPECT_FALSE(store.ReadBool(task, QStringLiteral("Zero"), true));
  // A stored 2 also reads as true, so the test for true is not a comparison with 1.
  EXPECT_TRUE(store.ReadBool(task, QStringLiteral("Two"), false));
  EXPECT_EQ(store.ReadInteger(QStringLiteral("Missing"), QStringLiteral("Word"), 9), 9);
  // A backslash in a section name gives the default on reading, while writing to such a section
  // throws.
  EXPECT_EQ(store.ReadInteger(QStringLiteral("Ta\\sk"), QStringLiteral("Word"), 9), 9);
}

TEST_F(RegIniFileTest, OtherTypesFailByTheirSize) {
  // For types that are neither string nor dword, the size of the data picks the message. Up to
  // four bytes, none included, give "Invalid data type"; more than four give "Failed to get data".
  // So hex with four bytes and hex with five fail differently. A dword may be short: the single
  // byte 2a reads as 42.
  const struct {
    const char* Data;
    std::string Error;  // "" for a value that reads as 42
  } cases[] = {
      {"dword:0000002a", ""},
      {"hex(4):2a,00,00,00", ""},
      {"hex(4):2a", ""},
      {"hex:01,02,03,04", "Invalid data type for 'Left'"},
      {"hex:", "Invalid data type for 'Left'"},
      {"hex(0):01", "Invalid data type for 'Left'"},
      {"hex(5):00,00,00,2a", "Invalid data type for 'Left'"},
      {"hex:01,02,03,04,05", "Failed to get data for 'Left'"},
      {"hex(b):2a,00,00,00,00,00,00,00", "Failed to get data for 'Left'"},
      {"hex(2):34,00,32,00,00,00", "Failed to get data for 'Left'"},
  };
  for (const auto& c : cases) {
    PutFile(RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n\"Left\"=") + c.Data + "\n");
    const TRegIniFile store(kKeyPath);
    // Starts at 0, which is neither the default 100 nor the expected 42, so a 42 below can only
    // come from the file.
    int32_t value = 0;
    EXPECT_EQ(ErrorOf([&] { value = store.ReadInteger(kForm, QStringLiteral("Left"), 100); }), c.Error)
        << c.Data;
    // ReadBool must fail with the same message as ReadInteger for the same data, and must not hide
    // the failure behind its default.
    EXPECT_EQ(ErrorOf([&] { store.ReadBool(kForm, QStringLiteral("Left"), true); }), c.Error) << c.Data;
    if (c.Error.empty()) {
      EXPECT_EQ(value, 42) << c.Data;
    }
  }
}

TEST_F(RegIniFileTest, WritingAValueKeepsEverythingItDoesNotUnderstand) {
  // Form has no Top of its own, but its subkey Extra and a key under another root do. A search
  // that did not stop at the next key line would change one of those instead.
  const QByteArray before = RegText(
      "; kept as written\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo]\n"
      "@=\"program key's own value\"\n"
      "\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n"
      "\"Left\"=hex(b):01,00,00,00,00,00,00,00\n"
      "\"Notes\"=hex(7):41,00,00,00,\\\n"
      "  00,00\n"
      "something else entirely\n"
      "\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form\\Extra]\n"
      "\"Top\"=dword:00000001\n"
      "\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Elsewhere]\n"
      "\"Top\"=\"x\"\n");
  PutFile(before);
  TRegIniFile store(kKeyPath);
  // The program key is already there, so opening the store must not rewrite the file.
  EXPECT_EQ(FileBytes(), before);
  // The new value goes after the last line of Form, even though that line is not understood, and
  // before the blank line that ends the section.
  store.WriteInteger(kForm, QStringLiteral("Top"), 5);
  // Left held eight bytes of another type, which ReadInteger would refuse. Writing does not mind
  // the old type and puts a dword in the same place.
  store.WriteInteger(kForm, QStringLiteral("Left"), 6);
  EXPECT_EQ(FileBytes(), RegText("; kept as written\n"
                                 "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo]\n"
                                 "@=\"program key's own value\"\n"
                                 "\n"
                                 "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n"
                                 "\"Left\"=dword:00000006\n"
                                 "\"Notes\"=hex(7):41,00,00,00,\\\n"
                                 "  00,00\n"
                                 "something else entirely\n"
                                 "\"Top\"=dword:00000005\n"
                                 "\n"
                                 "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form\\Extra]\n"
                                 "\"Top\"=dword:00000001\n"
                                 "\n"
                                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Elsewhere]\n"
                                 "\"Top\"=\"x\"\n"));
}

TEST_F(RegIniFileTest, ReplacingTheFileKeepsItsPermissionsAndItsLink) {
  // The file itself lives elsewhere and the settings path links to it.
  const QString real = FDir.path() + QStringLiteral("/real.reg");
  ASSERT_TRUE(QDir().mkpath(FDir.path() + QStringLiteral("/Quarnel")));
  ASSERT_TRUE(QFile::link(real, FilePath()));
  {
    QFile file(real);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(RegText(""));
  }
  // Owner may read and write, the group may read, others nothing. A file newly made with default
  // permissions would usually differ, so a lost mode shows.
  const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(real, permissions));

  TRegIniFile store(kKeyPath);
  store.WriteBool(kForm, QStringLiteral("InitMax"), true);
  // Renaming a new file over the settings path would replace the link itself, so the store has to
  // find the link's target and replace that.
  EXPECT_TRUE(QFileInfo(FilePath()).isSymLink());
  // The mask leaves out Qt's 0x0700 bits, which tell what the current user may do and are reported
  // in addition to the owner bits.
  EXPECT_EQ(QFileInfo(real).permissions() & 0x7077, permissions);  // owner, group, others
  EXPECT_TRUE(store.ReadBool(kForm, QStringLiteral("InitMax"), false));
}

TEST_F(RegIniFileTest, KeepsTheEncodingItFoundTheFileIn) {
  const QString text = QStringLiteral(
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\r\n"
      "\"Top\"=dword:00000001\r\n\r\n");
  // The byte order mark is how the file shows its encoding, and it must be there again after the
  // write.
  for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf8}) {
    QStringEncoder withMark(encoding, QStringConverter::Flag::WriteBom);
    PutFile(withMark(text));
    TRegIniFile store(kKeyPath);
    EXPECT_EQ(store.ReadInteger(kForm, QStringLiteral("Top"), 100), 1);
    store.WriteInteger(kForm, QStringLiteral("Top"), 2);
    // Only one digit differs between the two texts, so the \\r\\n line ends have to survive as
    // well.
    QString after = text;
    after.replace(QStringLiteral("dword:00000001"), QStringLiteral("dword:00000002"));
    // A fresh encoder is needed because an encoder writes its mark only at the start of its
    // output, and withMark has already done so.
    QStringEncoder again(encoding, QStringConverter::Flag::WriteBom);
    EXPECT_EQ(FileBytes(), QByteArray(again(after))) << QStringConverter::nameForEncoding(encoding);
  }
}

// An unreadable file is never rewritten nor lost: the first write fails with its usual message, says where
// the file is and why it could not be read, and moves it aside for a fresh file, which the next write uses.
TEST_F(RegIniFileTest, AFileItCannotReadIsSetAsideOnceWithItsPathAndReason) {
  const struct {
    const char* Name;
    QByteArray Bytes;
    const char* Reason;
  } cases[] = {
      {"NoHeader", "not a registry export\n", "первая строка не \"Windows Registry Editor Version 5.00\""},
      {"BinaryGarbage", QByteArray("\x89PNG\r\n\x1a\n\x00\x00", 10),
       "его текст не в кодировке UTF-8 или UTF-16"},
      {"Latin1Byte", RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n\"Top\"=\"\xe9\"\n"),
       "его текст не в кодировке UTF-8 или UTF-16"},
      {"BadDword", RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n\"Top\"=dword:xyz\n"),
       "строка 4 не в формате файла реестра"},
      {"TwiceTheSameValue",
       RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n\"Top\"=\"1\"\n\"Top\"=\"2\"\n"),
       "строка 5 не в формате файла реестра"},
      {"TooLarge",
       RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n") + QByteArray(2 << 20, ';'),
       "он больше 1 МБ"},
  };
  for (const auto& c : cases) {
    // Clears away the file set aside by the case before, so that exactly one is found below.
    QDir(FDir.path() + QStringLiteral("/Quarnel")).removeRecursively();
    PutFile(c.Bytes);
    TRegIniFile store(kKeyPath);
    // The read gives its default and throws nothing; the trouble is first reported by the write
    // that follows.
    EXPECT_EQ(store.ReadInteger(kForm, QStringLiteral("Top"), 100), 100) << c.Name;
    // This write throws although its value does get saved, so the exception here is a notice and
    // not a sign that the data was lost.
    const QString note =
        QString::fromStdString(ErrorOf([&] { store.WriteInteger(kForm, QStringLiteral("Top"), 1); }));
    QDir folder(FDir.path() + QStringLiteral("/Quarnel"));
    const QStringList aside = folder.entryList({QStringLiteral("Lintabo.reg.*.bad")}, QDir::AllEntries);
    ASSERT_EQ(aside.size(), 1) << c.Name;
    // The three texts go into one arg call, which fills all markers in a single pass, so a % in
    // the path is not taken for a marker.
    EXPECT_EQ(note, QStringLiteral("Файл настроек \"%1\" не удалось прочитать: %2. "
                                   "Он переименован в \"%3\", настройки записаны в новый файл.")
                        .arg(FilePath(), QString::fromUtf8(c.Reason), aside.front()))
        << c.Name;
    // The name carries the date and time down to the second, with dashes in place of colons.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^Lintabo\\.reg\\.\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.bad$"))
                    .match(aside.front())
                    .hasMatch())
        << aside.front().toStdString();
    QFile kept(folder.filePath(aside.front()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The file set aside must hold the original bytes, so the user can still repair it by hand.
    EXPECT_EQ(kept.readAll(), c.Bytes) << c.Name;
    // The write that found the file unreadable is kept in the fresh file; the next one goes there without
    // a word.
    EXPECT_EQ(FileBytes(), RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo]\n\n"
                                   "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n"
                                   "\"Top\"=dword:00000001\n\n"))
        << c.Name;
    // The fresh file is readable, so the notice comes once and this write goes through in silence.
    EXPECT_EQ(ErrorOf([&] { store.WriteInteger(kForm, QStringLiteral("Left"), 2); }), "") << c.Name;
    EXPECT_EQ(store.ReadInteger(kForm, QStringLiteral("Top"), 100), 1) << c.Name;
    EXPECT_EQ(store.ReadInteger(kForm, QStringLiteral("Left"), 100), 2) << c.Name;
  }
}

// A folder, a pipe or a device in the file's place, or where its link leads, is not the store's: reads give
// the defaults, and every write says why without moving it or writing through it.
TEST_F(RegIniFileTest, WhatIsNoRegularFileIsLeftAlone) {
  const QString folder = FDir.path() + QStringLiteral("/Quarnel");
  const QString elsewhere = FDir.path() + QStringLiteral("/elsewhere");
  const struct {
    const char* Name;
    std::function<bool(const QString& path)> Make;  // false: this machine cannot make it
    const char* Reason;
  } cases[] = {
      {"Folder", [](const QString& path) { return QDir().mkpath(path); }, "на его месте папка"},
      {"Fifo", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
       "это не обычный файл"},
      // A private node with /dev/zero's numbers: only root may make one.
      {"Device",
       [](const QString& path) {
         return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
       },
       "это не обычный файл"},
  };
  // Each kind of node is tried twice: at the settings path itself, and elsewhere with the settings
  // path linking to it.
  for (const bool linked : {false, true}) {
    for (const auto& c : cases) {
      QDir(folder).removeRecursively();
      QDir(elsewhere).removeRecursively();
      ASSERT_TRUE(QDir().mkpath(folder));
      ASSERT_TRUE(QDir().mkpath(elsewhere));
      const QString node = linked ? elsewhere + QStringLiteral("/node") : FilePath();
      if (!c.Make(node)) {
        // The node could not be made here, as with a device for a user who is not root, so the
        // case is passed over and not failed.
        continue;
      }
      if (linked) {
        ASSERT_TRUE(QFile::link(node, FilePath()));
      }
      const QFileInfo before(node);
      TRegIniFile store(kKeyPath);
      EXPECT_EQ(store.ReadInteger(kForm, QStringLiteral("Top"), 100), 100) << c.Name;
      // The second write must fail like the first. Unlike an unreadable regular file, nothing is
      // moved aside that would clear the way for it.
      for (int write = 0; write < 2; ++write) {
        // The message names the node, so through a link it gives the place the link leads to and
        // not the settings path.
        EXPECT_EQ(
            ErrorOf([&] { store.WriteInteger(kForm, QStringLiteral("Top"), 1); }),
            QStringLiteral("Failed to create key Form.\n\nФайл настроек \"%1\" не удалось прочитать: %2. "
                           "Он оставлен как есть, настройки не сохранены.")
                .arg(node, QString::fromUtf8(c.Reason))
                .toStdString())
            << c.Name << linked;
      }
      const QFileInfo after(node);
      EXPECT_TRUE(after.exists() && !after.isFile() && after.isDir() == before.isDir()) << c.Name << linked;
      // Without QDir::System the listing would leave out pipes and devices, and one that had been
      // moved aside would go unnoticed.
      EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.bad")}, QDir::AllEntries | QDir::System),
                QStringList())
          << c.Name;
      // The node must be the only entry beside the link's target: no temporary file and no renamed
      // copy may be left there.
      EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                linked ? QStringList{QStringLiteral("node")} : QStringList())
          << c.Name;
      if (linked) {
        EXPECT_TRUE(QFileInfo(FilePath()).isSymLink()) << c.Name;
      }
    }
  }
}

// An unreadable file that cannot be moved aside stays as it is, and nothing is written.
TEST_F(RegIniFileTest, AnUnreadableFileThatCannotBeMovedIsLeftAlone) {
  PutFile("not a registry export\n");
  const QString folder = FDir.path() + QStringLiteral("/Quarnel");
  // Renaming a file needs write permission on its folder, not on the file, so taking it from the
  // folder blocks the move.
  ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  // Root may write whatever the permission bits say, so the move would succeed and the test would
  // prove nothing.
  if (QFileInfo(folder).isWritable()) {
    GTEST_SKIP() << "root writes into any folder";
  }
  TRegIniFile store(kKeyPath);
  EXPECT_EQ(ErrorOf([&] { store.WriteInteger(kForm, QStringLiteral("Top"), 1); }),
            QStringLiteral("Failed to create key Form.\n\nФайл настроек \"%1\" не удалось прочитать: первая "
                           "строка не \"Windows Registry Editor Version 5.00\". Отложить его в сторону не "
                           "удалось, он оставлен как есть.")
                .arg(FilePath())
                .toStdString());
  // No fresh file may take the place of one that could not be moved, or the user's text would be
  // lost.
  EXPECT_EQ(FileBytes(), "not a registry export\n");
  // Write permission has to come back, or the file inside could not be deleted when the folder is
  // cleaned up.
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The user keeps a read-only file as it is: writes pass it over without a word, at every close.
TEST_F(RegIniFileTest, AReadOnlyFileIsKeptWithoutAWord) {
  const QByteArray before =
      RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n\"Top\"=dword:00000001\n");
  PutFile(before);
  ASSERT_TRUE(QFile::setPermissions(FilePath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  TRegIniFile store(kKeyPath);
  EXPECT_EQ(ErrorOf([&] { store.WriteInteger(kForm, QStringLiteral("Top"), 2); }), "");
  EXPECT_EQ(ErrorOf([&] { store.WriteBool(QStringLiteral("Task"), QStringLiteral("Integer"), true); }), "");
  // The write that was passed over is not remembered either: the store goes on reading 1 from the
  // file, not the 2 it was given.
  EXPECT_EQ(store.ReadInteger(kForm, QStringLiteral("Top"), 100), 1);
  EXPECT_EQ(FileBytes(), before);
  // The file must still be read-only after the writes, so the store may not lift the protection
  // for itself.
  EXPECT_EQ(QFileInfo(FilePath()).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
}

// A link that leads to no file yet names the file to write, as a working link does.
TEST_F(RegIniFileTest, ADanglingLinkIsWrittenThrough) {
  // The folder elsewhere is not made by this test, so the store must create the folder of the
  // link's target as well as the file.
  const QString real = FDir.path() + QStringLiteral("/elsewhere/real.reg");
  ASSERT_TRUE(QDir().mkpath(FDir.path() + QStringLiteral("/Quarnel")));
  ASSERT_TRUE(QFile::link(real, FilePath()));
  TRegIniFile store(kKeyPath);
  store.WriteBool(kForm, QStringLiteral("InitMax"), true);
  EXPECT_TRUE(QFileInfo(FilePath()).isSymLink());
  EXPECT_EQ(QFileInfo(FilePath()).symLinkTarget(), real);
  EXPECT_TRUE(store.ReadBool(kForm, QStringLiteral("InitMax"), false));
  QFile file(real);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Reading the target by its own path shows that the value went there and not into a file beside
  // the link.
  EXPECT_TRUE(file.readAll().contains("\"InitMax\"=\"1\""));
}

TEST_F(RegIniFileTest, AKeyThatCannotBeMadeFailsEveryWrite) {
  // The config folder's place is taken by a regular file, so nothing can be made below it.
  QFile blocker(FDir.path() + QStringLiteral("/blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The settings path now runs through a regular file, so creating the folder Quarnel below it
  // fails, even for root.
  qputenv("XDG_CONFIG_HOME", blocker.fileName().toUtf8());
  TRegIniFile store(kKeyPath);
  // Making the store throws nothing although the program key could not be written, and reads still
  // give the default.
  EXPECT_EQ(store.ReadInteger(kForm, QStringLiteral("Top"), 100), 100);
  const QString reason =
      QStringLiteral(
          ".\n\nФайл настроек \"%1/Quarnel/Lintabo.reg\" не сохранён: папку \"%1/Quarnel\" не "
          "удалось создать.")
          .arg(blocker.fileName());
  // The message starts with the section that was to be made, Form here and Task below, and ends
  // with the same reason. The failure is therefore reported again at each write.
  EXPECT_EQ(ErrorOf([&] { store.WriteInteger(kForm, QStringLiteral("Top"), 1); }),
            ("Failed to create key Form" + reason).toStdString());
  EXPECT_EQ(ErrorOf([&] { store.WriteBool(QStringLiteral("Task"), QStringLiteral("Integer"), true); }),
            ("Failed to create key Task" + reason).toStdString());
}

TEST_F(RegIniFileTest, AFailedWriteNamesTheSectionOrTheValueAndKeepsTheOldFile) {
  const QByteArray before =
      RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n\"Top\"=dword:00000001\n");
  PutFile(before);
  TRegIniFile store(kKeyPath);
  {
    // No room for the file to grow: a full disk.
    const TFileSizeLimit full(before.size());
    const QString reason =
        QStringLiteral(
            ".\n\nФайл настроек \"%1\" не сохранён: его не удалось записать целиком (нет места на "
            "диске?).")
            .arg(FilePath());
    // Form is already in the file, so the failure is put down to the value Left. Sizes is not, so
    // the next write already fails at making its key and never names VarCount.
    EXPECT_EQ(ErrorOf([&] { store.WriteInteger(kForm, QStringLiteral("Left"), 1); }),
              ("Failed to set data for 'Left'" + reason).toStdString());
    EXPECT_EQ(ErrorOf([&] { store.WriteInteger(QStringLiteral("Sizes"), QStringLiteral("VarCount"), 1); }),
              ("Failed to create key Sizes" + reason).toStdString());
    // A change that does not grow the file still fits.
    EXPECT_EQ(ErrorOf([&] { store.WriteInteger(kForm, QStringLiteral("Top"), 2); }), "");
  }
  EXPECT_EQ(FileBytes(),
            RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n\"Top\"=dword:00000002\n"));
  // The failed writes may leave no partial or temporary file beside the settings file.
  EXPECT_EQ(QDir(FDir.path() + QStringLiteral("/Quarnel")).entryList(QDir::Files),
            QStringList{QStringLiteral("Lintabo.reg")});
}

TEST_F(RegIniFileTest, NamesTheFileCannotHoldAreRefused) {
  TRegIniFile store(kKeyPath);
  // Taken after the store is made, because opening it on a first start already writes the program
  // key.
  const QByteArray before = FileBytes();
  // An empty section name would mean the program key itself, so it is refused. The message ends
  // after the empty name, with no reason about the file, since the file is not at fault.
  EXPECT_EQ(ErrorOf([&] { store.WriteInteger(QString(), QStringLiteral("Top"), 1); }),
            "Failed to create key ");
  // A backslash would make B a subkey of A and not a section of its own, so the name is refused as
  // a whole.
  EXPECT_EQ(ErrorOf([&] { store.WriteInteger(QStringLiteral("A\\B"), QStringLiteral("Top"), 1); }),
            "Failed to create key A\\B");
  // A line break inside a name would split its line in the file. Form does not exist yet, and the
  // comparison below shows that the refused value does not leave an empty Form section behind.
  EXPECT_EQ(ErrorOf([&] { store.WriteBool(kForm, QStringLiteral("Two\nlines"), true); }),
            "Failed to set data for 'Two\nlines'");
  EXPECT_EQ(FileBytes(), before);
}

}  // namespace
