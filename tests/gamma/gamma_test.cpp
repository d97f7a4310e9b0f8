/*
 * Checks the gamma exports of the registered families against a model that corrects one sample at
 * a time. An export's name decides its direction, its layout rule and, for 32f, its argument list.
 * Most tests fill two equal calls, run the export on one and the closure from referenceOf on the
 * other, and compare status and images. A 32f operation rebound by over must be compared with a
 * reference for the same range.
 */
#include <cfenv>
#include <cmath>

#include "gamma/reference.h"
#include "support/expect.h"

namespace kax::test::gamma {
namespace {

bool has(const Operation& operation, const char* text) {
  return operation.name.find(text) != std::string::npos;
}

// The exports whose name holds `text`.
std::vector<Operation> exports(const char* text = "") {
  // Empty text is found in each name, so the default gives all gamma exports. Entries with a
  // variant are left out, as they run a function that is already listed without one.
  std::vector<Operation> found;
  for (const Family* family : families()) {
    for (const Operation& operation : family->operations) {
      if (has(operation, "kaxiGamma") && has(operation, text) && operation.variant.empty()) {
        found.push_back(operation);
      }
    }
  }
  return found;
}

struct Range {
  float vMin = 0, vMax = 1;
};

// The stored pointer does not carry the export's signature, so `Images` must spell out its image
// arguments exactly; a call through another signature is undefined.
template <class... Images>
kaxStatus runAs(const Operation& operation, Call& call, Range range) {
  using Function = kaxStatus(Images..., kaxRoiSize, float, float);
  return call.run(reinterpret_cast<Function*>(operation.function), range.vMin, range.vMax);
}

// A 32f operation over another range than 0..1.
Operation over(Range range, Operation operation) {
  // The closure keeps its own copy of the operation, taken before invoke is replaced. "_IP3R"
  // holds neither "_P3R" nor "IR", so only C3IR and AC4IR reach the third test, and C3R and AC4R
  // fall through.
  operation.invoke = [range, o = operation](Call& call) {
    if (has(o, "_IP3R")) return runAs<float* const*, int>(o, call, range);
    if (has(o, "_P3R")) return runAs<const float* const*, int, float* const*, int>(o, call, range);
    if (has(o, "IR")) return runAs<float*, int>(o, call, range);
    return runAs<const float*, int, float*, int>(o, call, range);
  };
  return operation;
}

// An in-place operation has no source images, so its input is what dst holds before the run.
std::vector<Image>& sourcesOf(Call& call) { return call.src.empty() ? call.dst : call.src; }

// Calls visit(plane, x, y) for each colour sample.
void forEachColour(const Operation& operation, const Call& call, auto visit) {
  // Columns count samples, not pixels: in AC4 the samples at x = 3, 7, 11 and so on are alpha and
  // are skipped.
  const bool alpha = has(operation, "AC4");
  for (size_t plane = 0; plane < call.dst.size(); ++plane) {
    for (int64_t y = 0; y < call.dst[plane].rows(); ++y) {
      for (int64_t x = 0; x < call.dst[plane].columns(); ++x) {
        if (!alpha || x % 4 != 3) visit(plane, x, y);
      }
    }
  }
}

Reference referenceOf(const Operation& operation, Range range = {}) {
  const bool forward = has(operation, "Fwd");
  // The second flag is set on the forward side for AC4IR alone, on the inverse side for AC4 and
  // planar but not C3. The layouts of one direction therefore do not all follow the same float
  // rule.
  const FloatRule rule{forward, forward ? has(operation, "AC4IR") : !has(operation, "_C3"),
                       !has(operation, "AC4")};
  return [=](Call& call) {
    forEachColour(operation, call, [&](size_t plane, int64_t x, int64_t y) {
      Image& dst = call.dst[plane];
      // In place, src and dst are one image. This works because each sample is read before its own
      // position is written.
      const Image& src = sourcesOf(call)[plane];
      if (dst.type() == Type::k32f) {
        dst.set<float>(x, y, correctFloat(rule, src.get<float>(x, y), range.vMin, range.vMax));
      } else {
        const int top = dst.type() == Type::k8u ? 255 : 65535;
        dst.setValue(x, y, correctInteger(forward, static_cast<int>(src.value(x, y)), top));
      }
    });
    return kaxStatusOk;
  };
}

// Runs one row whose colour samples repeat `samples`.
void expectMatchesOn(const Operation& operation, const std::vector<double>& samples,
                     Range range = {}) {
  // Rounds up to whole pixels of three colours: 256 samples need 86 pixels, which hold 258, and
  // the index below wraps so that the last two repeat the first two.
  const kaxRoiSize size{static_cast<int>(samples.size() + 2) / 3, 1};
  Call actual(operation, size), expected(operation, size);
  for (Call* call : {&actual, &expected}) {
    size_t i = 0;
    forEachColour(operation, *call, [&](size_t plane, int64_t x, int64_t y) {
      sourcesOf(*call)[plane].setValue(x, y, samples[i++ % samples.size()]);
    });
  }
  EXPECT_EQ(actual.run(), referenceOf(operation, range)(expected));
  EXPECT_EQ(actual.differenceFrom(expected), "") << operation.name << " from " << range.vMin;
}

// The widths around 128 and 384 end a batch of the 32f path.
const Sweep kSweep{
    .maxWidth = 35,
    .maxHeight = 3,
    .extraSizes = {{127, 2}, {128, 2}, {129, 2}, {383, 1}, {384, 2}, {385, 2}, {777, 1}},
    .negativeSteps = false};

TEST(Gamma, MatchesReference) {
  // Two directions, three sample types and six layouts. Without the count, an export missing from
  // the family would go untested unnoticed.
  ASSERT_EQ(exports().size(), 36U);
  for (const Operation& operation : exports())
    expectMatches(operation, referenceOf(operation), kSweep);
}

TEST(Gamma, EveryTableEntry) {
  for (const auto& [type, entries] : {std::pair{"_8u_", 256}, {"_16u_", 65536}}) {
    std::vector<double> samples(entries);
    for (int i = 0; i < entries; ++i) samples[i] = i;
    for (const Operation& operation : exports(type)) expectMatchesOn(operation, samples);
  }
}

TEST(Gamma, KnownSamples) {
  using Pairs = std::vector<std::pair<double, double>>;
  // These results are independent of the reference and lie around the switch from line to power.
  // Forward 16u takes 1179 to 1179 * 4.5 = 5305.5, rounded to 5306, but 1180 by the power to 5326.
  // The inverse even falls there, from 1182 for 5321 to 1179 for 5322. Halves go to the even
  // neighbour: 5 * 4.5 = 22.5 gives 22.
  for (const auto& [name, pairs] : std::vector<std::pair<const char*, Pairs>>{
           {"Fwd_8u", {{0, 0}, {1, 4}, {3, 14}, {5, 23}, {9, 37}, {128, 180}, {255, 255}}},
           {"Inv_8u", {{2, 0}, {3, 1}, {20, 4}, {21, 5}, {128, 67}, {255, 255}}},
           {"Fwd_16u",
            {{5, 22}, {41, 184}, {1179, 5306}, {1180, 5326}, {32768, 46236}, {65535, 65535}}},
           {"Inv_16u", {{5310, 1180}, {5321, 1182}, {5322, 1179}, {12009, 3196}, {32768, 17013}}},
           {"Fwd_32f",
            {{0, 0},
             {0.01f, 0.044999998f},
             {0.5, 1.099f * 0x1.76CE54p-1f - 0.099f},
             {1, 1},
             {-2, -9}}},
           {"Inv_32f", {{0, 0}, {-1, -0.22222222f}, {-INFINITY, -INFINITY}, {INFINITY, INFINITY}}},
       }) {
    for (const Operation& operation : exports(name)) {
      for (const auto& [from, to] : pairs) {
        Call call(operation, {1, 1});
        sourcesOf(call)[0].setValue(0, 0, from);
        call.run();
        EXPECT_EQ(call.dst[0].value(0), to) << operation.name << " of " << from;
      }
    }
  }
}

// The floats nearest each threshold, where the two precisions choose differently; then the range
// and beyond it, and special values.
std::vector<double> samplesAround(Range range) {
  // Maps a fraction to the range: over 16..235, 0.018 becomes 16 + 219 * 0.018 = 19.942.
  const auto at = [=](double x) {
    return static_cast<float>(range.vMin + (range.vMax - range.vMin) * x);
  };
  std::vector<double> samples{-0.0, 0.0, 1e-42, 1e20, 3e38, -3e38, INFINITY, -INFINITY, NAN};
  for (const double threshold : {0.018, 0.0812}) {
    float below = at(threshold), above = below;
    for (int i = 0; i < 8; ++i) {
      samples.insert(samples.end(), {below, above});
      below = std::nextafter(below, -INFINITY);
      above = std::nextafter(above, INFINITY);
    }
  }
  for (int i = -100; i <= 1500; ++i) samples.push_back(at(i / 1000.0));
  return samples;
}

TEST(Gamma, AnyRangeInAnyRoundingMode) {
  for (const Range range : {Range{0, 1},
                            {0, 255},
                            {0, 7},
                            {0, 1023},
                            {-0.0f, 77},
                            {-3.5f, 11.25f},
                            {16, 235},
                            {0, 1e-39f},
                            {-3e38f, 3e38f},
                            {NAN, 1},
                            {0, NAN}}) {
    const std::vector<double> samples = samplesAround(range);
    for (const Operation& operation : exports("32f")) {
      // FE_TONEAREST comes last, so that the samples of the next range and the later tests are
      // computed in the usual mode.
      for (const int mode : {FE_DOWNWARD, FE_TONEAREST}) {
        std::fesetround(mode);
        expectMatchesOn(over(range, operation), samples, range);
        EXPECT_EQ(std::fegetround(), mode);
      }
    }
  }
}

TEST(Gamma, AnyFloats) {
  for (const Operation& operation : exports("32f")) {
    expectMatches(operation, referenceOf(operation),
                  {.maxWidth = 9, .negativeSteps = false, .content = Content::kAnyBits});
  }
}

TEST(Gamma, SourceMayBeDestination) {
  // Each pair shares one rule in referenceOf. Forward AC4R and AC4IR do not, and could not be
  // compared this way.
  for (const auto& [function, inPlace] : {std::pair{&kaxiGammaFwd_32f_C3R, &kaxiGammaFwd_32f_C3IR},
                                          {kaxiGammaInv_32f_AC4R, kaxiGammaInv_32f_AC4IR}}) {
    Call actual(operationOf(inPlace), {131, 2}), expected(operationOf(inPlace), {131, 2});
    float* const p = actual.dst[0].row<float>(0);
    const auto step = static_cast<int>(actual.dst[0].step());
    EXPECT_EQ(function(p, step, p, step, actual.size, 0, 1), expected.run());
    EXPECT_EQ(actual.differenceFrom(expected), "");
  }
}

// The last alpha of each image would lie on an unreadable page.
TEST(Gamma, AlphaIsNotAccessed) {
  for (Operation operation : exports("AC4")) {
    for (const int width : {1, 4, 16, 128}) {
      Call call(operation, {width, 1});
      for (auto* images : {&call.src, &call.dst}) {
        for (Image& image : *images) image = Image(image.type(), 4 * width - 1);
      }
      EXPECT_EQ(call.run(), kaxStatusOk);
    }
  }
}

TEST(Gamma, ChecksInOrder) {
  for (const Operation& operation : exports()) {
    expectChecks(operation);
    // An in-place export has one step, the others two. Each is spoilt together with the height: at
    // height 0 the size must be reported, so it is checked first.
    for (size_t step = 0; step < (operation.src.planes.empty() ? 1 : 2); ++step) {
      for (const int value : {0, -400}) {
        for (const int height : {0, 1}) {
          expectRejected(operation, height == 0 ? kaxStatusBadSize : kaxStatusBadStep,
                         [=](Call& call) {
                           call.badStep = {step, value};
                           call.size.height = height;
                         });
        }
      }
    }
  }
  for (const Operation& operation : exports("32f")) {
    expectRejected(over({1, 0}, operation), kaxStatusEmptyRange, [](Call&) {});
    // Equal bounds are empty too, and the range must be reported before the null pointer.
    expectRejected(over({5, 5}, operation), kaxStatusEmptyRange,
                   [](Call& call) { call.nullPointer = 0; });
  }
}

// In 32 bits, three times this width is 2. All of the row must be corrected, so the call has to run
// off the end of an image that is far smaller.
TEST(GammaDeathTest, HugeRowIsNotCutShort) {
  for (const Operation& operation : exports("C3IR")) {
    Call call(operation, {16, 1});
    // 1431655766 * 3 = 4294967298 = 2^32 + 2. EXPECT_DEATH makes the call in a child process, so
    // the loop survives the crash.
    call.size.width = 1431655766;
    EXPECT_DEATH(call.run(), "") << operation.name;
  }
}

}  // namespace
}  // namespace kax::test::gamma
