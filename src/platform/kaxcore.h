// The one function that the library needs of its core library, libkaxcore.
#pragma once

#include <cstdint>

// Stores the size in bytes of the largest processor cache and returns 0; any other return value
// means that nothing was stored.
extern "C" [[gnu::visibility("default")]] int32_t kaxGetMaxCacheSizeB(int32_t* pSize);
