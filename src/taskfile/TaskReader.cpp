#include "TaskReader.h"

#include <algorithm>
#include <cstring>

#include "TaskFileError.h"
#include "TaskTags.h"
#include "TextCodec.h"

namespace taskfile {

std::u16string TTaskReader::ReadString() {
  switch (ReadByte()) {
    case tag::kShortString:
      ReadScratch(ReadByte());
      return DecodeWindows1251(FScratch);
    case tag::kLongString:
      ReadScratch(ReadLength());
      return DecodeWindows1251(FScratch);
    case tag::kUtf16String:
      ReadScratch(2 * ReadLength());
      return DecodeUtf16Le(FScratch);
    case tag::kUtf8String:
      ReadScratch(ReadLength());
      return DecodeUtf8(FScratch).value_or(std::u16string());
    default:
      throw TTaskFileError(kInvalidPropertyValue);
  }
}

std::int32_t TTaskReader::ReadInteger() {
  switch (ReadByte()) {
    case tag::kInt8:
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
  ReadScratch(sizeof tag::kSignature);
  if (std::memcmp(FScratch.data(), tag::kSignature, sizeof tag::kSignature) != 0) {
    throw TTaskFileError(kInvalidStreamFormat);
  }
}

void TTaskReader::ReadListBegin() { ExpectTag(tag::kListBegin); }

void TTaskReader::ReadListEnd() { ExpectTag(tag::kListEnd); }

void TTaskReader::ExpectTag(std::uint8_t due) {
  if (ReadByte() != due) throw TTaskFileError(kInvalidPropertyValue);
}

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
  if (length < 0) throw TTaskFileError(kStreamReadError);
  return static_cast<std::uint64_t>(length);
}

void TTaskReader::ReadScratch(std::uint64_t count) {
  if (count > (FEnd - FPosition) + FSource.Remaining()) throw TTaskFileError(kStreamReadError);
  FScratch.resize(count);
  std::size_t filled = 0;
  while (filled < count) {
    if (FPosition == FEnd) Refill();
    const std::size_t take = std::min<std::size_t>(count - filled, FEnd - FPosition);
    std::copy_n(FBuffer.begin() + FPosition, take, FScratch.begin() + filled);
    FPosition += take;
    filled += take;
  }
}

}  // namespace taskfile
