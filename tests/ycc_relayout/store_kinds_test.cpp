// When the re-layouts store past the cache: each threshold at b - 1, b and b + 1, and each of its
// alignment conditions, for every re-layout that streams.
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "kaxcc.h"
#include "support/stores.h"

namespace kax::test {
namespace {

// One plane: its step, and how far its first byte lies past a multiple of 16.
struct PlaneAt {
  int step;
  int offset = 0;
};

// The planes of one side of a call, each with room for 2 * width bytes a row, which every layout's
// planes fit in. Sources hold noise.
struct Side {
  std::vector<Image> images;
  std::vector<uint8_t*> at;
  std::vector<int> steps;

  Side(const std::vector<PlaneAt>& planes, int64_t width, int rows, bool noisy) {
    Random random(5);
    for (const PlaneAt& plane : planes) {
      Image& image = images.emplace_back(Type::k8u, 2 * width + 32, rows, Placement{plane.step});
      if (noisy) image.fill(Content::kNoise, random);
      at.push_back(alignedIn(image, plane.offset));
      steps.push_back(plane.step);
    }
  }

  // Whether the first `bytes` of each row of each plane equal those of `other`.
  bool sameRows(const Side& other, int64_t bytes) const {
    for (size_t i = 0; i < at.size(); ++i) {
      for (int64_t y = 0; y < images[i].rows(); ++y) {
        if (std::memcmp(at[i] + y * steps[i], other.at[i] + y * other.steps[i], bytes) != 0) {
          return false;
        }
      }
    }
    return true;
  }
};

// Calls an export with the planes of two sides, in the order of its arguments: const planes come
// from the source, the others from the destination, and a step belongs to the planes before it.
class Arguments {
 public:
  Arguments(const Side& src, const Side& dst, kaxRoiSize size)
      : src_(src), dst_(dst), size_(size) {}

  template <class... A>
  kaxStatus call(kaxStatus (*function)(A...)) {
    // Braces evaluate from left to right.
    const std::tuple<A...> arguments{next<A>()...};
    return std::apply(function, arguments);
  }

 private:
  template <class A>
  A next() {
    if constexpr (std::is_same_v<A, kaxRoiSize>) {
      return size_;
    } else if constexpr (std::is_same_v<A, int>) {
      return side_->steps[plane_ - 1];
    } else if constexpr (std::is_same_v<A, const int*>) {
      return side_->steps.data();
    } else if constexpr (std::is_same_v<A, const uint8_t* const*>) {
      return pick(src_, 3).data();
    } else if constexpr (std::is_same_v<A, uint8_t* const*>) {
      return pick(dst_, 3).data();
    } else {
      return pick(std::is_const_v<std::remove_pointer_t<A>> ? src_ : dst_, 1)[0];
    }
  }

  const std::vector<uint8_t*>& pick(const Side& side, int count) {
    plane_ = &side == side_ ? plane_ : 0;
    side_ = &side;
    picked_.emplace_back(side.at.begin() + plane_, side.at.begin() + plane_ + count);
    plane_ += count;
    return picked_.back();
  }

  const Side& src_;
  const Side& dst_;
  kaxRoiSize size_;
  const Side* side_ = nullptr;
  int plane_ = 0;
  std::vector<std::vector<uint8_t*>> picked_;  // moving a vector keeps its elements where they are
};

struct Export {
  std::string name;
  std::function<kaxStatus(const Side&, const Side&, kaxRoiSize)> run;
  int srcPlanes, dstPlanes;
};

template <class... A>
Export row(const char* name, kaxStatus (*function)(A...), int srcPlanes, int dstPlanes) {
  return {name,
          [function](const Side& src, const Side& dst, kaxRoiSize size) {
            return Arguments(src, dst, size).call(function);
          },
          srcPlanes, dstPlanes};
}

// Runs `e` into destinations placed as `dst` says, and into a twin that is misaligned so that it
// is never streamed; returns the record of the first call, and whether the two wrote alike.
std::pair<StoreRecord, bool> runTwice(const Export& e, const std::vector<PlaneAt>& srcPlanes,
                                      const std::vector<PlaneAt>& dstPlanes, kaxRoiSize size) {
  const Side src(srcPlanes, size.width, size.height, true);
  const Side dst(dstPlanes, size.width, size.height, false);
  std::vector<PlaneAt> misaligned = dstPlanes;
  for (PlaneAt& plane : misaligned) plane.offset = 8;
  const Side twin(misaligned, size.width, size.height, false);
  const StoreRecord stores = storesOf([&] { EXPECT_EQ(e.run(src, dst, size), kaxStatusOk); });
  EXPECT_EQ(e.run(src, twin, size), kaxStatusOk);
  return {stores, dst.sameRows(twin, 2 * int64_t{size.width})};
}

// ---- Packed destinations

// These stream when the steps of all planes together, times the rounded height, exceed 524288 as
// a 32-bit product, and the destination's pointer and step are multiples of 16.
const std::vector<Export> kPackedDestinations = {
    row("kaxiYCbCr422ToYCrCb422_8u_C2R", kaxiYCbCr422ToYCrCb422_8u_C2R, 1, 1),
    row("kaxiYCbCr422ToCbYCr422_8u_C2R", kaxiYCbCr422ToCbYCr422_8u_C2R, 1, 1),
    row("kaxiYCbCr422ToYCrCb422_8u_P3C2R", kaxiYCbCr422ToYCrCb422_8u_P3C2R, 3, 1),
    row("kaxiYCrCb420ToCbYCr422_8u_P3C2R", kaxiYCrCb420ToCbYCr422_8u_P3C2R, 3, 1),
    row("kaxiYCbCr411ToYCbCr422_8u_P3C2R", kaxiYCbCr411ToYCbCr422_8u_P3C2R, 3, 1),
    row("kaxiYCbCr411ToYCrCb422_8u_P3C2R", kaxiYCbCr411ToYCrCb422_8u_P3C2R, 3, 1),
    row("kaxiYCbCr411ToYCbCr422_8u_P2C2R", kaxiYCbCr411ToYCbCr422_8u_P2C2R, 2, 1),
};

TEST(StoreKinds, PackedDestinationsStreamAbove512KiBOfSteps) {
  constexpr int kWidth = 128;
  constexpr int kSpare = 2 * kWidth + 48;  // the step of every source plane but the first
  struct Case {
    int height;
    int64_t stepSum;
    int dstStep = 288, dstOffset = 0, srcOffset = 0;
  };
  const Case cases[] = {
      {1, 524287},
      {1, 524288},
      {1, 524289},
      {2, 262143},
      {2, 262144},
      {2, 262145},
      {3, 174763},  // 4:2:0 rounds the height down to 2
      {4, 131073, 320},
      {2, 262145, 288, 8},
      {2, 262145, 296},
      {1, 524289, 296},
      {2, 262145, 288, 0, 1},                       // the source's alignment is free
      {4, (int64_t{1} << 29) + 8, 320},             // 2^31 + 32 wraps below 0
      {4, ((int64_t{1} << 32) + 524292) / 4, 320},  // 2^32 + 524292 wraps to 524292
  };
  for (const Export& e : kPackedDestinations) {
    const bool is420 = e.name.find("420") != std::string::npos;
    for (const Case& c : cases) {
      const int height = is420 ? c.height / 2 * 2 : c.height;
      if (height == 0) continue;
      const auto product = static_cast<int32_t>(static_cast<uint32_t>(c.stepSum) * height);
      const bool streams = (c.dstStep | c.dstOffset) % 16 == 0 && product > 524288;
      std::vector<PlaneAt> srcPlanes(e.srcPlanes, PlaneAt{kSpare, c.srcOffset});
      srcPlanes[0].step = static_cast<int>(c.stepSum - c.dstStep - kSpare * (e.srcPlanes - 1));
      const auto [stores, same] =
          runTwice(e, srcPlanes, {PlaneAt{c.dstStep, c.dstOffset}}, {kWidth, c.height});
      EXPECT_TRUE(streamedAsExpected(streams, stores))
          << e.name << ": steps " << c.stepSum << " x " << c.height << ", at " << c.dstOffset
          << ", step " << c.dstStep << ": " << testing::PrintToString(stores);
      EXPECT_TRUE(same) << e.name << ": steps " << c.stepSum << " x " << c.height;
    }
  }
}

// ---- Planar destinations

// A copied luma plane streams, row by row from each row's first multiple of 64 bytes with one fence
// at the end, when the rounded width times the rounded height exceeds its threshold. The
// two-plane 4:1:1 destination streams as a whole when 3.5 bytes a pixel exceed 1.5 MiB and both its
// planes lie at multiples of 16.
struct Threshold {
  Export e;
  int64_t threshold;
  int halvesPerPixel;  // of the measure: 2 for the luma's width, 7 for 3.5 bytes
  int widthUnit, heightUnit;
  bool wholeDestination = false;
};

const std::vector<Threshold> kThresholds = {
    {row("kaxiYCbCr422ToYCbCr420_8u_P3R", kaxiYCbCr422ToYCbCr420_8u_P3R, 3, 3), 348602, 2, 2, 2},
    {row("kaxiYCbCr411ToYCbCr422_8u_P2P3R", kaxiYCbCr411ToYCbCr422_8u_P2P3R, 2, 3), 348602, 2, 4,
     1},
    {row("kaxiYCbCr411_8u_P3P2R", kaxiYCbCr411_8u_P3P2R, 3, 2), 348602, 2, 4, 1},
    {row("kaxiYCbCr411ToYCbCr420_8u_P3P2R", kaxiYCbCr411ToYCbCr420_8u_P3P2R, 3, 2), 348602, 2, 4,
     2},
    {row("kaxiYCbCr422ToYCbCr411_8u_P3R", kaxiYCbCr422ToYCbCr411_8u_P3R, 3, 3), 524288, 2, 4, 1},
    {row("kaxiYCbCr422ToYCbCr411_8u_C2P2R", kaxiYCbCr422ToYCbCr411_8u_C2P2R, 1, 2), 1536 << 10, 7,
     4, 1, true},
};

TEST(StoreKinds, PlanarDestinationsStreamAboveTheirThresholds) {
  for (const Threshold& t : kThresholds) {
    // The widest whole width whose measure, at `height` rows, does not exceed the threshold.
    const auto widest = [&](int height) {
      return static_cast<int>(t.threshold * 2 / t.halvesPerPixel / height / t.widthUnit *
                              t.widthUnit);
    };
    struct Case {
      int width, height;
      int yOffset = 0, cOffset = 0, yStepExtra = 0, cStepExtra = 0;
    };
    const int h = t.heightUnit;
    std::vector<Case> cases = {
        {widest(h), h},
        {widest(h) + t.widthUnit - 1, h},  // rounds down to the one before
        {widest(h) + t.widthUnit, h},
        {widest(2 * h), 2 * h},
        {widest(2 * h) + t.widthUnit, 2 * h},
        {widest(2 * h) + t.widthUnit, 2 * h, 5, 3},  // streams from the next multiple of 64
    };
    if (h > 1) cases.push_back({widest(h), h + 1});  // the height rounds down
    if (t.wholeDestination) {
      for (const Case& misaligned :
           {Case{0, 0, 8}, {0, 0, 0, 8}, {0, 0, 0, 0, 8}, {0, 0, 0, 0, 0, 8}}) {
        Case c = misaligned;
        c.width = widest(2 * h) + t.widthUnit;
        c.height = 2 * h;
        cases.push_back(c);
      }
    }
    for (const Case& c : cases) {
      const int width = c.width / t.widthUnit * t.widthUnit;
      const int height = c.height / t.heightUnit * t.heightUnit;
      const bool aligned = (c.yOffset | c.cOffset | c.yStepExtra | c.cStepExtra) % 16 == 0;
      const bool large = int64_t{width} * height * t.halvesPerPixel / 2 > t.threshold;
      const bool streams = large && (aligned || !t.wholeDestination);

      const int rowBytes = (2 * c.width + 48) / 16 * 16;
      const std::vector<PlaneAt> srcPlanes(t.e.srcPlanes, PlaneAt{rowBytes, 1});
      std::vector<PlaneAt> dstPlanes(t.e.dstPlanes, PlaneAt{rowBytes, c.cOffset});
      dstPlanes[0] = {rowBytes + c.yStepExtra, c.yOffset};
      for (size_t i = 1; i < dstPlanes.size(); ++i) dstPlanes[i].step += c.cStepExtra;

      const Side src(srcPlanes, c.width, c.height, true);
      const Side dst(dstPlanes, c.width, c.height, false);
      const StoreRecord stores = storesOf([&] {
        EXPECT_EQ(t.e.run(src, dst, {c.width, c.height}), kaxStatusOk);
      });
      const std::string where = t.e.name + ": " + std::to_string(c.width) + " x " +
                                std::to_string(c.height) + " at " + std::to_string(c.yOffset);
      if (t.wholeDestination) {
        EXPECT_TRUE(streamedAsExpected(streams, stores))
            << where << ": " << testing::PrintToString(stores);
      } else {
        int64_t bytes = 0;
        for (int y = 0; y < height && streams; ++y) {
          bytes += streamedBytesOf(dst.at[0] + int64_t{y} * dst.steps[0], width, 64, 64);
        }
        EXPECT_EQ((Stores{bytes, streams ? 1 : 0}), stores) << where;
      }
      // The luma arrives unchanged whatever the stores; the chroma is left to the family's test.
      const int lumaStep = t.e.srcPlanes == 1 ? 2 : 1;
      for (int y = 0; y < height; ++y) {
        const uint8_t* from = src.at[0] + int64_t{y} * src.steps[0];
        const uint8_t* to = dst.at[0] + int64_t{y} * dst.steps[0];
        for (int x = 0; x < width; ++x) {
          ASSERT_EQ(to[x], from[lumaStep * x]) << where << ": luma " << x << " of row " << y;
        }
      }
    }
  }
}

// ---- The rest

// No other re-layout streams, at a size above every threshold and into aligned images.
TEST(StoreKinds, NoOtherReLayoutStreams) {
  std::set<std::string> streaming;
  for (const Export& e : kPackedDestinations) streaming.insert(e.name);
  for (const Threshold& t : kThresholds) streaming.insert(t.e.name);
  expectOnlyTheseStream("ycc_relayout", "", streaming, {1024, 520});
}

}  // namespace
}  // namespace kax::test
