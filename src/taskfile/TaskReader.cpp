/*
 * Decodes tagged values from a byte source, one after another and without stepping back. A tag
 * decides how many bytes follow, either directly or through a stored length. ReadByte and
 * ReadBytes share the buffer between FPosition and FEnd and call Refill when the two meet. A
 * string's length is held against the bytes left and then the memory left before its room is made,
 * so a wrong length fails early.
 */
#include "TaskReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>

#include "MemoryRoom.h"
#include "TaskFileError.h"
#include "TaskTags.h"
#include "TextCodec.h"

namespace taskfile {

namespace {

// Gives the reader a string to size and fill in place, for callers that want the text returned.
class TU16Destination final : public TTextDestination {
 public:
  char16_t* Resize(std::size_t units) override {
    Text.resize(units);
    return Text.data();
  }
  std::u16string Text;
};

}  // namespace

std::u16string TTaskReader::ReadString() {
  TU16Destination text;
  ReadString(text);
  // The move is needed: a member of a local object would otherwise be copied on return.
  return std::move(text.Text);
}

void TTaskReader::ReadString(TTextDestination& text) {
  const std::uint8_t tag = ReadByte();
  if (tag == tag::kUtf16String) {
    const std::uint64_t units = ReadLength();
    // The doubling cannot overflow, as ReadLength returns at most 2^31 - 1.
    ExpectBytes(2 * units);
    char16_t* const out = SizeText(text, units);
    ReadBytes(reinterpret_cast<std::uint8_t*>(out), 2 * units);
    // The file holds the low byte first: U+0410 is stored as 10 04, which a big-endian machine
    // loads as 0x1004 until the bytes are swapped.
    if constexpr (std::endian::native == std::endian::big) {
      for (std::uint64_t i = 0; i < units; ++i) out[i] = static_cast<char16_t>((out[i] >> 8) | (out[i] << 8));
    }
    return;
  }
  std::uint64_t count = 0;
  switch (tag) {
    case tag::kShortString:
      count = ReadByte();
      break;
    case tag::kLongString:
    case tag::kUtf8String:
      count = ReadLength();
      break;
    default:
      throw TTaskFileError(kInvalidPropertyValue);
  }
  // A text never takes more units than bytes: the bytes are read into the upper half of its own room and
  // decoded forward from there.
  ExpectBytes(count);
  // With a count of 3 the room is bytes 0 to 5 and the input goes to bytes 3 to 5. Unit 1 then
  // covers bytes 2 and 3, both already decoded or free by that time.
  char16_t* const out = SizeText(text, count);
  std::uint8_t* const bytes = reinterpret_cast<std::uint8_t*>(out) + count;
  ReadBytes(bytes, count);
  if (tag == tag::kUtf8String) {
    // Characters of several bytes need fewer units than bytes, so the surplus is cut off. A broken
    // text is cut to nothing, but its bytes are consumed, and reading goes on at the next value.
    text.Resize(DecodeUtf8(bytes, count, out).value_or(0));
  } else {
    DecodeWindows1251(bytes, count, out);
  }
}

std::int32_t TTaskReader::ReadInteger() {
  switch (ReadByte()) {
    case tag::kInt8:
      // The narrow signed type restores the sign: the byte FB arrives as 251 and becomes -5.
      return static_cast<std::int8_t>(ReadLittleEndian(1));
    case tag::kInt16:
      return static_cast<std::int16_t>(ReadLittleEndian(2));
    case tag::kInt32:
      return static_cast<std::int32_t>(ReadLittleEndian(4));
    default:
      throw TTaskFileError(kInvalidPropertyValue);
  }
}

void TTaskReader::ReadSignature() {
  std::uint8_t signature[sizeof tag::kSignature];
  ReadBytes(signature, sizeof signature);
  if (std::memcmp(signature, tag::kSignature, sizeof signature) != 0) {
    throw TTaskFileError(kInvalidStreamFormat);
  }
}

void TTaskReader::ReadListBegin() { ExpectTag(tag::kListBegin); }

void TTaskReader::ReadListEnd() { ExpectTag(tag::kListEnd); }

void TTaskReader::ExpectTag(std::uint8_t due) {
  if (ReadByte() != due) throw TTaskFileError(kInvalidPropertyValue);
}

// Overwrites the buffer from its start, so it may be called only when all buffered bytes are used.
// A partly filled buffer is fine; only zero bytes count as the end.
void TTaskReader::Refill() {
  FEnd = FSource.Read(FBuffer);
  FPosition = 0;
  if (FEnd == 0) throw TTaskFileError(kStreamReadError);
}

std::uint8_t TTaskReader::ReadByte() {
  if (FPosition == FEnd) Refill();
  return FBuffer[FPosition++];
}

std::uint32_t TTaskReader::ReadLittleEndian(int byteCount) {
  std::uint32_t value = 0;
  for (int i = 0; i < byteCount; ++i) value |= std::uint32_t{ReadByte()} << (8 * i);
  return value;
}

std::uint64_t TTaskReader::ReadLength() {
  const auto length = static_cast<std::int32_t>(ReadLittleEndian(4));
  // Lengths are signed in the file: FF FF FF FF is -1 and is refused before it could turn into a
  // huge unsigned count.
  if (length < 0) throw TTaskFileError(kStreamReadError);
  return static_cast<std::uint64_t>(length);
}

void TTaskReader::ExpectBytes(std::uint64_t count) const {
  // Buffered bytes have already left the source, so both parts count: 24 buffered and 100
  // remaining allow 124.
  if (count > (FEnd - FPosition) + FSource.Remaining()) throw TTaskFileError(kStreamReadError);
}

void TTaskReader::ReadBytes(std::uint8_t* out, std::size_t count) {
  std::size_t filled = 0;
  while (filled < count) {
    if (FPosition == FEnd) Refill();
    // Takes what is wanted or what is buffered, whichever is less, so a long text spans several
    // refills. A count of 0 never refills, even at the end of the data.
    const std::size_t take = std::min<std::size_t>(count - filled, FEnd - FPosition);
    std::copy_n(FBuffer.begin() + FPosition, take, out + filled);
    FPosition += take;
    filled += take;
  }
}

char16_t* TTaskReader::SizeText(TTextDestination& text, std::uint64_t units) {
  if (!HasRoomFor(units * sizeof(char16_t))) throw TTaskFileError(kOutOfMemory);
  try {
    return text.Resize(units);
  } catch (const std::bad_alloc&) {
    // A failed allocation and a length beyond what the string type allows are reported alike.
    throw TTaskFileError(kOutOfMemory);
  } catch (const std::length_error&) {
    throw TTaskFileError(kOutOfMemory);
  }
}

}  // namespace taskfile
