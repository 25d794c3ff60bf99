#pragma once

#include <sys/types.h>

#include <filesystem>
#include <utility>

#include "ByteStream.h"
#include "FileHandle.h"

namespace taskfile {

// Creates or replaces a file so that the name shows either its old state or the complete new content,
// whenever the save ends, a crash included.
//
// The bytes go to a temporary file in the target's folder: an unnamed one (O_TMPFILE) where the file system
// has them, so that a crash leaves nothing behind, else a hidden ".lintabo-save-XXXXXX" that a failed save
// removes. Commit flushes it to the disk and gives it the target's name: a new file is linked under it, an
// existing one is replaced by a rename, keeping its permissions. An existing target is held with an
// exclusive advisory lock (flock) from the start, so that two copies of the program never write one file at
// once; a new file does not exist until Commit. An existing device, pipe or FIFO (such as /dev/null or
// /dev/stdout) is written directly, and whole: its writes wait rather than fail while the reader lags. A
// symbolic link is followed, one that points nowhere too: its target is created, the link stays.
// Everything is released when the object dies.
//
// A target that cannot be opened, locked or replaced, or a read-only one, throws
// "Cannot create file "<full path>". <OS text>". A file with other hard links is refused (EMLINK, with the
// reason in Russian after the message): replacing it would leave the other names with the old content.
class TSaveFile final : public TByteSink {
 public:
  explicit TSaveFile(const std::filesystem::path& path);

  // Fewer bytes written than given means a write failed, and errno says why.
  std::size_t Write(std::span<const std::uint8_t> bytes) override;
  // Makes the written bytes the file's content: "Stream write error" (with the error number) when they
  // cannot be flushed to the disk, the create message when the file cannot be named or replaced.
  void Commit();

 private:
  // Removes a file that a save made, unless the save succeeded.
  class TPendingRemoval {
   public:
    TPendingRemoval() = default;
    TPendingRemoval(const TPendingRemoval&) = delete;
    TPendingRemoval& operator=(const TPendingRemoval&) = delete;
    ~TPendingRemoval();
    void Set(std::filesystem::path path) { FPath = std::move(path); }
    void Cancel() { FPath.clear(); }

   private:
    std::filesystem::path FPath;
  };

  [[noreturn]] void Fail(int errorNumber) const;
  void StartTemporaryFile(mode_t mode);
  // Gives the temporary file a hidden name of its own in the folder (an unnamed one is linked first).
  void NameTemporaryFile();
  // Links the unnamed temporary file under `name`; false with errno set when that fails.
  bool LinkTemporaryFile(const std::filesystem::path& name) const;
  void SyncFolder() const;
  // Locks an existing target (one made by someone else while this save ran, too) and takes its name over.
  void ReplaceTarget();
  // The temporary file when there is one, else the target.
  int DataDescriptor() const;

  std::filesystem::path FPath;
  std::filesystem::path FReplacedPath;  // the file the name stands for: a link's target
  TFileHandle FTarget;
  TFileHandle FTemporary;
  std::filesystem::path FTemporaryPath;  // empty while the temporary file has no name
  bool FSyncOnCommit = false;
  TPendingRemoval FRemoval;
};

}  // namespace taskfile
