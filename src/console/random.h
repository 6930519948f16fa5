// The 24-bit linear congruential random generator.
#pragma once

#include <cstdint>

#include "console/numbers.h"

namespace wg::console {

class Random {
 public:
  static constexpr std::uint32_t kInitialSeed = 327680;
  // Next draw in [0, 1): seed / 2^24 as a 4-byte real.
  Real rnd() {
    step();
    return static_cast<Real>(seed_) / 16777216.0f;
  }
  // INT(draw * sides) + 1, exact on the 24-bit draw.
  int die(int sides) {
    step();
    return static_cast<int>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint64_t>(sides)) >> 24) + 1;
  }
  void randomize(double seed); // fold of the 8-byte value into bits 8..23
  void setSeed(std::uint32_t seed);
  std::uint32_t seed() const;
  std::uint64_t draws() const;  // draws since the last seeding
  void reset();

 private:
  void step() {
    seed_ = static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed_) * 16598013u + 12820163u) & 0xFFFFFFu);
    ++draws_;
  }
  std::uint32_t seed_ = kInitialSeed;
  std::uint64_t draws_ = 0;
};

}  // namespace wg::console
