// Prints, for each export that the table calls, whether its calls stored past the cache, fenced and
// moved strings, as the objects that note these record it:
//
//   <export> <streamed: 0 or 1> <fenced: 0 or 1> <moved strings: 0 or 1>
//
// Each row runs on a small aligned image, and those of the exports named as arguments also on a
// large one whose sources are zeros. Calls to exports whose objects note nothing note nothing here.
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "pixel/store_record.h"
#include "support/cache_size.h"
#include "support/operation.h"

int main(int argc, char** argv) {
  using kax::storeRecord;
  const std::set<std::string> large(argv + 1, argv + argc);
  // Past every threshold of size in the large image: images larger than the caches as the query
  // reports them, and more than 4 MiB of bytes copied.
  const kax::test::FakeCacheSize cache(1);
  std::map<std::string, kax::StoreRecord> notes;
  for (const auto* operation : kax::test::allOperations()) {
    kax::StoreRecord& all = notes[operation->name];
    for (const kaxRoiSize size : {kaxRoiSize{256, 64}, kaxRoiSize{4096, 520}}) {
      if (size.width > 256 && large.count(operation->name) == 0) continue;
      kax::test::Call call(*operation, size, kax::test::Arrangement::kAligned, 1,
                           kax::test::Content::kFlat);
      // Sources of zeros in the large image, which also take the paths for an empty range.
      if (size.width > 256) {
        for (const kax::test::Image& image : call.src) {
          for (int64_t y = 0; y < image.rows(); ++y) std::memset(image.row(y), 0, image.rowBytes());
        }
      }
      storeRecord = {};
      call.run();
      all.streamedBytes += storeRecord.streamedBytes;
      all.fences += storeRecord.fences;
      all.stringBytes += storeRecord.stringBytes;
    }
  }
  for (const auto& [name, all] : notes) {
    std::printf("%s %d %d %d\n", name.c_str(), all.streamedBytes > 0, all.fences > 0,
                all.stringBytes > 0);
  }
}
