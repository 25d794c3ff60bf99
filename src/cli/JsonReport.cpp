#include "JsonReport.h"

#include <array>
#include <charconv>
#include <cmath>

#include "ControlEscapes.h"
#include "SolveOutcome.h"

std::string JsonString(QStringView text) {
  QString quoted = text.toString();
  quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
  return "\"" + EscapeControls(quoted).toStdString() + "\"";
}

std::string JsonNumber(long double value) {
  if (!std::isfinite(value)) return "null";
  if (value == 0) return "0";  // no "-0": the text mode shows a negative zero as 0 too
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 21);
  return std::string(buffer.data(), result.ptr);
}

namespace {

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
  if (!outcome.Ray.empty()) json += ",\"ray\":" + JsonNumbers(outcome.Ray);
  return json;
}

}  // namespace

std::string JsonReport(QStringView file, const TFileOutcome& outcome) {
  std::string json = "{\"file\":" + JsonString(file);
  json += ",\"code\":" + (outcome.Code ? std::to_string(*outcome.Code) : std::string("null"));
  if (outcome.Code) json += ",\"steps\":" + std::to_string(outcome.Steps);
  json += ",\"status\":" + JsonString(outcome.Status);
  if (outcome.Kind == TOutcomeKind::Solved || outcome.Kind == TOutcomeKind::NoSolution)
    json += CertificateFields(outcome);
  switch (outcome.Kind) {
    case TOutcomeKind::Solved: {
      if (!outcome.Names.empty()) json += ",\"names\":" + JsonStrings(outcome.Names);
      json += ",\"x\":" + JsonNumbers(outcome.Solution) + ",\"value\":" + JsonNumber(outcome.Value);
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
  json += '}';
  return json;
}
