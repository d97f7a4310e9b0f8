// Times every row of the table of operations.
//
//   kaxcc_bench [--size=1920x1080] [--benchmark_filter=REGEX] [other Google Benchmark flags]
//
// "copies" is the best time of the operation over the best time of one memcpy of
// (bytes read + bytes written) / 2, measured just before it. A plain copy scores 1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "frame/copy.h"
#include "support/operation.h"

namespace kax::test {
namespace {

// Small images are timed in batches, which the clock can resolve.
double secondsOf(int batch, auto work) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < batch; ++i) work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / batch;
}

double bestCopySeconds(int64_t bytes, int batch) {
  const Image from(Type::k8u, bytes, 1, {bytes, false});
  const Image to(Type::k8u, bytes, 1, {bytes, false});
  double best = 1e9;
  // The caches take many passes to settle on a new working set.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
  for (int run = 0; run < 5 || std::chrono::steady_clock::now() < end; ++run) {
    best = std::min(best, secondsOf(batch, [&] {
                      std::memcpy(to.row(0), from.row(0), bytes);
                      benchmark::ClobberMemory();
                    }));
  }
  return best;
}

int64_t bytesIn(const std::vector<Image>& planes) {
  int64_t bytes = 0;
  for (const Image& plane : planes) bytes += plane.rowBytes() * plane.rows();
  return bytes;
}

void measure(benchmark::State& state, const Operation& operation, kaxRoiSize size) {
  const auto makeCall = [&] {
    return Call(operation, size, Arrangement::kAligned, 1, Content::kPicture);
  };
  Call call = makeCall();
  // An operation in place would drift away from picture-like data, so its image is put back.
  const bool inPlace = call.src.empty();
  const std::vector<Image> original = inPlace ? makeCall().dst : std::vector<Image>{};

  const int64_t pixels = int64_t{size.width} * size.height;
  const int64_t traffic =
      bytesIn(inPlace ? call.dst : call.src) + bytesIn(call.dst) -
      static_cast<int64_t>(operation.unusedBytesPerPixel * static_cast<double>(pixels));
  const int batch = inPlace ? 1 : static_cast<int>(std::max<int64_t>(1, 100'000 / pixels));
  const double copySeconds = bestCopySeconds(traffic / 2, batch);

  double best = 1e9;
  while (state.KeepRunningBatch(batch)) {
    for (size_t i = 0; i < original.size(); ++i) {
      std::memcpy(call.dst[i].row(0), original[i].row(0),
                  (original[i].rows() - 1) * original[i].step() + original[i].rowBytes());
    }
    kaxStatus status = kaxStatusOk;
    double seconds = 0;
    call.runRepeatedly([&] { seconds = secondsOf(batch, [&] { status = call.run(); }); });
    if (status < 0) return state.SkipWithError("the call failed");
    state.SetIterationTime(seconds * batch);
    best = std::min(best, seconds);
  }
  state.counters["pixels/s"] = static_cast<double>(pixels) / best;
  state.counters["copies"] = best / copySeconds;
}

Operation imageCopy() {
  const Layout bytes = interleaved(Type::k8u, 1);
  return {nullptr, "z5_kaxiCopy_8u_C1R", bytes, bytes,
          [](Call& call) { return call.run(z5_kaxiCopy_8u_C1R); }};
}

}  // namespace
}  // namespace kax::test

int main(int argc, char** argv) {
  using namespace kax::test;
  // Comes first, so that the command line can override it.
  char minTime[] = "--benchmark_min_time=0.05";
  std::vector<char*> arguments(argv, argv + argc);
  arguments.insert(arguments.begin() + 1, minTime);
  int count = argc + 1;
  benchmark::Initialize(&count, arguments.data());

  kaxRoiSize size{1920, 1080};
  for (int i = 1; i < count; ++i) {
    if (std::sscanf(arguments[i], "--size=%dx%d", &size.width, &size.height) != 2 ||
        size.width < 1 || size.height < 1) {
      std::fprintf(stderr, "%s: cannot use the argument %s\n", argv[0], arguments[i]);
      return 2;
    }
  }

  const Family frame("frame", {imageCopy()});
  for (const Family* family : families()) {
    for (const Operation& operation : family->operations) {
      if (operation.dst.planes.empty()) continue;  // a query, with no pixels to time
      const std::string name = std::string(family->name) + "/" + operation.label();
      benchmark::RegisterBenchmark(name.c_str(), measure, std::cref(operation), size)
          ->UseManualTime()
          ->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
