/*
 * Builds the message for a file that cannot be opened or created from the action, the full path
 * and the system's text.
 */
#include "TaskFileError.h"

#include <system_error>

namespace taskfile {

std::string TrimOsText(std::string text) {
  while (!text.empty()) {
    const unsigned char last = static_cast<unsigned char>(text.back());
    // The unsigned char matters: bytes from 0x80 up, as in UTF-8 letters, would compare below a
    // blank if char were signed.
    if (last > ' ' && last != '.' && last != 0x7F) break;
    text.pop_back();
  }
  return text;
}

std::string FileErrorMessage(TFileAction action, const std::filesystem::path& path, int errorNumber) {
  std::error_code ignored;
  std::filesystem::path full = std::filesystem::absolute(path, ignored);
  // absolute() gives an empty path when it fails; the message then shows the path as it was
  // passed.
  if (full.empty()) full = path;
  const char* verb = action == TFileAction::Open ? "open" : "create";
  return std::string("Cannot ") + verb + " file \"" + full.lexically_normal().string() + "\". " +
         TrimOsText(std::generic_category().message(errorNumber));
}

}  // namespace taskfile
