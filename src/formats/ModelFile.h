#pragma once
// LP and MPS files on disk: the format from the extension unless one is asked for.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "LpModel.h"

namespace formats {

// Mps is free MPS or fixed MPS told by its lines; MpsFixed is fixed MPS whatever its lines look like.
enum class TFileFormat { Ltb, Lp, Mps, MpsFixed };

// "ltb", "lp", "mps" or "mps-fixed" (any case); nothing for another text.
std::optional<TFileFormat> FormatNamed(std::string_view name);
// By the extension: ".lp" and ".mps" (any case) are LP and MPS, anything else a task file.
TFileFormat FormatOfPath(const std::filesystem::path& path);

// Reads an LP or MPS file within `limits` (see TReadLimits) in pieces (see TTextFile); throws TFormatError
// for a file that cannot be read or parsed.
TLpModel ReadModelFile(const std::filesystem::path& path, TFileFormat format, const TReadLimits& limits = {});
// Writes LP, or free MPS for either MPS format.
// Writes the text as a task file is saved (see TSaveFile): a new file in the same folder that takes the name
// only once it is whole, the permissions of an existing file kept, a read-only one refused, a symbolic link
// followed (one that points nowhere has its target created), a file with other hard links refused; a pipe,
// FIFO or terminal gets the whole text. Throws TFormatError: "\"<full path>\": <reason in Russian>", or
// "ошибка записи файла \"<full path>\"" when the bytes could not be written for no reason the system gave;
// TReadStopped when `stop` says yes between the pieces written, the old file left as it was.
void WriteModelFile(const std::filesystem::path& path, const TLpModel& model, TFileFormat format,
                    const std::function<bool()>& stop = {});

}  // namespace formats
