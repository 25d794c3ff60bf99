/*
 * Keeps task bytes in memory: writes append to a vector, reads advance through a borrowed span.
 */
#include "ByteStream.h"

#include <algorithm>

namespace taskfile {

std::size_t TMemorySink::Write(std::span<const std::uint8_t> bytes) {
  FBytes.insert(FBytes.end(), bytes.begin(), bytes.end());
  return bytes.size();
}

std::size_t TMemorySource::Read(std::span<std::uint8_t> bytes) {
  // With 10 asked and 4 left it is 4; at the end, 0.
  const std::size_t count = std::min(bytes.size(), FBytes.size() - FPosition);
  std::copy_n(FBytes.begin() + FPosition, count, bytes.begin());
  FPosition += count;
  return count;
}

}  // namespace taskfile
