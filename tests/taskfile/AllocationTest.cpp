/*
 * Checks that reading a task whose text claims far more bytes than follow fails with a read error
 * before any large block is allocated, by recording the largest size passed to operator new.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "TestSupport.h"

// Every allocation of this test program goes through here, so that a test can see the largest one.
namespace {
std::size_t gLargestAllocation = 0;
}

void* operator new(std::size_t size) {
  if (size > gLargestAllocation) gLargestAllocation = size;
  // malloc(0) may return null, which would look like exhausted memory.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace taskfile::test {
namespace {

TEST(TaskReaderMemory, ALengthBeyondTheFileSetsNothingAside) {
  const TBytes claims[] = {
      {0x0C, 0xFF, 0xFF, 0xFF, 0x7F},
      {0x12, 0xFF, 0xFF, 0xFF, 0x7F},
      {0x14, 0xFF, 0xFF, 0xFF, 0x7F},
      {0x0C, 0x00, 0x00, 0x00, 0x80},
  };
  for (const TBytes& claim : claims) {
    const TBytes bytes =
        Cat({kMagicBytes, kSignature, kCountOne, kCountOne, {0x01}, claim, TBytes(100, 0x41)});
    // Reset after the input is built, so that its own allocations do not count.
    gLargestAllocation = 0;
    EXPECT_EQ(ErrorOf([&] { ReadTask(bytes); }), "Stream read error");
    EXPECT_LT(gLargestAllocation, 4096u) << int{claim[0]};
  }
}

}  // namespace
}  // namespace taskfile::test
