/*
 * Turns an errno value into a short Russian phrase, with the kind of access choosing the wording
 * for a missing path or a denied permission. The phrase names no file, so that is left to the
 * caller.
 */
#include "FileFailure.h"

#include <cerrno>
#include <cstring>

namespace formats {

std::string RussianReason(int error, TFileAccess access) {
  const bool reading = access == TFileAccess::Read;
  switch (error) {
    case ENOENT:
      // A file to be made is missing only where its folder is.
      return reading ? "нет такого файла" : "нет такой папки";
    case ENOTDIR:
      return "часть пути не папка";
    case EACCES:
    case EPERM:
      return reading ? "нет прав на чтение" : "нет прав на запись";
    case EAGAIN:
      return "файл занят другой программой";
    case EISDIR:
      return "это папка";
    case EROFS:
      return "диск только для чтения";
    case ENOSPC:
    case EDQUOT:
      return "нет места на диске";
    case EMLINK:
      return "у файла есть другие имена (жёсткие ссылки), запись отделила бы его от них";
    case ENAMETOOLONG:
      return "слишком длинное имя";
    case ELOOP:
      return "слишком много символических ссылок подряд";
    case EIO:
      return "ошибка ввода-вывода";
    default:
      // An error with no phrase above keeps its number, since strerror's text alone may be vague
      // or in another language.
      return "системная ошибка " + std::to_string(error) + " (" + std::strerror(error) + ")";
  }
}

}  // namespace formats
