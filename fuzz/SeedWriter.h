#pragma once
// The main of a seed writer: one argument, the folder, made when missing; `write` fills it and throws
// std::exception when it cannot.

#include <cstdio>
#include <exception>
#include <filesystem>

template <typename Write>
int RunSeedWriter(int argc, char** argv, Write write) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    write(folder);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
