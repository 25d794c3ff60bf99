#include "MpsReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "FileName.h"
#include "FileNumber.h"
#include "MpsFixedFields.h"
#include "MpsMaximum.h"

namespace formats {

namespace {

enum class TMpsSection { None, Name, ObjSense, Rows, Columns, Rhs, Ranges, Bounds, End };

std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper;
}

// No line has more than six fields (five in free format); a seventh stands for any number more, which are
// refused all the same, so that a long line costs no more than its longest field.
constexpr std::size_t kKeptFields = 7;

// One line of the file: a comment or a blank line has no fields; a header starts at its first column.
struct TMpsLine {
  bool Header = false;
  bool NegatedMaximum = false;      // the comment line of MpsMaximum.h
  std::vector<std::string> Fields;  // split at blanks
  std::string Start;                // the columns a fixed-format line has its fields in
  bool TextPastStart = false;
};

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads the line the cursor stands at and moves past it. Every field is read as a name (see FileName.h):
// keywords, types and numbers never open with "~".
TMpsLine ReadLine(TTextCursor& cursor) {
  TMpsLine line;
  const int first = cursor.Peek();
  if (first == '*') {
    // Kept only as far as it could still be the comment of MpsMaximum.h: a long comment costs no more.
    std::string comment;
    for (; cursor.Peek() != '\n' && cursor.Peek() != TTextCursor::kEnd; cursor.Skip())
      if (comment.size() <= kNegatedMaximumComment.size()) comment += static_cast<char>(cursor.Peek());
    while (!comment.empty() && IsBlank(comment.back())) comment.pop_back();
    line.NegatedMaximum = comment == kNegatedMaximumComment;
  }
  line.Header = first != ' ' && first != '\t';
  // A CR, of a CR LF line end or not, is a blank in either format.
  const auto take = [&cursor, &line] {
    const int c = cursor.Peek();
    if (line.Start.size() < kFixedLineWidth)
      line.Start += c == '\r' ? ' ' : static_cast<char>(c);
    else if (c != ' ' && c != '\r')
      line.TextPastStart = true;
    cursor.Skip();
    return static_cast<char>(c);
  };
  std::string field;
  while (cursor.Peek() != '\n' && cursor.Peek() != TTextCursor::kEnd) {
    if (IsBlank(cursor.Peek())) {
      take();
      continue;
    }
    field.clear();
    for (int c = cursor.Peek(); c != '\n' && c != TTextCursor::kEnd && !IsBlank(c); c = cursor.Peek())
      field += take();
    if (line.Fields.size() < kKeptFields) line.Fields.push_back(ReadName(field, TNameFormat::Mps));
  }
  cursor.Skip();  // the newline
  return line;
}

struct TUnsupportedSection {
  std::string_view Name;
  std::string_view What;
};
constexpr std::array kUnsupportedSections{
    TUnsupportedSection{"QUADOBJ", "квадратичная цель (раздел QUADOBJ)"},
    TUnsupportedSection{"QMATRIX", "квадратичная цель (раздел QMATRIX)"},
    TUnsupportedSection{"QSECTION", "квадратичная цель (раздел QSECTION)"},
    TUnsupportedSection{"QCMATRIX", "квадратичные ограничения (раздел QCMATRIX)"},
    TUnsupportedSection{"SOS", "ограничения SOS (раздел SOS)"},
    TUnsupportedSection{"CSECTION", "конические ограничения (раздел CSECTION)"},
    TUnsupportedSection{"INDICATORS", "индикаторные ограничения (раздел INDICATORS)"},
};

enum class TRowType { Free, Equal, Less, Greater };

struct TMpsRow {
  TRowType Type = TRowType::Free;
  long double Rhs = 0;
  std::optional<long double> Range;
  std::size_t ModelRow = SIZE_MAX;  // SIZE_MAX for free rows, the criterion included
};

class TMpsParser {
 public:
  TMpsParser(const std::string& file, const TReadLimits& limits, TMpsForm form)
      : FFile(file), FLimits(limits), FVariables(FModel, file, limits), FFixed(form == TMpsForm::Fixed) {}

  TLpModel Parse(TTextSource& source) {
    TTextCursor cursor(source, FLimits);
    int line = 0;
    while (cursor.Peek() != TTextCursor::kEnd) {
      line = cursor.Line();
      // A stop asked while reading is heard between lines, besides between the pieces of the text.
      if (line % 1024 == 0) FLimits.CheckStop();
      Line(ReadLine(cursor), line);
      if (FSection == TMpsSection::End) break;
    }
    if (FSection != TMpsSection::End) Fail(FFile, line, "нет строки ENDATA в конце файла");
    if (!FSeen.contains(TMpsSection::Rows)) Fail(FFile, line, "нет раздела ROWS");
    if (!FSeen.contains(TMpsSection::Columns)) Fail(FFile, line, "нет раздела COLUMNS");
    Finish();
    if (FNegatedMaximum) TurnCriterion();
    return std::move(FModel);
  }

 private:
  void Line(const TMpsLine& text, int line) {
    FNegatedMaximum = FNegatedMaximum || text.NegatedMaximum;
    if (text.Fields.empty()) return;
    FLine = line;
    if (text.Header) return Header(text.Fields);
    if (!FFixed && ShowsFixed(text)) FFixed = true;
    Data(FFixed ? FixedData(text) : text.Fields);
  }

  // A file is free MPS until a data line reads by the fixed columns and not at blanks: a name in it holds a
  // blank. Lines before it read the same either way, since none of their fields holds one.
  bool ShowsFixed(const TMpsLine& text) const {
    static const std::unordered_map<TMpsSection, TFixedShape> kShapes{
        {TMpsSection::Rows, TFixedShape::Rows},
        {TMpsSection::Columns, TFixedShape::Columns},
        {TMpsSection::Rhs, TFixedShape::Values},
        {TMpsSection::Ranges, TFixedShape::Values},
        {TMpsSection::Bounds, TFixedShape::Bounds}};
    const auto shape = kShapes.find(FSection);
    const std::optional<TFixedFields> fields = FixedFields(text.Start, text.TextPastStart);
    return shape != kShapes.end() && fields && FilledCount(*fields) != text.Fields.size() &&
           FitsFixedShape(*fields, shape->second);
  }

  static std::size_t FilledCount(const TFixedFields& fields) {
    return std::count_if(fields.begin(), fields.end(),
                         [](const std::string& field) { return !field.empty(); });
  }

  // The fields filled, in their order: a blank set name is left out as free MPS leaves it out.
  std::vector<std::string> FixedData(const TMpsLine& text) const {
    const std::optional<TFixedFields> fields = FixedFields(text.Start, text.TextPastStart);
    if (!fields)
      Fail(FFile, FLine,
           "в MPS фиксированного формата поля стоят в столбцах 2-3, 5-12, 15-22, 25-36, 40-47, 50-61, "
           "а между ними и после них только пробелы");
    std::vector<std::string> data;
    for (const std::string& field : *fields)
      if (!field.empty()) data.push_back(ReadName(field, TNameFormat::Mps));
    return data;
  }

  void Header(const std::vector<std::string>& fields) {
    const std::string name = Upper(fields[0]);
    for (const TUnsupportedSection& section : kUnsupportedSections)
      if (name == section.Name) Fail(FFile, FLine, "не поддерживается: " + std::string(section.What));
    static const std::unordered_map<std::string, TMpsSection> kSections{
        {"NAME", TMpsSection::Name},     {"OBJSENSE", TMpsSection::ObjSense},
        {"ROWS", TMpsSection::Rows},     {"COLUMNS", TMpsSection::Columns},
        {"RHS", TMpsSection::Rhs},       {"RANGES", TMpsSection::Ranges},
        {"BOUNDS", TMpsSection::Bounds}, {"ENDATA", TMpsSection::End}};
    const auto section = kSections.find(name);
    if (section == kSections.end()) Fail(FFile, FLine, "неизвестный раздел '" + fields[0] + "'");
    if (!FSeen.insert(section->second).second) Fail(FFile, FLine, "повторный раздел " + name);
    FSection = section->second;
    if (FSection == TMpsSection::Name && fields.size() > 1) FModel.Name = fields[1];
    if (FSection == TMpsSection::ObjSense && fields.size() > 1) Sense(fields[1]);
  }

  void Data(const std::vector<std::string>& fields) {
    switch (FSection) {
      case TMpsSection::None:
      case TMpsSection::Name:
        Fail(FFile, FLine, "данные вне раздела");
      case TMpsSection::ObjSense:
        return Sense(fields[0]);
      case TMpsSection::Rows:
        return RowLine(fields);
      case TMpsSection::Columns:
        return ColumnLine(fields);
      case TMpsSection::Rhs:
      case TMpsSection::Ranges:
        return RhsLine(fields, FSection == TMpsSection::Ranges);
      case TMpsSection::Bounds:
        return BoundLine(fields);
      case TMpsSection::End:
        return;
    }
  }

  void Sense(const std::string& text) {
    const std::string sense = Upper(text);
    if (sense == "MAX" || sense == "MAXIMIZE" || sense == "MAXIMISE")
      FModel.Maximize = true;
    else if (sense == "MIN" || sense == "MINIMIZE" || sense == "MINIMISE")
      FModel.Maximize = false;
    else
      Fail(FFile, FLine, "ожидалось MAX или MIN, а не '" + text + "'");
  }

  void RowLine(const std::vector<std::string>& fields) {
    if (fields.size() != 2) Fail(FFile, FLine, "строка раздела ROWS должна быть вида 'тип имя'");
    const std::string type = Upper(fields[0]);
    const std::string& name = fields[1];
    TMpsRow row;
    if (type == "N") {
      row.Type = TRowType::Free;
      if (!FCriterionRow) {
        FCriterionRow = name;
        FModel.CriterionName = name;
      }
    } else if (type == "E" || type == "L" || type == "G") {
      row.Type = type == "E" ? TRowType::Equal : type == "L" ? TRowType::Less : TRowType::Greater;
      row.ModelRow = FModel.Rows.size();
      FLimits.CheckRows(FModel.Rows.size() + 1, FFile, FLine);
      TLpRow limit;
      limit.Name = name;
      limit.Line = FLine;
      FModel.Rows.push_back(std::move(limit));
    } else {
      Fail(FFile, FLine, "неизвестный тип строки '" + fields[0] + "' (допустимы N, E, L, G)");
    }
    if (!FRows.emplace(name, row).second) Fail(FFile, FLine, "повторное имя строки '" + name + "'");
  }

  TMpsRow& RowNamed(const std::string& name) {
    const auto row = FRows.find(name);
    if (row == FRows.end()) Fail(FFile, FLine, "неизвестная строка '" + name + "'");
    return row->second;
  }

  long double Number(const std::string& text) {
    const auto value = ParseFileNumber(text);
    if (!value) Fail(FFile, FLine, "неверное число '" + text + "'");
    return *value;
  }

  void ColumnLine(const std::vector<std::string>& fields) {
    if (fields.size() >= 3 && Upper(fields[1]) == "'MARKER'") {
      const std::string marker = Upper(fields[2]);
      if (marker == "'INTORG'")
        FInteger = true;
      else if (marker == "'INTEND'")
        FInteger = false;
      else
        Fail(FFile, FLine, "неизвестный маркер " + fields[2]);
      return;
    }
    if (fields.size() != 3 && fields.size() != 5)
      Fail(FFile, FLine, "строка раздела COLUMNS должна быть вида 'столбец строка число [строка число]'");
    const std::string& name = fields[0];
    if (name != FCurrentColumn) {
      if (FVariables.Lookup(name) != SIZE_MAX) Fail(FFile, FLine, "повторный столбец '" + name + "'");
      FCurrentColumn = name;
      FCurrentEntries.clear();
    }
    const std::size_t variable = FVariables.Find(name, FLine);
    if (FInteger && !FModel.Variables[variable].Integer) {
      // A column between integer markers is 0 or 1 unless BOUNDS says otherwise, as MPS has it.
      FModel.Variables[variable].Integer = true;
      FModel.Variables[variable].IntegerLine = FLine;
      FModel.Variables[variable].Upper = 1;
    }
    for (std::size_t i = 1; i + 1 < fields.size(); i += 2) {
      const std::string& rowName = fields[i];
      const TMpsRow& row = RowNamed(rowName);
      const long double value = Number(fields[i + 1]);
      if (!FCurrentEntries.insert(rowName).second)
        Fail(FFile, FLine, "повторный элемент столбца '" + name + "' в строке '" + rowName + "'");
      if (FCriterionRow && rowName == *FCriterionRow)
        FModel.Criterion.push_back({variable, value});
      else if (row.ModelRow != SIZE_MAX)
        FModel.Rows[row.ModelRow].Terms.push_back({variable, value});
    }
  }

  // [set] row value [row value]; only the first set counts, as usual in MPS.
  void RhsLine(const std::vector<std::string>& fields, bool ranges) {
    const std::size_t first = fields.size() % 2 == 1 ? 1 : 0;
    if (fields.size() < 2 || fields.size() > 5)
      Fail(FFile, FLine,
           std::string("строка раздела ") + (ranges ? "RANGES" : "RHS") +
               " должна быть вида '[набор] строка число [строка число]'");
    std::optional<std::string>& set = ranges ? FRangeSet : FRhsSet;
    const std::string setName = first == 1 ? fields[0] : std::string();
    if (!set) set = setName;
    if (*set != setName) return;
    for (std::size_t i = first; i + 1 < fields.size(); i += 2) {
      TMpsRow& row = RowNamed(fields[i]);
      const long double value = Number(fields[i + 1]);
      const long double limit = FileLimit(value);
      if (ranges) {
        if (row.Type == TRowType::Free)
          Fail(FFile, FLine, "диапазон для строки без ограничения '" + fields[i] + "'");
        row.Range = limit;
      } else if (FCriterionRow && fields[i] == *FCriterionRow) {
        FModel.Constant = -value;  // the criterion's right-hand side is its constant term negated
      } else {
        row.Rhs = limit;
      }
    }
  }

  void BoundLine(const std::vector<std::string>& fields) {
    const std::string type = Upper(fields[0]);
    if (type == "SC") Fail(FFile, FLine, "не поддерживается: полунепрерывные переменные (граница SC)");
    static const std::set<std::string, std::less<>> kNoValue{"FR", "MI", "PL"};
    static const std::set<std::string, std::less<>> kValue{"UP", "LO", "FX", "LI", "UI"};
    std::size_t columnField = 0;
    bool hasValue = false;
    if (kNoValue.contains(type)) {
      if (fields.size() < 2 || fields.size() > 3)
        Fail(FFile, FLine, "граница " + type + " должна быть вида '" + type + " [набор] столбец'");
      columnField = fields.size() - 1;
    } else if (kValue.contains(type)) {
      if (fields.size() < 3 || fields.size() > 4)
        Fail(FFile, FLine, "граница " + type + " должна быть вида '" + type + " [набор] столбец число'");
      columnField = fields.size() - 2;
      hasValue = true;
    } else if (type == "BV") {
      // "BV set column", "BV column value" or "BV set column value"
      hasValue = fields.size() == 4 || (fields.size() == 3 && FVariables.Lookup(fields[1]) != SIZE_MAX &&
                                        ParseFileNumber(fields[2]));
      columnField = hasValue ? fields.size() - 2 : fields.size() - 1;
      if (fields.size() < 2 || fields.size() > 4)
        Fail(FFile, FLine, "граница BV должна быть вида 'BV [набор] столбец'");
    } else {
      Fail(FFile, FLine, "неизвестный тип границы '" + fields[0] + "'");
    }
    const std::size_t index = FVariables.Lookup(fields[columnField]);
    if (index == SIZE_MAX) Fail(FFile, FLine, "неизвестный столбец '" + fields[columnField] + "'");
    TLpVariable& variable = FModel.Variables[index];
    const long double value = hasValue ? FileLimit(Number(fields[columnField + 1])) : 0;
    if (type == "UP" || type == "UI") variable.Upper = value;
    if (type == "LO" || type == "LI") variable.Lower = value;
    // LI alone leaves no upper bound, not the 1 of an integer marker.
    if (type == "LI" && !FExplicitUpper.contains(index)) variable.Upper = kInfinity;
    if (type == "UP" || type == "UI" || type == "FX" || type == "FR" || type == "PL" || type == "BV")
      FExplicitUpper.insert(index);
    if (type == "FX") variable.Lower = variable.Upper = value;
    if (type == "FR") variable.Lower = -kInfinity, variable.Upper = kInfinity;
    if (type == "MI") variable.Lower = -kInfinity;
    if (type == "PL") variable.Upper = kInfinity;
    if (type == "BV") variable.Lower = 0, variable.Upper = 1;
    if (type == "LI" || type == "UI" || type == "BV") {
      variable.Integer = true;
      variable.IntegerLine = FLine;
    }
    if (variable.Lower == kInfinity || variable.Upper == -kInfinity)
      Fail(FFile, FLine, "у переменной '" + variable.Name + "' граница +inf снизу или -inf сверху");
  }

  // Right-hand sides and ranges become the limits of each row.
  void Finish() {
    for (const auto& [name, row] : FRows) {
      if (row.ModelRow == SIZE_MAX) continue;
      TLpRow& target = FModel.Rows[row.ModelRow];
      const long double range = row.Range ? std::fabs(*row.Range) : 0;
      switch (row.Type) {
        case TRowType::Equal:
          target.Lower = target.Upper = row.Rhs;
          if (row.Range && *row.Range > 0) target.Upper = row.Rhs + range;
          if (row.Range && *row.Range < 0) target.Lower = row.Rhs - range;
          break;
        case TRowType::Less:
          target.Upper = row.Rhs;
          if (row.Range) target.Lower = row.Rhs - range;
          break;
        case TRowType::Greater:
          target.Lower = row.Rhs;
          if (row.Range) target.Upper = row.Rhs + range;
          break;
        case TRowType::Free:
          break;
      }
      // An infinite right-hand side that leaves the row no room, or an infinite one with a range.
      if (target.Lower == kInfinity || target.Upper == -kInfinity || std::isnan(target.Lower) ||
          std::isnan(target.Upper))
        Fail(FFile, target.Line, "бесконечная правая часть в ограничении '" + name + "'");
    }
  }

  // The file states the negated criterion in the opposite sense: turned back, it is the task that was
  // written.
  void TurnCriterion() {
    FModel.Maximize = !FModel.Maximize;
    for (TLpTerm& term : FModel.Criterion) term.Coef = -term.Coef;
    FModel.Constant = -FModel.Constant;
  }

  const std::string& FFile;
  const TReadLimits& FLimits;
  TLpModel FModel;
  TVariableIndex FVariables;
  TMpsSection FSection = TMpsSection::None;
  std::set<TMpsSection> FSeen;
  int FLine = 0;
  bool FFixed;
  std::unordered_map<std::string, TMpsRow> FRows;
  std::optional<std::string> FCriterionRow;
  std::optional<std::string> FRhsSet;
  std::optional<std::string> FRangeSet;
  std::string FCurrentColumn;
  std::set<std::string> FCurrentEntries;
  bool FInteger = false;
  std::set<std::size_t> FExplicitUpper;
  bool FNegatedMaximum = false;
};

}  // namespace

TLpModel ReadMps(TTextSource& source, const std::string& file, const TReadLimits& limits, TMpsForm form) {
  return TMpsParser(file, limits, form).Parse(source);
}

TLpModel ReadMps(std::string_view text, const std::string& file, const TReadLimits& limits, TMpsForm form) {
  TStringSource source(text);
  return ReadMps(source, file, limits, form);
}

}  // namespace formats
