// Calls every row of the table of operations whose name matches, a number of times each, and does
// nothing else, so that an instruction counter sees the operations' own work.
//
//   kaxcc_calls WIDTH HEIGHT TIMES [REGEX]
#include <cstdio>
#include <regex>

#include "support/operation.h"

int main(int argc, char** argv) {
  using namespace kax::test;
  kaxRoiSize size{};
  int times = 0;
  if (argc < 4 || argc > 5 || std::sscanf(argv[1], "%d", &size.width) != 1 ||
      std::sscanf(argv[2], "%d", &size.height) != 1 || std::sscanf(argv[3], "%d", &times) != 1 ||
      size.width < 1 || size.height < 1 || times < 1) {
    std::fprintf(stderr, "usage: %s WIDTH HEIGHT TIMES [REGEX]\n", argv[0]);
    return 2;
  }
  const std::regex filter(argc == 5 ? argv[4] : "");
  for (const Family* family : families()) {
    for (const Operation& operation : family->operations) {
      if (operation.dst.planes.empty() || !std::regex_search(operation.label(), filter)) continue;
      Call call(operation, size, Arrangement::kAligned, 1, Content::kPicture);
      for (int i = 0; i < times; ++i) call.run();
    }
  }
}
