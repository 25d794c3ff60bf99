#pragma once

#include <sys/types.h>

#include <filesystem>
#include <utility>

#include "ByteStream.h"
#include "FileHandle.h"

namespace taskfile {

// Creates or replaces a file so that a failed save keeps the old content.
//
// The bytes go to a temporary file beside the target, which Commit flushes to the disk and renames over
// the target, with the old file's permissions. Until then, and also while a new file is being written,
// the target is held with an exclusive advisory lock (flock), so that two copies of the program never
// write one file at once. A new file that is not committed is removed again; an existing device (such
// as /dev/null) is written directly. Everything is released when the object dies.
//
// A target that cannot be opened, locked or replaced, or a read-only one, throws
// "Cannot create file "<full path>". <OS text>".
class TSaveFile final : public TByteSink {
 public:
  explicit TSaveFile(const std::filesystem::path& path);

  std::size_t Write(std::span<const std::uint8_t> bytes) override;
  // Makes the written bytes the file's content: "Stream write error" when they cannot be flushed to
  // the disk, the create message when the old file cannot be replaced.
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
  void StartTemporaryFile(mode_t mode, uid_t owner, gid_t group);
  // The temporary file when there is one, else the target.
  int DataDescriptor() const;

  std::filesystem::path FPath;
  TFileHandle FTarget;
  TFileHandle FTemporary;
  std::filesystem::path FTemporaryPath;
  std::filesystem::path FReplacedPath;
  bool FSyncOnCommit = false;
  TPendingRemoval FRemoval;
};

}  // namespace taskfile
