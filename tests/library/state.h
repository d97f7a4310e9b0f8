// What a call must leave as it was besides memory: the floating-point controls of the calling
// thread, and the library's own writable data.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/random.h"

namespace kax::test {

struct FloatControl {
  uint32_t mxcsr;  // without the exception flags, which a call may change
  uint16_t x87;    // the control word

  static FloatControl current();

  // Any rounding mode on either side, with or without flush-to-zero and denormals-are-zero, with
  // any exceptions unmasked, and with any x87 precision and infinity control.
  static FloatControl any(Random& random);

  void load() const;

  bool operator==(const FloatControl&) const = default;
};

// Runs `call` with the thread's controls set to `given`, puts back those it had, and tells how the
// controls that the call left differ from `given`; empty if they do not. An exception that `given`
// unmasks traps when it is raised; it is then masked where it trapped, so that the call goes on,
// and its mask is not compared.
std::string controlsChangedBy(const FloatControl& given, const std::function<void()>& call);

// The library's writable segments in memory, but for the slots that the loader fills when a
// function that the library imports is first called.
class WritableData {
 public:
  WritableData();

  std::vector<uint8_t> bytes() const;
  // Where the first byte that differs from `before` lies in the library, or empty.
  std::string changedSince(const std::vector<uint8_t>& before) const;

 private:
  struct Range {
    const uint8_t* begin;
    const uint8_t* end;
  };
  const uint8_t* base_;
  std::vector<Range> ranges_;
};

}  // namespace kax::test
