// Assembler text that differs between Mach-O and ELF.
#pragma once

#ifdef __APPLE__
#define KAX_SYMBOL(name) "_" name
#define KAX_ASM_FUNCTION(name, code) ".text\n.globl _" name "\n_" name ":\n" code
#else
#define KAX_SYMBOL(name) name
// The section in use before is restored afterwards, unlike in the Mach-O form, and .size runs from
// the label to the end of `code`.
#define KAX_ASM_FUNCTION(name, code)                                                               \
  ".pushsection .text\n.globl " name "\n.type " name ", @function\n" name ":\n" code ".size " name \
  ", . - " name "\n.popsection\n"
#endif
