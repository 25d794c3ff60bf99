/*
 * Chooses between the LP and MPS readers and writers and puts written text on disk. A format comes
 * from a name or from a path, and the read and write calls then take it as given, without looking
 * at the extension again. The whole text is built before the target is opened, so a model the
 * writers refuse never touches the disk. Task file errors raised while saving leave as
 * TFormatError with the full path.
 */
#include "ModelFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <span>

#include "FileFailure.h"
#include "LpReader.h"
#include "LpWriter.h"
#include "MpsReader.h"
#include "SaveFile.h"
#include "TaskFileError.h"
#include "TextFile.h"

namespace formats {

namespace {

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for a negative char, which a
  // non-ASCII byte can be.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool IsMps(TFileFormat format) { return format == TFileFormat::Mps || format == TFileFormat::MpsFixed; }

}  // namespace

std::optional<TFileFormat> FormatNamed(std::string_view name) {
  const std::string lower = Lower(std::string(name));
  if (lower == "ltb") return TFileFormat::Ltb;
  if (lower == "lp") return TFileFormat::Lp;
  if (lower == "mps") return TFileFormat::Mps;
  if (lower == "mps-fixed") return TFileFormat::MpsFixed;
  return std::nullopt;
}

TFileFormat FormatOfPath(const std::filesystem::path& path) {
  // extension() gives the last suffix with its dot: "a.LP" becomes ".lp", while "a.lp.bak" gives
  // ".bak" and so Ltb.
  const std::string extension = Lower(path.extension().string());
  if (extension == ".lp") return TFileFormat::Lp;
  if (extension == ".mps") return TFileFormat::Mps;
  return TFileFormat::Ltb;
}

TLpModel ReadModelFile(const std::filesystem::path& path, TFileFormat format, const TReadLimits& limits) {
  TTextFile file(path);
  const std::string name = path.string();
  // Whatever is not MPS goes to the LP reader, Ltb included, so a caller has to separate task
  // files beforehand.
  if (!IsMps(format)) return ReadLp(file, name, limits);
  return ReadMps(file, name, limits, format == TFileFormat::MpsFixed ? TMpsForm::Fixed : TMpsForm::Detect);
}

void WriteModelFile(const std::filesystem::path& path, const TLpModel& model, TFileFormat format,
                    const std::function<bool()>& stop) {
  const std::string name = path.string();
  const TReadLimits limits{.Stop = stop};
  const std::string text = IsMps(format) ? WriteMps(model, name) : WriteLp(model, name);
  // Written as a task is saved: a fresh temporary file that takes the name only once it is whole. A stop
  // is heard between pieces; the temporary file then goes, and the old file stays.
  try {
    taskfile::TSaveFile file(path);
    for (std::size_t done = 0; done < text.size();) {
      limits.CheckStop();
      const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()) + done,
                            std::min(kTextPieceSize, text.size() - done));
      // A short count is a failure; errno is taken at once, before another call can change it.
      if (file.Write(bytes) != bytes.size())
        throw taskfile::TTaskFileError(taskfile::kStreamWriteError, errno);
      done += bytes.size();
    }
    file.Commit();
  } catch (const taskfile::TTaskFileError& error) {
    const std::string file = "\"" + std::filesystem::absolute(path).lexically_normal().string() + "\"";
    if (error.ErrorNumber() == 0) throw TFormatError("ошибка записи файла " + file);
    throw TFormatError(file + ": " + RussianReason(error.ErrorNumber(), TFileAccess::Write));
  }
}

}  // namespace formats
