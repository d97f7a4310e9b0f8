/*
 * Collects the operations of all families in one registry and looks them up by function. Each
 * Family adds itself when constructed, and the lookups walk the registry in that order.
 */
#include "support/operation.h"

#include <dlfcn.h>

#include <stdexcept>

namespace kax::test {
namespace {

// A local static exists from its first use, so families that are globals in other source files can
// register during start-up, whatever their order.
std::vector<const Family*>& registry() {
  static std::vector<const Family*> all;
  return all;
}

}  // namespace

std::string nameOf(AnyFunction function) {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(function), &info) == 0 || info.dli_sname == nullptr) {
    throw std::logic_error("not a function of a shared library");
  }
  return info.dli_sname;
}

Family::Family(const char* familyName, std::vector<Operation> rows)
    : name(familyName), operations(std::move(rows)) {
  // The registry keeps this address, so a family must stay in place for as long as lookups are
  // made.
  registry().push_back(this);
}

const std::vector<const Family*>& families() { return registry(); }

std::vector<const Operation*> allOperations() {
  std::vector<const Operation*> rows;
  for (const Family* family : families()) {
    for (const Operation& row : family->operations) rows.push_back(&row);
  }
  return rows;
}

const Operation& findOperation(AnyFunction function) {
  for (const Operation* row : allOperations()) {
    if (row->function == function) return *row;
  }
  throw std::logic_error(nameOf(function) + " has no row in the table of operations");
}

}  // namespace kax::test
