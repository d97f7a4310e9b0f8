/*
 * Runs a call under given floating-point controls and tells which it changed, and compares the
 * loaded library's writable memory before and after a call. For the controls, a SIGFPE handler
 * masks whatever trapped so that the call can go on, and notes those masks in a thread-local
 * record that the comparison then leaves out. For the memory, the constructor finds the writable
 * ranges once, and the copy and the later check walk them in the same order. Both checks answer
 * with an empty string if nothing changed.
 */
#include "library/state.h"

#include <dlfcn.h>
#include <elf.h>
#include <immintrin.h>
#include <link.h>
#include <signal.h>
#include <ucontext.h>

#include <cstdio>
#include <stdexcept>

#include "kaxcc.h"

namespace kax::test {
namespace {

constexpr uint32_t kExceptions = 0x3F;  // the flags; in MXCSR the masks are 7 bits higher
constexpr int kMxcsrMasks = 7;

// The masks that the trap handler has set since the call began.
thread_local FloatControl trapped{0, 0};

// Masks the exceptions that trapped, in the registers that the thread gets back. Anything else,
// such as an integer division by zero, takes its default course when the instruction runs again.
void maskTrapped(int signal, siginfo_t* /*info*/, void* context) {
  _libc_fpstate& registers = *static_cast<ucontext_t*>(context)->uc_mcontext.fpregs;
  // Raised and not masked. With MXCSR 0x1904, the masks are 0x32 and the zero-divide flag 0x04
  // passes, so mask 0x200 is added below.
  const uint32_t vector = registers.mxcsr & kExceptions & ~(registers.mxcsr >> kMxcsrMasks);
  const auto x87 = static_cast<uint16_t>(registers.swd & kExceptions & ~registers.cwd);
  if (vector == 0 && x87 == 0) {
    ::signal(signal, SIG_DFL);
    return;
  }
  registers.mxcsr |= vector << kMxcsrMasks;
  trapped.mxcsr |= vector << kMxcsrMasks;
  registers.cwd |= x87;
  trapped.x87 |= x87;
  constexpr uint16_t kErrorSummaryAndBusy = 0x8080;
  // An x87 exception stays pending until its flag and the summary bits are cleared; otherwise it
  // would be reported again.
  registers.swd &= static_cast<uint16_t>(~(x87 | kErrorSummaryAndBusy));
}

std::string hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

}  // namespace

FloatControl FloatControl::current() {
  // The flags are sticky results, not settings, and would count as changes if kept.
  FloatControl control{_mm_getcsr() & ~kExceptions, 0};
  asm volatile("fnstcw %0" : "=m"(control.x87));
  return control;
}

FloatControl FloatControl::any(Random& random) {
  const uint32_t mxcsr = random.between(0, 3) << 13 | random.oneOf({0, 0x8000, 0x40, 0x8040}) |
                         random.between(0, kExceptions) << kMxcsrMasks;
  // Precision 1 is reserved, hence 0, 2 or 3. Masks 0x3E, precision 2 and rounding 1 give 0x63E,
  // and 0x67E with bit 6.
  const int x87 = random.between(0, kExceptions) | random.oneOf({0, 2, 3}) << 8 |
                  random.between(0, 3) << 10 | random.between(0, 1) << 12;
  // The x87 word reads back with bit 6 set.
  return {mxcsr, static_cast<uint16_t>(x87 | 0x40)};
}

void FloatControl::load() const {
  _mm_setcsr(mxcsr);
  asm volatile("fldcw %0" : : "m"(x87));
}

std::string controlsChangedBy(const FloatControl& given, const std::function<void()>& call) {
  struct sigaction handler = {};
  struct sigaction previous = {};
  handler.sa_sigaction = maskTrapped;
  handler.sa_flags = SA_SIGINFO;
  sigemptyset(&handler.sa_mask);
  sigaction(SIGFPE, &handler, &previous);

  const FloatControl standard = FloatControl::current();
  trapped = {0, 0};
  // A flag left from earlier work would trap as soon as the given word unmasks it.
  asm volatile("fnclex");
  given.load();
  call();
  const FloatControl left = FloatControl::current();
  // The call's last x87 instruction may have left an exception pending, on which fldcw would trap.
  asm volatile("fnclex");
  standard.load();
  sigaction(SIGFPE, &previous, nullptr);

  // Bits that the handler masked don't count: 0x1900 that came back as 0x1B00 after a zero divide
  // differs only in the ignored 0x200.
  const auto differs = [](uint32_t a, uint32_t b, uint32_t ignored) {
    return ((a ^ b) & ~ignored) != 0;
  };
  if (differs(left.mxcsr, given.mxcsr, trapped.mxcsr) ||
      differs(left.x87, given.x87, trapped.x87)) {
    return "the floating-point controls changed: MXCSR " + hex(given.mxcsr) + " became " +
           hex(left.mxcsr) + ", the x87 control word " + hex(given.x87) + " became " +
           hex(left.x87) + " (masks that trapped: " + hex(trapped.mxcsr) + ", " + hex(trapped.x87) +
           ")";
  }
  return {};
}

// Finds the library through the address of one of its exports, then collects its writable segments
// without the PLT slots, which the loader may fill in at the first call of an import.
WritableData::WritableData() {
  Dl_info library{};
  if (dladdr(reinterpret_cast<void*>(kaxccGetLibVersion), &library) == 0) {
    throw std::logic_error("the library is not loaded");
  }
  base_ = static_cast<const uint8_t*>(library.dli_fbase);
  struct Search {
    const void* base;
    std::vector<Range>* ranges;
  } search{base_, &ranges_};

  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto& [base, ranges] = *static_cast<Search*>(data);
        const auto* at = reinterpret_cast<const uint8_t*>(info->dlpi_addr);
        // Zero goes on to the next loaded object, anything else ends the walk.
        if (at != base) return 0;
        // The loader may have made the dynamic section's addresses absolute.
        const auto address = [&](uint64_t value) {
          return value < info->dlpi_addr ? at + value : reinterpret_cast<const uint8_t*>(value);
        };
        const uint8_t* slots = nullptr;
        uint64_t slotBytes = 0;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          if (segment.p_type == PT_LOAD && (segment.p_flags & PF_W) != 0) {
            ranges->push_back({at + segment.p_vaddr, at + segment.p_vaddr + segment.p_memsz});
          } else if (segment.p_type == PT_DYNAMIC) {
            // The two entries may come in either order, so the end of the slots is worked out only
            // after the loop.
            for (const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(at + segment.p_vaddr);
                 entry->d_tag != DT_NULL; ++entry) {
              if (entry->d_tag == DT_PLTGOT) slots = address(entry->d_un.d_ptr);
              if (entry->d_tag == DT_PLTRELSZ) slotBytes = entry->d_un.d_val;
            }
          }
        }
        if (slots == nullptr) return 1;
        // Three slots for the loader itself, then one for each import called through the PLT.
        const uint8_t* slotsEnd = slots + (3 + slotBytes / sizeof(ElfW(Rela))) * sizeof(ElfW(Addr));
        std::vector<Range> split;
        // Cuts the slots out of the ranges: with slots at 0x4000 and 144 bytes of relocations, 9
        // slots end at 0x4048, and 0x3000 to 0x5000 becomes 0x3000 to 0x4000 and 0x4048 to 0x5000.
        for (const Range& range : *ranges) {
          if (slotsEnd <= range.begin || range.end <= slots) {
            split.push_back(range);
            continue;
          }
          if (range.begin < slots) split.push_back({range.begin, slots});
          if (slotsEnd < range.end) split.push_back({slotsEnd, range.end});
        }
        *ranges = split;
        return 1;
      },
      &search);
  // With no ranges, every later comparison would pass without looking at anything.
  if (ranges_.empty()) throw std::logic_error("the library has no writable segment");
}

std::vector<uint8_t> WritableData::bytes() const {
  std::vector<uint8_t> all;
  for (const Range& range : ranges_) all.insert(all.end(), range.begin, range.end);
  return all;
}

// `before` must come from bytes() of this same object, since it is read in step with the ranges.
// The offset reported is from the library's base.
std::string WritableData::changedSince(const std::vector<uint8_t>& before) const {
  auto old = before.begin();
  for (const Range& range : ranges_) {
    for (const uint8_t* byte = range.begin; byte < range.end; ++byte, ++old) {
      if (*byte != *old)
        return "the library's data at " + hex(static_cast<uint32_t>(byte - base_)) + " changed";
    }
  }
  return {};
}

}  // namespace kax::test
