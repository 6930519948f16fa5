// Number text and numeric templates: the number-as-text rule on arbitrary
// float bits, templates of arbitrary text with a few values, and single
// fields built from the input whose output must read back as the value.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/numbers.h"
#include "fuzz_support.h"
#include "support/headless.h"

using namespace wg;

namespace {

test::Headless& harness() {
  // Lives to the end of the run, which removes its folder.
  static test::Headless h;
  return h;
}

void checkNumberText(float v) {
  const std::string text = console::numberText(v);
  if (!std::isfinite(v)) return;
  FUZZ_CHECK(text.size() >= 2 && text.size() <= 14);
  FUZZ_CHECK(text[0] == (v < 0 ? '-' : ' '));
  const auto e = text.find('E');
  const std::string mantissa = text.substr(1, e == std::string::npos ? std::string::npos : e - 1);
  // At most 7 significant digits, no trailing zero after a point, no zero
  // before it.
  int digits = 0;
  bool leading = true;
  for (char c : mantissa) {
    if (c >= '1' && c <= '9') leading = false;
    if (c >= '0' && c <= '9' && !leading) ++digits;
  }
  FUZZ_CHECK(digits <= 7);
  if (mantissa.find('.') != std::string::npos) FUZZ_CHECK(mantissa.back() != '0' && mantissa.back() != '.');
  FUZZ_CHECK(mantissa.rfind("0.", 0) != 0);
  // Reads back as the value to 7 significant digits.
  const long double back = console::textValue(text);
  const long double a = std::fabs(static_cast<long double>(v));
  FUZZ_CHECK(std::fabs(back - v) <= a * 5.1e-7L * 10 || (v == 0 && back == 0));
}

void checkFreeTemplate(fuzz::Bytes& in) {
  std::vector<console::Real> values(in.byte() % 5);
  for (auto& v : values) v = in.real();
  const std::string tmpl = in.rest();
  auto& h = harness();
  h.errors.clear();
  h.dialogTexts.clear();
  const std::string out = console::formatUsing(tmpl, values);
  // Each value takes the template once more at most, and a field's text is
  // no wider than the widest float with its decimals.
  FUZZ_CHECK(out.size() <= (values.size() + 1) * tmpl.size() + 64 * values.size());
  if (h.errors.empty() || !values.empty()) return;
  FUZZ_CHECK(out.empty());
}

// "###,.##"-style field of the input's width, decimals and comma flag.
void checkSingleField(fuzz::Bytes& in) {
  const std::uint8_t shape = in.byte();
  const int positions = shape % 12 + 1;
  const int decimals = (shape / 12) % 9;
  const bool commas = (shape / 108) & 1;
  const std::uint8_t pointByte = in.byte();
  const bool point = decimals > 0 || (pointByte & 1);
  const console::Real v = in.real();
  if (!std::isfinite(v)) return;
  std::string tmpl(static_cast<std::size_t>(positions), '#');
  if (commas && positions > 1) tmpl[static_cast<std::size_t>(positions) - 1] = ',';
  if (point) tmpl += "." + std::string(static_cast<std::size_t>(decimals), '#');

  auto& h = harness();
  h.errors.clear();
  h.dialogTexts.clear();
  const std::string out = console::formatUsing(tmpl, v);
  FUZZ_CHECK(h.errors.empty());
  const std::size_t width = tmpl.size();
  if (out.empty() || out[0] != '%') FUZZ_CHECK(out.size() == width);
  std::string plain;
  for (char c : out) {
    if (c != ',' && c != '%') plain += c;
  }
  const long double back = console::textValue(plain);
  const long double step = std::pow(10.0L, -decimals);
  const long double a = std::fabs(static_cast<long double>(v));
  FUZZ_CHECK(std::fabs(back - v) <= step / 2 + a * 1e-15L + 1e-30L);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  console::setCurrentPlatform(&harness().io);
  fuzz::Bytes in(data, size);
  switch (in.byte() % 3) {
    case 0:
      checkNumberText(in.real());
      break;
    case 1:
      checkFreeTemplate(in);
      break;
    default:
      checkSingleField(in);
      break;
  }
  return 0;
}
