// What the copies and the fills share. Each writes a run of bytes from a source, which is a
// callable: source(offset, V{}) gives the sizeof(V) bytes that belong at that offset of the run.
#pragma once

#include <optional>

#include "pixel/memory.h"
#include "platform/kaxcore.h"

namespace kax {

// Empty when the core library cannot tell.
inline std::optional<int64_t> largestCacheSize() {
  int32_t size = 0;
  if (kaxGetMaxCacheSizeB(&size) != 0) return std::nullopt;
  return size;
}

// The source of a copy.
inline auto bytesOf(const uint8_t* src) {
  return [src](int64_t at, auto piece) { return loadValue<decltype(piece)>(src + at); };
}

// With ordinary stores, which the C library's routines do not promise for long runs.
void writeCached(uint8_t* dst, int64_t begin, int64_t end, auto source) {
  using Chunk = Vector<uint8_t, 32>;
  const auto put = [&](int64_t at, auto piece) { storeValue(dst + at, source(at, piece)); };
  // Two pieces that overlap cover any length up to twice their size.
  const auto putEnds = [&](auto piece) {
    if (end - begin < int64_t{sizeof piece}) return false;
    put(begin, piece);
    put(end - int64_t{sizeof piece}, piece);
    return true;
  };
  if (end - begin <= 64) {
    putEnds(Chunk{}) || putEnds(U8x16{}) || putEnds(uint64_t{}) || putEnds(uint32_t{}) ||
        putEnds(uint16_t{}) || putEnds(uint8_t{});
    return;
  }
  put(begin, Chunk{});
  int64_t at = begin + bytesToAlignment<32>(dst + begin);
  for (; at + 128 <= end; at += 128) unroll<4>([&](int i) { put(at + 32 * i, Chunk{}); });
  for (; at + 32 < end; at += 32) put(at, Chunk{});
  put(end - 32, Chunk{});
}

// Streams from the first multiple of kAlignment on, in runs of kRun bytes; what lies before and
// after them is stored as usual. Tells whether it streamed anything; the caller adds the fence.
template <int kAlignment, int kRun>
bool writeStreamed(uint8_t* dst, int64_t length, auto source) {
  const int64_t head = std::min<int64_t>(bytesToAlignment<kAlignment>(dst), length);
  writeCached(dst, 0, head, source);
  int64_t at = head;
  const auto stream = [&](int i) { streamValue(dst + at + 16 * i, source(at + 16 * i, U8x16{})); };
  for (; at + 64 <= length; at += 64) unroll<4>(stream);
  for (; at + kRun <= length; at += kRun) unroll<kRun / 16>(stream);
  writeCached(dst, at, length, source);
  return at > head;
}

// A row whose caller decides about streaming. A row too short for a block streams nothing, and
// needs no fence.
void writeRow(uint8_t* dst, int64_t length, bool streaming, auto source) {
  if (!streaming) return writeCached(dst, 0, length, source);
  if (writeStreamed<16, 64>(dst, length, source)) storeFence();
}

// Only the bytes whose mask byte is not 0.
void writeMasked(uint8_t* dst, int64_t length, const uint8_t* mask, auto source) {
  int64_t at = 0;
  for (; at + 16 <= length; at += 16) {
    const auto keep = loadValue<U8x16>(mask + at) == 0;
    if (laneBits(as<U8x16>(keep)) == 0xFFFF) continue;
    storeValue(dst + at, select(keep, loadValue<U8x16>(dst + at), source(at, U8x16{})));
  }
  for (; at < length; ++at) {
    if (mask[at] != 0) dst[at] = source(at, uint8_t{});
  }
}

}  // namespace kax
