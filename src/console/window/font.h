// The code page 437 glyphs: 8 by 16 pixels, one byte a row, read from a PSF
// console font. The glyph index is the character byte.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace wg::window {

struct Font {
  static constexpr int kWidth = 8;
  static constexpr int kHeight = 16;
  std::array<std::array<std::uint8_t, kHeight>, 256> glyphs{};
};

inline constexpr const char* kDefaultFontPath = "/usr/share/consolefonts/default8x16.psf.gz";

// Reads a PSF1 or PSF2 font of 8x16 glyphs (gzip-compressed or plain).
// Returns nothing and sets error on failure.
std::optional<Font> loadFont(const std::string& path, std::string& error);

}  // namespace wg::window
