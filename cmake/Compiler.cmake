# Compiler settings. They hold for this directory and below, and never reach a parent project.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# The export table is assembly that refers to file-local slots, which link-time optimisation moves.
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION OFF)

# A parent project that names no build type would build this code unoptimised, and some operations
# would run thirty times slower. A parent that asks for a debug build gets one.
if(NOT PROJECT_IS_TOP_LEVEL AND NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  string(APPEND CMAKE_C_FLAGS " ${CMAKE_C_FLAGS_RELEASE}")
  string(APPEND CMAKE_CXX_FLAGS " ${CMAKE_CXX_FLAGS_RELEASE}")
endif()

# A fused multiply-add would change results.
add_compile_options(-mavx -mpopcnt -ffp-contract=off -Wall -Wextra -Wpedantic -Wshadow)

if(KAXCC_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
endif()

set(KAXCC_LIBRARY_OPTIONS
  -fvisibility=hidden -fvisibility-inlines-hidden -fno-exceptions -fno-rtti -fno-math-errno)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # As in GCC, one vector type does not silently become another.
  add_compile_options(-flax-vector-conversions=none)
endif()
if(KAXCC_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Guides the fuzzer.
  list(APPEND KAXCC_LIBRARY_OPTIONS -fsanitize-coverage=inline-8bit-counters,pc-table)
elseif(NOT KAXCC_SANITIZE)
  list(APPEND KAXCC_LIBRARY_OPTIONS $<$<CONFIG:Release>:-Wframe-larger-than=30720>)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Clang's gnu::flatten reaches one call deep; this inlines the rest of a kernel.
    list(APPEND KAXCC_LIBRARY_OPTIONS "SHELL:-mllvm -inline-threshold=4000")
  endif()
endif()
