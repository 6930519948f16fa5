/*
 * Loads the screen font from a gzip-compressed or plain PSF file. readAll gathers the bytes;
 * loadFont recognises a PSF1 or PSF2 header, insists on 8 by 16 glyphs and copies the first 256,
 * one byte a row.
 */
#include "console/window/font.h"

#include <zlib.h>

#include <vector>

namespace wg::window {

namespace {

bool readAll(const std::string& path, std::vector<std::uint8_t>& out, std::string& error) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) {
    error = "cannot open font file " + path;
    return false;
  }
  std::uint8_t buffer[16384];
  for (;;) {
    int n = gzread(file, buffer, sizeof buffer);
    if (n < 0) {
      gzclose(file);
      error = "cannot read font file " + path;
      return false;
    }
    if (n == 0) break;
    out.insert(out.end(), buffer, buffer + n);
    // Reading stops once more than 4 MiB have arrived.
    if (out.size() > (1u << 22)) break;
  }
  gzclose(file);
  return true;
}

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // The top byte is widened before the shift so moving it into bit 31 cannot overflow a signed
  // int.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

}  // namespace

std::optional<Font> loadFont(const std::string& path, std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!readAll(path, bytes, error)) return std::nullopt;
  std::size_t headerSize = 0;
  std::size_t glyphCount = 0;
  std::size_t glyphBytes = 0;
  std::size_t width = 8;
  std::size_t height = 0;
  if (bytes.size() >= 4 && bytes[0] == 0x36 && bytes[1] == 0x04) {
    headerSize = 4;
    // PSF1: bit 0 of the mode byte means 512 glyphs, and the fourth byte is the bytes per glyph,
    // which is also the height.
    glyphCount = (bytes[2] & 0x01) ? 512 : 256;
    glyphBytes = bytes[3];
    height = glyphBytes;
  } else if (bytes.size() >= 32 && le32(bytes, 0) == 0x864ab572u) {
    headerSize = le32(bytes, 8);
    glyphCount = le32(bytes, 16);
    glyphBytes = le32(bytes, 20);
    height = le32(bytes, 24);
    width = le32(bytes, 28);
  } else {
    error = "not a PSF console font: " + path;
    return std::nullopt;
  }
  if (width != Font::kWidth || height != Font::kHeight || glyphBytes != Font::kHeight || glyphCount < 256 ||
      bytes.size() < headerSize + 256 * glyphBytes) {
    error = "font is not an 8x16 font of 256 glyphs: " + path;
    return std::nullopt;
  }
  Font font;
  for (std::size_t g = 0; g < 256; ++g) {
    for (std::size_t r = 0; r < Font::kHeight; ++r) {
      font.glyphs[g][r] = bytes[headerSize + g * glyphBytes + r];
    }
  }
  return font;
}

}  // namespace wg::window
