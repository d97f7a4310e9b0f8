/*
 * Tells the test support what the source and destination of each inverse conversion look like, and
 * which of them take an alpha argument. The layouts are built first and the table at the end
 * combines them, one entry per function. The reference code reads sampling and channel order from
 * the function's name instead, so a layout here has to agree with that name. The v210 conversions
 * belong to the same family although their reference arithmetic is in v210_test.cpp.
 */
#include "support/operation.h"
#include "ycc_inverse/reference.h"

namespace kax::test {
namespace {

// Objects at namespace scope are initialised in the order they are written, so the layouts must
// stay above `family`, which uses them.
const Layout c1 = interleaved(Type::k8u, 1);
const Layout c2 = interleaved(Type::k8u, 2);
const Layout c3 = interleaved(Type::k8u, 3);
const Layout c4 = interleaved(Type::k8u, 4);
const Layout planes = planar(Type::k8u);
// Rounding up gives an odd last column a chroma sample of its own: width 7 has 4, and column 6
// reads the fourth.
const Layout yuv422 = threePlane(2, 1, Round::kUp);
const Layout p420 = threePlane(2, 2);
const Layout p411 = threePlane(4, 1);

// These do not read the luma of an odd last column.
Layout withoutOddLuma(Layout layout) {
  // Luma is counted in pairs of columns here, so width 7 has 6 samples. The layout is passed by
  // value, so only the copy changes.
  layout.planes[0] = {Type::k8u, 2, 2};
  return layout;
}
// Goes with the rules that give the odd last column a null form.
const Layout p422 = withoutOddLuma(threePlane(2, 1));
// Goes with 4:2:0, where convert stops at the last even column.
const Layout twoPlane420 = withoutOddLuma(twoPlane(2, 2));

// Six pixels take four words. The table gives the words needed for the rest, chroma included: a
// third pixel has its luma in word 1 but its Cr in word 2, so it needs 3. Width 8 gives 4 + 2 = 6.
int64_t colourWords(int64_t width) {
  return width / 6 * 4 + std::array{0, 1, 2, 3, 3, 4}[width % 6];
}
// Without chroma the third pixel needs only 2 words, so width 9 takes 6 words here and 7 in
// colourWords.
int64_t lumaWords(int64_t width) { return width / 6 * 4 + std::array{0, 1, 2, 2, 3, 4}[width % 6]; }

// The words are counted by a function because the packing has no fixed ratio for an incomplete
// group.
Layout v210(int64_t (*words)(int64_t width)) {
  return {{{.type = Type::k32u, .packedColumns = words}}, Steps::kShared, StepUnit::kSamples};
}
// One 16-bit element per pixel, for the packed colours as well as for gray, even where the
// function's name says C3.
const Layout elements = interleaved(Type::k16u, 1).with(StepUnit::kSamples);

// Uses the same constant that the reference writes into the fourth byte, so the two cannot drift
// apart.
uint8_t alpha(Call& call) { return static_cast<uint8_t>(call.parameter(inverse::kAlpha, 0, 255)); }

// `alpha` is given only where the caller supplies the fourth byte. The AC4R and P3AC4R entries
// take none: the reference leaves that byte alone for the first and writes 0 for the second.
const Family family(
    "ycc_inverse",
    {
        operation(kaxiYCbCrToRGB_8u_C3R, c3, c3),
        operation(kaxiYCbCrToRGB_8u_AC4R, c4, c4),
        operation(kaxiYCbCrToRGB_8u_P3C3R, planes, c3),
        operation(kaxiYCbCrToBGR_8u_P3C3R, planes, c3),
        operation(kaxiYCbCrToBGR_8u_P3C4R, planes, c4, alpha),
        operation(kaxiYCbCrToBGR_709CSC_8u_P3C3R, planes, c3),
        operation(kaxiYCbCrToBGR_709CSC_8u_P3C4R, planes, c4, alpha),
        operation(kaxiYCbCrToRGB_8u_P3C4R, planes, c4, alpha),
        operation(kaxiYCbCrToRGB_8u_P3R, planes, planes),
        operation(kaxiYCbCr422ToRGB_8u_C2C3R, c2, c3),
        operation(kaxiYCbCr422ToRGB_8u_C2C4R, c2, c4, alpha),
        operation(kaxiYCrCb422ToRGB_8u_C2C3R, c2, c3),
        operation(kaxiYCrCb422ToBGR_8u_C2C3R, c2, c3),
        operation(kaxiYCrCb422ToRGB_8u_C2C4R, c2, c4, alpha),
        operation(kaxiYCrCb422ToBGR_8u_C2C4R, c2, c4, alpha),
        operation(kaxiCbYCr422ToRGB_8u_C2C3R, c2, c3),
        operation(kaxiCbYCr422ToBGR_8u_C2C4R, c2, c4, alpha),
        operation(kaxiCbYCr422ToBGR_709HDTV_8u_C2C3R, c2, c3),
        operation(kaxiCbYCr422ToBGR_709HDTV_8u_C2C4R, c2, c4, alpha),
        operation(kaxiYCbCr422ToBGR_8u_C2C3R, c2, c3),
        operation(kaxiYCbCr422ToBGR_8u_C2C4R, c2, c4, alpha),
        operation(kaxiYCbCr422ToRGB_8u_C2P3R, c2, planes),
        operation(kaxiYCrCb422ToRGB_8u_C2P3R, c2, planes),
        operation(kaxiYCbCr422ToRGB_8u_P3C3R, p422, c3),
        operation(kaxiYCbCr422ToBGR_8u_P3C3R, p422, c3),
        operation(kaxiYCbCr422ToGray_8u_C2C1R, c2, c1),
        operation(kaxiYCbCr420ToRGB_8u_P3C3R, p420, c3),
        operation(kaxiYCbCr420ToBGR_8u_P3C3R, p420, c3),
        operation(kaxiYCbCr420ToBGR_8u_P3C4R, p420, c4, alpha),
        operation(kaxiYCrCb420ToRGB_8u_P3C4R, p420, c4, alpha),
        operation(kaxiYCbCr420ToBGR_709CSC_8u_P3C3R, p420, c3),
        operation(kaxiYCbCr420ToBGR_709HDTV_8u_P3C4R, p420, c4, alpha),
        operation(kaxiYCrCb420ToBGR_Filter_8u_P3C4R, p420, c4, alpha),
        operation(kaxiYCbCr420ToRGB_8u_P2C3R, twoPlane420, c3),
        operation(kaxiYCbCr420ToBGR_8u_P2C3R, twoPlane420, c3),
        operation(kaxiYCbCr420ToRGB_8u_P2C4R, twoPlane420, c4, alpha),
        operation(kaxiYCbCr420ToBGR_8u_P2C4R, twoPlane420, c4, alpha),
        operation(kaxiYCrCb420ToRGB_8u_P2C3R, twoPlane420, c3),
        operation(kaxiYCrCb420ToBGR_8u_P2C3R, twoPlane420, c3),
        operation(kaxiYCrCb420ToRGB_8u_P2C4R, twoPlane420, c4, alpha),
        operation(kaxiYCrCb420ToBGR_8u_P2C4R, twoPlane420, c4, alpha),
        operation(kaxiYCbCr411ToBGR_8u_P3C3R, p411, c3),
        operation(kaxiYCbCr411ToBGR_8u_P3C4R, p411, c4, alpha),
        operation(kaxiYUVToRGB_8u_C3R, c3, c3),
        operation(kaxiYUVToRGB_8u_AC4R, c4, c4),
        operation(kaxiYUVToRGB_8u_C3C4R, c3, c4, alpha),
        operation(kaxiYUVToRGB_8u_P3C3R, planes, c3),
        operation(kaxiYUVToRGB_8u_P3R, planes, planes),
        operation(kaxiYUV422ToRGB_8u_C2C3R, c2, c3),
        operation(kaxiYUV422ToRGB_8u_P3C3R, yuv422, c3),
        operation(kaxiYUV422ToRGB_8u_P3R, yuv422, planes),
        operation(kaxiYUV422ToRGB_8u_P3AC4R, yuv422, c4),
        operation(kaxiYUV422ToRGB_8u_P3C3, yuv422.with(Steps::kImplied), c3.with(Steps::kImplied)),
        operation(kaxiYUV422ToRGB_8u_P3, yuv422.with(Steps::kImplied),
                  planes.with(Steps::kImplied)),
        operation(kaxiYUV420ToRGB_8u_P3C3R, p420, c3),
        operation(kaxiYUV420ToRGB_8u_P3R, p420, planes),
        operation(kaxiYUV420ToRGB_8u_P3AC4R, p420, c4),
        operation(kaxiYUV420ToBGR_8u_P3C3R, p420, c3),
        operation(kaxiYUV420ToRGB_8u_P3C3, p420.with(Steps::kImplied), c3.with(Steps::kImplied)),
        operation(kaxiYUV420ToRGB_8u_P3, p420.with(Steps::kImplied), planes.with(Steps::kImplied)),
        operation(kaxiYUV422v210ToRGB_709HDTV_32u16u_C3, v210(colourWords), elements),
        operation(kaxiYUV422v210ToBGR_709HDTV_32u16u_C3, v210(colourWords), elements),
        operation(kaxiYUV422v210ToGray_709HDTV_32u16u_C3C1, v210(lumaWords), elements),
    });

}  // namespace
}  // namespace kax::test
