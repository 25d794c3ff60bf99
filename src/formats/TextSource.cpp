/*
 * Feeds text to a reader one byte at a time from pieces of a source. Peek pulls in pieces through
 * Fill when the buffer runs short, and Skip moves on and counts lines.
 */
#include "TextSource.h"

#include <algorithm>

namespace formats {

std::string_view TStringSource::NextPiece() {
  // At least one byte is taken, since an empty piece would mean the end of the text.
  const std::string_view piece = FText.substr(0, std::max<std::size_t>(FPieceSize, 1));
  FText.remove_prefix(piece.size());
  return piece;
}

TTextCursor::TTextCursor(TTextSource& source, const TReadLimits& limits) : FSource(source), FLimits(limits) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  // Asks for three bytes; a shorter text has no mark and stays unread in the buffer.
  if (Fill(kBom.size() - 1) && std::string_view(FBuffer).substr(FPosition, kBom.size()) == kBom)
    FPosition += kBom.size();
}

bool TTextCursor::Fill(std::size_t ahead) {
  while (FBuffer.size() - FPosition <= ahead) {
    if (FSourceEnded) return false;
    FLimits.CheckStop();
    const std::string_view piece = FSource.NextPiece();
    if (piece.empty()) {
      FSourceEnded = true;
      return false;
    }
    // What was read is dropped before the piece comes in, so the buffer never outgrows a piece and the
    // lookahead.
    FBuffer.erase(0, FPosition);
    FPosition = 0;
    FBuffer.append(piece);
  }
  return true;
}

int TTextCursor::Peek(std::size_t ahead) {
  if (FPosition + ahead < FBuffer.size() || Fill(ahead))
    return static_cast<unsigned char>(FBuffer[FPosition + ahead]);
  return kEnd;
}

void TTextCursor::Skip() {
  // Peek also fills the buffer, so the byte read next is there.
  if (Peek() == kEnd) return;
  if (FBuffer[FPosition] == '\n') ++FLine;
  ++FPosition;
}

}  // namespace formats
