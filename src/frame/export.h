// The export table.
#pragma once

#include "kaxcc.h"
#include "platform/object_format.h"

// Goes directly above the definition of z5_<name>, and gives it its place in the table:
//
// - the slot <name>_arraddr, which points at the implementation;
// - the exported entry <name>, which jumps through the slot and touches no argument;
// - the public header's signature. The definition that follows has C linkage, so it cannot be an
//   overload, and one with another signature does not compile.
//
// The implementation is flattened: its views, walk and formulas become one function. Code that
// several exports should share instead is marked [[gnu::noinline, gnu::flatten]].
#define KAX_EXPORT(name)                                                                          \
  extern "C" [[gnu::flatten]] decltype(::name) z5_##name;                                         \
  [[gnu::used]] static decltype(::name)* const name##_arraddr asm(KAX_SYMBOL(#name "_arraddr")) = \
      z5_##name;                                                                                  \
  asm(KAX_ASM_FUNCTION(#name, "leaq " KAX_SYMBOL(#name "_arraddr") "(%rip), %r11\n"               \
                                                                   "jmpq *(%r11)\n"));            \
  extern "C"
