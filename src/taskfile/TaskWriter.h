#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "ByteStream.h"

namespace taskfile {

// Appends tagged values to a sink through a 1024-byte buffer, which goes to the sink whenever it is
// full and at Finish. Every write that the sink does not take whole throws "Stream write error".
class TTaskWriter {
 public:
  static constexpr std::size_t kBufferSize = 1024;

  explicit TTaskWriter(TByteSink& sink) : FSink(sink) {}
  TTaskWriter(const TTaskWriter&) = delete;
  TTaskWriter& operator=(const TTaskWriter&) = delete;

  // ASCII texts take the short (up to 255 bytes) or long form, all others the UTF-8 form.
  void WriteString(std::u16string_view text);
  // Takes the shortest of the 8-, 16- and 32-bit forms that holds the value.
  void WriteInteger(std::int32_t value);
  void WriteSignature();
  void WriteListBegin();
  void WriteListEnd();
  // Hands the buffered bytes to the sink; without it they are lost.
  void Finish();

 private:
  void Put(std::uint8_t byte);
  void Put(std::span<const std::uint8_t> bytes);
  void PutLength(std::size_t length);
  void PutLittleEndian(std::uint32_t value, int byteCount);
  void Flush();

  TByteSink& FSink;
  std::array<std::uint8_t, kBufferSize> FBuffer{};
  std::size_t FUsed = 0;
};

}  // namespace taskfile
