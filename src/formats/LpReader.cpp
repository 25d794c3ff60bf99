#include "LpReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <deque>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "FileName.h"
#include "FileNumber.h"

namespace formats {

namespace {

enum class TTokenKind { Number, Name, Colon, Relation, Plus, Minus, Section, End };
enum class TRelation { LessEqual, GreaterEqual, Equal };
enum class TSection { None, Criterion, Constraints, Bounds, General, Binary, End };

struct TToken {
  TTokenKind Kind = TTokenKind::End;
  std::string Text;
  int Line = 0;
  long double Value = 0;                  // Number
  TRelation Relation = TRelation::Equal;  // Relation
  TSection Section = TSection::None;      // Section
  bool Maximize = false;                  // Section Criterion
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

TToken MakeToken(TTokenKind kind, std::string text, int line) {
  TToken token;
  token.Kind = kind;
  token.Text = std::move(text);
  token.Line = line;
  return token;
}

// For a byte as an unsigned char, or a negative mark of a line's or a text's end.
bool IsNameChar(int c) {
  static constexpr std::string_view kSpecial = "!\"#$%&()/,.;?@_`'{}|~";
  return c >= 0 && (std::isalnum(c) || kSpecial.find(static_cast<char>(c)) != std::string_view::npos);
}

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// A section keyword that opens a line, with the length it takes; nothing when the line opens otherwise.
struct TKeyword {
  std::string_view Text;
  TSection Section;
  bool Maximize;
};
constexpr std::array kKeywords{
    TKeyword{"maximize", TSection::Criterion, true},
    TKeyword{"maximise", TSection::Criterion, true},
    TKeyword{"maximum", TSection::Criterion, true},
    TKeyword{"max", TSection::Criterion, true},
    TKeyword{"minimize", TSection::Criterion, false},
    TKeyword{"minimise", TSection::Criterion, false},
    TKeyword{"minimum", TSection::Criterion, false},
    TKeyword{"min", TSection::Criterion, false},
    TKeyword{"subject to", TSection::Constraints, 0},
    TKeyword{"such that", TSection::Constraints, 0},
    TKeyword{"s.t.", TSection::Constraints, 0},
    TKeyword{"st.", TSection::Constraints, 0},
    TKeyword{"st", TSection::Constraints, 0},
    TKeyword{"bounds", TSection::Bounds, 0},
    TKeyword{"bound", TSection::Bounds, 0},
    TKeyword{"generals", TSection::General, 0},
    TKeyword{"general", TSection::General, 0},
    TKeyword{"gen", TSection::General, 0},
    TKeyword{"integers", TSection::General, 0},
    TKeyword{"binaries", TSection::Binary, 0},
    TKeyword{"binary", TSection::Binary, 0},
    TKeyword{"bin", TSection::Binary, 0},
    TKeyword{"end", TSection::End, 0},
};

// Sections this program cannot solve; a file that has one is refused with the construct's name.
struct TUnsupported {
  std::string_view Text;
  std::string_view What;
};
constexpr std::array kUnsupported{
    TUnsupported{"semi-continuous", "полунепрерывные переменные (раздел Semi-Continuous)"},
    TUnsupported{"semis", "полунепрерывные переменные (раздел Semis)"},
    TUnsupported{"semi", "полунепрерывные переменные (раздел Semi)"},
    TUnsupported{"sos", "ограничения SOS (раздел SOS)"},
    TUnsupported{"lazy constraints", "ленивые ограничения (раздел Lazy Constraints)"},
    TUnsupported{"user cuts", "пользовательские отсечения (раздел User Cuts)"},
    TUnsupported{"general constraints", "общие ограничения (раздел General Constraints)"},
    TUnsupported{"pwlobj", "кусочно-линейная цель (раздел PWLObj)"},
};

// Does the lower-case line open with `word` as a whole word?
bool OpensWith(std::string_view lower, std::string_view word) {
  if (!lower.starts_with(word)) return false;
  if (lower.size() == word.size()) return true;
  const unsigned char next = lower[word.size()];
  return !IsNameChar(next) || word.back() == '.';
}

// The characters of an LP file's lines with the comments taken out, tabs and carriage returns read as
// blanks and each run of blanks as one, so that a keyword or a token is told with a few characters of
// lookahead however long its line is.
class TLpLineText {
 public:
  static constexpr int kEndOfLine = -2;  // the line has no more characters; TTextCursor::kEnd never comes

  TLpLineText(TTextSource& source, const std::string& file, const TReadLimits& limits)
      : FCursor(source, limits), FFile(file), FLimits(limits) {}

  // The character `ahead` places on in this line, or kEndOfLine.
  int Peek(std::size_t ahead = 0) {
    while (FAhead.size() - FTaken <= ahead)
      if (!TakeCharacter()) return kEndOfLine;
    return static_cast<unsigned char>(FAhead[FTaken + ahead]);
  }
  void Skip() {
    if (Peek() != kEndOfLine) ++FTaken;
  }
  // Moves to the next line once this one is used up; false at the end of the text.
  bool NextLine() {
    FAhead.clear();
    FTaken = 0;
    FLastBlank = false;
    if (FCursor.Peek() == TTextCursor::kEnd) {
      if (FInComment) Fail(FFile, FCommentLine, "комментарий '\\*' не закрыт знаками '*\\'");
      return false;
    }
    FCursor.Skip();  // the newline
    // A stop asked while reading is heard between lines, besides between the pieces of the text.
    if (FCursor.Line() % 1024 == 0) FLimits.CheckStop();
    return true;
  }
  int Line() const { return FCursor.Line(); }

 private:
  // Appends the line's next character to the lookahead; false at the end of the line.
  bool TakeCharacter() {
    while (true) {
      const int c = FCursor.Peek();
      if (c == TTextCursor::kEnd || c == '\n') return false;
      if (FInComment) {
        if (c == '*' && FCursor.Peek(1) == '\\') {
          FCursor.Skip();
          FInComment = false;
        }
        FCursor.Skip();
        continue;
      }
      if (c == '\\' && FCursor.Peek(1) == '*') {
        FInComment = true;
        FCommentLine = FCursor.Line();
        FCursor.Skip();
        FCursor.Skip();
        continue;
      }
      if (c == '\\') {
        while (FCursor.Peek() != '\n' && FCursor.Peek() != TTextCursor::kEnd) FCursor.Skip();
        return false;
      }
      FCursor.Skip();
      const bool blank = c == ' ' || c == '\r' || c == '\t';
      if (blank && FLastBlank) continue;
      FLastBlank = blank;
      // What was taken is dropped now and then, so a long line keeps only its lookahead.
      if (FTaken > 64) {
        FAhead.erase(0, FTaken);
        FTaken = 0;
      }
      FAhead += blank ? ' ' : static_cast<char>(c);
      return true;
    }
  }

  TTextCursor FCursor;
  const std::string& FFile;
  const TReadLimits& FLimits;
  std::string FAhead;
  std::size_t FTaken = 0;
  bool FLastBlank = false;
  bool FInComment = false;
  int FCommentLine = 0;
};

// Splits the text into tokens one at a time, as the parser asks for them, so that neither a large file nor
// a long line ever stands in memory as tokens. A run of signs is one token, the sign it comes to.
class TLpTokenizer {
 public:
  TLpTokenizer(TTextSource& source, const std::string& file, const TReadLimits& limits)
      : FText(source, file, limits), FFile(file) {}

  // The token `ahead` places on; the End token once the text is used up.
  const TToken& Peek(std::size_t ahead = 0) {
    while (FPending.size() <= ahead && !FEnded) TakeToken();
    return FPending[std::min(ahead, FPending.size() - 1)];
  }
  TToken Next() {
    Peek();
    if (FPending.size() == 1 && FEnded) return FPending.front();
    TToken token = std::move(FPending.front());
    FPending.pop_front();
    return token;
  }

 private:
  void SkipBlanks() {
    while (FText.Peek() == ' ') FText.Skip();
  }

  // Skips blanks and the ends of lines; false at the end of the text, which then stands as the End token.
  bool ReachToken() {
    while (true) {
      SkipBlanks();
      if (FText.Peek() != TLpLineText::kEndOfLine) return true;
      if (!FText.NextLine()) {
        FPending.push_back(MakeToken(TTokenKind::End, {}, FText.Line()));
        FEnded = true;
        return false;
      }
      FAtLineStart = true;
    }
  }

  // The section keyword the line opens with, if any; a section this program cannot solve is refused.
  const TKeyword* LineKeyword() {
    std::string lower;
    for (std::size_t k = 0; k < kKeywordLookahead; ++k) {
      const int c = FText.Peek(k);
      if (c == TLpLineText::kEndOfLine) break;
      lower += static_cast<char>(std::tolower(c));
    }
    for (const TUnsupported& unsupported : kUnsupported)
      if (OpensWith(lower, unsupported.Text))
        Fail(FFile, FText.Line(), "не поддерживается: " + std::string(unsupported.What));
    for (const TKeyword& keyword : kKeywords) {
      if (!OpensWith(lower, keyword.Text)) continue;
      // "max:" or "st:" names a row or the criterion, "max 3 x" is a keyword with the criterion after it
      const std::size_t after = lower.find_first_not_of(' ', keyword.Text.size());
      if (after != std::string::npos && lower[after] == ':') return nullptr;
      return &keyword;
    }
    return nullptr;
  }

  void TakeToken() {
    if (!ReachToken()) return;
    const int line = FText.Line();
    if (std::exchange(FAtLineStart, false)) {
      if (const TKeyword* keyword = LineKeyword()) {
        std::string text;
        for (std::size_t k = 0; k < keyword->Text.size(); ++k, FText.Skip())
          text += static_cast<char>(FText.Peek());
        TToken token = MakeToken(TTokenKind::Section, std::move(text), line);
        token.Section = keyword->Section;
        token.Maximize = keyword->Maximize;
        FPending.push_back(std::move(token));
        return;
      }
    }
    const int c = FText.Peek();
    if (IsDigit(c) || (c == '.' && IsDigit(FText.Peek(1)))) {
      TakeNumber(line);
    } else if (IsNameChar(c) && c != '.') {
      std::string name;
      for (; IsNameChar(FText.Peek()); FText.Skip()) name += static_cast<char>(FText.Peek());
      FPending.push_back(MakeToken(TTokenKind::Name, std::move(name), line));
    } else if (c == ':') {
      FText.Skip();
      FPending.push_back(MakeToken(TTokenKind::Colon, ":", line));
    } else if (c == '+' || c == '-') {
      TakeSigns(line);
    } else if (c == '<' || c == '>' || c == '=') {
      TakeRelation(line);
    } else if (c == '[' || c == ']' || c == '^' || c == '*') {
      Fail(FFile, line, "не поддерживается: квадратичные члены");
    } else {
      Fail(FFile, line, std::string("неожиданный символ '") + static_cast<char>(c) + "'");
    }
  }

  // Signs in a row, over line ends too, up to a line that opens with a keyword.
  void TakeSigns(int line) {
    bool minus = false;
    bool ended = false;
    while (true) {
      const int c = FText.Peek();
      if (c == '+' || c == '-') {
        minus = minus != (c == '-');
        FText.Skip();
        SkipBlanks();
        continue;
      }
      if (c != TLpLineText::kEndOfLine) break;
      if (!ReachToken()) {
        ended = true;
        break;
      }
      if (LineKeyword() != nullptr) break;
      FAtLineStart = false;
    }
    // At the end of the text the End token stays last.
    FPending.insert(ended ? FPending.end() - 1 : FPending.end(),
                    MakeToken(minus ? TTokenKind::Minus : TTokenKind::Plus, minus ? "-" : "+", line));
  }

  void TakeNumber(int line) {
    std::string text;
    const auto take = [&] {
      text += static_cast<char>(FText.Peek());
      FText.Skip();
    };
    while (IsDigit(FText.Peek()) || FText.Peek() == '.') take();
    // An exponent only when digits follow it: "2e" is 2 times the variable e.
    if (FText.Peek() == 'e' || FText.Peek() == 'E') {
      const std::size_t digits = FText.Peek(1) == '+' || FText.Peek(1) == '-' ? 2 : 1;
      if (IsDigit(FText.Peek(digits))) {
        for (std::size_t k = 0; k < digits; ++k) take();
        while (IsDigit(FText.Peek())) take();
      }
    }
    const auto value = ParseFileNumber(text);
    if (!value) Fail(FFile, line, "неверное число '" + text + "'");
    TToken token = MakeToken(TTokenKind::Number, std::move(text), line);
    token.Value = *value;
    FPending.push_back(std::move(token));
  }

  void TakeRelation(int line) {
    const char first = static_cast<char>(FText.Peek());
    const int next = FText.Peek(1);
    std::string text(1, first);
    FText.Skip();
    if ((first != '=' && next == '=') || (first == '=' && (next == '<' || next == '>'))) {
      text += static_cast<char>(next);
      FText.Skip();
    }
    TRelation relation = TRelation::Equal;
    if (text.find('<') != std::string::npos) relation = TRelation::LessEqual;
    if (text.find('>') != std::string::npos) relation = TRelation::GreaterEqual;
    TToken token = MakeToken(TTokenKind::Relation, std::move(text), line);
    token.Relation = relation;
    FPending.push_back(std::move(token));
  }

  // Enough for the longest keyword, a blank and a colon.
  static constexpr std::size_t kKeywordLookahead = 24;

  TLpLineText FText;
  const std::string& FFile;
  bool FAtLineStart = true;
  bool FEnded = false;
  std::deque<TToken> FPending;
};

bool IsInfinityName(const TToken& token) {
  if (token.Kind != TTokenKind::Name) return false;
  const std::string lower = Lower(token.Text);
  return lower == "inf" || lower == "infinity";
}

class TLpParser {
 public:
  TLpParser(TTextSource& source, const std::string& file, const TReadLimits& limits)
      : FTokens(source, file, limits), FFile(file), FLimits(limits), FIndex(FModel, file, limits) {}

  TLpModel Parse() {
    ParseSections();
    // A binary variable is an integer one within 0..1, and keeps whatever tighter bounds it was given.
    for (const std::size_t index : FBinaries) {
      TLpVariable& variable = FModel.Variables[index];
      variable.Lower = std::max<long double>(variable.Lower, 0);
      variable.Upper = std::min<long double>(variable.Upper, 1);
    }
    return std::move(FModel);
  }

 private:
  void ParseSections() {
    if (Peek().Kind != TTokenKind::Section || Peek().Section != TSection::Criterion)
      Fail(FFile, Peek().Line, "ожидался раздел Maximize или Minimize в начале файла");
    FModel.Maximize = Next().Maximize;
    ParseCriterion();
    // A file cut short would otherwise read as a smaller task.
    if (Peek().Kind == TTokenKind::End) Fail(FFile, Peek().Line, "после цели нет ни одного раздела");
    while (Peek().Kind != TTokenKind::End) {
      const TToken& section = Next();
      if (section.Kind != TTokenKind::Section)
        Fail(FFile, section.Line, "ожидался раздел, а не '" + section.Text + "'");
      switch (section.Section) {
        case TSection::Constraints:
          while (!AtSectionEnd()) ParseConstraint();
          break;
        case TSection::Bounds:
          while (!AtSectionEnd()) ParseBound();
          break;
        case TSection::General:
        case TSection::Binary:
          while (!AtSectionEnd()) MarkInteger(section.Section == TSection::Binary);
          break;
        case TSection::End:
          if (Peek().Kind != TTokenKind::End)
            Fail(FFile, Peek().Line, "текст после End: '" + Peek().Text + "'");
          return;
        case TSection::Criterion:
          Fail(FFile, section.Line, "второй раздел цели '" + section.Text + "'");
        case TSection::None:
          break;
      }
    }
    Fail(FFile, Peek().Line, "нет строки End в конце файла");
  }

  const TToken& Peek(std::size_t ahead = 0) { return FTokens.Peek(ahead); }
  TToken Next() { return FTokens.Next(); }
  bool AtSectionEnd() { return Peek().Kind == TTokenKind::Section || Peek().Kind == TTokenKind::End; }

  [[noreturn]] void Unexpected(const TToken& token, const std::string& wanted) const {
    const std::string seen = token.Kind == TTokenKind::End ? "конец файла" : "'" + token.Text + "'";
    Fail(FFile, token.Line, "ожидалось " + wanted + ", а не " + seen);
  }

  // "name:" before a row or the criterion.
  std::optional<std::string> Label() {
    if (Peek().Kind == TTokenKind::Name && Peek(1).Kind == TTokenKind::Colon) {
      std::string name = ReadName(Next().Text, TNameFormat::Lp);
      Next();
      return name;
    }
    return std::nullopt;
  }

  // A sum of terms "[+|-] [number] [name]"; constants are summed into `constant`. Stops at a relation or
  // at the end of the section.
  std::vector<TLpTerm> Expression(long double& constant) {
    std::vector<TLpTerm> terms;
    std::unordered_map<std::size_t, std::size_t>
        termOf;  // variable -> its term, so that long sums stay linear
    bool first = true;
    while (!AtSectionEnd() && Peek().Kind != TTokenKind::Relation) {
      long double sign = 1;
      bool signed_ = false;
      while (Peek().Kind == TTokenKind::Plus || Peek().Kind == TTokenKind::Minus) {
        if (Next().Kind == TTokenKind::Minus) sign = -sign;
        signed_ = true;
      }
      if (!first && !signed_) Unexpected(Peek(), "'+' или '-' между членами");
      first = false;
      std::optional<long double> number;
      if (Peek().Kind == TTokenKind::Number) number = Next().Value;
      if (Peek().Kind == TTokenKind::Name && Peek(1).Kind != TTokenKind::Colon && !IsInfinityName(Peek())) {
        const TToken& name = Next();
        const std::size_t variable = VariableOf(name);
        const long double coef = sign * number.value_or(1);
        const auto [place, added] = termOf.emplace(variable, terms.size());
        if (added)
          terms.push_back({variable, coef});
        else
          terms[place->second].Coef += coef;
        if (!std::isfinite(terms[place->second].Coef))
          Fail(FFile, name.Line, "сумма коэффициентов при '" + name.Text + "' вне диапазона чисел");
      } else if (number) {
        constant += sign * *number;
        if (!std::isfinite(constant)) Fail(FFile, Peek().Line, "сумма постоянных членов вне диапазона чисел");
      } else {
        Unexpected(Peek(), "число или имя переменной");
      }
    }
    return terms;
  }

  void ParseCriterion() {
    const int line = Peek().Line;
    if (auto name = Label()) FModel.CriterionName = *name;
    FModel.Criterion = Expression(FModel.Constant);
    if (Peek().Kind == TTokenKind::Relation) Fail(FFile, line, "в цели не может быть знака отношения");
  }

  // A signed number or infinity.
  long double Bound() {
    long double sign = 1;
    while (Peek().Kind == TTokenKind::Plus || Peek().Kind == TTokenKind::Minus)
      if (Next().Kind == TTokenKind::Minus) sign = -sign;
    if (Peek().Kind == TTokenKind::Number) return FileLimit(sign * Next().Value);
    if (IsInfinityName(Peek())) {
      Next();
      return sign * kInfinity;
    }
    Unexpected(Peek(), "число");
  }

  TRelation Relation() {
    if (Peek().Kind != TTokenKind::Relation) Unexpected(Peek(), "знак отношения (<=, >= или =)");
    return Next().Relation;
  }

  static void Apply(TRelation relation, long double value, long double& lower, long double& upper) {
    if (relation != TRelation::GreaterEqual) upper = value;
    if (relation != TRelation::LessEqual) lower = value;
  }
  static TRelation Reversed(TRelation relation) {
    if (relation == TRelation::LessEqual) return TRelation::GreaterEqual;
    if (relation == TRelation::GreaterEqual) return TRelation::LessEqual;
    return relation;
  }

  void ParseConstraint() {
    TLpRow row;
    row.Line = Peek().Line;
    FLimits.CheckRows(FModel.Rows.size() + 1, FFile, row.Line);
    row.Name = Label().value_or("r" + std::to_string(FModel.Rows.size() + 1));
    if (!FRowNames.insert(row.Name).second) Fail(FFile, row.Line, "повторное имя строки '" + row.Name + "'");
    // "lower <= expression <= upper" (or with >=) is a range.
    bool ranged = false;
    long double leftValue = 0;
    TRelation leftRelation = TRelation::Equal;
    if (Peek().Kind == TTokenKind::Number || Peek().Kind == TTokenKind::Plus ||
        Peek().Kind == TTokenKind::Minus) {
      std::size_t ahead = 0;
      while (Peek(ahead).Kind == TTokenKind::Plus || Peek(ahead).Kind == TTokenKind::Minus) ++ahead;
      if ((Peek(ahead).Kind == TTokenKind::Number || IsInfinityName(Peek(ahead))) &&
          Peek(ahead + 1).Kind == TTokenKind::Relation) {
        leftValue = Bound();
        leftRelation = Relation();
        ranged = true;
      }
    }
    long double constant = 0;
    row.Terms = Expression(constant);
    if (row.Terms.empty()) Unexpected(Peek(), "выражение ограничения");
    const TRelation relation = Relation();
    // What the constant moves to the other side is a limit like any other: infinite from 1e20 on.
    const long double right = FileLimit(Bound() - constant);
    if (ranged) {
      if (leftRelation == TRelation::Equal || relation == TRelation::Equal || leftRelation != relation)
        Fail(FFile, row.Line,
             "в двустороннем ограничении '" + row.Name + "' нужны два знака <= или два знака >=");
      Apply(Reversed(leftRelation), FileLimit(leftValue - constant), row.Lower, row.Upper);
    }
    Apply(relation, right, row.Lower, row.Upper);
    if (row.Lower == kInfinity || row.Upper == -kInfinity)
      Fail(FFile, row.Line, "бесконечная правая часть в ограничении '" + row.Name + "'");
    FModel.Rows.push_back(std::move(row));
  }

  void ParseBound() {
    const int line = Peek().Line;
    TLpVariable& variable = ParseBoundOf();
    if (variable.Lower == kInfinity || variable.Upper == -kInfinity)
      Fail(FFile, line, "у переменной '" + variable.Name + "' граница +inf снизу или -inf сверху");
  }

  // One line of the Bounds section; the variable it bounds.
  TLpVariable& ParseBoundOf() {
    const int line = Peek().Line;
    if (Peek().Kind == TTokenKind::Name && !IsInfinityName(Peek())) {
      TLpVariable& variable = VariableAt(Next());
      if (Peek().Kind == TTokenKind::Name && Lower(Peek().Text) == "free") {
        Next();
        variable.Lower = -kInfinity;
        variable.Upper = kInfinity;
        return variable;
      }
      const TRelation relation = Relation();
      Apply(relation, Bound(), variable.Lower, variable.Upper);
      return variable;
    }
    const long double left = Bound();
    const TRelation leftRelation = Relation();
    if (Peek().Kind != TTokenKind::Name || IsInfinityName(Peek())) Unexpected(Peek(), "имя переменной");
    TLpVariable& variable = VariableAt(Next());
    Apply(Reversed(leftRelation), left, variable.Lower, variable.Upper);
    if (Peek().Kind == TTokenKind::Relation && Peek().Line == line) {
      const TRelation relation = Relation();
      Apply(relation, Bound(), variable.Lower, variable.Upper);
    }
    return variable;
  }

  void MarkInteger(bool binary) {
    const TToken& token = Next();
    if (token.Kind != TTokenKind::Name) Unexpected(token, "имя переменной");
    const std::size_t index = VariableOf(token);
    FModel.Variables[index].Integer = true;
    FModel.Variables[index].IntegerLine = token.Line;
    if (binary) FBinaries.push_back(index);
  }

  // A name our writer escaped stands for the name it escaped.
  std::size_t VariableOf(const TToken& name) {
    return FIndex.Find(ReadName(name.Text, TNameFormat::Lp), name.Line);
  }
  TLpVariable& VariableAt(const TToken& name) { return FModel.Variables[VariableOf(name)]; }

  TLpTokenizer FTokens;
  const std::string& FFile;
  const TReadLimits& FLimits;
  TLpModel FModel;
  TVariableIndex FIndex;
  std::unordered_set<std::string> FRowNames;
  std::vector<std::size_t> FBinaries;
};

}  // namespace

TLpModel ReadLp(TTextSource& source, const std::string& file, const TReadLimits& limits) {
  return TLpParser(source, file, limits).Parse();
}

TLpModel ReadLp(std::string_view text, const std::string& file, const TReadLimits& limits) {
  TStringSource source(text);
  return ReadLp(source, file, limits);
}

}  // namespace formats
