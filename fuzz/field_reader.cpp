// The sequential file reader on arbitrary file bytes: text and numeric fields
// read in a pattern chosen by the first byte, until the end of the file and
// one step past it.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "console/console.h"
#include "fuzz_support.h"
#include "support/headless.h"

using namespace wg;

namespace {

test::Headless& harness() {
  // Lives to the end of the run, which removes its folder.
  static test::Headless h;
  return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& h = harness();
  console::setCurrentPlatform(&h.io);
  fuzz::Bytes in(data, size);
  const std::uint8_t pattern = in.byte();
  const std::string bytes = in.rest();
  // A new file each time: rewriting one in place makes ext4 flush it on close.
  std::filesystem::remove(h.folder / "FIELDS.DAT");
  h.writeFile("FIELDS.DAT", bytes);
  h.errors.clear();
  h.dialogTexts.clear();

  auto& files = h.io.files;
  FUZZ_CHECK(files.openInput("FIELDS.DAT"));
  // Every read takes at least one byte, so the file ends after at most one
  // read per byte.
  std::size_t reads = 0;
  while (!files.atEnd()) {
    FUZZ_CHECK(reads <= bytes.size());
    if ((pattern >> (reads % 8)) & 1) {
      const console::Real v = files.readNumber();
      FUZZ_CHECK(!std::isnan(v));
    } else {
      const std::string field = files.readField();
      FUZZ_CHECK(field.size() <= bytes.size());
    }
    ++reads;
  }
  FUZZ_CHECK(h.errors.empty());
  // Past the end: error 62 once per read, empty results.
  FUZZ_CHECK(files.readField().empty());
  FUZZ_CHECK(files.readNumber() == 0);
  FUZZ_CHECK(h.errors.size() == 2 && h.errors[0] == console::kInputPastEnd &&
             h.errors[1] == console::kInputPastEnd);
  files.close();
  return 0;
}
