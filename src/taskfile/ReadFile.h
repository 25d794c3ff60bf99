#pragma once

#include <cstdint>
#include <filesystem>

#include "ByteStream.h"
#include "FileHandle.h"

namespace taskfile {

// An existing regular file open for reading, held with an exclusive advisory lock (flock) until the
// object dies, so that no other copy of the program reads or writes it meanwhile. A file that cannot
// be opened or locked throws "Cannot open file "<full path>". <OS text>" and is left closed.
class TReadFile final : public TByteSource {
 public:
  explicit TReadFile(const std::filesystem::path& path);

  // A failing read throws "Stream read error".
  std::size_t Read(std::span<std::uint8_t> bytes) override;
  std::uint64_t Remaining() const override { return FRemaining; }

 private:
  TFileHandle FFile;
  std::uint64_t FRemaining = 0;
};

}  // namespace taskfile
