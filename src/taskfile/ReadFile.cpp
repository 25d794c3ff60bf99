#include "ReadFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "TaskFileError.h"

namespace taskfile {
namespace {

[[noreturn]] void FailOpen(const std::filesystem::path& path, int errorNumber) {
  throw TTaskFileError(FileErrorMessage(TFileAction::Open, path, errorNumber));
}

}  // namespace

TReadFile::TReadFile(const std::filesystem::path& path) {
  // Non-blocking, so that a FIFO without a writer cannot hang the open; it is refused below.
  FFile = TFileHandle(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!FFile.IsOpen()) FailOpen(path, errno);
  struct stat status {};
  if (::fstat(FFile.Descriptor(), &status) != 0) FailOpen(path, errno);
  if (S_ISDIR(status.st_mode)) FailOpen(path, EISDIR);
  // Devices and pipes have no size to check lengths against, and a task file is never one.
  if (!S_ISREG(status.st_mode)) FailOpen(path, EINVAL);
  if (::flock(FFile.Descriptor(), LOCK_EX | LOCK_NB) != 0) FailOpen(path, errno);
  FRemaining = static_cast<std::uint64_t>(status.st_size);
}

std::size_t TReadFile::Read(std::span<std::uint8_t> bytes) {
  ssize_t count;
  do {
    count = ::read(FFile.Descriptor(), bytes.data(), bytes.size());
  } while (count < 0 && errno == EINTR);
  if (count < 0) throw TTaskFileError(kStreamReadError);
  FRemaining -= std::min(FRemaining, static_cast<std::uint64_t>(count));
  return static_cast<std::size_t>(count);
}

}  // namespace taskfile
