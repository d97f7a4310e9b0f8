/*
 * Tests the float power kernels in their three flavours, LA, HA and EP, by error bounds, by tables
 * of exact results and by scalar references that must agree in each bit. The plain comparisons run
 * a kernel in place through outcome, which returns the result bits and the status. The bounds
 * tests go further: observe records each call of the error hook through the thread's listener,
 * predict builds the same record from a reference, and expectPaths compares the two. Served and
 * General describe which arguments a vector formula takes itself and which it leaves to a handler.
 * The last tests cover argument checks, memory limits, the hook and the caller's floating-point
 * settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "frame/float_environment.h"
#include "gamma/power/error_hook.h"
#include "gamma/power/float_parts.h"
#include "gamma/power/kernels.h"
#include "gamma/reference.h"
#include "support/image.h"

namespace kax::gamma {
namespace {

// Each thread its own.
thread_local std::function<ErrorHook> listener;

}  // namespace

// This definition of the hook stands outside the unnamed namespace, so that the kernels can link
// to it. Without a listener on the calling thread a warning is dropped, and only the returned
// status tells of it.
void own_kaxs_sError(kaxStatus code, int index, const void* pSrc1, const void* pSrc2, void* pDst1,
                     void* pDst2, const void* kernel) {
  if (listener) listener(code, index, pSrc1, pSrc2, pDst1, pDst2, kernel);
}

namespace {

using Floats = std::vector<float>;
using Function = std::function<Kernel>;

constexpr kaxStatus kPole = kaxStatusPoleWarning;
constexpr kaxStatus kDomain = kaxStatusOutOfDomainWarning;
constexpr float kInf = INFINITY;
// The same NaN before and after an operation quiets it: 0x7FA00001 with the quiet bit 0x00400000
// set is 0x7FE00001. Payload and sign survive, so the tables can tell a copied NaN from a computed
// one.
constexpr float kSignalling = floatOf(0x7FA00001);
constexpr float kQuieted = floatOf(0x7FE00001);
constexpr auto kLA = own_kaxs_sPowx_Z5LAynn;
constexpr auto kHA = own_kaxs_sPowx_Z5HAynn;
constexpr auto kEP = own_kaxs_sPowx_Z5EPnnn;

// Binds y, so that a flavour with an exponent can be used wherever a kernel of one argument is
// expected.
Function power(PowerKernel* kernel, float y) {
  return [=](const float* pSrc, float* pDst, int len) { return kernel(pSrc, pDst, len, y); };
}

// The bits of the results, then the status.
std::vector<uint32_t> outcome(const Function& function, Floats values) {
  // `values` is a copy that serves as source and destination, so each use of outcome also tests a
  // kernel in place. Comparing bits rather than floats lets NaNs match and tells -0 from 0.
  const kaxStatus status = function(values.data(), values.data(), static_cast<int>(values.size()));
  std::vector<uint32_t> all;
  for (const float value : values) all.push_back(bitsOf(value));
  // The status is one element more than there are results. Loops that compare with a reference
  // stop at x.size() and do not see it, while a comparison of two whole outcomes does.
  all.push_back(status);
  return all;
}

// Every exponent, subnormals included, and the floats on either side of 1.
const Floats& positiveFloats() {
  // Built once and shared by the tests. A stride of 16411 gives about 511 floats for each
  // exponent, and being odd it varies the low bits too. The second loop adds 6144 floats from
  // 0.98828125 to just below 1.0234375, where a logarithm is close to 0.
  static const Floats floats = [] {
    Floats all;
    for (uint32_t bits = 1; bits < bitsOf(kInf); bits += 16411) all.push_back(floatOf(bits));
    for (uint32_t bits = 0x3F7D0000; bits < 0x3F830000; bits += 64) all.push_back(floatOf(bits));
    all.push_back(kMaxFloat);
    return all;
  }();
  return floats;
}

// Both signs of every exponent.
Floats signedFloats() {
  Floats all = positiveFloats();
  // Walks the shared list and not `all`, which grows in the loop and may move its elements.
  for (const float x : positiveFloats()) all.push_back(-x);
  return all;
}

// Both signs of every exponent, fewer of each.
Floats someSignedFloats() {
  Floats some;
  const Floats& all = positiveFloats();
  // One in 61 keeps the tests with many exponents short; each value is followed by its negative.
  for (size_t i = 0; i < all.size(); i += 61) some.insert(some.end(), {all[i], -all[i]});
  return some;
}

// Something of every kind, over more than two steps of the walk.
Floats mixture() {
  // Eleven special values, then 60 ordinary ones inserted at scattered places, 71 in all. Special
  // and ordinary elements so share vectors, and an error in blending lanes shows. The result is
  // the same on each call, which lets callers build it twice and compare.
  Floats all{0, -0.0f, kInf, -kInf, kQuieted, kSignalling, 1e-40f, -1e-40f, -2, 0x1p127f, 1e-30f};
  for (int i = 1; i <= 60; ++i)
    all.insert(all.begin() + i * 7 % all.size(), 0.37f * static_cast<float>(i));
  return all;
}

// One exponent of one flavour. The rows drive the accuracy test, the test of handed-over exponents
// and several frame tests, so a new row is covered by all of these.
struct Case {
  const char* name;
  PowerKernel* flavour;
  float y;
  Kernel* kernel;  // to which the flavour hands y, if any
  // The largest error allowed, in units of the last place of the exact result; 0 demands the exact
  // value. A relative error of 1.5 * 2^-12 is at most 1.5 * 2^12 = 6144 such units, as a unit is
  // never less than 2^-24 of a normal value; kEstimateUlps allows one more.
  double ulps;
  // What std::pow is given. It differs from y for the thirds, because 1.0f / 3 is not a third: the
  // kernel is held to the true cube root, not to the power of the rounded exponent.
  double exponent = y;
};

// An estimate is within 1.5 * 2^-12.
constexpr double kEstimateUlps = 6145;

const Case kCases[]{
    {"Inv LA", kLA, -1, own_kaxs_sInv_Z5LAynn, 4},
    {"Inv HA", kHA, -1, own_kaxs_sInv_Z5HAynn, 0.5},
    {"Inv EP", kEP, -1, own_kaxs_sInv_Z5EPnnn, kEstimateUlps},
    {"Sqrt LA", kLA, 0.5f, own_kaxs_sSqrt_Z5LAynn, 4},
    {"Sqrt HA", kHA, 0.5f, own_kaxs_sSqrt_Z5HAynn, 1},
    {"Sqrt EP", kEP, 0.5f, own_kaxs_sSqrt_Z5EPnnn, kEstimateUlps},
    {"InvSqrt LA", kLA, -0.5f, own_kaxs_sInvSqrt_Z5LAynn, 5},
    {"InvSqrt HA", kHA, -0.5f, own_kaxs_sInvSqrt_Z5HAynn, 1.1},
    {"InvSqrt EP", kEP, -0.5f, own_kaxs_sInvSqrt_Z5EPnnn, 5},
    {"Pow3o2 LA", kLA, 1.5f, own_kaxs_sPow3o2_Z5LAynn, 5},
    {"Pow3o2 HA", kHA, 1.5f, own_kaxs_sPow3o2_Z5HAynn, 1.5},  // its low parts underflow near 2^-83
    {"Pow3o2 EP", kEP, 1.5f, own_kaxs_sPow3o2_Z5EPnnn, kEstimateUlps + 1},
    {"Cbrt EP", kEP, 1.0f / 3, own_kaxs_sCbrt_Z5EPnnn, 512, 1.0 / 3},
    {"InvCbrt EP", kEP, -1.0f / 3, own_kaxs_sInvCbrt_Z5EPnnn, 1024, -1.0 / 3},
    {"Pow2o3 EP", kEP, 2.0f / 3, own_kaxs_sPow2o3_Z5EPnnn, 1024, 2.0 / 3},
    {"LA 0", kLA, 0, nullptr, 0},
    {"HA 1", kHA, 1, nullptr, 0},
    {"HA 2", kHA, 2, nullptr, 0.5},
    {"EP 9", kEP, 9, nullptr, 8},
    {"LA 0.45", kLA, 0.45f, nullptr, 7},
    {"LA 2.22", kLA, 2.2222223f, nullptr, 7},
    {"LA -0.7", kLA, -0.7f, nullptr, 7},
    {"LA 100", kLA, 100, nullptr, 7},
    {"HA 0.45", kHA, 0.45f, nullptr, 1},
    {"HA -2", kHA, -2, nullptr, 1},
    {"HA 100", kHA, 100, nullptr, 1},
    {"EP 0.45", kEP, 0.45f, nullptr, 4096},
    {"EP -2.5", kEP, -2.5f, nullptr, 4096},
};

// Error of `actual` in units of the last place. Where the exact result lies beyond the float
// range, both the largest float and infinity count as right.
double ulpsOff(float actual, double exact) {
  if (exact > kMaxFloat) return actual >= kMaxFloat ? 0 : INFINITY;
  // Below 2^-126 the spacing of floats stays 2^-149, hence the clamp; it also covers an exact
  // result that has underflowed to 0, for which ilogb gives a huge negative number. For an exact 1
  // the unit is 2^-23.
  const double ulp = std::ldexp(1, std::max(std::ilogb(exact), -126) - 23);
  // A NaN would fail each comparison and so never become the worst case. Turned into infinity, it
  // fails the bound.
  return std::isnan(actual) ? INFINITY : std::abs(actual - exact) / ulp;
}

TEST(Power, AccurateOverAllExponents) {
  const Floats& x = positiveFloats();
  for (const Case& c : kCases) {
    const auto results = outcome(power(c.flavour, c.y), x);
    // Positive finite arguments must raise no warning with these exponents, even where the result
    // overflows or underflows.
    EXPECT_EQ(results.back(), 0U) << c.name;
    std::pair<double, float> worst;
    for (size_t i = 0; i < x.size(); ++i) {
      // Pairs compare by their first member, so the maximum carries along the argument that caused
      // it for the message.
      worst =
          std::max(worst, {ulpsOff(floatOf(results[i]), std::pow(double{x[i]}, c.exponent)), x[i]});
    }
    EXPECT_LE(worst.first, c.ulps) << c.name << " of " << worst.second;
  }
}

TEST(Power, EntryFollowsTheSequenceOfLA) {
  const Floats x = signedFloats();
  for (const float y : {0.45f, 2.2222223f, -0.7f, 10.0f, -5.0f, 1.0f / 3, 1000.5f, -kInf}) {
    // The dispatching entry is held to the LA reference bit by bit, for exponents without a path
    // of their own and for an infinite one.
    const auto results = outcome(power(z5_kaxsPowx_32f_A21, y), x);
    for (size_t i = 0; i < x.size(); ++i) {
      ASSERT_EQ(results[i], bitsOf(test::gamma::powerLA(x[i], y))) << x[i] << " ^ " << y;
    }
  }
}

TEST(Power, ExponentsAreHandedToTheirKernels) {
  for (const Case& c : kCases) {
    // Rows without a kernel of their own have nothing to be compared with.
    if (c.kernel == nullptr) continue;
    EXPECT_EQ(outcome(power(c.flavour, c.y), mixture()), outcome(c.kernel, mixture())) << c.name;
  }
  // LA and EP form small whole powers by repeated multiplication, and the negative ones down to -4
  // as the reciprocal of that product. HA is not in this list.
  for (const auto& [flavour, reciprocal] :
       {std::pair{kLA, &own_kaxs_sInv_Z5LAynn}, {kEP, &own_kaxs_sInv_Z5EPnnn}}) {
    const Floats x = mixture();
    Floats product = x;
    for (float n = 2; n <= 9; ++n) {
      // Adds one factor per round, so for n = 3 the product is (x * x) * x, rounded after each
      // step. Another order of multiplication could round differently and the bits would not
      // match.
      std::ranges::transform(product, x, product.begin(), std::multiplies{});
      // Exponent 1 applied to the product stands for the expected result and also supplies the
      // expected status.
      EXPECT_EQ(outcome(power(flavour, n), x), outcome(power(flavour, 1), product)) << n;
      if (n <= 4) {
        EXPECT_EQ(outcome(power(flavour, -n), x), outcome(reciprocal, product)) << n;
      }
    }
  }
}

void expectSequence(const Function& function, float (*reference)(float), const Floats& x,
                    const char* name) {
  // Compares results only; the status at the end of the outcome is not looked at. A failed ASSERT
  // leaves this helper, not the test that called it.
  const auto results = outcome(function, x);
  for (size_t i = 0; i < x.size(); ++i) {
    ASSERT_EQ(results[i], bitsOf(reference(x[i]))) << name << " of " << x[i];
  }
}

// The kernels that use no estimate give the bits of their sequence of operations.
TEST(Power, KernelsWithoutEstimatesFollowTheirSequences) {
  const Floats x = signedFloats();
  expectSequence(own_kaxs_sCbrt_Z5EPnnn, test::gamma::cubeRootEP, x, "Cbrt EP");
  expectSequence(own_kaxs_sInvCbrt_Z5EPnnn, test::gamma::inverseCubeRootEP, x, "InvCbrt EP");
  expectSequence(own_kaxs_sPow2o3_Z5EPnnn, test::gamma::power2o3EP, x, "Pow2o3 EP");
  for (const float y : {0.45f, 2.2222223f, -0.7f, 10.0f, -5.0f, 1.01f, 1000.5f, -kInf}) {
    const auto reference = [y](float base) { return test::gamma::powerEP(base, y); };
    const auto results = outcome(power(kEP, y), x);
    for (size_t i = 0; i < x.size(); ++i) {
      ASSERT_EQ(results[i], bitsOf(reference(x[i]))) << x[i] << " ^ " << y;
    }
  }
  // Outside the range of the vector formulas.
  Floats rare;
  // The negated condition keeps the negative arguments as well as those outside 2^-83..2^84. All
  // three flavours must agree with one scalar sequence there, though their vector formulas differ.
  std::ranges::copy_if(x, std::back_inserter(rare),
                       [](float v) { return !(v >= 0x1p-83f && v <= 0x1p84f); });
  for (Kernel* kernel :
       {own_kaxs_sPow3o2_Z5LAynn, own_kaxs_sPow3o2_Z5HAynn, own_kaxs_sPow3o2_Z5EPnnn}) {
    expectSequence(kernel, test::gamma::power3o2Scalar, rare, "Pow3o2");
  }
}

// With this processor's estimates, the others too give the bits of their sequences.
TEST(Power, KernelsWithEstimatesFollowTheirSequences) {
  const Floats x = signedFloats();
  // Rows are functions and columns the flavours LA, HA and EP as 0, 1 and 2. The references below
  // stand in the same order as the rows and take the column as their first argument, so the two
  // tables must change together.
  const std::array<std::array<Kernel*, 3>, 4> kernels{{
      {own_kaxs_sInv_Z5LAynn, own_kaxs_sInv_Z5HAynn, own_kaxs_sInv_Z5EPnnn},
      {own_kaxs_sSqrt_Z5LAynn, own_kaxs_sSqrt_Z5HAynn, own_kaxs_sSqrt_Z5EPnnn},
      {own_kaxs_sInvSqrt_Z5LAynn, own_kaxs_sInvSqrt_Z5HAynn, own_kaxs_sInvSqrt_Z5EPnnn},
      {own_kaxs_sPow3o2_Z5LAynn, own_kaxs_sPow3o2_Z5HAynn, own_kaxs_sPow3o2_Z5EPnnn},
  }};
  const std::array<float (*)(int, float), 4> references{
      test::gamma::reciprocal, test::gamma::squareRoot, test::gamma::inverseSquareRoot,
      test::gamma::power3o2};
  for (size_t k = 0; k < kernels.size(); ++k) {
    for (int flavour = 0; flavour < 3; ++flavour) {
      const auto results = outcome(kernels[k][flavour], x);
      for (size_t i = 0; i < x.size(); ++i) {
        ASSERT_EQ(results[i], bitsOf(references[k](flavour, x[i])))
            << k << ", flavour " << flavour << " of " << x[i];
      }
    }
  }
  // The general HA power belongs here too, as its reference is compared on the processor that runs
  // the test.
  for (const float y : {0.45f, 2.2222223f, -0.7f, 3.0f, -5.0f, 1.01f, 1000.5f, -kInf}) {
    const auto results = outcome(power(kHA, y), x);
    for (size_t i = 0; i < x.size(); ++i) {
      ASSERT_EQ(results[i], bitsOf(test::gamma::powerHA(x[i], y))) << x[i] << " ^ " << y;
    }
  }
}

struct Known {
  float x, y, result;
  kaxStatus status = kaxStatusOk;
};

// Runs each value alone, with length 1 and a separate destination, and compares bits, so the sign
// of a zero and the payload of a NaN must be right as well.
void expectKnown(std::initializer_list<PowerKernel*> flavours,
                 std::initializer_list<Known> values) {
  for (PowerKernel* flavour : flavours) {
    for (const Known& k : values) {
      float result = 0;
      EXPECT_EQ(flavour(&k.x, &result, 1, k.y), k.status) << k.x << " ^ " << k.y;
      EXPECT_EQ(bitsOf(result), bitsOf(k.result)) << k.x << " ^ " << k.y << " gave " << result;
    }
  }
}

TEST(Power, KnownValues) {
  constexpr float kThird = 1.0f / 3;
  // The largest subnormal, one step below 2^-126.
  constexpr float kLastSubnormal = floatOf(0x007FFFFF);
  expectKnown({kLA}, {{2, 0.45f, floatOf(0x3FAEDA69)},
                      {0.5f, 0.45f, floatOf(0x3F3B672A)},
                      {0.995f, 0.45f, floatOf(0x3F7F6C57)},
                      {1e-10f, 0.45f, floatOf(0x3804A2B5)},
                      {0.25f, 2.2222223f, floatOf(0x3D3C2042)},
                      {1.01f, 2.2222223f, floatOf(0x3F82DCA1)},
                      {3, -0.7f, floatOf(0x3EED4B08)}});
  // HA has no path of its own for -3, so its handler reports the zero base as kDomain. LA and EP
  // take the reciprocal of the product and report kPole for the same input.
  expectKnown({kHA},
              {{0.5f, 2.2222223f, 0.21431097f}, {3, -1, kThird}, {-0.0f, -3, -kInf, kDomain}});
  // With -2 the square is formed first: 1e-30 squared underflows to 0, whose reciprocal is
  // infinity with kPole, and 1e30 squared overflows, whose reciprocal is 0 with no warning.
  expectKnown({kLA, kEP}, {{-0.0f, -3, -kInf, kPole}, {1e-30f, -2, kInf, kPole}, {1e30f, -2, 0}});
  // EP is approximate, so its tables hold what the steps really give, such as 1.0000267 for the
  // cube root of 1. The exponent must equal the float nearest a third exactly: -8 has a cube root
  // there, but with 0x3EAAAAAA, one float lower, it is a domain error.
  expectKnown({kEP}, {{2, 0.45f, floatOf(0x3FAED869)},
                      {10, 0.45f, floatOf(0x40345A13)},
                      {0.5f, 2.2222223f, floatOf(0x3E5B77B6)},
                      {1, kThird, 1.0000267f},
                      {-8, kThird, -2.00005341f},
                      {27, kThird, 3.00002813f},
                      {0.75f, kThird, 0.908571124f},
                      {-0x1p-149f, kThird, -1.11903471e-15f},
                      {kLastSubnormal, kThird, 2.27373662e-13f},
                      {-0.0f, kThird, -0.0f},
                      {-kInf, kThird, -kInf},
                      {-8, floatOf(0x3EAAAAAA), kInvalid, kDomain},
                      {-8, -kThird, -0.499973506f},
                      {27, -kThird, 0.333327055f},
                      {2, -kThird, 0.793658495f},
                      {0x1p-149f, -kThird, 8.93627337e14f},
                      {-kLastSubnormal, -kThird, -0x1p42f},
                      {-0.0f, -kThird, -kInf, kPole},
                      {-kInf, -kThird, -0.0f},
                      {-8, 2 * kThird, 4.00020599f},
                      {27, 2 * kThird, 8.99983692f},
                      {2, 2 * kThird, 1.58748281f},
                      {0.5f, 2 * kThird, 0.629992962f},
                      {-0x1p-149f, 2 * kThird, 1.25223862e-30f},
                      {kLastSubnormal, 2 * kThird, 5.16987852e-26f},
                      {-0.0f, 2 * kThird, 0},
                      {-kInf, 2 * kThird, kInf},
                      {0x1p84f, 1.5f, 0x1p126f}});
}

TEST(Power, SpecialValuesOfRoots) {
  // The flavours agree on these. Overflow alone gives no warning, as 1e-39 to the -1 shows. With
  // 1.5, 2^-90 becomes the subnormal 2^-135, but 2^-102 would be 2^-153, below the smallest
  // subnormal, and gives 0. A signalling NaN passes unchanged through 1.5, while the other roots
  // quiet it.
  expectKnown({kLA, kHA, kEP}, {{-0.0f, -1, -kInf, kPole},
                                {-kInf, -1, -0.0f},
                                {1e-39f, -1, kInf},
                                {-0x1p127f, -1, -0x1p-127f},
                                {kSignalling, -1, kQuieted},
                                {-0.0f, 0.5f, -0.0f},
                                {kInf, 0.5f, kInf},
                                {-1e-40f, 0.5f, kInvalid, kDomain},
                                {-kInf, 0.5f, kInvalid, kDomain},
                                {kSignalling, 0.5f, kQuieted},
                                {0x1p-149f, 0.5f, floatOf(0x1A3504F3)},
                                {kMaxFloat, 0.5f, floatOf(0x5F7FFFFF)},
                                {-0.0f, -0.5f, -kInf, kPole},
                                {kInf, -0.5f, 0},
                                {-1, -0.5f, kInvalid, kDomain},
                                {-kInf, -0.5f, kInvalid, kDomain},
                                {kSignalling, -0.5f, kQuieted},
                                {0x1p-149f, -0.5f, floatOf(0x64B504F3)},
                                {floatOf(0x007FFFFF), -0.5f, floatOf(0x5F000001)},
                                {-0.0f, 1.5f, 0},
                                {kInf, 1.5f, kInf},
                                {-1e-40f, 1.5f, kInvalid, kDomain},
                                {-kInf, 1.5f, kInvalid, kDomain},
                                {kSignalling, 1.5f, kSignalling},
                                {0x1p-102f, 1.5f, 0},
                                {0x1p-90f, 1.5f, 0x1p-135f},
                                {0x1p85f, 1.5f, 2.40615965e38f},
                                {4.8e25f, 1.5f, 3.32553755e38f},
                                {floatOf(0x6A214518), 1.5f, kInf}});
}

TEST(Power, SpecialValuesOfPowers) {
  // An exponent of 0 gives 1 even for a NaN, and a base of 1 gives 1 for any exponent. A negative
  // base needs a whole exponent, whose parity sets the sign: -2 gives 1024 for 10 and -2048 for
  // 11. As 1e30f is a whole even number, -1 raised to it is 1.
  expectKnown({kLA, kHA, kEP}, {{NAN, -0.0f, 1},
                                {kSignalling, 1, kSignalling},
                                {1e20f, 2, kInf},
                                {-2, 3, -8},
                                {1, 0.45f, 1},
                                {1, NAN, 1},
                                {2, kSignalling, kQuieted},
                                {kSignalling, NAN, kQuieted},
                                {0, 0.45f, 0},
                                {-0.0f, 10, 0},
                                {-0.0f, 11, -0.0f},
                                {0, -2.5f, kInf, kDomain},
                                {-0.0f, -5, -kInf, kDomain},
                                {0, -kInf, kInf, kDomain},
                                {-1, kInf, 1},
                                {2, kInf, kInf},
                                {0.5f, kInf, 0},
                                {-0.5f, -kInf, kInf},
                                {-kInf, 11, -kInf},
                                {-kInf, -5, -0.0f},
                                {-kInf, 0.45f, kInf},
                                {-2, 0.45f, kInvalid, kDomain},
                                {-2, 10, 1024},
                                {-2, 11, -2048},
                                {-1, 1e30f, 1},
                                {2, 127, 0x1p127f},
                                {2, 200, kInf},
                                {2, -200, 0},
                                {kMaxFloat, 0.45f, floatOf(0x5C4202F2)},
                                {0x1p-149f, 0.45f, 6.545447e-21f}});
}

// With an estimate that is as high as it may be, the vector formula would overflow here.
TEST(Power, SquareRootLAOfTheLargestFloatsIsExact) {
  Floats x;
  // These 16383 floats are those above the highest pattern that kServed gives the LA formula, so
  // they go through its handler, and the result must equal the correctly rounded std::sqrt.
  for (uint32_t bits = 0x7F7FC001; bits <= bitsOf(kMaxFloat); ++bits) x.push_back(floatOf(bits));
  const auto results = outcome(own_kaxs_sSqrt_Z5LAynn, x);
  for (size_t i = 0; i < x.size(); ++i) ASSERT_EQ(floatOf(results[i]), std::sqrt(x[i])) << i;
}

// What a kernel wrote, the hook calls it made, each with what the element held then, and its
// status.
struct Hook {
  // Holds one call of the hook.
  kaxStatus code;
  int index;
  uint32_t stored;
  bool operator==(const Hook&) const = default;
};
struct Observed {
  std::vector<uint32_t> results;
  std::vector<Hook> hooks;
  kaxStatus status = kaxStatusOk;
};

Observed observe(const Function& function, const Floats& x) {
  Observed seen;
  // The destination starts as -7, so an element that the kernel leaves unwritten is reported as a
  // wrong result.
  Floats results(x.size(), -7);
  // The listener refers to locals of this function and must be cleared before the return, or a
  // later warning on this thread would write through dead references.
  listener = [&](kaxStatus code, int index, const void* /*pSrc1*/, const void* /*pSrc2*/,
                 void* /*pDst1*/, void* /*pDst2*/, const void* /*kernel*/) {
    // Reads the element during the call. That a result is stored before its warning is raised is
    // part of what gets compared.
    seen.hooks.push_back({code, index, bitsOf(results[static_cast<size_t>(index)])});
  };
  seen.status = function(x.data(), results.data(), static_cast<int>(x.size()));
  listener = nullptr;
  for (const float value : results) seen.results.push_back(bitsOf(value));
  return seen;
}

using test::gamma::Finished;
using Path = std::function<Finished(float)>;

// What the kernel must do, the element's path being chosen by `path`.
Observed predict(const Path& path, const Floats& x) {
  Observed expected;
  for (size_t i = 0; i < x.size(); ++i) {
    const Finished f = path(x[i]);
    expected.results.push_back(bitsOf(f.value));
    // A code of 0 means that the element raised no warning, so no call of the hook is expected.
    if (f.code == 0) continue;
    const auto code = static_cast<kaxStatus>(f.code);
    expected.hooks.push_back({code, static_cast<int>(i), bitsOf(f.value)});
    // Overwritten by each later warning, since a kernel returns the last one and not the first or
    // the worst.
    expected.status = code;
  }
  return expected;
}

// Names the first element that differs.
void expectPaths(const std::string& name, const Function& function, const Path& path,
                 const Floats& x) {
  // Compares in the order results, hook calls, status and stops at the first kind that differs,
  // because a wrong result usually brings the others with it.
  const Observed seen = observe(function, x);
  const Observed expected = predict(path, x);
  const auto [result, _] = std::ranges::mismatch(seen.results, expected.results);
  if (result != seen.results.end()) {
    const auto i = static_cast<size_t>(result - seen.results.begin());
    ADD_FAILURE() << name << " of " << x[i] << " (0x" << std::hex << bitsOf(x[i]) << ") gave 0x"
                  << *result << ", not 0x" << expected.results[i];
    return;
  }
  const auto [hook, __] = std::ranges::mismatch(seen.hooks, expected.hooks);
  // mismatch stops at the end of the shorter list. If the kernel made too few calls, the iterator
  // is at the end of `seen` and only the sizes tell.
  if (hook != seen.hooks.end() || seen.hooks.size() != expected.hooks.size()) {
    const auto i = static_cast<size_t>(hook - seen.hooks.begin());
    const auto describe = [&](const std::vector<Hook>& hooks) {
      // One of the lists may have ended before call i.
      if (i >= hooks.size()) return std::string("no call");
      return "code " + std::to_string(hooks[i].code) + " for " +
             std::to_string(x[static_cast<size_t>(hooks[i].index)]);
    };
    ADD_FAILURE() << name << ": hook call " << i << " was " << describe(seen.hooks) << ", not "
                  << describe(expected.hooks);
    return;
  }
  EXPECT_EQ(seen.status, expected.status) << name;
}

// The floats of magnitude first..last, with the given sign.
Floats span(uint32_t first, uint32_t last, uint32_t sign, uint32_t step = 1) {
  // Both ends are included. The counter has 64 bits, so it passes `last` without wrapping whatever
  // the step is.
  Floats x;
  for (uint64_t b = first; b <= last; b += step)
    x.push_back(floatOf(static_cast<uint32_t>(b) | sign));
  return x;
}

constexpr uint32_t kNegative = 0x80000000;
constexpr uint32_t kInfBits = 0x7F800000;
// Enough floats on either side of a bound for a bound that moves to show.
constexpr uint32_t kReach = 64;

// Both signs of the floats around a magnitude.
std::array<Floats, 2> around(uint32_t bound) {
  // The window is cut at 0 and at the largest magnitude: around bound 1 it holds the patterns 0 to
  // 65, not ones that have wrapped into the other sign.
  const uint32_t first = bound < kReach ? 0 : bound - kReach;
  const uint32_t last = std::min(bound + kReach, 0x7FFFFFFFU);
  return {span(first, last, 0), span(first, last, kNegative)};
}

// Fixes the flavour at compile time, because a plain function pointer in Served cannot carry it as
// data. The code is 0, as a formula itself raises no warning. The second template does the same
// for formulas without a flavour.
template <float (*kFormula)(int, float), int kFlavour>
Finished formula(float x) {
  return {kFormula(kFlavour, x), 0};
}
template <float (*kFormula)(float)>
Finished formula(float x) {
  return {kFormula(x), 0};
}

// A kernel with one formula, which serves the lanes between two bit patterns and hands the others
// to its handler. Some tests are on the pattern with its sign, which leaves every negative
// argument to the handler.
struct Served {
  const char* name;
  Kernel* kernel;
  Finished (*formula)(float);
  Finished (*handler)(float);
  // Both are served themselves; the first pattern left to the handler above is highest + 1.
  uint32_t lowest, highest;
  // Whether the sign is removed before the test. For -1, with pattern 0xBF800000, it decides
  // between 0x3F800000, which lies inside the usual bounds, and a value above all of them.
  bool onMagnitude;

  // Makes the object usable as a Path: it predicts the result and the code of one element. A NaN
  // has a pattern above infinity, so it goes to the handler wherever highest is below 0x7F800000.
  Finished operator()(float x) const {
    const uint32_t bits = onMagnitude ? bitsOf(x) & 0x7FFFFFFF : bitsOf(x);
    return bits >= lowest && bits <= highest ? formula(x) : handler(x);
  }
};

namespace ref = test::gamma;

// The LA square root leaves the floats above 0x7F7FC000 to its handler, where an estimate as high
// as it may be would overflow; the x^(3/2) of EP serves 2^84 no more.
const Served kServed[]{
    {"Inv LA", own_kaxs_sInv_Z5LAynn, formula<ref::reciprocalFormula, 0>, ref::divisionHandler,
     0x00800000, 0x7E7FE800, true},
    {"Inv HA", own_kaxs_sInv_Z5HAynn, formula<ref::reciprocalFormula, 1>, ref::divisionHandler,
     0x00000001, 0x7FFFFFFF, true},
    {"Inv EP", own_kaxs_sInv_Z5EPnnn, formula<ref::reciprocalFormula, 2>, ref::divisionHandler,
     0x00800000, 0x7E7FE800, true},
    {"Sqrt LA", own_kaxs_sSqrt_Z5LAynn, formula<ref::squareRootFormula, 0>, ref::squareRootHandler,
     0x00800000, 0x7F7FC000, false},
    {"Sqrt HA", own_kaxs_sSqrt_Z5HAynn, formula<ref::squareRootFormula, 1>, ref::squareRootHandler,
     0x00800000, 0x7F7FF000, false},
    {"Sqrt EP", own_kaxs_sSqrt_Z5EPnnn, formula<ref::squareRootFormula, 2>, ref::squareRootHandler,
     0x00800000, 0x7F7FF000, false},
    {"InvSqrt LA", own_kaxs_sInvSqrt_Z5LAynn, formula<ref::inverseSquareRootFormula, 0>,
     ref::inverseSquareRootHandler, 0x00800000, 0x7F7FFFFF, false},
    {"InvSqrt HA", own_kaxs_sInvSqrt_Z5HAynn, formula<ref::inverseSquareRootFormula, 1>,
     ref::inverseSquareRootHandler, 0x00800000, 0x7F7FFFFF, false},
    {"InvSqrt EP", own_kaxs_sInvSqrt_Z5EPnnn, formula<ref::inverseSquareRootFormula, 2>,
     ref::inverseSquareRootHandler, 0x00800000, 0x7F7FFFFF, false},
    {"Pow3o2 LA", own_kaxs_sPow3o2_Z5LAynn, formula<ref::power3o2Formula, 0>, ref::power3o2Handler,
     0x16000000, 0x69800000, false},
    {"Pow3o2 HA", own_kaxs_sPow3o2_Z5HAynn, formula<ref::power3o2Formula, 1>, ref::power3o2Handler,
     0x16000000, 0x69800000, false},
    {"Pow3o2 EP", own_kaxs_sPow3o2_Z5EPnnn, formula<ref::power3o2Formula, 2>, ref::power3o2Handler,
     0x16000000, 0x697FFFFF, false},
    {"Cbrt EP", own_kaxs_sCbrt_Z5EPnnn, formula<ref::cubeRootFormula>, ref::cubeRootHandler,
     0x00800000, 0x7F7FFFFF, true},
    {"InvCbrt EP", own_kaxs_sInvCbrt_Z5EPnnn, formula<ref::inverseCubeRootFormula>,
     ref::inverseCubeRootHandler, 0x00800000, 0x7F7FFFFF, true},
    {"Pow2o3 EP", own_kaxs_sPow2o3_Z5EPnnn, formula<ref::power2o3Formula>, ref::power2o3Handler,
     0x00800000, 0x7F7FFFFF, true},
};

// Where a handler takes another way among the arguments it is given.
const std::pair<Finished (*)(float), uint32_t> kHandlerBounds[]{{ref::power3o2Handler, 0x0D000000},
                                                                {ref::power3o2Handler, 0x6A214517}};

// Each bound is met at b - 1, b and b + 1 and further out, with both signs.
TEST(PowerBounds, EachSideOfTheRangeThatAFormulaServes) {
  for (const Served& s : kServed) {
    std::vector<uint32_t> bounds{s.lowest};
    // With 0x7FFFFFFF as highest there is no larger magnitude, and one more would set the sign
    // bit.
    if (s.highest != 0x7FFFFFFF) bounds.push_back(s.highest + 1);
    for (const auto& [handler, bound] : kHandlerBounds) {
      // A handler shared by several kernels has its inner bounds tested through each of them.
      if (handler == s.handler) bounds.push_back(bound);
    }
    for (const uint32_t bound : bounds) {
      for (const Floats& x : around(bound)) {
        expectPaths(std::string(s.name) + " near " + std::to_string(floatOf(bound)), s.kernel, s,
                    x);
      }
    }
  }
}

// The general path of a power flavour serves positive normal bases below the largest float, finite
// exponents, and lanes whose range, what its last test looks at, lies within a limit.
struct General {
  // The flavour selects the reference formula and also indexes the tables of targets and exponents
  // in the tests below, so it must stay 0 for LA, 1 for HA and 2 for EP.
  const char* name;
  PowerKernel* kernel;
  int flavour;
  double limit;
  // Whether a range equal to the limit still belongs to the formula. This is so for LA and EP,
  // while HA serves only ranges strictly below it.
  bool limitServed;

  Finished operator()(float x, float y) const {
    // Two unsigned comparisons cover all bases to be refused: zero and subnormals are below the
    // first bound, and the largest float, infinity, NaNs and anything with the sign bit set are
    // above the second.
    if (bitsOf(x) < 0x00800000 || bitsOf(x) > 0x7F7FFFFE || (bitsOf(y) & 0x7FFFFFFF) >= kInfBits) {
      return ref::powerHandler(x, y);
    }
    double range = 0;
    // The formula must run before its range is known. Its value is discarded if the range turns
    // out too large, and the handler computes the element afresh.
    const float value = ref::powerFormula(flavour, x, y, &range);
    const bool served = std::abs(range) < limit || (limitServed && std::abs(range) == limit);
    return served ? Finished{value, 0} : ref::powerHandler(x, y);
  }
  // The magnitude alone, for the search in reaching, where the direction of overflow does not
  // matter.
  double range(float x, float y) const {
    double r = 0;
    ref::powerFormula(flavour, x, y, &r);
    return std::abs(r);
  }
  void expect(const Floats& x, float y, const std::string& where) const {
    expectPaths(
        std::string(name) + " ^ " + std::to_string(y) + where, power(kernel, y),
        [&](float v) { return (*this)(v, y); }, x);
  }
};

const General kGeneral[]{{"LA", kLA, 0, 64.810546875, true},
                         {"HA", kHA, 1, 103.97210693359375, false},
                         {"EP", kEP, 2, 87.30078125, true}};

TEST(PowerBounds, EachSideOfTheBasesThatTheGeneralPathsServe) {
  // The lowest and highest bases served, and the ends of the near-one lanes of LA.
  for (const General& g : kGeneral) {
    // Each window reaches 64 patterns to both sides, so it holds served and refused bases, and
    // with the negative window also bases that no general path takes.
    for (const uint32_t bound : {0x00800000U, 0x7F7FFFFFU, 0x3F7E0001U, 0x3F820000U}) {
      for (const float y : {0.45f, -0.7f, 2.2222223f}) {
        for (const Floats& x : around(bound))
          g.expect(x, y, " near " + std::to_string(floatOf(bound)));
      }
    }
  }
}

TEST(PowerBounds, ExponentsThatAreNotFiniteAreHandled) {
  for (const General& g : kGeneral) {
    // The largest finite exponent passes the test on y and is left to the range check. The others
    // are infinity, a signalling NaN and a quiet NaN, which the test on y refuses; each is tried
    // with both signs.
    for (const uint32_t bits : {0x7F7FFFFFU, kInfBits, 0x7F800001U, 0x7FC00000U}) {
      g.expect(someSignedFloats(), floatOf(bits), "");
      g.expect(someSignedFloats(), floatOf(bits | kNegative), "");
    }
  }
}

// The bases of a window around the first (or, below 1, the last) whose range reaches `target`.
Floats reaching(const General& g, float y, double target, bool aboveOne) {
  // Bisects on bit patterns, which for positive floats have the order of the values. Above 1,
  // `high` reaches the target and `low` does not; below 1 it is the other way round.
  uint32_t low = aboveOne ? 0x3F800000 : 0x00800000;
  uint32_t high = aboveOne ? 0x7F7FFFFE : 0x3F800000;
  // The range grows with the distance from 1.
  while (high - low > 1) {
    // When the middle reaches the target, the end that reaches it moves there: `high` above 1,
    // `low` below 1. When it does not, the other end moves, so the invariant holds until the two
    // are neighbours.
    const uint32_t middle = low + (high - low) / 2;
    ((g.range(floatOf(middle), y) >= target) == aboveOne ? high : low) = middle;
  }
  // The range of LA stays the same over thousands of bases.
  constexpr uint32_t kWide = 8192;
  // The end that reaches the target, on the side nearest to 1. The window of 16385 patterns holds
  // bases on both sides of the limit.
  const uint32_t centre = aboveOne ? high : low;
  return span(centre - kWide, centre + kWide, 0);
}

// The range of LA is a product of halves of 12 bits each, which can be 64.810546875 exactly but
// neither of the floats beside it: the nearest on either side are 5 below and 2 above.
TEST(PowerBounds, EachSideOfTheRangeOfTheExponential) {
  struct Target {
    float y;
    double range;
  };
  // The float n steps from the limit; neighbouring positive floats have neighbouring patterns. The
  // cast to int lets n be negative.
  const auto floatsFrom = [](double limit, int n) {
    return double{
        floatOf(static_cast<uint32_t>(static_cast<int>(bitsOf(static_cast<float>(limit))) + n))};
  };
  // Builds a double from its upper 32 bits with the lower half zero. The HA limit is such a
  // number, 0x4059FE37, and the targets are the words just below it, at it and just above it.
  const auto highWord = [](uint64_t word) { return std::bit_cast<double>(word << 32); };
  const std::array<std::vector<Target>, 3> targets{{
      {{47.796875f, floatsFrom(64.810546875, -5)},
       {13.5f, 64.810546875},
       {35.546875f, floatsFrom(64.810546875, 2)}},
      {{13.5f, highWord(0x4059FE36)}, {13.5f, highWord(0x4059FE37)}, {13.5f, highWord(0x4059FE38)}},
      {{13.5f, floatsFrom(87.30078125, -1)},
       {13.5f, 87.30078125},
       {13.5f, floatsFrom(87.30078125, 1)}},
  }};
  for (const General& g : kGeneral) {
    for (const Target& t : targets[static_cast<size_t>(g.flavour)]) {
      for (const bool aboveOne : {true, false}) {
        // Both signs of y on both sides of 1 cover overflow and underflow, as the sign of y times
        // the logarithm decides which.
        for (const float y : {t.y, -t.y}) {
          const Floats x = reaching(g, y, t.range, aboveOne);
          // Makes sure that the window really meets the target, without which the comparison would
          // pass without touching the limit. HA is exempt, since its range is a double and need
          // not hit the chosen word exactly.
          if (g.flavour != 1) {
            EXPECT_TRUE(std::ranges::any_of(x, [&](float v) { return g.range(v, y) == t.range; }))
                << g.name << " never reaches " << t.range;
          }
          g.expect(x, y, " near a range of " + std::to_string(t.range));
        }
      }
    }
  }
}

// Beside an exponent that has a path of its own, the general path.
TEST(PowerBounds, ExponentsBesideThoseWithPathsOfTheirOwn) {
  constexpr float kThird = 1.0f / 3;
  // One list per flavour, indexed like the targets above: LA has no thirds, and HA has few
  // shortcuts. An exponent that gains or loses a path has to be changed here too.
  const std::array<std::vector<float>, 3> exponents{{
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -2, -3, -4, 0.5f, -0.5f, 1.5f},
      {0, 1, 2, -1, 0.5f, -0.5f, 1.5f},
      {0,  1,  2,  3,  4,    5,     6,      7,       8,          9,
       -1, -2, -3, -4, 0.5f, -0.5f, kThird, -kThird, 2 * kThird, 1.5f},
  }};
  for (const General& g : kGeneral) {
    for (const float e : exponents[static_cast<size_t>(g.flavour)]) {
      // The neighbours of 0 are the smallest subnormals of both signs. A shortcut taken by a
      // tolerant comparison instead of an equal one would show here.
      for (const float y : {std::nextafter(e, -kInf), std::nextafter(e, kInf)}) {
        g.expect(mixture(), y, "");
        g.expect(someSignedFloats(), y, "");
      }
    }
  }
}

// Subnormal arguments all reach a handler, which with them meets the ends of its number range.
// Each handler sees all of them, and the negative ones where it works on their magnitude; the other
// kernels that share it, and the other negative arguments, every 97th. The parts run side by side.
TEST(PowerBounds, EverySubnormalFollowsTheHandlersSteps) {
  // Splits the 2^23 subnormal patterns, zero among them, into 16 parts of 524288, which keeps the
  // arrays small and gives the threads work to share.
  constexpr uint32_t kChunk = 1 << 19;
  constexpr uint32_t kStride = 97;
  std::vector<std::function<void()>> parts;
  const auto sweep = [&](uint32_t sign, bool whole, auto check) {
    for (uint32_t low = 0; low < 0x00800000; low += kChunk) {
      // Copies the check into the part, as it runs after this lambda and the loops below have
      // ended. What the check refers to lies in the constant tables and outlives them.
      parts.emplace_back([=] { check(span(low, low + kChunk - 1, sign, whole ? 1 : kStride)); });
    }
  };
  std::set<Finished (*)(float)> swept;
  for (const Served& s : kServed) {
    // insert reports true only for the first kernel with a given handler, and that kernel does the
    // whole sweep for it.
    const bool first = swept.insert(s.handler).second;
    // A kernel that tests the signed pattern sends its negative arguments to the handler in any
    // case; these are only sampled, as are those of the two handlers named here.
    const bool signMatters =
        s.onMagnitude && s.handler != ref::divisionHandler && s.handler != ref::power2o3Handler;
    const auto check = [&s](const Floats& x) { expectPaths(s.name, s.kernel, s, x); };
    sweep(0, first, check);
    sweep(kNegative, first && signMatters, check);
  }
  for (const General& g : kGeneral) {
    const auto check = [&g](const Floats& x) { g.expect(x, 0.45f, ""); };
    // All general paths leave subnormal bases to one powerHandler, so only LA sweeps them in full.
    sweep(0, g.flavour == 0, check);
    sweep(kNegative, false, check);
  }
  // Declared before the workers, as are the parts. The threads join when `workers` is destroyed at
  // the end of the test, which happens before the things they use are gone.
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers;
  for (int i = 0; i < 4; ++i) {
    workers.emplace_back([&] {
      // Each increment hands out an index once, so no part is run twice. The listener belongs to
      // the thread, which keeps the hook calls of parts that run at the same time apart.
      for (size_t part = next++; part < parts.size(); part = next++) parts[part]();
    });
  }
}

TEST(PowerFrame, ChecksLengthThenPointers) {
  for (const Case& c : kCases) {
    float value = 7;
    // Both pointers are null as well, yet the length must be reported, so it is checked first.
    EXPECT_EQ(c.flavour(nullptr, nullptr, 0, c.y), kaxStatusBadSize) << c.name;
    EXPECT_EQ(c.flavour(&value, &value, -1, c.y), kaxStatusBadSize) << c.name;
    EXPECT_EQ(c.flavour(nullptr, &value, 1, c.y), kaxStatusNullPointer) << c.name;
    EXPECT_EQ(c.flavour(&value, nullptr, 1, c.y), kaxStatusNullPointer) << c.name;
    // None of the refused calls may have written to the value.
    EXPECT_EQ(value, 7) << c.name;
  }
}

TEST(PowerFrame, AnyLengthAndAlignmentBetweenUnreadablePages) {
  const Floats x = mixture();
  for (int len = 1; len <= static_cast<int>(x.size()); ++len) {
    const int bytes = 4 * len;
    // len % 3 and len % 5 go through all 15 combinations over the 71 lengths, so source and
    // destination do not keep one fixed relation.
    test::Image src(test::Type::k32f, len, 1, {bytes, true, len % 3});
    test::Image dst(test::Type::k32f, len, 1, {bytes, len % 2 == 0, len % 5});
    std::memcpy(src.row(0), x.data(), bytes);
    for (const Case& c : kCases) {
      c.flavour(src.row<float>(0), dst.row<float>(0), len, c.y);
      // The expected values come from a run over the whole mixture, of which the first len are
      // compared. An element must therefore give the same bits whether it falls in a full vector
      // or in the remainder of a shorter row.
      ASSERT_EQ(std::memcmp(dst.row(0), outcome(power(c.flavour, c.y), x).data(), bytes), 0)
          << c.name << ", " << len;
      ASSERT_TRUE(dst.paddingIntact()) << c.name << ", " << len;
    }
  }
}

TEST(PowerFrame, HookHearsOfEachWarningAndTheLastIsReturned) {
  Floats x(45, 4), results(45);
  // Two poles and one domain error among ordinary values. The infinity at 10 has the result 0 and
  // must raise no warning.
  x[3] = x[40] = 0;
  x[9] = -1;
  x[10] = kInf;
  std::vector<std::pair<kaxStatus, int>> heard;
  std::set<const void*> kernels;
  listener = [&](kaxStatus code, int index, const void* pSrc1, const void* pSrc2, void* pDst1,
                 void* pDst2, const void* kernel) {
    // The hook gets the start of each array, not the element, and a kernel of one argument passes
    // the same pointer in both places of a pair.
    EXPECT_TRUE(pSrc1 == x.data() && pSrc2 == pSrc1 && pDst1 == results.data() && pDst2 == pDst1);
    EXPECT_EQ(bitsOf(results[index]), bitsOf(code == kPole ? kInf : kInvalid));
    // Overwrites the stored result from inside the hook. The 99 expected at the end shows that the
    // kernel does not write the element again after the call.
    results[index] = 99;
    heard.emplace_back(code, index);
    kernels.insert(kernel);
  };
  // The lengths choose the last warning: 45 includes the zero at 40 and returns kPole, while 40
  // and 10 stop before it and return the domain error at 9.
  EXPECT_EQ(own_kaxs_sInvSqrt_Z5LAynn(x.data(), results.data(), 45), kPole);
  EXPECT_EQ(own_kaxs_sInvSqrt_Z5HAynn(x.data(), results.data(), 40), kDomain);
  EXPECT_EQ(own_kaxs_sInvSqrt_Z5EPnnn(x.data(), results.data(), 10), kDomain);
  listener = nullptr;
  EXPECT_EQ(heard, (decltype(heard){{kPole, 3},
                                    {kDomain, 9},
                                    {kPole, 40},
                                    {kPole, 3},
                                    {kDomain, 9},
                                    {kPole, 3},
                                    {kDomain, 9}}));
  EXPECT_EQ(kernels.size(), 3U) << "each kernel has an identity of its own";
  EXPECT_EQ(results[9], 99);
}

TEST(PowerFrame, CallersSettingsAreIgnoredAndRestored) {
  constexpr uint32_t kFlushToZero = 0x8000, kDenormalsAreZero = 0x40, kUp = 0x4000,
                     kOverflowFlag = 8;
  const uint32_t x87 = ps_get_cw_fpu();
  // Clears the x87 mask bits for invalid operation, division by zero and overflow, so that these
  // would trap.
  const uint32_t trappingX87 = x87 & ~0x0DU;
  // Adds exponents that the cases lack: a product with a reciprocal, a subnormal and a signalling
  // NaN, which would raise an exception if used under the caller's settings.
  std::vector<Function> functions{power(kLA, -3), power(kLA, 1e-40f), power(kLA, kSignalling)};
  for (const Case& c : kCases) functions.push_back(power(c.flavour, c.y));
  const Floats x = mixture();

  for (const Function& function : functions) {
    // Computed under the usual settings, as is the mixture above, whose multiplications would also
    // be affected by the ones set below.
    const auto expected = outcome(function, x);
    // The first setting changes rounding and the treatment of subnormals, the second has a flag
    // already raised, and 0 leaves each SSE exception unmasked, so an operation under it that
    // raises one would end the test.
    for (const uint32_t mxcsr : {kMxcsrDefault | kMxcsrRounding | kFlushToZero | kDenormalsAreZero,
                                 kMxcsrDefault | kUp | kOverflowFlag, /* all trapping */ 0U}) {
      kax_set_cw_fpu(trappingX87);
      kax_set_cw_ssx(mxcsr);
      const auto actual = outcome(function, x);
      // Reads the settings left by the kernel and puts the usual ones back in one step. This must
      // come before the comparisons, which run test framework code that should not meet trapping
      // exceptions.
      const std::pair after{ps_set_ssx(kMxcsrDefault, UINT32_MAX), ps_set_cw_fpu(x87, UINT32_MAX)};
      EXPECT_EQ(after, std::pair(mxcsr, trappingX87));
      EXPECT_EQ(actual, expected);
    }
    // Enters with all six SSE status flags raised; 0x20 is the inexact one.
    kax_set_cw_ssx(kMxcsrDefault | 0x3F);
    outcome(function, x);
    EXPECT_EQ(kax_clear_ssx(), kMxcsrDefault | 0x20) << "only the inexact flag stays";
  }
}

}  // namespace
}  // namespace kax::gamma
