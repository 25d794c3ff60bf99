#include "SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "TaskFileError.h"

namespace taskfile {

TSaveFile::TPendingRemoval::~TPendingRemoval() {
  if (!FPath.empty()) ::unlink(FPath.c_str());
}

TSaveFile::TSaveFile(const std::filesystem::path& path) : FPath(path) {
  // Non-blocking, so that a FIFO without a reader fails instead of hanging.
  FTarget = TFileHandle(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  bool created = false;
  if (!FTarget.IsOpen() && errno == ENOENT) {
    FTarget = TFileHandle(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    created = FTarget.IsOpen();
    if (created) FRemoval.Set(path);
  }
  if (!FTarget.IsOpen()) Fail(errno);

  struct stat status {};
  if (::fstat(FTarget.Descriptor(), &status) != 0) Fail(errno);
  const bool regular = S_ISREG(status.st_mode);
  // A file without any write permission is read-only to us even where the system would let us write.
  if (regular && !created && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) Fail(EACCES);
  if (::flock(FTarget.Descriptor(), LOCK_EX | LOCK_NB) != 0) Fail(errno);
  FSyncOnCommit = regular;
  if (regular && !created) StartTemporaryFile(status.st_mode, status.st_uid, status.st_gid);
}

void TSaveFile::StartTemporaryFile(mode_t mode, uid_t owner, gid_t group) {
  // Through a symbolic link the linked file is replaced, not the link.
  std::error_code error;
  FReplacedPath = std::filesystem::canonical(FPath, error);
  if (error) Fail(error.value());

  std::string name = (FReplacedPath.parent_path() / ".lintabo-save-XXXXXX").string();
  FTemporary = TFileHandle(::mkostemp(name.data(), O_CLOEXEC));
  if (!FTemporary.IsOpen()) Fail(errno);
  FTemporaryPath = name;
  FRemoval.Set(FTemporaryPath);

  if (::fchmod(FTemporary.Descriptor(), mode & 07777) != 0) Fail(errno);
  // Keeping the owner needs privileges we usually lack; the permissions above are what matters.
  if (owner != ::geteuid() || group != ::getegid()) {
    [[maybe_unused]] const int ignored = ::fchown(FTemporary.Descriptor(), owner, group);
  }
}

int TSaveFile::DataDescriptor() const {
  return FTemporary.IsOpen() ? FTemporary.Descriptor() : FTarget.Descriptor();
}

std::size_t TSaveFile::Write(std::span<const std::uint8_t> bytes) {
  const int descriptor = DataDescriptor();
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    written += static_cast<std::size_t>(count);
  }
  return written;
}

void TSaveFile::Commit() {
  if (FSyncOnCommit && ::fsync(DataDescriptor()) != 0) throw TTaskFileError(kStreamWriteError);
  if (FTemporary.IsOpen()) {
    if (!FTemporary.Close()) throw TTaskFileError(kStreamWriteError);
    if (std::rename(FTemporaryPath.c_str(), FReplacedPath.c_str()) != 0) Fail(errno);
  }
  FRemoval.Cancel();
}

void TSaveFile::Fail(int errorNumber) const {
  throw TTaskFileError(FileErrorMessage(TFileAction::Create, FPath, errorNumber));
}

}  // namespace taskfile
