#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace taskfile {

// The one error of the task file layer; what() is the message shown to the user (UTF-8).
class TTaskFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  TTaskFileError(const std::string& message, int errorNumber)
      : std::runtime_error(message), FErrorNumber(errorNumber) {}
  // The system's error number behind a file that could not be opened or created; 0 for other faults.
  int ErrorNumber() const { return FErrorNumber; }

 private:
  int FErrorNumber = 0;
};

inline constexpr const char* kStreamReadError = "Stream read error";
inline constexpr const char* kStreamWriteError = "Stream write error";
inline constexpr const char* kInvalidPropertyValue = "Invalid property value";
inline constexpr const char* kInvalidStreamFormat = "Invalid stream format";
inline constexpr const char* kWrongFileFormat = "Неверный формат файла!";
// A text of the file, or the whole of it, does not fit into the memory the program may still take.
inline constexpr const char* kOutOfMemory = "Недостаточно памяти для чтения файла";

enum class TFileAction { Open, Create };

// The operating system's text for an error number, without the blanks, control characters and full
// stops at its end.
std::string TrimOsText(std::string text);

// "Cannot open file "<full path>". <OS text>" or the same with "create".
std::string FileErrorMessage(TFileAction action, const std::filesystem::path& path, int errorNumber);

}  // namespace taskfile
