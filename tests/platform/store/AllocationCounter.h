// Counts the heap allocations made through operator new on the calling thread, for tests that a hot
// path does not allocate.
#pragma once

#include <cstddef>

namespace store::test {

size_t AllocationCount();

}  // namespace store::test
