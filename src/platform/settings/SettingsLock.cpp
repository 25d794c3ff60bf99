#include "SettingsLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "RegFile.h"

namespace {

constexpr qint64 kPatienceMs = 5000;

// Whether the descriptor still stands for what the path names.
bool StillNamed(int descriptor, const QByteArray& path) {
  struct stat held {};
  struct stat named {};
  return ::fstat(descriptor, &held) == 0 && ::stat(path.constData(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

TSettingsLock::TSettingsLock(const QString& path) {
  const QString target = SettingsTarget(path);
  // Opening a device can act on it, and the store never writes anything but a regular file anyway.
  if (IsOtherThanFile(target)) {
    return;
  }
  QDir().mkpath(QFileInfo(target).absolutePath());
  const QByteArray name = QFile::encodeName(target);
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < kPatienceMs) {
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) {
      return;
    }
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK &&
           waited.elapsed() < kPatienceMs) {
      QThread::msleep(5);
    }
    if (StillNamed(descriptor, name) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
      FDescriptor = descriptor;
      return;
    }
    // Replaced meanwhile (or never locked): start again on what the name stands for now.
    ::close(descriptor);
  }
}

TSettingsLock::~TSettingsLock() {
  if (FDescriptor >= 0) {
    ::close(FDescriptor);
  }
}
