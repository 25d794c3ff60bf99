#include "JsonReport.h"

#include <array>
#include <charconv>
#include <cmath>

#include "ControlEscapes.h"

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

std::string JsonReport(QStringView file, const TFileOutcome& outcome) {
  std::string json = "{\"file\":" + JsonString(file);
  json += ",\"code\":" + (outcome.Code ? std::to_string(*outcome.Code) : std::string("null"));
  if (outcome.Code) json += ",\"steps\":" + std::to_string(outcome.Steps);
  json += ",\"status\":" + JsonString(outcome.Status);
  switch (outcome.Kind) {
    case TOutcomeKind::Solved: {
      if (!outcome.Names.empty()) {
        json += ",\"names\":[";
        for (std::size_t i = 0; i < outcome.Names.size(); ++i)
          json += (i > 0 ? "," : "") + JsonString(outcome.Names[i]);
        json += ']';
      }
      json += ",\"x\":[";
      for (std::size_t i = 0; i < outcome.Solution.size(); ++i) {
        if (i > 0) json += ',';
        json += JsonNumber(outcome.Solution[i]);
      }
      json += "],\"value\":" + JsonNumber(outcome.Value);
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
