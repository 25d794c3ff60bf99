#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "FileHandle.h"
#include "TextSource.h"

namespace formats {

// An LP or MPS file read in pieces. Only a regular file, or a link to one, is read: a FIFO, a device, a
// socket or a folder is refused at once ("<file>: это не обычный файл"), before a read could wait for a
// writer or never end. A NUL byte ends the reading where it is found ("<file>: это не текстовый файл").
// A file that cannot be opened or read throws "<file>: <reason in Russian>".
class TTextFile final : public TTextSource {
 public:
  explicit TTextFile(const std::filesystem::path& path);
  std::string_view NextPiece() override;

 private:
  std::filesystem::path FPath;
  taskfile::TFileHandle FFile;
  std::string FPiece;
};

}  // namespace formats
