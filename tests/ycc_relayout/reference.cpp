/*
 * Computes the expected output of a re-layout one sample at a time, for comparison with the real
 * functions. conversionOf takes the operation's name apart into sampling, component order and
 * variant, and Picture turns these into byte positions, so the rules need not know how the planes
 * are stored. `reference` copies the luma and picks one of four chroma rules, while stripReference
 * filters luma and chroma for a strip. Both write straight into call.dst. Where rounding depends
 * on the column, the limits of the runs are part of the expected result.
 */
#include "ycc_relayout/reference.h"

#include <algorithm>
#include <regex>

#include "ycc_relayout/strip.h"

namespace kax::test::relayout {
namespace {

// One side of a call. Component 0 is Cb and 1 is Cr.
struct Picture {
  // Refers to the call's own images, so a Picture must not outlive the call.
  const std::vector<Image>& planes;
  std::string sampling;
  bool crFirst, lumaSecond;
  // Pixels that share one chroma sample. Members are initialised in order, so `sampling` has to be
  // declared above these two.
  int blockWidth = sampling == "411" || sampling == "1620" ? 4 : 2;
  int blockHeight = sampling == "1620" ? 4 : sampling == "420" ? 2 : 1;

  uint8_t& luma(int x, int y) const {
    return planes[0].row(y)[planes.size() == 1 ? 2 * x + lumaSecond : x];
  }

  uint8_t& chroma(int component, int x, int y) const {
    const int place = crFirst ? 1 - component : component;
    // Four bytes hold two pixels. In YCbCr order, Cr of pair 1 is byte 4 + 2 + 1 = 7; in CbYCr
    // order it is byte 6.
    if (planes.size() == 1) return planes[0].row(y)[4 * x + 2 * place + !lumaSecond];
    return planes.size() == 2 ? planes[1].row(y)[2 * x + place] : planes[1 + place].row(y)[x];
  }
};

struct Conversion {
  Picture src, dst;
  std::string variant;  // "_Filter", "_Interlace" or empty
  bool shortName;       // as in 411To420
};

Conversion conversionOf(const std::string& name, const Call& call) {
  // For kaxiYCbCr411To420_8u_P3R the parts are YCbCr, 411, To420, an empty order and 420. The
  // empty order makes it a short name, and the destination then takes the source's order.
  static const std::regex pattern(R"(kaxi(\D+)(\d+)(To(\D*)(\d+))?(_[A-Z][a-z]+)?_8u_(\w+))");
  std::smatch part;
  std::regex_match(name, part, pattern);
  const std::string order = part[4].length() > 0 ? part[4] : part[1];
  const std::string sampling = part[3].matched ? part[5] : part[2];
  // These write Cb to the first chroma plane in spite of their name.
  const bool misnamed = name.starts_with("kaxiYCbCr420ToYCrCb420");
  return {{call.src, part[2], part[1] == "YCrCb", part[1] == "CbYCr"},
          {call.dst, sampling, order == "YCrCb" && !misnamed, order == "CbYCr"},
          part[6],
          part[3].matched && part[4].length() == 0};
}

int up(int a, int b) { return (a + b + 1) >> 1; }
int down(int a, int b) { return (a + b) >> 1; }

// Each rule gives sample (x, y) of a destination chroma plane from the source plane s(x, y).

int moved(const Conversion& c, auto s, int x, int y) {
  // Both planes hold equally many samples, so none is lost: two 4:1:1 rows interleave into one
  // 4:2:0 row, and the next rule undoes it.
  if (c.src.sampling == "411" && c.dst.sampling == "420") return s(x / 2, 2 * y + x % 2);
  if (c.src.sampling == "420" && c.dst.sampling == "411") return s(2 * x + y % 2, y / 2);
  return s(x * c.dst.blockWidth / c.src.blockWidth, y * c.dst.blockHeight / c.src.blockHeight);
}

int resampled(const Conversion& c, auto s, int x, int y, int w, int h) {
  const int n = w / 4;
  if (c.dst.sampling == "1620") return s(2 * x, 2 * y);
  if (c.dst.sampling == "411") {
    // The last row has no source row below it, so it is copied like the even ones.
    if (y % 2 == 0 || y == h - 1) return s(2 * x, y / 2);
    return (x < n / 32 * 32 ? up : down)(s(2 * x, y / 2), s(2 * x, y / 2 + 1));
  }
  const int i = x / 2;
  // The last 1 to 16 columns round down. With n = 20 the columns below 16 round up; with n = 16
  // none do.
  const auto avg = i < n - ((n - 1) % 16 + 1) ? up : down;
  const auto widened = [&](int row) {
    return x % 2 == 0 || i == n - 1 ? s(i, row) : avg(s(i, row), s(i + 1, row));
  };
  if (c.src.sampling == "411") return widened(2 * y);
  // The last row repeats the source without widening it, so 10, 21 gives 10, 10, 21, 21.
  if (y == h / 2 - 1) return s(i, y / 2);
  return y % 2 == 0 ? widened(y / 2) : avg(widened(y / 2), widened(y / 2 + 1));
}

int fourTap(auto s, int x, int y, int h) {
  const auto tap = [&](int offset) { return s(x, std::clamp(y / 2 + offset, 0, h / 2 - 1)); };
  if (y % 2 == 0) return tap(0);
  // Rows 0, 255, 255, 0 give (9 * 255 - 255 + 8) >> 4 = 128 in row 1, where the row above is
  // clamped to row 0. Row 3 comes to 287 and is cut to 255.
  return std::clamp((-tap(-1) + 9 * tap(0) + 9 * tap(1) - tap(2) + 8) >> 4, 0, 255);
}

int byField(const Conversion& c, auto s, int x, int y, int h) {
  if (c.dst.sampling == "420") {
    // Rows r and r + 2 belong to one field, r + 1 and r + 3 to the other; the fields are never
    // mixed.
    const int r = y / 2 * 4;
    if (y % 2 == 0) return (3 * s(x, r) + s(x, r + 2) + 2) >> 2;
    return (s(x, r + 1) + 3 * s(x, r + 3) + 2) >> 2;
  }
  if (y < 2) return s(x, y);
  if (y >= h - 2) return s(x, y - h / 2);
  // Each four rows after the first two come from source rows 2k to 2k + 3, with p and r from one
  // field and q and t from the other. As h is a multiple of 4 and the last two rows are copied, 2k
  // + 3 stays within the plane.
  const int k = (y - 2) / 4;
  const int p = s(x, 2 * k), q = s(x, 2 * k + 1), r = s(x, 2 * k + 2), t = s(x, 2 * k + 3);
  const int sums[] = {5 * p + 3 * r, 7 * q + t, p + 7 * r, 3 * q + 5 * t};
  return (sums[y - 4 * k - 2] + 4) >> 3;
}

bool isAlignedStrip(const Call& call, int top, int w, int h) {
  const auto fits = [](const Image& plane, int row, int stepMultiple) {
    return reinterpret_cast<uintptr_t>(plane.row(row)) % 16 == 0 &&
           plane.step() % stepMultiple == 0;
  };
  return w % 64 == 0 && h % 16 == 0 && fits(call.src[0], top, 16) &&
         fits(call.src[1], top / 2, 32) && fits(call.dst[0], top, 32) &&
         fits(call.dst[1], top / 2, 32) && fits(call.dst[2], top / 2, 32);
}

}  // namespace

kaxStatus reference(const Operation& operation, Call& call) {
  const Conversion c = conversionOf(operation.name, call);
  const bool filter = c.variant == "_Filter";
  const bool interlace = c.variant == "_Interlace";
  const int columns = std::max(c.src.blockWidth, c.dst.blockWidth);
  int rows = filter ? 8 : interlace ? 4 : std::max(c.src.blockHeight, c.dst.blockHeight);
  if (operation.name == "kaxiYCbCr411To420_8u_P3R") rows = 4;
  const int w = call.size.width / columns * columns;
  const int h = call.size.height / rows * rows;
  const bool cut = w != call.size.width || h != call.size.height;
  // Short names refuse a size that is not whole blocks; the others round it down.
  if (cut && c.shortName && !interlace) return kaxStatusBadSize;

  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) c.dst.luma(x, y) = c.src.luma(x, y);
  }
  for (const int component : {0, 1}) {
    const auto s = [&](int x, int y) -> int { return c.src.chroma(component, x, y); };
    for (int y = 0; y < h / c.dst.blockHeight; ++y) {
      for (int x = 0; x < w / c.dst.blockWidth; ++x) {
        // `interlace` must be tested before shortName, as 422To420_Interlace is both.
        c.dst.chroma(component, x, y) = filter        ? fourTap(s, x, y, h)
                                        : interlace   ? byField(c, s, x, y, h)
                                        : c.shortName ? resampled(c, s, x, y, w, h)
                                                      : moved(c, s, x, y);
      }
    }
  }
  const bool warns = interlace || operation.name == "kaxiYCbCr422ToCbYCr422_8u_P3C2R";
  return cut && warns ? kaxStatusPartialBlockWarning : kaxStatusOk;
}

void stripReference(const Operation& operation, Call& call, int top, int height, int position) {
  const Conversion conversion = conversionOf(operation.name, call);
  const Picture& src = conversion.src;
  const Picture& dst = conversion.dst;
  const int w = call.size.width / 2 * 2;
  const int h = height / 2 * 2;
  const bool whole = position == kWholePicture;
  const bool first = whole || position == kFirstStrip;
  const bool last = whole || position == kLastStrip;
  const bool packed = call.dst.size() == 1;
  const bool aligned = !packed && !whole && isAlignedStrip(call, top, w, h);
  const auto inRun = [](int x, int count, int run) { return run > 0 && x < count / run * run; };

  // A strip that is not the last holds back two rows, whose filter needs the rows below, and the
  // next strip writes them as its rows -2 and -1.
  for (int r = first ? 0 : -2; r < (last ? h : h - 2); ++r) {
    const bool topRow = first && r == 0;
    const bool bottomRow = r == h - 1;
    int lumaRun = 16, chromaRun = 16;  // in samples; 0 for none
    if (packed) {
      lumaRun = (first && r < 2) || r >= h - 2 ? (whole ? 0 : 8) : 32;
      chromaRun = lumaRun / 2;
    } else if (whole) {
      if (topRow || bottomRow) lumaRun = 0;
      if (r >= h - 2) chromaRun = 0;
    } else if (last && !aligned) {
      lumaRun = chromaRun = 0;
    }

    const int y = top + r;
    for (int x = 0; x < w; ++x) {
      const bool rounded = inRun(x, w, lumaRun);
      const int c = src.luma(x, y);
      if (topRow || bottomRow) {
        const int other = src.luma(x, topRow ? y + 1 : y - 1);
        dst.luma(x, y) = rounded ? up(up(c, other), c) : (3 * c + other) >> 2;
        continue;
      }
      const int a = src.luma(x, y - 1), b = src.luma(x, y + 1);
      const bool outer = !packed && position == kFirstStrip && !aligned;
      // Halving twice rounds twice, so the order counts: 2, 1, 0 gives 2 when c is paired with
      // each neighbour, but 1 when a and b are paired first.
      dst.luma(x, y) = !rounded ? (a + 2 * c + b) >> 2
                       : outer  ? up(up(a, b), c)
                                : up(up(c, a), up(c, b));
    }

    const int j = y / 2;
    // The last chroma row is averaged with the one above, or with itself if it is the only one.
    const int other = r < h - 2 ? j + 1 : whole && h == 2 ? j : j - 1;
    for (const int component : {0, 1}) {
      for (int x = 0; x < w / 2; ++x) {
        dst.chroma(component, x, packed ? y : j) = (inRun(x, w / 2, chromaRun) ? up : down)(
            src.chroma(component, x, j), src.chroma(component, x, other));
      }
    }
  }
}

}  // namespace kax::test::relayout
