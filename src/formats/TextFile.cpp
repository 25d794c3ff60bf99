#include "TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "FileFailure.h"
#include "LpModel.h"

namespace formats {
namespace {

[[noreturn]] void FailFile(const std::filesystem::path& path, int error) {
  Fail(path.string(), 0, RussianReason(error, TFileAccess::Read));
}

}  // namespace

TTextFile::TTextFile(const std::filesystem::path& path) : FPath(path) {
  // Non-blocking, so that opening a FIFO cannot wait for a writer; no terminal becomes ours by opening it.
  FFile = taskfile::TFileHandle(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (!FFile.IsOpen()) {
    const int error = errno;
    // A socket, or a device without its driver, cannot even be opened.
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
      Fail(path.string(), 0, "это не обычный файл");
    FailFile(path, error);
  }
  if (::fstat(FFile.Descriptor(), &status) != 0) FailFile(path, errno);
  if (!S_ISREG(status.st_mode)) Fail(path.string(), 0, "это не обычный файл");
  // A regular file's reads never wait; the flag goes all the same, so that no file system reports EAGAIN.
  const int flags = ::fcntl(FFile.Descriptor(), F_GETFL);
  if (flags < 0 || ::fcntl(FFile.Descriptor(), F_SETFL, flags & ~O_NONBLOCK) != 0) FailFile(path, errno);
}

std::string_view TTextFile::NextPiece() {
  FPiece.resize(kTextPieceSize);
  ssize_t count;
  do {
    count = ::read(FFile.Descriptor(), FPiece.data(), FPiece.size());
  } while (count < 0 && errno == EINTR);
  if (count < 0) FailFile(FPath, errno);
  const std::string_view piece(FPiece.data(), static_cast<std::size_t>(count));
  if (piece.find('\0') != std::string_view::npos) Fail(FPath.string(), 0, "это не текстовый файл");
  return piece;
}

}  // namespace formats
