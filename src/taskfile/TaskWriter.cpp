/*
 * Encodes values as a tag and its data, collected in a fixed buffer. All output passes through the
 * two Put overloads, which flush a full buffer before adding to it, so FUsed never exceeds
 * kBufferSize. Only Flush calls the sink, and Finish has to come last to hand over the remainder.
 */
#include "TaskWriter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "TaskFileError.h"
#include "TaskTags.h"
#include "TextCodec.h"

namespace taskfile {

void TTaskWriter::WriteString(std::u16string_view text) {
  if (IsAscii(text)) {
    // The short form has one length byte. A text of 300 characters takes the long form, with the
    // length as 2C 01 00 00.
    if (text.size() <= 0xFF) {
      Put(tag::kShortString);
      Put(static_cast<std::uint8_t>(text.size()));
    } else {
      Put(tag::kLongString);
      PutLength(text.size());
    }
    for (const char16_t unit : text) Put(static_cast<std::uint8_t>(unit));
    return;
  }
  // The stored length counts bytes, not units, so the text is encoded first: "я" is one unit but
  // has length 2.
  const std::string utf8 = EncodeUtf8(text);
  Put(tag::kUtf8String);
  PutLength(utf8.size());
  Put(std::span(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()));
}

void TTaskWriter::WriteInteger(std::int32_t value) {
  // The unsigned copy keeps the bit pattern, so the low bytes carry the sign: -5 is FFFFFFFB and
  // is stored as FB. 128 no longer fits 8 signed bits and is stored as 80 00.
  const auto bits = static_cast<std::uint32_t>(value);
  if (value >= std::numeric_limits<std::int8_t>::min() && value <= std::numeric_limits<std::int8_t>::max()) {
    Put(tag::kInt8);
    PutLittleEndian(bits, 1);
  } else if (value >= std::numeric_limits<std::int16_t>::min() &&
             value <= std::numeric_limits<std::int16_t>::max()) {
    Put(tag::kInt16);
    PutLittleEndian(bits, 2);
  } else {
    Put(tag::kInt32);
    PutLittleEndian(bits, 4);
  }
}

void TTaskWriter::WriteSignature() { Put(tag::kSignature); }

void TTaskWriter::WriteListBegin() { Put(tag::kListBegin); }

void TTaskWriter::WriteListEnd() { Put(tag::kListEnd); }

void TTaskWriter::Finish() { Flush(); }

void TTaskWriter::Put(std::uint8_t byte) {
  if (FUsed == kBufferSize) Flush();
  FBuffer[FUsed++] = byte;
}

void TTaskWriter::Put(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    if (FUsed == kBufferSize) Flush();
    // Copies no more than the free room; a longer span goes round again after a flush.
    const std::size_t count = std::min(bytes.size(), kBufferSize - FUsed);
    std::copy_n(bytes.begin(), count, FBuffer.begin() + FUsed);
    FUsed += count;
    bytes = bytes.subspan(count);
  }
}

void TTaskWriter::PutLength(std::size_t length) {
  // The file keeps lengths as signed 32-bit numbers; a longer text cannot be stored.
  if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw TTaskFileError(kStreamWriteError);
  }
  PutLittleEndian(static_cast<std::uint32_t>(length), 4);
}

void TTaskWriter::PutLittleEndian(std::uint32_t value, int byteCount) {
  // Shifts the lowest byte out first, matching ReadLittleEndian in the reader.
  for (int i = 0; i < byteCount; ++i) Put(static_cast<std::uint8_t>(value >> (8 * i)));
}

void TTaskWriter::Flush() {
  if (FUsed == 0) return;
  const std::size_t written = FSink.Write(std::span(FBuffer.data(), FUsed));
  // The buffer is marked empty only after the sink took all of it.
  if (written != FUsed) throw TTaskFileError(kStreamWriteError);
  FUsed = 0;
}

}  // namespace taskfile
