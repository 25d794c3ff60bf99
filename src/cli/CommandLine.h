#pragma once
// The command line of lintabo-solve: lintabo-solve [--integer] [--json] [--analysis] [--trace] [--exact]
// [--time-limit SECONDS]
// [--format F] FILE...
// or lintabo-solve [--integer] [--format F] --export lp|mps --output OUT FILE

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ModelFile.h"

struct TSolveOptions {
  bool Integer = false;   // solve with Gomory cuts
  bool Json = false;      // one JSON object per file instead of the window's texts
  bool Trace = false;     // before each file's JSON object, the solve's steps as JSON lines
  bool Exact = false;     // the trace's numbers as exact fractions too, the analysis's text in fractions
  bool Analysis = false;  // why the solve ended as it did: shadow prices, ranges, conflicts, the ray
  bool Help = false;
  std::optional<formats::TFileFormat> Format;        // of every FILE; by its extension when not given
  std::optional<formats::TFileFormat> ExportFormat;  // LP or MPS: write the task instead of solving it
  std::optional<double> TimeLimit;                   // seconds one solve may take, when given
  std::string Output;                                // where the export goes
  std::vector<std::string> Files;                    // as given, bytes unchanged
};

// The options, or the reason the arguments (argv without the program name) are not understood.
// Every argument that starts with "-" is an option, until "--" makes the rest file names.
std::variant<TSolveOptions, std::string> ParseCommandLine(std::span<const char* const> arguments);

extern const std::string_view kUsageText;
