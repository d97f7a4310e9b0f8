/*
 * Describes the functions of this family to the test framework and builds the table of reductions
 * that the other tests share. Each reduction pairs an operation with its channel layout and a
 * function that runs it with given parameters. From that table come the rows of the family, one
 * for each method with and without noise, beside rows for the one-bit reduction, the tone maps and
 * the size query. The table must outlive every operation made from it, since their lambdas refer
 * to its elements.
 */
#include "operations.h"

namespace kax::test::reduce {
namespace {

uint8_t* workBuffer(Call& call, int noise, kaxDitherMethod method) {
  int size = 0;  // also for bad arguments
  kaxiReduceBitsGetBufferSize(kaxChannelLayoutC1, call.size, noise, method, &size);
  // A size of 0 means that the method needs no buffer or that the query refused the arguments; the
  // pointer then counts as optional.
  return call.workBuffer(size, size == 0 ? PointerKind::kOptional : PointerKind::kArgument);
}

template <class Function>
void addPair(std::vector<Reduction>& all, Type src, Type dst, Function* c1, Function* c3,
             Function* c4, Function* ac4) {
  // AC4 images have four samples a pixel as C4 ones do; only the layout value tells the two apart.
  const auto add = [&](Function* function, kaxChannelLayout layout, int samples) {
    all.push_back(
        {customOperation(function, interleaved(src, samples), interleaved(dst, samples), {}),
         layout, [function](Call& call, Parameters p) {
           return call.run(function, p.noise, p.method, p.levels,
                           workBuffer(call, p.noise, p.method));
         }});
  };
  add(c1, kaxChannelLayoutC1, 1);
  add(c3, kaxChannelLayoutC3, 3);
  add(c4, kaxChannelLayoutC4, 4);
  add(ac4, kaxChannelLayoutAC4, 4);
}

void addMethods(std::vector<Operation>& rows, const Reduction& reduction) {
  // Indexed by the method's value, so the order must follow those values.
  constexpr const char* kNames[] = {"none", "floyd_steinberg", "jarvis", "stucki", "ordered"};
  for (kaxDitherMethod method = 0; method < 5; ++method) {
    for (const int noise : {0, 20}) {
      if (method == kaxDitherMethodNone && noise != 0) continue;
      Operation& row = rows.emplace_back(reduction.operation);
      row.variant = std::string(kNames[method]) + (noise != 0 ? "_noise" : "");
      // The method and the noise are copied, since they change with the loop, but the reduction is
      // held by reference. A row without noise limits its noise to 0, so it stays what its name
      // says. Each reduction gives 1 + 4 * 2 = 9 rows.
      row.invoke = [=, &reduction](Call& call) {
        return reduction.run(
            call, {call.parameter(method, 0, 4), call.parameter(16, 2, reduction.maxLevels()),
                   call.parameter(noise, 0, noise != 0 ? 100 : 0)});
      };
    }
  }
}

Operation oneBit(kaxDitherMethod method, const char* variant) {
  const Layout bits{{{Type::k8u, 1, 8, 1, Round::kUp}}};
  Operation row = customOperation(
      kaxiReduceBits_8u1u_C1R, interleaved(Type::k8u, 1), bits, [method](Call& call) {
        // The offset may only use up the spare bits of a row's last byte.
        const auto spare = static_cast<int>(call.dst[0].columns() * 8 - call.src[0].columns());
        int offset = call.parameter(0, 0, 15);
        // Cuts the offset within the byte and keeps its whole bytes. At width 13 a row has 16 bits
        // and 3 to spare, so offset 13, which is 5 within its byte, becomes 11, and 3 + 13 bits
        // just fit.
        if (offset % 8 > spare) offset -= offset % 8 - spare;
        // The range holds a single value, so the method always matches the variant's name.
        const kaxDitherMethod chosen = call.parameter(method, method, method);
        return runOneBit(call, offset, chosen, static_cast<uint8_t>(call.parameter(127, 0, 255)));
      });
  row.variant = variant;
  return row;
}

kaxStatus querySize(Call& call) {
  // The range takes in numbers that are no layout, such as 2, for which the query returns an
  // error.
  const kaxChannelLayout layout = call.parameter(kaxChannelLayoutC3, 1, 9);
  const int noise = call.parameter(20, 0, 100);
  const kaxDitherMethod method = call.parameter(kaxDitherMethodStucki, 0, 4);
  // The result goes into a work buffer of exactly one int instead of a local variable, so the call
  // manages this pointer too.
  return kaxiReduceBitsGetBufferSize(layout, call.size, noise, method,
                                     reinterpret_cast<int*>(call.workBuffer(sizeof(int))));
}

std::vector<Operation> allRows() {
  const Layout floats = interleaved(Type::k32f, 1);
  const Layout bytes = interleaved(Type::k8u, 1);
  std::vector<Operation> rows{
      customOperation(kaxiReduceBitsGetBufferSize, {}, {}, querySize),
      oneBit(kaxDitherMethodNone, "none"),
      oneBit(kaxDitherMethodStucki, "stucki"),
      operation(kaxiToneMapLinear_32f8u_C1R, floats, bytes),
      operation(kaxiToneMapMean_32f8u_C1R, floats, bytes),
  };
  for (const Reduction& reduction : reductions()) addMethods(rows, reduction);
  return rows;
}

const Family family("reduce_bits", allRows());

}  // namespace

Operation Reduction::with(Parameters parameters) const {
  Operation row = operation;
  row.variant = "method " + std::to_string(parameters.method) + ", levels " +
                std::to_string(parameters.levels) + ", noise " + std::to_string(parameters.noise);
  // Keeps a pointer to this reduction but a copy of the parameters, so the operation may outlive
  // the parameters and not the reduction.
  row.invoke = [this, parameters](Call& call) { return run(call, parameters); };
  return row;
}

const std::vector<Reduction>& reductions() {
  // Built at first use, because `family` above already needs it while globals are being
  // initialized. It never changes afterwards, so references to its elements stay valid.
  static const std::vector<Reduction> table = [] {
    using enum Type;
    std::vector<Reduction> all;
    addPair(all, k8u, k8u, kaxiReduceBits_8u_C1R, kaxiReduceBits_8u_C3R, kaxiReduceBits_8u_C4R,
            kaxiReduceBits_8u_AC4R);
    addPair(all, k16u, k16u, kaxiReduceBits_16u_C1R, kaxiReduceBits_16u_C3R, kaxiReduceBits_16u_C4R,
            kaxiReduceBits_16u_AC4R);
    addPair(all, k16s, k16s, kaxiReduceBits_16s_C1R, kaxiReduceBits_16s_C3R, kaxiReduceBits_16s_C4R,
            kaxiReduceBits_16s_AC4R);
    addPair(all, k16u, k8u, kaxiReduceBits_16u8u_C1R, kaxiReduceBits_16u8u_C3R,
            kaxiReduceBits_16u8u_C4R, kaxiReduceBits_16u8u_AC4R);
    addPair(all, k16s, k8u, kaxiReduceBits_16s8u_C1R, kaxiReduceBits_16s8u_C3R,
            kaxiReduceBits_16s8u_C4R, kaxiReduceBits_16s8u_AC4R);
    addPair(all, k32f, k8u, kaxiReduceBits_32f8u_C1R, kaxiReduceBits_32f8u_C3R,
            kaxiReduceBits_32f8u_C4R, kaxiReduceBits_32f8u_AC4R);
    addPair(all, k32f, k16u, kaxiReduceBits_32f16u_C1R, kaxiReduceBits_32f16u_C3R,
            kaxiReduceBits_32f16u_C4R, kaxiReduceBits_32f16u_AC4R);
    addPair(all, k32f, k16s, kaxiReduceBits_32f16s_C1R, kaxiReduceBits_32f16s_C3R,
            kaxiReduceBits_32f16s_C4R, kaxiReduceBits_32f16s_AC4R);
    return all;
  }();
  return table;
}

kaxStatus runOneBit(Call& call, int bitOffset, kaxDitherMethod method, uint8_t threshold) {
  // Each argument is taken in a statement of its own, since C++ does not fix the order in which
  // the arguments of one call are evaluated, and next() must hand them out in the function's
  // order.
  const auto* const pSrc = call.next<const uint8_t*>();
  const int srcStep = call.next<int>();
  auto* const pDst = call.next<uint8_t*>();
  const int dstStep = call.next<int>();
  return kaxiReduceBits_8u1u_C1R(pSrc, srcStep, pDst, dstStep, bitOffset, call.size, -1, -1, method,
                                 threshold, workBuffer(call, 0, method));
}

}  // namespace kax::test::reduce
