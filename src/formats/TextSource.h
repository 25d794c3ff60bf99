#pragma once
// The text of an LP or MPS file as the readers take it: in pieces of bounded size, so that neither a huge
// file nor one endless line is ever held whole, and a stop asked for is heard after every piece.

#include <cstddef>
#include <string>
#include <string_view>

#include "LpModel.h"

namespace formats {

inline constexpr std::size_t kTextPieceSize = 1 << 16;

// Hands out a text a piece at a time.
class TTextSource {
 public:
  virtual ~TTextSource() = default;
  // The next piece (valid until the next call), empty once the text is used up.
  virtual std::string_view NextPiece() = 0;
};

// A text already in memory, handed out in pieces of `pieceSize` bytes as a file would be.
class TStringSource final : public TTextSource {
 public:
  explicit TStringSource(std::string_view text, std::size_t pieceSize = kTextPieceSize)
      : FText(text), FPieceSize(pieceSize) {}
  std::string_view NextPiece() override;

 private:
  std::string_view FText;
  std::size_t FPieceSize;
};

// Reads a source byte by byte with a few bytes of lookahead, counting lines; holds only the current piece
// and what the lookahead pulled in. A UTF-8 byte order mark at the start is passed over, and limits.Stop is
// asked before each piece is taken.
class TTextCursor {
 public:
  static constexpr int kEnd = -1;

  // source and limits must outlive the cursor.
  TTextCursor(TTextSource& source, const TReadLimits& limits);

  // The byte `ahead` places on (as an unsigned char), or kEnd past the end of the text.
  int Peek(std::size_t ahead = 0);
  // Moves past one byte; a newline starts the next line.
  void Skip();
  int Line() const { return FLine; }

 private:
  // Whether the buffer now holds more than `ahead` unread bytes.
  bool Fill(std::size_t ahead);

  TTextSource& FSource;
  const TReadLimits& FLimits;
  std::string FBuffer;
  std::size_t FPosition = 0;
  bool FSourceEnded = false;
  int FLine = 1;
};

}  // namespace formats
