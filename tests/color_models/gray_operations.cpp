/*
 * Describes the gray conversions to the test support: the function, the layouts of both images,
 * and makers for extra arguments. The rows sit in one static table, from which tests pick
 * operations by function or by part of a name. Small helpers hold what rows share, such as step
 * unit and weights.
 */
#include "support/operation.h"

namespace kax::test {
namespace {

using enum Type;

template <class T>
const T* weights(Call& call) {
  // The literals are floats even when T is double, so the 64f functions receive widened float
  // values. They differ from the 0.299, 0.587 and 0.114 that the tests expect for a null pointer.
  return call.array<T>({0.2126f, 0.7152f, 0.0722f}, PointerKind::kOptional);
}

template <class T>
T alpha(Call& call) {
  // The reference for the C4 conversions expects this same 201, so the two must change together.
  // The value fits uint8_t.
  return call.parameter<T>(201);
}

Operation toGray(auto* function, Type type, int channels, auto... parameters) {
  // This unit also decides whether the tests put an operation through expectFlooredSteps.
  const StepUnit unit = type == k64f ? StepUnit::kBytes : StepUnit::kWholeSamples;
  return operation(function, interleaved(type, channels).with(unit),
                   interleaved(type, 1).with(unit), parameters...);
}

Operation withNegativeWeight(auto* function, int channels) {
  Operation row = toGray(function, k8u, channels, [](Call& call) {
    // -0.1 gives a negative fixed-point weight, which takes 8u pixels off the grouped formula in
    // the reference.
    return call.array<float>({-0.1f, 0.9f, 0.2f}, PointerKind::kOptional);
  });
  // The same function already has a plain row; the variant tells the two apart.
  row.variant = "negative_weight";
  return row;
}

const Family family(
    "color_models",
    {
        toGray(kaxiRGBToGray_8u_C3C1R, k8u, 3),
        toGray(kaxiRGBToGray_8u_AC4C1R, k8u, 4),
        toGray(kaxiRGBToGray_16u_C3C1R, k16u, 3),
        toGray(kaxiRGBToGray_16u_AC4C1R, k16u, 4),
        toGray(kaxiRGBToGray_16s_C3C1R, k16s, 3),
        toGray(kaxiRGBToGray_16s_AC4C1R, k16s, 4),
        toGray(kaxiRGBToGray_32f_C3C1R, k32f, 3),
        toGray(kaxiRGBToGray_32f_AC4C1R, k32f, 4),
        toGray(kaxiColorToGray_8u_C3C1R, k8u, 3, weights<float>),
        toGray(kaxiColorToGray_8u_AC4C1R, k8u, 4, weights<float>),
        toGray(kaxiColorToGray_16u_C3C1R, k16u, 3, weights<float>),
        toGray(kaxiColorToGray_16u_AC4C1R, k16u, 4, weights<float>),
        toGray(kaxiColorToGray_16s_C3C1R, k16s, 3, weights<float>),
        toGray(kaxiColorToGray_16s_AC4C1R, k16s, 4, weights<float>),
        toGray(kaxiColorToGray_32f_C3C1R, k32f, 3, weights<float>),
        toGray(kaxiColorToGray_32f_AC4C1R, k32f, 4, weights<float>),
        toGray(kaxiColorToGray_64f_C3C1R, k64f, 3, weights<double>),
        toGray(kaxiColorToGray_64f_AC4C1R, k64f, 4, weights<double>),
        operation(kaxiGrayToRGB_8u_C1C3R, interleaved(k8u, 1), interleaved(k8u, 3)),
        operation(kaxiGrayToRGB_8u_C1C4R, interleaved(k8u, 1), interleaved(k8u, 4), alpha<uint8_t>),
        operation(kaxiGrayToRGB_16u_C1C3R, interleaved(k16u, 1), interleaved(k16u, 3)),
        operation(kaxiGrayToRGB_16u_C1C4R, interleaved(k16u, 1), interleaved(k16u, 4),
                  alpha<uint16_t>),
        operation(kaxiGrayToRGB_32f_C1C3R, interleaved(k32f, 1), interleaved(k32f, 3)),
        operation(kaxiGrayToRGB_32f_C1C4R, interleaved(k32f, 1), interleaved(k32f, 4),
                  alpha<float>),
        withNegativeWeight(kaxiColorToGray_8u_C3C1R, 3),
        withNegativeWeight(kaxiColorToGray_8u_AC4C1R, 4),
    });

}  // namespace
}  // namespace kax::test
