#pragma once
// Why a file could not be read or written, in Russian, as the messages about LP and MPS files say it.

#include <string>

namespace formats {

enum class TFileAccess { Read, Write };

// The reason for a system error number met while a file was read or made.
std::string RussianReason(int error, TFileAccess access);

}  // namespace formats
