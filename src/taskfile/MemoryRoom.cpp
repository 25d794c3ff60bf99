#include "MemoryRoom.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>

namespace taskfile {
namespace {

// Below this a text is never refused up front: the check reads two files of /proc.
constexpr std::uint64_t kCheckedSize = std::uint64_t{16} << 20;

// "MemAvailable:" of /proc/meminfo: what can still be taken without swapping.
std::uint64_t AvailableMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string name;
  std::uint64_t kilobytes = 0;
  std::string unit;
  while (meminfo >> name >> kilobytes >> unit) {
    if (name == "MemAvailable:") return kilobytes * 1024;
  }
  return std::numeric_limits<std::uint64_t>::max();
}

// What RLIMIT_AS still lets the process map.
std::uint64_t AddressSpaceLeft() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
    return std::numeric_limits<std::uint64_t>::max();
  }
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  if (!(statm >> pages)) return std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t used = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}

}  // namespace

bool HasRoomFor(std::uint64_t bytes) {
  if (bytes < kCheckedSize) return true;
  return bytes <= std::min(AvailableMemory(), AddressSpaceLeft());
}

}  // namespace taskfile
