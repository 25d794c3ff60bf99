// The readers take their text a piece at a time: where the pieces part changes nothing that is read, and a
// stop asked for is heard between pieces, within a line too.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LpReader.h"
#include "ModelCases.h"
#include "MpsReader.h"
#include "SameTask.h"

namespace {

// The task read, or its message.
struct TRead {
  formats::TLpModel Model;
  std::string Error;
};

TRead ReadInPieces(const char* text, bool mps, std::size_t pieceSize) {
  formats::TStringSource source(text, pieceSize);
  TRead read;
  try {
    read.Model = mps ? formats::ReadMps(source, "in") : formats::ReadLp(source, "in");
  } catch (const formats::TFormatError& error) {
    read.Error = error.what();
  }
  return read;
}

template <typename Case>
void ExpectTheSameInAnyPieces(const std::vector<Case>& cases, bool mps) {
  for (const Case& c : cases) {
    const TRead whole = ReadInPieces(c.Text, mps, formats::kTextPieceSize);
    for (const std::size_t size : {1, 2, 3, 5}) {
      const TRead pieces = ReadInPieces(c.Text, mps, size);
      EXPECT_EQ(pieces.Error, whole.Error) << c.Name << " in pieces of " << size;
      EXPECT_EQ(TaskDifference(whole.Model, pieces.Model), "") << c.Name << " in pieces of " << size;
    }
  }
}

TEST(TextPieces, WherePiecesPartChangesNothing) {
  ExpectTheSameInAnyPieces(LpSolvedCases(), false);
  ExpectTheSameInAnyPieces(LpBrokenCases(), false);
  ExpectTheSameInAnyPieces(MpsSolvedCases(), true);
  ExpectTheSameInAnyPieces(MpsBrokenCases(), true);
}

TEST(TextPieces, AStopIsHeardWithinALine) {
  std::string lp = "Maximize\n obj: x";
  std::string mps = "NAME t\nROWS\n N obj\nCOLUMNS\n x";
  for (int i = 0; i < 100000; ++i) {
    lp += " + x";
    mps += " obj 1";
  }
  lp += "\nSubject To\n c: x <= 1\nEnd\n";
  mps += "\nENDATA\n";
  for (const bool isMps : {false, true}) {
    const std::string& text = isMps ? mps : lp;
    int asked = 0;
    const auto read = [&](int stopAt) {
      asked = 0;
      formats::TStringSource source(text, 1024);
      const formats::TReadLimits limits{.Stop = [&asked, stopAt] { return ++asked >= stopAt; }};
      isMps ? formats::ReadMps(source, "in.mps", limits) : formats::ReadLp(source, "in.lp", limits);
    };
    // The long line alone takes hundreds of pieces, each one a question.
    try {
      read(1000000);
    } catch (const formats::TFormatError&) {
      // The MPS line has too many fields: refused, but only once it is read through.
    }
    EXPECT_GT(asked, 300) << isMps;
    EXPECT_THROW(read(100), formats::TReadStopped) << isMps;
    EXPECT_EQ(asked, 100) << isMps;
  }
}

}  // namespace
