/*
 * Builds the JSON object for one file's outcome by appending text to a string. JsonReport writes
 * the common members first, then the certificate, the members that depend on the outcome's kind,
 * and last the analysis. CertificateFields and AnalysisFields return fragments that are empty or
 * start with a comma, so they can only follow an existing member, and "file" must stay first.
 * Strings and numbers go through JsonString and JsonNumber, which keep the output valid JSON.
 */
#include "JsonReport.h"

#include <array>
#include <charconv>
#include <cmath>

#include "ControlEscapes.h"
#include "SolveOutcome.h"

std::string JsonString(QStringView text) {
  QString quoted = text.toString();
  // The order matters: backslashes are doubled first, because the later steps add backslashes of
  // their own that must stay single. A quote becomes \" here, and EscapeControls then turns a line
  // feed into \n.
  quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
  return "\"" + EscapeControls(quoted).toStdString() + "\"";
}

std::string JsonNumber(long double value) {
  if (!std::isfinite(value)) return "null";
  if (value == 0) return "0";  // no "-0": the text mode shows a negative zero as 0 too
  // The general form with 21 digits needs at most a sign, a point, the digits and a short exponent
  // or a few leading zeros, so 64 characters are enough and the result's error code is not
  // examined.
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 21);
  return std::string(buffer.data(), result.ptr);
}

namespace {

// A value that is not finite becomes null in its place, so the positions still match the rows or
// columns they belong to. An empty array gives [].
std::string JsonNumbers(const TExtArray& values) {
  std::string json = "[";
  for (std::size_t i = 0; i < values.size(); ++i) json += (i > 0 ? "," : "") + JsonNumber(values[i]);
  return json + ']';
}

std::string JsonStrings(const std::vector<QString>& texts) {
  std::string json = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) json += (i > 0 ? "," : "") + JsonString(texts[i]);
  return json + ']';
}

// Without a certificate the key is still written, as null. With one, only the parts that are not
// empty appear, so a reader must expect any of the arrays to be absent.
std::string CertificateFields(const TFileOutcome& outcome) {
  switch (outcome.Certificate) {
    case TCertificateKind::None:
      return ",\"certificate\":null";
    case TCertificateKind::Exact:
    case TCertificateKind::Bounded:
      break;
  }
  std::string json = ",\"certificate\":";
  json += outcome.Certificate == TCertificateKind::Exact ? "\"exact\"" : "\"bounded\"";
  if (!outcome.RowNames.empty()) json += ",\"row_names\":" + JsonStrings(outcome.RowNames);
  if (!outcome.Duals.empty()) json += ",\"duals\":" + JsonNumbers(outcome.Duals);
  if (!outcome.Farkas.empty()) json += ",\"farkas\":" + JsonNumbers(outcome.Farkas);
  if (!outcome.FarkasRows.empty()) json += ",\"farkas_rows\":" + JsonStrings(outcome.FarkasRows);
  if (!outcome.Ray.empty()) json += ",\"ray\":" + JsonNumbers(outcome.Ray);
  if (!outcome.Point.empty()) {
    if (!outcome.Names.empty()) json += ",\"names\":" + JsonStrings(outcome.Names);
    json += ",\"point\":" + JsonNumbers(outcome.Point);
  }
  return json;
}

std::string JsonBool(bool value) { return value ? "true" : "false"; }

// An end of a range: null for an infinite one.
std::string JsonEnd(const std::optional<long double>& value) { return value ? JsonNumber(*value) : "null"; }

// Index is zero-based while the fallback name counts from one: index 2 with the letter g gives
// "g3". The fallback covers both a list that is too short and an empty name.
QString NameOr(const std::vector<QString>& names, std::size_t index, QChar letter) {
  return index < names.size() && !names[index].isEmpty() ? names[index]
                                                         : QString(letter) + QString::number(index + 1);
}

// "ray" is the certificate's where it has one: the analysis adds the point and the rate.
std::string AnalysisFields(const TSolveAnalysis& analysis, const TAnalysisNames& names, bool certifiedRay) {
  std::string json;
  if (const auto& optimum = analysis.Optimum) {
    json += ",\"rows\":[";
    for (std::size_t i = 0; i < optimum->Rows.size(); ++i) {
      const TRowAnalysis<long double>& row = optimum->Rows[i];
      // The separating comma is part of the opening text of every row after the first; the columns
      // below do the same.
      json += (i > 0 ? ",{\"name\":" : "{\"name\":") + JsonString(NameOr(names.Rows, i, u'g')) +
              ",\"value\":" + JsonNumber(row.Value) + ",\"slack\":" + JsonNumber(row.Slack) +
              ",\"dual\":" + JsonNumber(row.Dual) + ",\"rhs_from\":" + JsonEnd(row.Rhs.From) +
              ",\"rhs_to\":" + JsonEnd(row.Rhs.To) + '}';
    }
    json += "],\"columns\":[";
    for (std::size_t j = 0; j < optimum->Columns.size(); ++j) {
      const TColumnAnalysis<long double>& column = optimum->Columns[j];
      json += (j > 0 ? ",{\"name\":" : "{\"name\":") + JsonString(NameOr(names.Columns, j, u'x')) +
              ",\"value\":" + JsonNumber(column.Value) +
              ",\"reduced_cost\":" + JsonNumber(column.ReducedCost) +
              ",\"cost_from\":" + JsonEnd(column.Cost.From) + ",\"cost_to\":" + JsonEnd(column.Cost.To) + '}';
    }
    json += "],\"degenerate\":" + JsonBool(optimum->Degenerate) +
            ",\"alternative_optima\":" + JsonBool(optimum->AlternativeOptima) +
            ",\"dual_value\":" + JsonNumber(optimum->DualValue);
  }
  if (analysis.LinearValue) json += ",\"linear_value\":" + JsonNumber(*analysis.LinearValue);
  if (const auto& conflict = analysis.Conflict) {
    std::vector<QString> rows;
    // The conflict holds zero-based row indexes; they are written as names, in the same order as
    // the multipliers.
    for (const int32_t i : conflict->Rows) rows.push_back(NameOr(names.Rows, std::size_t(i), u'g'));
    json += ",\"conflict\":{\"rows\":" + JsonStrings(rows) +
            ",\"multipliers\":" + JsonNumbers(conflict->Multipliers) +
            ",\"irreducible\":" + JsonBool(conflict->Irreducible) +
            ",\"solves\":" + std::to_string(conflict->Solves) + '}';
  }
  if (const auto& ray = analysis.Ray) {
    // The direction is left out when the outcome has a ray of its own, so that the key "ray" does
    // not appear twice in the object.
    if (!certifiedRay) json += ",\"ray\":" + JsonNumbers(ray->Direction);
    json += ",\"ray_point\":" + JsonNumbers(ray->Point) + ",\"ray_rate\":" + JsonNumber(ray->Rate);
  }
  return json;
}

}  // namespace

std::string JsonReport(QStringView file, const TFileOutcome& outcome) {
  std::string json = "{\"file\":" + JsonString(file);
  json += ",\"code\":" + (outcome.Code ? std::to_string(*outcome.Code) : std::string("null"));
  // A step count is written only beside a code; without one, "code" is null and "steps" is absent.
  if (outcome.Code) json += ",\"steps\":" + std::to_string(outcome.Steps);
  json += ",\"status\":" + JsonString(outcome.Status);
  if (outcome.Kind == TOutcomeKind::Solved || outcome.Kind == TOutcomeKind::NoSolution)
    json += CertificateFields(outcome);
  // There is no default branch, so a compiler that checks switches over enumerations can point out
  // a kind added later.
  switch (outcome.Kind) {
    case TOutcomeKind::Solved: {
      if (!outcome.Names.empty()) json += ",\"names\":" + JsonStrings(outcome.Names);
      json += ",\"x\":" + JsonNumbers(outcome.Solution) + ",\"value\":" + JsonNumber(outcome.Value);
      // A bound brings its gap with it: both are written or neither is.
      if (outcome.Bound)
        json += ",\"bound\":" + JsonNumber(*outcome.Bound) +
                ",\"gap\":" + JsonNumber(RelativeGap(outcome.Value, *outcome.Bound));
      break;
    }
    case TOutcomeKind::NoSolution:
      break;
    case TOutcomeKind::Stopped:
      if (outcome.Cuts) json += ",\"cuts\":" + std::to_string(*outcome.Cuts);
      break;
    case TOutcomeKind::FileError:
    case TOutcomeKind::CellError:
    case TOutcomeKind::Fault:
      json += ",\"error\":" + JsonString(outcome.Error);
      break;
  }
  // The analysis does not depend on the kind switch: it is added whenever the outcome carries one.
  if (outcome.Analysis)
    json += AnalysisFields(*outcome.Analysis, outcome.AnalysisNames, !outcome.Ray.empty());
  json += '}';
  return json;
}
