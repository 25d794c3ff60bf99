#pragma once
// The settings store: named integer and Boolean values in sections below one key of the current user's
// registry. Here the registry is a per-user file in the registry editor's text export form,
// SettingsFilePath(), in which each section is a subkey of the store's key and values keep their types.
//
// Every operation reads the file afresh. Writes are read-modify-writes of the whole file under an exclusive
// lock on it (see TSettingsLock), one per write or one for all the writes of an Update, so that two copies of
// the program never mix their values; the values written before a failing write are kept. A file that cannot
// be read or parsed is never rewritten: reads give the defaults; the first update moves it aside (same
// folder, the date in its name), stores its writes in a fresh file and then throws a Russian note of where
// the file was and why it could not be read. A folder, device, pipe or socket in the file's place (or where
// its link leads) is not the store's to move: every update leaves it alone and throws the note. A read-only
// file is the user's way to keep the settings as they are: updates pass it over without a word.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "RegDocument.h"

// A failed read or write; what() is the message shown to the user.
class ERegistryException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// $XDG_CONFIG_HOME/Quarnel/Lintabo.reg, with $HOME/.config when XDG_CONFIG_HOME is unset, empty or relative.
QString SettingsFilePath();

class TRegIniFile {
 public:
  // keyPath lies below HKEY_CURRENT_USER, e.g. "SOFTWARE\\Quarnel\\Lintabo". The key is created when it is
  // missing; a failure to create it raises nothing.
  explicit TRegIniFile(const QString& keyPath);

  // The default when the section or the value is missing or a string value does not hold an integer (see
  // IntegerFromText); a dword gives its value. Any other type fails with "Invalid data type for '<name>'",
  // or "Failed to get data for '<name>'" when its data is longer than four bytes.
  int32_t ReadInteger(const QString& section, const QString& name, int32_t def) const;
  // ReadInteger with the default taken as 1 or 0; true when the result is not 0.
  bool ReadBool(const QString& section, const QString& name, bool def) const;

  // Stores a dword, or a decimal string when the value exists as a string already.
  void WriteInteger(const QString& section, const QString& name, int32_t value);
  // Stores the string "1" or "0", whatever the value held before.
  void WriteBool(const QString& section, const QString& name, bool value);
  // Both writes fail with "Failed to create key <section>" when the section did not exist and could not be
  // made, "Failed to set data for '<name>'" when it did and the value could not be stored, followed by the
  // reason in Russian when the file could not be written. A read-only file is not written.

  // Runs the writes that `writes` makes as one read-modify-write of the file, under one lock. A failing
  // write throws as above once the writes before it are stored.
  void Update(const std::function<void()>& writes);

  ~TRegIniFile();

 private:
  struct TUpdate;
  using TNewValue = std::function<TRegValue(const std::optional<TRegValue>& old)>;
  void Write(const QString& section, const QString& name, const TNewValue& newValue);
  // Stores the document of the last write that fits; gives the message of the first that did not.
  std::optional<std::string> StoreSteps() const;
  // Moves the unreadable file aside so that the update's writes start a fresh one; throws `failure` with
  // the reason when it cannot or must not be moved.
  void SetAsideUnreadable(const std::string& failure) const;

  QString FFilePath;
  QString FKeyPath;                  // HKEY_CURRENT_USER included, as the file spells keys
  std::unique_ptr<TUpdate> FUpdate;  // while an update runs
};
