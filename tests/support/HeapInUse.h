#pragma once

#include <malloc.h>

// The bytes malloc has handed out (glibc's mallinfo2), for the figures of
// what a store keeps.
inline long long HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}
