#pragma once
// Task files for the tests and the examples, written by the program's own task file writer.

#include <filesystem>
#include <string>
#include <vector>

// The texts of grid rows 1..m+1, each with columns 1..n+2; n and m follow from the sizes.
using TTaskRows = std::vector<std::vector<std::u16string>>;

void SaveTaskRows(const std::filesystem::path& path, const TTaskRows& rows);
