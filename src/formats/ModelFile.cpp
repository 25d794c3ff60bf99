#include "ModelFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "LpReader.h"
#include "LpWriter.h"
#include "MpsReader.h"

namespace formats {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

[[noreturn]] void FailFile(const char* action, const std::filesystem::path& path, int error) {
  throw TFormatError(std::string("Cannot ") + action + " file \"" + std::filesystem::absolute(path).string() +
                     "\". " + std::strerror(error));
}

}  // namespace

std::optional<TFileFormat> FormatNamed(std::string_view name) {
  const std::string lower = Lower(std::string(name));
  if (lower == "ltb") return TFileFormat::Ltb;
  if (lower == "lp") return TFileFormat::Lp;
  if (lower == "mps") return TFileFormat::Mps;
  return std::nullopt;
}

TFileFormat FormatOfPath(const std::filesystem::path& path) {
  const std::string extension = path.extension().string();
  return FormatNamed(extension.empty() ? extension : extension.substr(1)).value_or(TFileFormat::Ltb);
}

TLpModel ReadModelFile(const std::filesystem::path& path, TFileFormat format) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) FailFile("open", path, errno);
  std::ostringstream content;
  content << stream.rdbuf();
  if (stream.bad()) FailFile("read", path, errno);
  const std::string text = content.str();
  const std::string name = path.string();
  if (text.find('\0') != std::string::npos) Fail(name, 0, "это не текстовый файл");
  return format == TFileFormat::Mps ? ReadMps(text, name) : ReadLp(text, name);
}

void WriteModelFile(const std::filesystem::path& path, const TLpModel& model, TFileFormat format) {
  const std::string name = path.string();
  const std::string text = format == TFileFormat::Mps ? WriteMps(model, name) : WriteLp(model, name);
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
    if (!stream) FailFile("create", path, errno);
    stream.write(text.data(), std::streamsize(text.size()));
    stream.flush();
    if (!stream) {
      const int error = errno;
      std::filesystem::remove(temporary);
      FailFile("write", path, error);
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary);
    FailFile("create", path, error.value());
  }
}

}  // namespace formats
