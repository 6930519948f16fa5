/*
 * Reseeds the 24-bit generator that the header steps; every reseed zeroes the draw count.
 */
#include "console/random.h"

#include <bit>

namespace wg::console {

void Random::randomize(double seed) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(seed);
  auto upper = static_cast<std::uint32_t>(bits >> 32);
  // For example, upper 0x12345678 folds to 0x1234 ^ 0x5678 = 0x444C, so the seed becomes 0x444C00
  // plus the old low byte.
  std::uint32_t fold = (upper >> 16) ^ (upper & 0xFFFFu);
  seed_ = (seed_ & 0xFFu) | (fold << 8);
  draws_ = 0;
}

void Random::setSeed(std::uint32_t seed) {
  seed_ = seed & 0xFFFFFFu;
  draws_ = 0;
}

std::uint32_t Random::seed() const { return seed_; }

std::uint64_t Random::draws() const { return draws_; }

void Random::reset() {
  seed_ = kInitialSeed;
  draws_ = 0;
}

}  // namespace wg::console
