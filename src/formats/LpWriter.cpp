#include "LpWriter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "FileNumber.h"

namespace formats {

namespace {

constexpr std::size_t kTermsPerLine = 6;

bool IsLpName(const std::string& name) {
  static constexpr std::string_view kSpecial = "!\"#$%&()/,.;?@_`'{}|~";
  if (name.empty() || name.size() > 255) return false;
  const auto nameChar = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || kSpecial.find(c) != std::string_view::npos;
  };
  if (!std::all_of(name.begin(), name.end(), nameChar)) return false;
  if (std::isdigit(static_cast<unsigned char>(name[0])) || name[0] == '.') return false;
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower != "inf" && lower != "infinity" && lower != "free";
}

bool IsMpsName(const std::string& name) {
  return !name.empty() && name.front() != '*' &&
         std::none_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) || c < 0x20; });
}

template <typename Check>
void CheckNames(const TLpModel& model, const std::string& file, Check isValid, const std::string& format) {
  const auto check = [&](const std::string& name) {
    if (!isValid(name)) Fail(file, 0, "имя '" + name + "' нельзя записать в формате " + format);
  };
  check(model.CriterionName);
  for (const TLpVariable& variable : model.Variables) check(variable.Name);
  for (const TLpRow& row : model.Rows) check(row.Name);
}

std::string Signed(long double value) {
  return (std::signbit(value) ? "- " : "+ ") + FileNumberText(std::fabs(value));
}

std::string Limit(long double value) {
  if (std::isinf(value)) return value < 0 ? "-inf" : "+inf";
  return FileNumberText(value);
}

// " + 3 x1 - 2 x2 ...", broken into lines of a few terms.
std::string Terms(const TLpModel& model, const std::vector<TLpTerm>& terms) {
  std::string text;
  std::size_t written = 0;
  for (const TLpTerm& term : terms) {
    if (written > 0 && written % kTermsPerLine == 0) text += "\n   ";
    text += " " + Signed(term.Coef) + " " + model.Variables[term.Variable].Name;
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
  CheckNames(model, file, IsLpName, "LP");
  std::string text = "\\ " + (model.Name.empty() ? std::string("Lintabo") : model.Name) + "\n";
  text += model.Maximize ? "Maximize\n" : "Minimize\n";
  // Every variable stands in the criterion, a zero coefficient included, so all are declared in order.
  std::vector<TLpTerm> criterion;
  for (std::size_t j = 0; j < model.Variables.size(); ++j) criterion.push_back({j, 0});
  for (const TLpTerm& term : model.Criterion) criterion[term.Variable].Coef += term.Coef;
  text += " " + model.CriterionName + ":" + Terms(model, criterion);
  if (model.Constant != 0) text += " " + Signed(model.Constant);
  text += "\nSubject To\n";
  for (const TLpRow& row : model.Rows) {
    if (std::isinf(row.Lower) && std::isinf(row.Upper)) continue;
    std::vector<TLpTerm> terms = NonZero(row.Terms);
    if (terms.empty() && !model.Variables.empty()) terms.push_back({0, 0});
    text += " " + row.Name + ":";
    if (row.Lower == row.Upper) {
      text += Terms(model, terms) + " = " + FileNumberText(row.Lower);
    } else if (std::isinf(row.Upper)) {
      text += Terms(model, terms) + " >= " + FileNumberText(row.Lower);
    } else if (std::isinf(row.Lower)) {
      text += Terms(model, terms) + " <= " + FileNumberText(row.Upper);
    } else {
      text +=
          " " + FileNumberText(row.Lower) + " <=" + Terms(model, terms) + " <= " + FileNumberText(row.Upper);
    }
    text += "\n";
  }
  text += "Bounds\n";
  for (const TLpVariable& variable : model.Variables) {
    if (variable.Lower == 0 && std::isinf(variable.Upper)) continue;
    if (std::isinf(variable.Lower) && std::isinf(variable.Upper))
      text += " " + variable.Name + " free\n";
    else if (variable.Lower == variable.Upper)
      text += " " + variable.Name + " = " + FileNumberText(variable.Lower) + "\n";
    else if (std::isinf(variable.Upper))
      text += " " + variable.Name + " >= " + FileNumberText(variable.Lower) + "\n";
    else
      text += " " + Limit(variable.Lower) + " <= " + variable.Name + " <= " + FileNumberText(variable.Upper) +
              "\n";
  }
  std::string generals;
  for (const TLpVariable& variable : model.Variables)
    if (variable.Integer) generals += " " + variable.Name + "\n";
  if (!generals.empty()) text += "Generals\n" + generals;
  text += "End\n";
  return text;
}

std::string WriteMps(const TLpModel& model, const std::string& file) {
  CheckNames(model, file, IsMpsName, "MPS");
  std::string text = "* Lintabo\nNAME " + (model.Name.empty() ? std::string("Lintabo") : model.Name) + "\n";
  if (model.Maximize) text += "OBJSENSE\n    MAX\n";
  text += "ROWS\n N " + model.CriterionName + "\n";
  for (const TLpRow& row : model.Rows) {
    if (std::isinf(row.Lower) && std::isinf(row.Upper)) continue;
    const char* type = row.Lower == row.Upper ? "E" : std::isinf(row.Lower) ? "L" : "G";
    text += std::string(" ") + type + " " + row.Name + "\n";
  }
  // Column-wise entries: the criterion first, then the rows in order.
  std::vector<std::vector<std::pair<std::string, long double>>> columns(model.Variables.size());
  for (const TLpTerm& term : model.Criterion)
    if (term.Coef != 0) columns[term.Variable].emplace_back(model.CriterionName, term.Coef);
  for (const TLpRow& row : model.Rows) {
    if (std::isinf(row.Lower) && std::isinf(row.Upper)) continue;
    for (const TLpTerm& term : NonZero(row.Terms)) columns[term.Variable].emplace_back(row.Name, term.Coef);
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
    if (columns[j].empty()) columns[j].emplace_back(model.CriterionName, 0);
    for (const auto& [row, coef] : columns[j])
      text += " " + variable.Name + " " + row + " " + FileNumberText(coef) + "\n";
  }
  if (inMarker) text += " M" + std::to_string(++marker) + " 'MARKER' 'INTEND'\n";
  text += "RHS\n";
  if (model.Constant != 0)
    text += " RHS " + model.CriterionName + " " + FileNumberText(-model.Constant) + "\n";
  std::string ranges;
  for (const TLpRow& row : model.Rows) {
    if (std::isinf(row.Lower) && std::isinf(row.Upper)) continue;
    const long double rhs = std::isinf(row.Lower) ? row.Upper : row.Lower;
    if (rhs != 0) text += " RHS " + row.Name + " " + FileNumberText(rhs) + "\n";
    if (std::isfinite(row.Lower) && std::isfinite(row.Upper) && row.Lower != row.Upper)
      ranges += " RNG " + row.Name + " " + FileNumberText(row.Upper - row.Lower) + "\n";
  }
  if (!ranges.empty()) text += "RANGES\n" + ranges;
  std::string bounds;
  for (const TLpVariable& variable : model.Variables) {
    const std::string& name = variable.Name;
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
