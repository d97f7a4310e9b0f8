// A step of the build: writes the source of the 16-bit tables to the file named by its argument.
#include <cstdio>
#include <fstream>

#include "pixel/bt709.h"

namespace {

void writeTable(std::ostream& out, const char* name, double (*curve)(double)) {
  out << "const uint16_t kax::gamma::" << name << "[] = {\n";
  for (int i = 0; i <= UINT16_MAX; ++i) {
    out << kax::bt709::tableEntry(curve, i, UINT16_MAX) << (i % 16 == 15 ? ",\n" : ", ");
  }
  out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  std::ofstream out(argv[1]);
  out << "// Written by src/gamma/write_tables.cpp.\n#include \"gamma/tables.h\"\n";
  writeTable(out, "tableFwd16u", kax::bt709::encode);
  writeTable(out, "tableInv16u", kax::bt709::decode);
  out.close();
  if (!out) std::perror(argv[1]);
  return out ? 0 : 1;
}
