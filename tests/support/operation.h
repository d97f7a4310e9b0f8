// The table of all exports: for each, its images and how to call it. The tests of the families,
// the tests of the whole library and the benchmark all work from it.
#pragma once

#include <functional>

#include "support/call.h"

namespace kax::test {

using AnyFunction = void (*)();

struct Operation {
  AnyFunction function;
  std::string name;
  Layout src, dst;
  std::function<kaxStatus(Call&)> invoke;

  // Tells apart several rows of one export, which differ in their parameters or data.
  std::string variant{};
  // Brings freshly filled sources into range, where that is not the type's range or 0..1.
  std::function<void(Call&)> prepare{};
  // Bytes of the images, for each pixel, that are neither read nor written.
  double unusedBytesPerPixel = 0;
  // Whether the steps are 64-bit, so that rows can lie 2 GiB and more apart.
  bool wideSteps = false;

  std::string label() const { return variant.empty() ? name : name + "/" + variant; }
};

// The name under which the shared library exports a function.
std::string nameOf(AnyFunction function);

template <class... Arguments>
constexpr bool takesWideSteps(kaxStatus (*)(Arguments...)) {
  return (... || (std::is_same_v<Arguments, int64_t> || std::is_same_v<Arguments, const int64_t*>));
}

// A row that calls its function in a way of its own.
template <class Function>
Operation customOperation(Function* function, Layout src, Layout dst,
                          std::function<kaxStatus(Call&)> invoke) {
  const auto any = reinterpret_cast<AnyFunction>(function);
  Operation row{any, nameOf(any), std::move(src), std::move(dst), std::move(invoke)};
  row.wideSteps = takesWideSteps(function);
  return row;
}

// A row for the usual order of arguments. Each of `parameters` makes, from the Call, one of the
// arguments after the ROI size.
template <class Function, class... Parameters>
Operation operation(Function* function, const Layout& src, const Layout& dst,
                    Parameters... parameters) {
  return customOperation(function, src, dst, [=](Call& call) {
    return std::apply([&](auto... values) { return call.run(function, values...); },
                      std::tuple<decltype(parameters(call))...>{parameters(call)...});
  });
}

// A family defines one of these to add its rows to the table.
struct Family {
  Family(const char* name, std::vector<Operation> operations);

  const char* name;
  std::vector<Operation> operations;
};

const std::vector<const Family*>& families();

// The rows of all families.
std::vector<const Operation*> allOperations();

// The first row of an export.
const Operation& findOperation(AnyFunction function);

template <class Function>
const Operation& operationOf(Function* function) {
  return findOperation(reinterpret_cast<AnyFunction>(function));
}

}  // namespace kax::test
