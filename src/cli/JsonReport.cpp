#include "JsonReport.h"

#include <QByteArray>
#include <array>
#include <charconv>
#include <cmath>

std::string JsonString(QStringView text) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  const QByteArray utf8 = text.toUtf8();
  std::string json = "\"";
  for (const char byte : utf8) {
    switch (byte) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      case '\n':
        json += "\\n";
        break;
      case '\r':
        json += "\\r";
        break;
      case '\t':
        json += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(byte) < 0x20) {
          json += "\\u00";
          json += kHexDigits[(byte >> 4) & 0xF];
          json += kHexDigits[byte & 0xF];
        } else {
          json += byte;
        }
    }
  }
  json += '"';
  return json;
}

std::string JsonNumber(long double value) {
  if (!std::isfinite(value)) return "null";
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
