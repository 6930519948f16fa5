/*
 * Replaces the global operator new and delete with malloc and free, so a test can make chosen
 * allocations fail. While the count set by failAllocations is above zero, each request whose size
 * lies in the set range throws std::bad_alloc and uses up one count.
 */
#include "failing_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> gMin{0};
std::atomic<std::size_t> gMax{0};
std::atomic<int> gCount{0};

void* allocate(std::size_t n) {
  // fetch_sub checks the count again, so two threads that both read 1 do not both fail. The
  // counter can drop below zero, which allocationsLeftToFail reports as 0.
  if (gCount.load() > 0 && n >= gMin.load() && n <= gMax.load() && gCount.fetch_sub(1) > 0) {
    throw std::bad_alloc();
  }
  // A zero-byte request asks malloc for 1 byte so that new still returns a non-null pointer.
  if (void* p = std::malloc(n != 0 ? n : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

namespace wg::test {

void failAllocations(std::size_t minBytes, std::size_t maxBytes, int count) {
  gMin = minBytes;
  gMax = maxBytes;
  gCount = count;
}

void stopFailingAllocations() { gCount = 0; }

int allocationsLeftToFail() { return gCount.load() > 0 ? gCount.load() : 0; }

}  // namespace wg::test

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
// These deletes use free to match the malloc in allocate.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
