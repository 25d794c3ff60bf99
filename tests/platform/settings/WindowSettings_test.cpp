/*
 * Checks how window settings travel between TWindowSettingsSettings values, the store and the
 * settings file, and what is left when a read or a write breaks off. Reads go through
 * AppliedAtStart or a TRecorder, whose sink turns the calls it gets into an ordered list of
 * "name=value" strings, so one comparison covers both values and order. Writes are checked against
 * the raw bytes of the file, by reading them back, or both. The tests share the fixture's
 * temporary folder, which must be set up before a store is opened.
 */
#include "WindowSettings.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QStringList>
#include <cstdlib>

#include "SettingsTestSupport.h"

namespace {

// A sink that notes every setting handed to it, in order.
struct TRecorder {
  // Holds what was applied up to the moment a read threw, which is why it lives outside the sink.
  QStringList Applied;

  // The callbacks keep a pointer to this recorder, so it must outlive the sink and stay where it
  // is.
  TWindowSettingsSink Sink() {
    // The inner lambda is generic so that one body serves numbers and flags alike; a flag comes
    // out as 1 or 0.
    const auto note = [this](const char* name) {
      return [this, name](auto value) { Applied << QStringLiteral("%1=%2").arg(name).arg(value); };
    };
    // The entries fill the sink's members by position, so their order must follow the struct's
    // declaration; the names are only labels for the list.
    return {note("Top"),      note("Left"),        note("Width"),   note("Height"),    note("InitMax"),
            note("VarCount"), note("LimitsCount"), note("Integer"), note("SearchTime")};
  }
};

// The settings in the order the window gets them at a start.
QStringList AppliedAtStart() {
  // A new store on every call makes the result come from the settings folder, not from the object
  // that did the writing.
  const TRegIniFile store(kProgramKeyPath);
  TRecorder recorder;
  ReadWindowSettings(store, recorder.Sink());
  return recorder.Applied;
}

using WindowSettingsTest = TSettingsDirTest;

TEST_F(WindowSettingsTest, FirstStartAppliesTheDefaultsInOrder) {
  // The folder is still empty here, so these values come from the reading code's defaults.
  EXPECT_EQ(AppliedAtStart(), QStringList({"Top=100", "Left=100", "Width=0", "Height=0", "InitMax=0",
                                           "VarCount=3", "LimitsCount=3", "Integer=1", "SearchTime=40"}));
}

TEST_F(WindowSettingsTest, WhatIsWrittenAtCloseIsReadAtTheNextStart) {
  {
    // The inner block destroys the writing store before the file is inspected and opened again.
    TRegIniFile store(kProgramKeyPath);
    WriteWindowSettings(store, {.Top = -4,
                                .Left = 30,
                                .Width = 700,
                                .Height = 480,
                                .InitMax = true,
                                .VarCount = 1500,
                                .LimitsCount = 1,
                                .Integer = false,
                                .SearchTime = 90});
  }
  // Numbers are stored as eight hex digits of the 32-bit value, so -4 becomes fffffffc and 1500
  // becomes 000005dc, while flags are quoted "1" or "0".
  EXPECT_EQ(FileBytes(), RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo]\n"
                                 "\n"
                                 "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n"
                                 "\"Top\"=dword:fffffffc\n"
                                 "\"Left\"=dword:0000001e\n"
                                 "\"Width\"=dword:000002bc\n"
                                 "\"Height\"=dword:000001e0\n"
                                 "\"InitMax\"=\"1\"\n"
                                 "\n"
                                 "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Sizes]\n"
                                 "\"VarCount\"=dword:000005dc\n"
                                 "\"LimitsCount\"=dword:00000001\n"
                                 "\n"
                                 "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Task]\n"
                                 "\"Integer\"=\"0\"\n"
                                 "\"SearchTime\"=dword:0000005a\n"
                                 "\n"));
  EXPECT_EQ(AppliedAtStart(), QStringList({"Top=-4", "Left=30", "Width=700", "Height=480", "InitMax=1",
                                           "VarCount=1500", "LimitsCount=1", "Integer=0", "SearchTime=90"}));
}

TEST_F(WindowSettingsTest, AReadThatFailsLeavesTheSettingsBeforeItApplied) {
  // Both values are binary where a number is expected, but four bytes and eight bytes give
  // different messages.
  const std::pair<const char*, const char*> cases[] = {
      {"hex:01,02,03,04", "Invalid data type for 'Left'"},
      {"hex:01,02,03,04,05,06,07,08", "Failed to get data for 'Left'"},
  };
  for (const auto& [left, message] : cases) {
    // Top is stored as quoted text here and must still be read as the number 250.
    PutFile(RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n"
                    "\"Top\"=\"250\"\n"
                    "\"Left\"=") +
            left + "\n");
    const TRegIniFile store(kProgramKeyPath);
    TRecorder recorder;
    try {
      ReadWindowSettings(store, recorder.Sink());
      ADD_FAILURE() << "no error for " << left;
    } catch (const ERegistryException& e) {
      EXPECT_STREQ(e.what(), message);
    }
    // Top was handed over before Left threw, and nothing after Left was: a failed read leaves the
    // window partly set, with no rollback.
    EXPECT_EQ(recorder.Applied, QStringList{"Top=250"}) << left;
  }
}

TEST_F(WindowSettingsTest, AWriteThatFailsStopsTheRestAndKeepsWhatCameBefore) {
  PutFile(
      RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n"
              "\"Top\"=dword:00000001\n"
              "\"Left\"=dword:00000002\n"
              "\"Width\"=dword:00000003\n"
              "\"Height\"=dword:00000004\n"
              "\"InitMax\"=\"0\"\n"));
  // The new Form values take exactly as many characters as the old ones, eight hex digits or one
  // flag character, so rewriting them does not lengthen the file. The limit is declared after the
  // store and is therefore lifted before the store is destroyed.
  TRegIniFile store(kProgramKeyPath);
  // The Form values fit in the file as it is; the new Sizes section does not.
  const TFileSizeLimit full(FileBytes().size());
  try {
    WriteWindowSettings(store, {.Top = 7,
                                .Left = 8,
                                .Width = 9,
                                .Height = 10,
                                .InitMax = true,
                                .VarCount = 5,
                                .LimitsCount = 6,
                                .Integer = true,
                                .SearchTime = 40});
    ADD_FAILURE() << "no error";
  } catch (const ERegistryException& e) {
    // The right side is a std::string, so the texts are compared, not the pointers.
    EXPECT_EQ(e.what(),
              QStringLiteral("Failed to create key Sizes.\n\nФайл настроек \"%1\" не сохранён: его не "
                             "удалось записать целиком (нет места на диске?).")
                  .arg(FilePath())
                  .toStdString());
  }
  // Form holds the new values and not even the header of Sizes was left behind.
  EXPECT_EQ(FileBytes(), RegText("[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lintabo\\Form]\n"
                                 "\"Top\"=dword:00000007\n"
                                 "\"Left\"=dword:00000008\n"
                                 "\"Width\"=dword:00000009\n"
                                 "\"Height\"=dword:0000000a\n"
                                 "\"InitMax\"=\"1\"\n"));
}

// Two copies closing at once: each one's settings are written whole, never Top from one and Left from the
// other.
TEST_F(WindowSettingsTest, TwoCopiesClosingAtOnceDoNotMixTheirSettings) {
  // How the two processes interleave varies from run to run, so the race is repeated.
  for (int round = 0; round < 20; ++round) {
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    pid_t copies[2];
    for (int copy = 0; copy < 2; ++copy) {
      copies[copy] = ::fork();
      ASSERT_GE(copies[copy], 0);
      // The child must close its own write end: read reports the end of the pipe only when no
      // process holds one, and otherwise it would wait forever.
      if (copies[copy] == 0) {
        ::close(start[1]);
        char go = 0;
        // Both wait here until the pipe closes, then write at the same moment.
        const bool started = ::read(start[0], &go, 1) == 0;
        TRegIniFile store(kProgramKeyPath);
        // The first digit tells the copy and the last two the round: in round 7 the copies write
        // 1007 and 2007.
        const int32_t value = 1000 * (copy + 1) + round;
        try {
          WriteWindowSettings(store, {.Top = value,
                                      .Left = value,
                                      .Width = value,
                                      .Height = value,
                                      .InitMax = copy == 1,
                                      .VarCount = value,
                                      .LimitsCount = value,
                                      .Integer = copy == 1,
                                      .SearchTime = value});
        } catch (const ERegistryException&) {
          std::_Exit(2);
        }
        // _Exit skips destructors, so the child does not delete the temporary folder the parent
        // still uses. Status 2 means the write threw, 3 that the wait did not end as planned.
        std::_Exit(started ? 0 : 3);
      }
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t copy : copies) {
      int status = 0;
      ASSERT_EQ(::waitpid(copy, &status, 0), copy);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const QStringList applied = AppliedAtStart();
    // Stops here on a short list, since applied[0] below needs an entry.
    ASSERT_EQ(applied.size(), 9);
    // Either copy may finish last, so the expected list is built from Top: "Top=2007" gives 2007,
    // and its leading 2 means the flags must be 1.
    const QString value = applied[0].section(u'=', 1);
    const QString flag = value.startsWith(u'2') ? QStringLiteral("1") : QStringLiteral("0");
    EXPECT_EQ(applied, QStringList({"Top=" + value, "Left=" + value, "Width=" + value, "Height=" + value,
                                    "InitMax=" + flag, "VarCount=" + value, "LimitsCount=" + value,
                                    "Integer=" + flag, "SearchTime=" + value}))
        << "round " << round;
  }
}

}  // namespace
