/*
 * Moves a descriptor between handles so that one owner closes it.
 */
#include "FileHandle.h"

#include <unistd.h>

#include <utility>

namespace taskfile {

TFileHandle& TFileHandle::operator=(TFileHandle&& other) noexcept {
  if (this != &other) {
    Close();
    FDescriptor = std::exchange(other.FDescriptor, -1);
  }
  return *this;
}

TFileHandle::~TFileHandle() { Close(); }

bool TFileHandle::Close() {
  if (FDescriptor < 0) return true;
  // The field becomes -1 before the close, so a failed close is not repeated.
  const int result = ::close(std::exchange(FDescriptor, -1));
  return result == 0;
}

}  // namespace taskfile
