// This test program's operator new can be told to fail: the next `count`
// allocations whose size lies in [minBytes, maxBytes] throw std::bad_alloc.
#pragma once

#include <cstddef>

namespace wg::test {

void failAllocations(std::size_t minBytes, std::size_t maxBytes, int count = 1);
void stopFailingAllocations();
int allocationsLeftToFail();

}  // namespace wg::test
