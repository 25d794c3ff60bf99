#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ByteStream.h"

namespace taskfile {

// Where the reader decodes a text: in place, so that a text is never held twice while it is read.
class TTextDestination {
 public:
  virtual ~TTextDestination() = default;
  // Makes the text `units` code units long, keeping its first units, and returns where it starts. May throw
  // std::bad_alloc.
  virtual char16_t* Resize(std::size_t units) = 0;
};

// Consumes tagged values from a source through a 1024-byte buffer, refilled whenever it is empty.
// Every failure throws TTaskFileError: "Stream read error" at the end of the data, "Invalid property
// value" for a tag that is not due, "Invalid stream format" for a wrong signature.
class TTaskReader {
 public:
  static constexpr std::size_t kBufferSize = 1024;

  explicit TTaskReader(TByteSource& source) : FSource(source) {}
  TTaskReader(const TTaskReader&) = delete;
  TTaskReader& operator=(const TTaskReader&) = delete;

  // Accepts the short, long, UTF-16 and UTF-8 forms; a broken UTF-8 text reads as empty. A text larger than
  // the memory left fails with kOutOfMemory; at its peak a text takes twice its bytes in the file.
  void ReadString(TTextDestination& text);
  std::u16string ReadString();
  // Accepts the 8-, 16- and 32-bit forms.
  std::int32_t ReadInteger();
  void ReadSignature();
  void ReadListBegin();
  void ReadListEnd();

 private:
  // Fills the buffer from the source; the end of the data is an error.
  void Refill();
  std::uint8_t ReadByte();
  std::uint32_t ReadLittleEndian(int byteCount);
  std::uint64_t ReadLength();
  // Checks that the source still holds `count` bytes.
  void ExpectBytes(std::uint64_t count) const;
  // Reads `count` bytes to `out`.
  void ReadBytes(std::uint8_t* out, std::size_t count);
  // Sizes the text for `units` code units; the memory check and the allocation fail with kOutOfMemory.
  char16_t* SizeText(TTextDestination& text, std::uint64_t units);
  void ExpectTag(std::uint8_t due);

  TByteSource& FSource;
  std::array<std::uint8_t, kBufferSize> FBuffer{};
  std::size_t FPosition = 0;
  std::size_t FEnd = 0;
};

}  // namespace taskfile
