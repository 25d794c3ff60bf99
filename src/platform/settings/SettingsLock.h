#pragma once
// Two copies of the program that write the settings at once must not mix them: each write is one
// read-modify-write of the file under this lock.

#include <QString>

// An exclusive advisory lock (flock) on the settings file, the file a symbolic link leads to included, held
// while the object lives. A missing file is made empty to be locked. When the file is replaced by another
// copy while this one waits, the new file is locked instead. Where no lock can be had (no folder, anything
// but a regular file in the file's place, which is not even opened) or another copy holds it for longer than
// a few seconds, the object holds none.
class TSettingsLock {
 public:
  explicit TSettingsLock(const QString& path);
  ~TSettingsLock();
  TSettingsLock(const TSettingsLock&) = delete;
  TSettingsLock& operator=(const TSettingsLock&) = delete;

  bool Held() const { return FDescriptor >= 0; }

 private:
  int FDescriptor = -1;
};
