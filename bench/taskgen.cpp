// lintabo-taskgen FAMILY SIZE SEED OUTBASE: writes OUTBASE.ltb and OUTBASE.lp with the same task.
#include <sysexits.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "task_generator.h"

int main(int argc, char* argv[]) {
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: lintabo-taskgen FAMILY SIZE SEED OUTBASE\n"
                 "  FAMILY: dense, mixed, degenerate, transport, integer, integer-decimal, scaled-dense,\n"
                 "  scaled-mixed or mixed-integer; SIZE: 1 to 999\n");
    return EX_USAGE;
  }
  const auto family = FamilyByName(argv[1]);
  if (!family) {
    std::fprintf(stderr, "lintabo-taskgen: unknown family '%s'\n", argv[1]);
    return EX_USAGE;
  }
  // std::stoi and std::stoull throw when the text has no leading number or the value is out of
  // range, so a bad SIZE or SEED ends in EXIT_FAILURE, while a wrong argument count or family name
  // returns EX_USAGE.
  try {
    const int size = std::stoi(argv[2]);
    const uint64_t seed = std::stoull(argv[3]);
    const TGeneratedTask task = GenerateTask(*family, size, seed);
    const std::string base = argv[4];
    // Both files come from the one generated object. An exception from the LP writer leaves the
    // .ltb file already written.
    SaveTaskFile(task, base + ".ltb");
    SaveCplexLp(task, base + ".lp");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lintabo-taskgen: %s\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
