// Prints the export that each row of the table of operations calls.
#include <cstdio>

#include "support/operation.h"

int main() {
  for (const auto* operation : kax::test::allOperations()) std::puts(operation->name.c_str());
}
