#include "LpWriter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string_view>

#include "FileName.h"
#include "FileNumber.h"
#include "MpsMaximum.h"

namespace formats {

namespace {

constexpr std::size_t kTermsPerLine = 6;

// `name` when no name in `taken` is the same, else the first of name + suffix, name + suffix + "2", ... that
// is free.
std::string FreeName(const std::string& name, const std::string& suffix, const std::set<std::string>& taken) {
  if (!taken.contains(name)) return name;
  std::string free = name + suffix;
  for (int n = 2; taken.contains(free); ++n) free = name + suffix + std::to_string(n);
  return free;
}

// The names a file of one format gives the criterion, the variables and the rows.
struct TWrittenNames {
  std::string Criterion;
  std::vector<std::string> Variables;
  std::vector<std::string> Rows;
  // For a range whose lower limit stands above its upper one, the name of its "<= upper" half; else empty.
  std::vector<std::string> UpperRows;
};

TWrittenNames NamesFor(const TLpModel& model, TNameFormat format, const std::string& file) {
  TWrittenNames names;
  names.Criterion = WrittenName(model.CriterionName, format, file);
  for (const TLpVariable& variable : model.Variables)
    names.Variables.push_back(WrittenName(variable.Name, format, file));
  for (const TLpRow& row : model.Rows) names.Rows.push_back(WrittenName(row.Name, format, file));
  // The criterion is a row too for MPS (and for glpsol in LP): it takes a name no row has.
  std::set<std::string> taken(names.Rows.begin(), names.Rows.end());
  names.Criterion = FreeName(names.Criterion, "~obj", taken);
  // Neither format has room for an inverted range, which glpsol refuses and cbc reads as another task: it
  // is written as two rows, ">= lower" under its own name and "<= upper" under a new one, as the solver
  // takes it anyway. So is every LP range (glpsol refuses "-2 <= x - y <= 4", cbc reads it as another task)
  // and an MPS range whose width, added to the lower limit, does not give the upper one back (-2 and -0.3:
  // their difference rounds).
  taken.insert(names.Criterion);
  names.UpperRows.resize(model.Rows.size());
  for (std::size_t i = 0; i < model.Rows.size(); ++i) {
    const TLpRow& row = model.Rows[i];
    const bool ranged = std::isfinite(row.Lower) && std::isfinite(row.Upper) && row.Lower != row.Upper;
    const bool split =
        format == TNameFormat::Lp
            ? ranged
            : row.Lower > row.Upper || (ranged && row.Lower + (row.Upper - row.Lower) != row.Upper);
    if (!split) continue;
    names.UpperRows[i] = FreeName(names.Rows[i] + "~upper", "", taken);
    taken.insert(names.UpperRows[i]);
  }
  return names;
}

// Readers take magnitudes from kFileInfinity on as infinite, so a finite limit that large would come back
// as another task.
void CheckLimits(const TLpModel& model, const std::string& file) {
  const auto check = [&file](long double value, const std::string& name) {
    if (std::isfinite(value) && std::fabs(value) >= kFileInfinity)
      Fail(file, 0,
           "граница " + FileNumberText(value) + " у '" + name +
               "' не записывается: в файлах LP и MPS числа от 1e20 по модулю означают бесконечность");
  };
  for (const TLpVariable& variable : model.Variables) {
    check(variable.Lower, variable.Name);
    check(variable.Upper, variable.Name);
  }
  for (const TLpRow& row : model.Rows) {
    check(row.Lower, row.Name);
    check(row.Upper, row.Name);
  }
}

std::string Signed(long double value) {
  return (std::signbit(value) ? "- " : "+ ") + FileNumberText(std::fabs(value));
}

std::string Limit(long double value) {
  if (std::isinf(value)) return value < 0 ? "-inf" : "+inf";
  return FileNumberText(value);
}

// " + 3 x1 - 2 x2 ...", broken into lines of a few terms.
std::string Terms(const TWrittenNames& names, const std::vector<TLpTerm>& terms) {
  std::string text;
  std::size_t written = 0;
  for (const TLpTerm& term : terms) {
    if (written > 0 && written % kTermsPerLine == 0) text += "\n   ";
    text += " " + Signed(term.Coef) + " " + names.Variables[term.Variable];
    ++written;
  }
  return text;
}

std::vector<TLpTerm> NonZero(const std::vector<TLpTerm>& terms) {
  std::vector<TLpTerm> kept;
  std::copy_if(terms.begin(), terms.end(), std::back_inserter(kept),
               [](const TLpTerm& t) { return t.Coef != 0; });
  return kept;
}

}  // namespace

std::string WriteLp(const TLpModel& model, const std::string& file) {
  const TWrittenNames names = NamesFor(model, TNameFormat::Lp, file);
  CheckLimits(model, file);
  std::string text = "\\ " + (model.Name.empty() ? std::string("Lintabo") : model.Name) + "\n";
  text += model.Maximize ? "Maximize\n" : "Minimize\n";
  // Every variable stands in the criterion, a zero coefficient included, so all are declared in order.
  std::vector<TLpTerm> criterion;
  for (std::size_t j = 0; j < model.Variables.size(); ++j) criterion.push_back({j, 0});
  for (const TLpTerm& term : model.Criterion) criterion[term.Variable].Coef += term.Coef;
  text += " " + names.Criterion + ":" + Terms(names, criterion);
  if (model.Constant != 0) text += " " + Signed(model.Constant);
  text += "\nSubject To\n";
  for (std::size_t i = 0; i < model.Rows.size(); ++i) {
    const TLpRow& row = model.Rows[i];
    if (std::isinf(row.Lower) && std::isinf(row.Upper)) continue;
    std::vector<TLpTerm> terms = NonZero(row.Terms);
    // LP has no form for a row without a single variable to name in it.
    if (model.Variables.empty())
      Fail(file, 0, "строку '" + row.Name + "' задачи без переменных не записать в LP");
    if (terms.empty()) terms.push_back({0, 0});
    text += " " + names.Rows[i] + ":";
    if (row.Lower == row.Upper) {
      text += Terms(names, terms) + " = " + FileNumberText(row.Lower);
    } else if (std::isinf(row.Upper)) {
      text += Terms(names, terms) + " >= " + FileNumberText(row.Lower);
    } else if (std::isinf(row.Lower)) {
      text += Terms(names, terms) + " <= " + FileNumberText(row.Upper);
    } else {
      text += Terms(names, terms) + " >= " + FileNumberText(row.Lower) + "\n " + names.UpperRows[i] + ":" +
              Terms(names, terms) + " <= " + FileNumberText(row.Upper);
    }
    text += "\n";
  }
  text += "Bounds\n";
  for (std::size_t j = 0; j < model.Variables.size(); ++j) {
    const TLpVariable& variable = model.Variables[j];
    const std::string& name = names.Variables[j];
    if (variable.Lower == 0 && std::isinf(variable.Upper)) continue;
    if (std::isinf(variable.Lower) && std::isinf(variable.Upper))
      text += " " + name + " free\n";
    else if (variable.Lower == variable.Upper)
      text += " " + name + " = " + FileNumberText(variable.Lower) + "\n";
    else if (std::isinf(variable.Upper))
      text += " " + name + " >= " + FileNumberText(variable.Lower) + "\n";
    else
      text += " " + Limit(variable.Lower) + " <= " + name + " <= " + FileNumberText(variable.Upper) + "\n";
  }
  std::string generals;
  for (std::size_t j = 0; j < model.Variables.size(); ++j)
    if (model.Variables[j].Integer) generals += " " + names.Variables[j] + "\n";
  if (!generals.empty()) text += "Generals\n" + generals;
  text += "End\n";
  return text;
}

std::string WriteMps(const TLpModel& model, const std::string& file) {
  const TWrittenNames names = NamesFor(model, TNameFormat::Mps, file);
  CheckLimits(model, file);
  const std::vector<std::string>& upperRows = names.UpperRows;
  std::string text = "* Lintabo\n";
  // A maximum goes out as the minimum of the negated criterion (see MpsMaximum.h).
  if (model.Maximize) text += std::string(kNegatedMaximumComment) + "\n";
  const long double sign = model.Maximize ? -1 : 1;
  // Without FREE cbc reads the file as fixed-format MPS, where fields stand at set columns.
  const std::string taskName =
      model.Name.empty() ? std::string("Lintabo") : WrittenName(model.Name, TNameFormat::Mps, file);
  text += "NAME " + taskName + " FREE\nROWS\n N " + names.Criterion + "\n";
  for (std::size_t i = 0; i < model.Rows.size(); ++i) {
    const TLpRow& row = model.Rows[i];
    if (std::isinf(row.Lower) && std::isinf(row.Upper)) continue;
    const char* type = row.Lower == row.Upper ? "E" : std::isinf(row.Lower) ? "L" : "G";
    text += std::string(" ") + type + " " + names.Rows[i] + "\n";
    if (!upperRows[i].empty()) text += " L " + upperRows[i] + "\n";
  }
  // Column-wise entries: the criterion first, then the rows in order.
  std::vector<std::vector<std::pair<std::string, long double>>> columns(model.Variables.size());
  for (const TLpTerm& term : model.Criterion)
    if (term.Coef != 0) columns[term.Variable].emplace_back(names.Criterion, sign * term.Coef);
  for (std::size_t i = 0; i < model.Rows.size(); ++i) {
    const TLpRow& row = model.Rows[i];
    if (std::isinf(row.Lower) && std::isinf(row.Upper)) continue;
    for (const TLpTerm& term : NonZero(row.Terms)) {
      columns[term.Variable].emplace_back(names.Rows[i], term.Coef);
      if (!upperRows[i].empty()) columns[term.Variable].emplace_back(upperRows[i], term.Coef);
    }
  }
  text += "COLUMNS\n";
  bool inMarker = false;
  int marker = 0;
  for (std::size_t j = 0; j < model.Variables.size(); ++j) {
    const TLpVariable& variable = model.Variables[j];
    if (variable.Integer != inMarker) {
      inMarker = variable.Integer;
      text += " M" + std::to_string(++marker) + " 'MARKER' " + (inMarker ? "'INTORG'\n" : "'INTEND'\n");
    }
    if (columns[j].empty()) columns[j].emplace_back(names.Criterion, 0);
    for (const auto& [row, coef] : columns[j])
      text += " " + names.Variables[j] + " " + row + " " + FileNumberText(coef) + "\n";
  }
  if (inMarker) text += " M" + std::to_string(++marker) + " 'MARKER' 'INTEND'\n";
  text += "RHS\n";
  if (model.Constant != 0)
    text += " RHS " + names.Criterion + " " + FileNumberText(-sign * model.Constant) + "\n";
  std::string ranges;
  for (std::size_t i = 0; i < model.Rows.size(); ++i) {
    const TLpRow& row = model.Rows[i];
    if (std::isinf(row.Lower) && std::isinf(row.Upper)) continue;
    const long double rhs = std::isinf(row.Lower) ? row.Upper : row.Lower;
    if (rhs != 0) text += " RHS " + names.Rows[i] + " " + FileNumberText(rhs) + "\n";
    if (!upperRows[i].empty() && row.Upper != 0)
      text += " RHS " + upperRows[i] + " " + FileNumberText(row.Upper) + "\n";
    if (upperRows[i].empty() && std::isfinite(row.Lower) && std::isfinite(row.Upper) &&
        row.Lower != row.Upper)
      ranges += " RNG " + names.Rows[i] + " " + FileNumberText(row.Upper - row.Lower) + "\n";
  }
  if (!ranges.empty()) text += "RANGES\n" + ranges;
  std::string bounds;
  for (std::size_t j = 0; j < model.Variables.size(); ++j) {
    const TLpVariable& variable = model.Variables[j];
    const std::string& name = names.Variables[j];
    if (std::isinf(variable.Lower) && std::isinf(variable.Upper)) {
      bounds += " FR BND " + name + "\n";
      continue;
    }
    if (variable.Lower == variable.Upper) {
      bounds += " FX BND " + name + " " + FileNumberText(variable.Lower) + "\n";
      continue;
    }
    if (std::isinf(variable.Lower))
      bounds += " MI BND " + name + "\n";
    else if (variable.Lower != 0 || variable.Integer || variable.Upper < 0)
      bounds += " LO BND " + name + " " + FileNumberText(variable.Lower) + "\n";
    if (std::isfinite(variable.Upper))
      bounds += " UP BND " + name + " " + FileNumberText(variable.Upper) + "\n";
    else if (variable.Integer)
      bounds += " PL BND " + name + "\n";  // an integer column is 0..1 by default
  }
  if (!bounds.empty()) text += "BOUNDS\n" + bounds;
  text += "ENDATA\n";
  return text;
}

}  // namespace formats
