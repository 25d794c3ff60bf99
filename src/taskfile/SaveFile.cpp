#include "SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "TaskFileError.h"

namespace taskfile {
namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, as every program creates files

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Where a path leads through symbolic links that point nowhere: the missing file at the end of the chain.
std::filesystem::path MissingTarget(std::filesystem::path path, int& errorNumber) {
  constexpr int kMostLinks = 40;  // as the kernel allows in one path
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) {
      errorNumber = error.value();
      return {};
    }
    path = path.parent_path() / target;  // an absolute target replaces the whole path
  }
  errorNumber = ELOOP;
  return {};
}

// Errors by which a file system says it has no unnamed temporary files.
bool NoUnnamedFiles(int errorNumber) {
  return errorNumber == EOPNOTSUPP || errorNumber == EISDIR || errorNumber == EINVAL;
}

}  // namespace

TSaveFile::TPendingRemoval::~TPendingRemoval() {
  if (!FPath.empty()) ::unlink(FPath.c_str());
}

TSaveFile::TSaveFile(const std::filesystem::path& path) : FPath(path) {
  // Non-blocking, so that a FIFO without a reader fails instead of hanging.
  FTarget = TFileHandle(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  if (!FTarget.IsOpen()) {
    if (errno != ENOENT) Fail(errno);
    // A symbolic link to nothing names the file to make: its target is created and the link stays.
    int linkError = 0;
    FReplacedPath = MissingTarget(std::filesystem::absolute(path), linkError);
    if (FReplacedPath.empty()) Fail(linkError);
    StartTemporaryFile(kNewFileMode & ~CurrentUmask());
    return;
  }
  struct stat status {};
  if (::fstat(FTarget.Descriptor(), &status) != 0) Fail(errno);
  const bool regular = S_ISREG(status.st_mode);
  // A file without any write permission is read-only to us even where the system would let us write.
  if (regular && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) Fail(EACCES);
  // A new file under this name would part it from its other hard links, which would keep the old content.
  if (regular && status.st_nlink > 1) Fail(EMLINK);
  if (::flock(FTarget.Descriptor(), LOCK_EX | LOCK_NB) != 0) Fail(errno);
  if (!regular) {
    // A pipe, a FIFO or a terminal takes the text whole: a write waits for the reader instead of failing.
    const int flags = ::fcntl(FTarget.Descriptor(), F_GETFL);
    if (flags < 0 || ::fcntl(FTarget.Descriptor(), F_SETFL, flags & ~O_NONBLOCK) != 0) Fail(errno);
    return;
  }
  // Through a symbolic link the linked file is replaced, not the link.
  std::error_code error;
  FReplacedPath = std::filesystem::canonical(FPath, error);
  if (error) Fail(error.value());
  StartTemporaryFile(status.st_mode & 07777);
  // Keeping the owner needs privileges we usually lack; the permissions are what matters.
  if (status.st_uid != ::geteuid() || status.st_gid != ::getegid()) {
    [[maybe_unused]] const int ignored = ::fchown(FTemporary.Descriptor(), status.st_uid, status.st_gid);
  }
}

void TSaveFile::StartTemporaryFile(mode_t mode) {
  FSyncOnCommit = true;
  const std::filesystem::path folder = FReplacedPath.parent_path();
  FTemporary = TFileHandle(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
  if (FTemporary.IsOpen()) {
    // The mode given to open passed through the umask; an existing file's permissions must stay whole.
    if (::fchmod(FTemporary.Descriptor(), mode) != 0) Fail(errno);
    return;
  }
  if (!NoUnnamedFiles(errno)) Fail(errno);
  std::string name = (folder / ".lintabo-save-XXXXXX").string();
  FTemporary = TFileHandle(::mkostemp(name.data(), O_CLOEXEC));
  if (!FTemporary.IsOpen()) Fail(errno);
  FTemporaryPath = name;
  FRemoval.Set(FTemporaryPath);
  if (::fchmod(FTemporary.Descriptor(), mode) != 0) Fail(errno);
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
    if (count == 0) errno = EIO;
    if (count <= 0) break;
    written += static_cast<std::size_t>(count);
  }
  return written;
}

void TSaveFile::Commit() {
  if (FSyncOnCommit && ::fsync(DataDescriptor()) != 0) throw TTaskFileError(kStreamWriteError, errno);
  if (!FTemporary.IsOpen()) return;
  if (FTemporaryPath.empty()) {
    // A new file: linked under its name at once, unless someone made one meanwhile.
    if (!FTarget.IsOpen()) {
      if (LinkTemporaryFile(FReplacedPath)) {
        SyncFolder();
        return;
      }
      if (errno != EEXIST) Fail(errno);
    }
    NameTemporaryFile();
  }
  if (!FTemporary.Close()) throw TTaskFileError(kStreamWriteError, errno);
  ReplaceTarget();
  FRemoval.Cancel();
}

void TSaveFile::NameTemporaryFile() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    const std::filesystem::path name = FReplacedPath.parent_path() / (std::string(".lintabo-save-") + suffix);
    if (LinkTemporaryFile(name)) {
      FTemporaryPath = name;
      FRemoval.Set(FTemporaryPath);
      return;
    }
    if (errno != EEXIST) Fail(errno);
  }
  Fail(EEXIST);
}

bool TSaveFile::LinkTemporaryFile(const std::filesystem::path& name) const {
  // Straight from the descriptor where privileges allow it, else through its /proc entry.
  if (::linkat(FTemporary.Descriptor(), "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return true;
  if (errno == EEXIST) return false;
  const std::string self = "/proc/self/fd/" + std::to_string(FTemporary.Descriptor());
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

void TSaveFile::ReplaceTarget() {
  if (!FTarget.IsOpen()) {
    // Made by another program while this save ran: held like any existing file before it is replaced.
    FTarget = TFileHandle(::open(FReplacedPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (FTarget.IsOpen() && ::flock(FTarget.Descriptor(), LOCK_EX | LOCK_NB) != 0) Fail(errno);
  }
  if (std::rename(FTemporaryPath.c_str(), FReplacedPath.c_str()) != 0) Fail(errno);
  SyncFolder();
}

void TSaveFile::SyncFolder() const {
  // The new name must reach the disk as well as the bytes.
  const TFileHandle folder(::open(FReplacedPath.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.IsOpen()) ::fsync(folder.Descriptor());
}

void TSaveFile::Fail(int errorNumber) const {
  std::string message = FileErrorMessage(TFileAction::Create, FPath, errorNumber);
  if (errorNumber == EMLINK)
    message += ": у файла есть другие имена (жёсткие ссылки), сохранение отделило бы его от них";
  throw TTaskFileError(message, errorNumber);
}

}  // namespace taskfile
