// Writes the fuzzer's seeds: one input for each row of the table in each arrangement, so that even
// a short run calls every export in every arrangement.
//
//   fuzz_seeds DIRECTORY
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "library/fuzz_input.h"
#include "support/operation.h"

int main(int argc, char** argv) {
  using namespace kax::test;
  if (argc != 2) {
    std::fputs("usage: fuzz_seeds DIRECTORY\n", stderr);
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  const int rows = static_cast<int>(allOperations().size());
  for (int row = 0; row < rows; ++row) {
    for (int arrangement = 0; arrangement < kArrangements; ++arrangement) {
      const auto input = seedInput(row, arrangement);
      std::ofstream(directory / ("row" + std::to_string(row) + "-" + std::to_string(arrangement)),
                    std::ios::binary)
          .write(reinterpret_cast<const char*>(input.data()), input.size());
    }
  }
  return 0;
}
