// Writes the example task files into a folder: write_examples FOLDER
#include <cstdio>
#include <exception>
#include <filesystem>

#include "ExampleTasks.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: write_examples FOLDER\n", stderr);
    return 64;
  }
  try {
    for (const TExampleTask& task : ExampleTasks())
      SaveTaskRows(std::filesystem::path(argv[1]) / task.FileName, task.Rows);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "write_examples: %s\n", error.what());
    return 1;
  }
  return 0;
}
