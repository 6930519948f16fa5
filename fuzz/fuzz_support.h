// Shared helpers of the fuzz targets: a byte reader over the fuzz input, the
// sector file names of the built-in list, and a check that aborts loudly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <memory>

#include "records/program_state.h"
#include "support/headless.h"
#include "tables/builtin_data.h"

namespace wg::fuzz {

// Takes bytes from the front of the input; reads past the end give 0.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  std::uint32_t u32() {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(byte()) << (8 * k);
    return v;
  }

  float real() {
    std::uint32_t bits = u32();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }

  std::string rest() {
    std::string out(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_);
    pos_ = size_;
    return out;
  }

  std::size_t left() const { return size_ - pos_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// The sector file names of the built-in list, in list order.
inline const std::vector<std::string>& sectorFileNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    const auto& items = tables::sectorFileListItems();
    for (std::size_t k = 0; k + 1 < items.size(); k += 2) {
      if (items[k] == "XXX") break;
      out.push_back(items[k]);
    }
    return out;
  }();
  return names;
}

// A broken property: print what and where, then abort so the fuzzer keeps
// the input.
[[noreturn]] inline void fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "\n*** fuzz check failed: %s (%s:%d)\n", what, file, line);
  std::abort();
}

// One headless platform and program state for a whole fuzz run.
struct Harness {
  test::Headless h;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>(h.io);
};

inline Harness& harness() {
  // Lives to the end of the run, which removes its folder.
  static Harness x;
  return x;
}

}  // namespace wg::fuzz

#define FUZZ_CHECK(cond)                                         \
  do {                                                           \
    if (!(cond)) ::wg::fuzz::fail(#cond, __FILE__, __LINE__);    \
  } while (0)
