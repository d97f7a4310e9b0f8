// The images and arguments of one call of an operation.
#pragma once

#include <optional>
#include <tuple>

#include "kaxcc.h"
#include "support/layout.h"
#include "support/random.h"

namespace kax::test {

struct Operation;

enum class Arrangement {
  kTight,     // no padding; the last row ends at an unreadable page
  kAligned,   // every row at a multiple of 64 bytes; the first follows an unreadable page
  kRagged,    // any padding and alignment, against either page
  kBottomUp,  // the same with negative steps
  // Rows nearly 2 GiB apart, or 2 GiB and more where steps have 64 bits, aligned as in kAligned;
  // each image lies more than 4 GiB from the others.
  kFarApart,
  kFarBottomUp,  // the same with negative steps
  // Sources whose rows overlap, with a step of at least one sample less than the row; destinations
  // as in kTight, where a step below the row is not legal.
  kOverlapping,
  kRepeated,  // sources with a step of 0, so that each row reads the same bytes; destinations tight
};

// Whether the arrangement gives some step below 1, which some families reject.
constexpr bool hasStepsBelowOne(Arrangement arrangement) {
  using enum Arrangement;
  return arrangement == kBottomUp || arrangement == kFarBottomUp || arrangement == kRepeated;
}

// Where a fuzzer's choices for each plane come from, beyond the arrangement; without them, from
// the seed. Each call draws from a copy, so that calls with the same steering have equal images.
struct Steering {
  std::optional<Random> places;  // paddings, alignments and the page that an image lies against
  std::optional<Random> pixels;
};

enum class PointerKind {
  kArgument,
  kPlaneInArray,
  kOptional,  // null is allowed
};

class Call {
 public:
  // Equal arguments give equal images at equal alignments. The pixels depend on the seed alone,
  // not on the arrangement. The destination is filled too, so that untouched samples show.
  Call(const Operation& operation, kaxRoiSize roiSize,
       Arrangement arrangement = Arrangement::kTight, uint64_t seed = 1,
       Content content = Content::kNoise, Steering steering = {});

  kaxRoiSize size;  // as it is passed; changing it does not change the images
  Arrangement arrangement;
  std::vector<Image> src, dst;

  // The pointer, counted in the order in which they are handed out, that is passed as null.
  std::optional<size_t> nullPointer;
  // Replaces the step, counted in the same way, by a value.
  std::optional<std::pair<size_t, int>> badStep;
  // When set, parameter() and array() give arbitrary values from it in place of typical ones.
  Random* wild = nullptr;

  // Calls the operation as its row of the table says.
  kaxStatus run();

  // Calls a function whose arguments begin with the images, their steps and the ROI size, in the
  // usual order, and end with `parameters`.
  template <class... Arguments, class... Parameters>
  kaxStatus run(kaxStatus (*function)(Arguments...), Parameters... parameters) {
    using All = std::tuple<Arguments...>;
    return guarded(
        [&]<size_t... I>(std::index_sequence<I...>) {
          // Braces evaluate from left to right.
          const std::tuple<std::tuple_element_t<I, All>...> leading{
              next<std::tuple_element_t<I, All>>()...};
          return function(std::get<I>(leading)..., parameters...);
        },
        std::make_index_sequence<sizeof...(Arguments) - sizeof...(Parameters)>{});
  }

  // Runs `work`, which may run the call many times, with the padding forbidden once around all of
  // those runs instead of around each, so that a timing of the runs leaves out the rows' walk.
  void runRepeatedly(auto work) {
    forbidPadding(true);
    paddingHeld_ = true;
    work();
    paddingHeld_ = false;
    forbidPadding(false);
  }

  // What the last run handed out.
  const std::vector<PointerKind>& pointers() const { return pointers_; }
  size_t stepCount() const { return stepCount_; }

  // The first change that no call may make: to a source, or to any padding. Empty if there is none.
  std::string damageSince(const Call& before) const;
  // That, or the first destination sample that differs, with the samples around it.
  std::string differenceFrom(const Call& expected) const;
  // The size, the steps and placements of the images, and the parameters of the last run.
  std::string arguments() const;

  // ---- For the rows of the table

  // The next plane, array of planes, step, array of steps or ROI size, as its type says.
  template <class A>
  A next() {
    using Pointee = std::remove_cv_t<std::remove_pointer_t<A>>;
    if constexpr (std::is_class_v<A>) {
      return {size.width, size.height};
    } else if constexpr (std::is_integral_v<A>) {
      return static_cast<A>(stepOf(nextPlane_ - 1));
    } else if constexpr (std::is_pointer_v<Pointee>) {
      return keep<Pointee>(nextPlanes());
    } else if constexpr (std::is_same_v<A, const int*> || std::is_same_v<A, const int64_t*>) {
      return keep<Pointee>(lastSteps());
    } else {
      return static_cast<A>(pointer<void>(plane(nextPlane_++).row(0)));
    }
  }

  // Every pointer goes through here, so that each in turn can be null.
  template <class T>
  T* pointer(T* p, PointerKind kind = PointerKind::kArgument) {
    pointers_.push_back(kind);
    return nullPointer == pointers_.size() - 1 ? nullptr : p;
  }

  // A parameter that may have any value; one that is usually between two bounds.
  template <class T>
  T parameter(T typical) {
    return remembered(anyParameter(typical));
  }
  int parameter(int typical, int low, int high) {
    if (wild == nullptr) return remembered(typical);
    return remembered(wild->oneIn(8) ? anyParameter(typical) : wild->between(low, high));
  }

  // An array of parameters.
  template <class T>
  const T* array(std::vector<T> typical, PointerKind kind = PointerKind::kArgument) {
    for (T& value : typical) value = parameter(value);
    return keep<T>(typical, kind);
  }

  // Exactly that many bytes, of arbitrary content, before an unreadable page.
  uint8_t* workBuffer(int64_t bytes, PointerKind kind = PointerKind::kArgument);

 private:
  // Sources first, then destinations.
  Image& plane(size_t index) { return index < src.size() ? src[index] : dst[index - src.size()]; }
  int64_t stepOf(size_t index);
  std::vector<void*> nextPlanes();
  std::vector<int64_t> lastSteps();

  // An array that lasts until the next run, and whose end AddressSanitizer watches.
  template <class T, class From>
  T* keep(const std::vector<From>& values, PointerKind kind = PointerKind::kArgument) {
    auto array = std::make_shared<std::vector<T>>(values.size());
    for (size_t i = 0; i < values.size(); ++i) (*array)[i] = static_cast<T>(values[i]);
    arrays_.push_back(array);
    return pointer(array->data(), kind);
  }

  kaxStatus guarded(auto invoke, auto... arguments) {
    if (running_) return invoke(arguments...);
    setRunning(true);
    const kaxStatus status = invoke(arguments...);
    setRunning(false);
    return status;
  }
  void setRunning(bool running);
  void forbidPadding(bool forbidden);
  void prepare();

  template <class T>
  T anyParameter(T typical) {
    if (wild == nullptr || wild->oneIn(2)) return typical;
    Image bits(std::is_integral_v<T> ? Type::k32s : sizeof(T) == 4 ? Type::k32f : Type::k64f, 1);
    bits.fill(Content::kAnyBits, *wild);
    return bits.get<T>(0);
  }
  template <class T>
  T remembered(T value) {
    parameters_.push_back(describeParameter(static_cast<double>(value)));
    return value;
  }
  static std::string describeParameter(double value);

  const Operation* operation_;
  bool running_ = false;
  bool paddingHeld_ = false;
  size_t nextPlane_ = 0;
  size_t stepCount_ = 0;
  std::vector<PointerKind> pointers_;
  std::vector<std::string> parameters_;
  std::vector<std::shared_ptr<void>> arrays_;
  std::optional<Image> work_;
};

}  // namespace kax::test
