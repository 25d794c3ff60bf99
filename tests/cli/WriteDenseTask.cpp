// Writes a dense task for trying the solver on large inputs: write_dense_task FILE N M [SEED [EVERY]],
// EVERY being how often a constraint is ">=" (default 5, 0 for never).
#include <cstdio>
#include <exception>
#include <string>

#include "DenseTask.h"

int main(int argc, char* argv[]) {
  if (argc < 4 || argc > 6) {
    std::fputs("usage: write_dense_task FILE N M [SEED [EVERY]]\n", stderr);
    return 64;
  }
  try {
    const unsigned seed = argc >= 5 ? static_cast<unsigned>(std::stoul(argv[4])) : 1;
    const int atLeastEvery = argc == 6 ? std::stoi(argv[5]) : 5;
    SaveTaskRows(argv[1], DenseTask(std::stoi(argv[2]), std::stoi(argv[3]), seed, atLeastEvery));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "write_dense_task: %s\n", error.what());
    return 1;
  }
  return 0;
}
