#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace taskfile {

// Where a task writer's bytes go: a file, or memory.
class TByteSink {
 public:
  virtual ~TByteSink() = default;
  // Returns how many bytes were taken; fewer than given means the write failed.
  virtual std::size_t Write(std::span<const std::uint8_t> bytes) = 0;
};

// Where a task reader's bytes come from.
class TByteSource {
 public:
  virtual ~TByteSource() = default;
  // Fills the front of `bytes` and returns how many it filled; 0 only at the end.
  virtual std::size_t Read(std::span<std::uint8_t> bytes) = 0;
  // How many bytes are left; a length read from the data is checked against it before anything is
  // set aside for it.
  virtual std::uint64_t Remaining() const = 0;
};

class TMemorySink final : public TByteSink {
 public:
  std::size_t Write(std::span<const std::uint8_t> bytes) override;
  const std::vector<std::uint8_t>& Bytes() const { return FBytes; }

 private:
  std::vector<std::uint8_t> FBytes;
};

// Reads bytes that the caller keeps alive for the source's lifetime.
class TMemorySource final : public TByteSource {
 public:
  explicit TMemorySource(std::span<const std::uint8_t> bytes) : FBytes(bytes) {}
  std::size_t Read(std::span<std::uint8_t> bytes) override;
  std::uint64_t Remaining() const override { return FBytes.size() - FPosition; }

 private:
  std::span<const std::uint8_t> FBytes;
  std::size_t FPosition = 0;
};

}  // namespace taskfile
