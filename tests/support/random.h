// The repeatable source of every random choice in the tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace kax::test {

class Random {
 public:
  // A fuzzer steers the first choices through `script`, two bytes for each.
  explicit Random(uint64_t seed, std::span<const uint8_t> script = {})
      : state_(seed), script_(script) {}

  uint64_t bits() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15 + scripted();
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  // Both ends included.
  int between(int low, int high) {
    const uint64_t count = int64_t{high} - low + 1;
    const uint64_t draw = script_.size() >= 2 && count <= 65536 ? scripted() : bits();
    return static_cast<int>(low + static_cast<int64_t>(draw % count));
  }

  bool oneIn(int n) { return between(0, n - 1) == 0; }

  // 0 <= x < 1
  double unit() { return static_cast<double>(bits() >> 11) * 0x1p-53; }

  template <class T>
  T oneOf(std::initializer_list<T> values) {
    return values.begin()[between(0, static_cast<int>(values.size()) - 1)];
  }

 private:
  uint64_t scripted() {
    if (script_.size() < 2) return 0;
    const uint64_t value = script_[0] | script_[1] << 8;
    script_ = script_.subspan(2);
    return value;
  }

  uint64_t state_;
  std::span<const uint8_t> script_;
};

}  // namespace kax::test
