// Vector types, and the operations on them that C++ has no operator for.
//
// The types are the compilers' own: + - * & | ^ << >>, comparisons and ?: work lane by lane, and
// take a constant for either operand. Signed lanes must not overflow; use unsigned ones to wrap.
// AVX has 256-bit float arithmetic but only 128-bit integer arithmetic, so I32x8 is there for
// masks and conversions alone.
#pragma once

#include <immintrin.h>

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace kax {

template <class T, int N>
struct VectorOf {
  using Type [[gnu::vector_size(N * sizeof(T))]] = T;
};
template <class T, int N>
using Vector = typename VectorOf<std::remove_const_t<T>, N>::Type;

using U8x16 = Vector<uint8_t, 16>;
using I8x16 = Vector<int8_t, 16>;
using U16x8 = Vector<uint16_t, 8>;
using I16x8 = Vector<int16_t, 8>;
using U32x4 = Vector<uint32_t, 4>;
using I32x4 = Vector<int32_t, 4>;
using U64x2 = Vector<uint64_t, 2>;
using I32x8 = Vector<int32_t, 8>;
using F32x4 = Vector<float, 4>;
using F32x8 = Vector<float, 8>;
using F64x4 = Vector<double, 4>;

template <class V>
using Element = std::remove_cvref_t<decltype(std::declval<V>()[0])>;
template <class V>
constexpr int kLanes = sizeof(V) / sizeof(Element<V>);

// The vector types of the same shape.
template <class V>
using Signed = Vector<std::make_signed_t<Element<V>>, kLanes<V>>;
template <class V>
using Unsigned = Vector<std::make_unsigned_t<Element<V>>, kLanes<V>>;

constexpr int bitsBelow(unsigned powerOfTwo) { return std::countr_zero(powerOfTwo); }

// The same bits as another type.
template <class To, class From>
constexpr To as(From v) {
  static_assert(sizeof(To) == sizeof(From));
  return (To)v;
}

// An integer vector as the intrinsics take it.
template <class V>
__m128i raw(V v) {
  return as<__m128i>(v);
}

// Keeps GCC from loading a vector anew for each of its uses, in loops that are short of load slots:
// without it, GCC 12.2 reads 1.6 times as many operands from memory in the bilinear demosaic,
// though it executes 1 to 3 % fewer instructions. Clang 14.0.6 reads no more without it.
template <class V>
V inRegister(V v) {
  asm("" : "+x"(v));
  return v;
}

template <int I>
using Index = std::integral_constant<int, I>;

// Calls body(0, .., N - 1), each argument an Index: a compile-time constant.
template <int... I>
constexpr auto withIndices(std::integer_sequence<int, I...> /*indices*/, auto body) {
  return body(Index<I>{}...);
}
template <int N>
constexpr auto withIndices(auto body) {
  return withIndices(std::make_integer_sequence<int, N>{}, body);
}

// Calls body(0) .. body(N - 1), likewise.
template <int N>
constexpr void unroll(auto body) {
  withIndices<N>([&](auto... i) { (body(i), ...); });
}

// The array {make(0), .., make(N - 1)}, likewise.
template <int N>
constexpr auto arrayOf(auto make) {
  using Array = std::array<std::remove_cvref_t<decltype(make(Index<0>{}))>, N>;
  return withIndices<N>([&](auto... i) { return Array{make(i)...}; });
}

// The vector whose lane i is lane(i).
template <class V>
constexpr V vectorOf(auto lane) {
  return withIndices<kLanes<V>>(
      [&](auto... i) { return V{static_cast<Element<V>>(lane(int{i}))...}; });
}

template <class V>
constexpr V splat(auto value) {
  return vectorOf<V>([value](int) { return value; });
}

// ---- Moving lanes

// Lane i of the result is lane rule(i) of a followed by b. The rule is a lambda without captures.
template <class V, class Rule>
V shuffle(V a, V b, Rule /*rule*/) {
  return withIndices<kLanes<V>>([&]<int... I>(Index<I>...)->V {
    return __builtin_shufflevector(a, b, Index<Rule{}(I)>::value...);
  });
}

template <class V>
V shuffle(V a, auto rule) {
  return shuffle(a, a, rule);
}

// Lanes in 128 bits. The processor shuffles the halves of a 256-bit vector each by itself.
template <class V>
constexpr int kHalfLanes = 16 / sizeof(Element<V>);

// a0 b0 a1 b1 .., from the low or the high lanes of each 128 bits.
template <int kFirstLane, class V>
V zipFrom(V a, V b) {
  return shuffle(a, b, [](int i) {
    return i / kHalfLanes<V> * kHalfLanes<V> + kFirstLane + i % kHalfLanes<V> / 2 +
           i % 2 * kLanes<V>;
  });
}
template <class V>
V zipLow(V a, V b) {
  return zipFrom<0>(a, b);
}
template <class V>
V zipHigh(V a, V b) {
  return zipFrom<kHalfLanes<V> / 2>(a, b);
}

// The last lane of `previous`, then all but the last lane of `current`.
template <class V>
V shiftIn(V previous, V current) {
  return as<V>(_mm_alignr_epi8(raw(current), raw(previous), 16 - sizeof(Element<V>)));
}

// Byte i is table[index[i] & 15], or 0 where index[i] is 128 or more.
inline U8x16 pickBytes(U8x16 table, U8x16 index) {
  return as<U8x16>(_mm_shuffle_epi8(raw(table), raw(index)));
}

// Between a 256-bit vector and its halves.
template <class V>
auto lowHalf(V v) {
  return as<Vector<Element<V>, kLanes<V> / 2>>(_mm256_castps256_ps128(as<__m256>(v)));
}
template <class V>
auto highHalf(V v) {
  return as<Vector<Element<V>, kLanes<V> / 2>>(_mm256_extractf128_ps(as<__m256>(v), 1));
}
template <class V>
auto joinHalves(V low, V high) {
  return as<Vector<Element<V>, kLanes<V> * 2>>(_mm256_set_m128(as<__m128>(high), as<__m128>(low)));
}

// ---- Choosing lanes

// a where the mask, the result of a comparison, is set; b elsewhere. Unlike ?:, it does not
// compare the mask with 0 again, which AVX cannot do in 256 bits.
template <class V, class Mask>
V select(Mask mask, V a, V b) {
  if constexpr (sizeof(V) == 16) {
    return as<V>(_mm_blendv_epi8(raw(b), raw(a), raw(mask)));
  } else {
    // GCC 12 turns the intrinsic for this instruction into that very comparison, lane by lane.
    __m256 result;
    asm("vblendvps %3, %2, %1, %0"
        : "=x"(result)
        : "x"(as<__m256>(b)), "x"(as<__m256>(a)), "x"(as<__m256>(mask)));
    return as<V>(result);
  }
}

// Bit i is the top bit of lane i.
inline unsigned laneBits(U8x16 mask) { return _mm_movemask_epi8(raw(mask)); }
inline unsigned laneBits(I32x8 mask) { return _mm256_movemask_ps(as<__m256>(mask)); }

// The results of two comparisons of doubles as one mask for floats.
template <class Mask>
I32x8 narrowMasks(Mask low, Mask high) {
  const auto narrow = [](F32x8 v) {
    return shuffle(lowHalf(v), highHalf(v), [](int i) { return 2 * i; });
  };
  return as<I32x8>(joinHalves(narrow(as<F32x8>(low)), narrow(as<F32x8>(high))));
}

// v where the mask is set; 0 elsewhere.
template <class Mask>
F32x8 zeroUnless(Mask mask, F32x8 v) {
  return _mm256_and_ps(as<__m256>(mask), v);
}

// With floats, both give b when either operand is NaN.
inline U8x16 min(U8x16 a, U8x16 b) { return as<U8x16>(_mm_min_epu8(raw(a), raw(b))); }
inline U8x16 max(U8x16 a, U8x16 b) { return as<U8x16>(_mm_max_epu8(raw(a), raw(b))); }
inline I16x8 min(I16x8 a, I16x8 b) { return as<I16x8>(_mm_min_epi16(raw(a), raw(b))); }
inline I16x8 max(I16x8 a, I16x8 b) { return as<I16x8>(_mm_max_epi16(raw(a), raw(b))); }
inline U16x8 min(U16x8 a, U16x8 b) { return as<U16x8>(_mm_min_epu16(raw(a), raw(b))); }
inline U16x8 max(U16x8 a, U16x8 b) { return as<U16x8>(_mm_max_epu16(raw(a), raw(b))); }
inline I32x4 min(I32x4 a, I32x4 b) { return as<I32x4>(_mm_min_epi32(raw(a), raw(b))); }
inline I32x4 max(I32x4 a, I32x4 b) { return as<I32x4>(_mm_max_epi32(raw(a), raw(b))); }
inline U32x4 min(U32x4 a, U32x4 b) { return as<U32x4>(_mm_min_epu32(raw(a), raw(b))); }
inline U32x4 max(U32x4 a, U32x4 b) { return as<U32x4>(_mm_max_epu32(raw(a), raw(b))); }
inline F32x8 min(F32x8 a, F32x8 b) { return _mm256_min_ps(a, b); }
inline F32x8 max(F32x8 a, F32x8 b) { return _mm256_max_ps(a, b); }
inline F64x4 min(F64x4 a, F64x4 b) { return _mm256_min_pd(a, b); }
inline F64x4 max(F64x4 a, F64x4 b) { return _mm256_max_pd(a, b); }

// NaN becomes `low`.
template <class V>
V clamp(V v, Element<V> low, Element<V> high) {
  return min(max(v, splat<V>(low)), splat<V>(high));
}

// ---- Integer arithmetic

// v * factor with the multiply instruction. Given a constant, GCC builds the product from shifts
// and adds instead, several for each, and processors with a single shift unit then queue for it
// (GCC 12.2: 11 % more instructions in the AHD demosaic).
template <class V>
V times(V v, Element<V> factor) {
  return v * inRegister(splat<V>(factor));
}

inline U16x8 addSaturated(U16x8 a, U16x8 b) { return as<U16x8>(_mm_adds_epu16(raw(a), raw(b))); }

// (a * b) >> 16
inline I16x8 mulHigh(I16x8 a, I16x8 b) { return as<I16x8>(_mm_mulhi_epi16(raw(a), raw(b))); }
inline U16x8 mulHigh(U16x8 a, U16x8 b) { return as<U16x8>(_mm_mulhi_epu16(raw(a), raw(b))); }

// (a * b + 16384) >> 15
inline I16x8 mulHighRounded(I16x8 a, I16x8 b) {
  return as<I16x8>(_mm_mulhrs_epi16(raw(a), raw(b)));
}

// a, negated where b is negative, and 0 where b is 0.
inline I16x8 withSignOf(I16x8 a, I16x8 b) { return as<I16x8>(_mm_sign_epi16(raw(a), raw(b))); }

// a[2i] * b[2i] + a[2i + 1] * b[2i + 1]
inline I32x4 mulAddPairs(I16x8 a, I16x8 b) { return as<I32x4>(_mm_madd_epi16(raw(a), raw(b))); }

// The same for unsigned bytes and signed weights, saturated to 16 bits.
inline I16x8 mulAddPairs(U8x16 a, I8x16 b) { return as<I16x8>(_mm_maddubs_epi16(raw(a), raw(b))); }

// The sums of neighbouring lanes: four from a, then four from b.
inline I16x8 addPairs(I16x8 a, I16x8 b) { return as<I16x8>(_mm_hadd_epi16(raw(a), raw(b))); }

// (a + b + 1) >> 1
inline U8x16 average(U8x16 a, U8x16 b) { return as<U8x16>(_mm_avg_epu8(raw(a), raw(b))); }
inline U16x8 average(U16x8 a, U16x8 b) { return as<U16x8>(_mm_avg_epu16(raw(a), raw(b))); }

// (a + b + c + d + 2) >> 2, without wider lanes. Averaging the two averages rounds up twice, and is
// 1 too high when that last sum and one of the first two are odd.
template <class V>
V average(V a, V b, V c, V d) {
  const V ab = average(a, b);
  const V cd = average(c, d);
  return average(ab, cd) - (((a ^ b) | (c ^ d)) & (ab ^ cd) & 1);
}

inline I16x8 abs(I16x8 v) { return as<I16x8>(_mm_abs_epi16(raw(v))); }
inline I32x4 abs(I32x4 v) { return as<I32x4>(_mm_abs_epi32(raw(v))); }

// |a - b|, for unsigned lanes.
template <class V>
V absDifference(V a, V b) {
  return max(a, b) - min(a, b);
}

// ---- Changing the width of lanes

// The low or the high lanes, each twice as wide.
inline I16x8 widenLow(U8x16 v) { return as<I16x8>(_mm_cvtepu8_epi16(raw(v))); }
inline I16x8 widenHigh(U8x16 v) { return as<I16x8>(zipHigh(v, U8x16{})); }
inline I32x4 widenLow(U16x8 v) { return as<I32x4>(_mm_cvtepu16_epi32(raw(v))); }
inline I32x4 widenHigh(U16x8 v) { return as<I32x4>(zipHigh(v, U16x8{})); }
inline I32x4 widenLow(I16x8 v) { return as<I32x4>(_mm_cvtepi16_epi32(raw(v))); }
inline I32x4 widenHigh(I16x8 v) { return as<I32x4>(zipHigh(v, v)) >> 16; }

// The lanes of `low`, then those of `high`, each saturated to half its width.
inline U8x16 packUnsigned(I16x8 low, I16x8 high) {
  return as<U8x16>(_mm_packus_epi16(raw(low), raw(high)));
}
inline U16x8 packUnsigned(I32x4 low, I32x4 high) {
  return as<U16x8>(_mm_packus_epi32(raw(low), raw(high)));
}
inline I8x16 packSigned(I16x8 low, I16x8 high) {
  return as<I8x16>(_mm_packs_epi16(raw(low), raw(high)));
}
inline I16x8 packSigned(I32x4 low, I32x4 high) {
  return as<I16x8>(_mm_packs_epi32(raw(low), raw(high)));
}

// Bytes 0, 2, 4 .. or 1, 3, 5 .. as 16-bit lanes, and back with saturation. Split this way, the
// two pixels that share a chroma sample lie in the same lane of two vectors.
inline I16x8 evenBytes(U8x16 v) { return as<I16x8>(as<U16x8>(v) & 0xFF); }
inline I16x8 oddBytes(U8x16 v) { return as<I16x8>(as<U16x8>(v) >> 8); }
inline U8x16 packEvenOdd(I16x8 even, I16x8 odd) {
  return shuffle(packUnsigned(even, odd), [](int i) { return i / 2 + i % 2 * 8; });
}

// The same for 16-bit samples.
inline I32x4 evenWords(U16x8 v) { return as<I32x4>(as<U32x4>(v) & 0xFFFF); }
inline I32x4 oddWords(U16x8 v) { return as<I32x4>(as<U32x4>(v) >> 16); }
inline U16x8 packEvenOdd(I32x4 even, I32x4 odd) {
  return shuffle(packUnsigned(even, odd), [](int i) { return i / 2 + i % 2 * 4; });
}

// ---- Floats

inline F32x8 toFloat(I32x8 v) { return _mm256_cvtepi32_ps(as<__m256i>(v)); }
inline F32x8 toFloat(F64x4 low, F64x4 high) {
  return joinHalves<F32x4>(_mm256_cvtpd_ps(low), _mm256_cvtpd_ps(high));
}
inline F64x4 toDouble(F32x4 v) { return _mm256_cvtps_pd(v); }

// NaN and values outside 32 bits give INT32_MIN. Rounding is in the caller's rounding mode.
inline I32x8 roundToInt(F32x8 v) { return as<I32x8>(_mm256_cvtps_epi32(v)); }
inline I32x8 truncateToInt(F32x8 v) { return as<I32x8>(_mm256_cvttps_epi32(v)); }
inline I32x4 truncateToInt(F64x4 v) { return as<I32x4>(_mm256_cvttpd_epi32(v)); }

inline F32x8 abs(F32x8 v) { return _mm256_andnot_ps(splat<F32x8>(-0.0f), v); }

// To the nearest whole number, ties to even, whatever the caller's rounding mode.
inline F32x8 roundToEven(F32x8 v) {
  return _mm256_round_ps(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
}

// To whole numbers that stay floats.
inline F32x8 roundTowardZero(F32x8 v) { return _mm256_round_ps(v, _MM_FROUND_TRUNC); }
inline F32x8 roundDownward(F32x8 v) { return _mm256_round_ps(v, _MM_FROUND_FLOOR); }

// About 12 bits; the rest differ between processors.
inline F32x8 reciprocalEstimate(F32x8 v) { return _mm256_rcp_ps(v); }
inline F32x8 reciprocalSqrtEstimate(F32x8 v) { return _mm256_rsqrt_ps(v); }

// Between 16-bit samples of type T and 0..65535, either way: signed ones are shifted by 32768.
template <class T>
U16x8 flipIfSigned(auto samples) {
  return as<U16x8>(samples) ^ uint16_t { std::is_signed_v<T> ? 0x8000 : 0 };
}

// The 8 or 16 integer samples of a 128-bit vector as one or two vectors of floats.
template <class V>
auto samplesToFloats(V samples) {
  if constexpr (kLanes<V> == 16) {
    return std::array{samplesToFloats(as<U16x8>(widenLow(samples)))[0],
                      samplesToFloats(as<U16x8>(widenHigh(samples)))[0]};
  } else {
    return std::array{toFloat(joinHalves(widenLow(samples), widenHigh(samples)))};
  }
}

// The way back, once the floats are integers: saturates them to the samples of a V.
template <class V>
V saturateToSamples(const std::array<I32x8, kLanes<V> / 8>& values) {
  const auto narrow = [](I32x8 v) { return packSigned(lowHalf(v), highHalf(v)); };
  if constexpr (std::is_same_v<V, U8x16>) {
    return packUnsigned(narrow(values[0]), narrow(values[1]));
  } else if constexpr (std::is_same_v<V, U16x8>) {
    return packUnsigned(lowHalf(values[0]), highHalf(values[0]));
  } else {
    return narrow(values[0]);
  }
}

}  // namespace kax
