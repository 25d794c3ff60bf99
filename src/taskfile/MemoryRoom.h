#pragma once

#include <cstdint>

namespace taskfile {

// Whether `bytes` more can be taken without running the machine out of memory or passing the process's
// address space limit. Linux promises far more memory than it has; a text that cannot fit must be refused
// before it is allocated, not met by the out-of-memory killer while it is filled. Small sizes are not
// checked.
bool HasRoomFor(std::uint64_t bytes);

}  // namespace taskfile
