// The paragraph writer on arbitrary paragraph text: every character that is
// not a blank comes out in the same order, lines end with CR LF, and a text
// of one line stays as it is.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "console/console.h"
#include "fuzz_support.h"
#include "records/program_state.h"
#include "support/headless.h"
#include "world/report_frame.h"

using namespace wg;

namespace {

using fuzz::harness;

std::string withoutBlanksAndLineEnds(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != ' ' && c != '\r' && c != '\n') out += c;
  }
  return out;
}

constexpr std::size_t kWidth = 1000;
constexpr std::size_t kMaxText = 40000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& x = harness();
  console::setCurrentPlatform(&x.h.io);
  auto& s = *x.state;
  fuzz::Bytes in(data, size);
  // The first byte stretches short inputs past the width: that many copies
  // of the text (at most 255), so that cutting and justifying are reached.
  const int copies = in.byte() % 4 == 0 ? in.byte() : 1;
  const std::string piece = in.rest();
  std::string text;
  for (int k = 0; k < (copies == 0 ? 1 : copies); ++k) text += piece;
  // The writer holds at most 101 lines; past about 50,000 characters cut at
  // blanks a text can need more (reported separately), so stay below that.
  if (text.size() > kMaxText) text.resize(kMaxText);
  s.reportState.paragraphText = text;
  x.h.errors.clear();
  x.h.dialogTexts.clear();

  // A new file each time: rewriting one in place makes ext4 flush it on close.
  std::filesystem::remove(x.h.folder / "PARAGRAPH.rtf");
  FUZZ_CHECK(x.h.io.files.openOutput("PARAGRAPH.rtf"));
  writeParagraph(s);
  x.h.io.files.close();
  const std::string out = x.h.readFile("PARAGRAPH.rtf");

  FUZZ_CHECK(x.h.errors.empty());
  FUZZ_CHECK(out.size() >= 3 && out.compare(out.size() - 2, 2, "\r\n") == 0);
  FUZZ_CHECK(withoutBlanksAndLineEnds(out) == withoutBlanksAndLineEnds(text));
  if (text.size() <= kWidth) {
    FUZZ_CHECK(out == " " + text + "\r\n");
    return 0;
  }
  if (text.find_first_of("\r\n") != std::string::npos) return 0;
  // Lines of at most the width (the first one after its leading blank).
  std::size_t start = 0;
  bool first = true;
  while (start < out.size()) {
    const std::size_t end = out.find("\r\n", start);
    FUZZ_CHECK(end != std::string::npos);
    FUZZ_CHECK(end - start <= kWidth + (first ? 1 : 0));
    first = false;
    start = end + 2;
  }
  return 0;
}
