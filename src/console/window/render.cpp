/*
 * Paints each cell as an 8 by 16 block of RGBA pixels: set glyph bits take the foreground colour
 * from the low four attribute bits, clear bits the background from bits 4 to 6.
 */
#include "console/window/render.h"

namespace wg::window {

const std::array<std::uint32_t, 16> kCgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

void renderCells(const console::Cell* cells, int cols, int rows, const std::array<std::uint32_t, 16>& palette,
                 const Font& font, bool blinkOff, std::vector<std::uint8_t>& pixels) {
  const int width = cols * Font::kWidth;
  pixels.assign(static_cast<std::size_t>(width) * rows * Font::kHeight * 4, 0);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const console::Cell& cell = cells[r * cols + c];
      const std::uint32_t fg = palette[cell.attr & 0x0F];
      // Bit 7 is blink, not background brightness, so only eight background colours occur.
      const std::uint32_t bg = palette[(cell.attr >> 4) & 0x07];
      const bool hide = blinkOff && (cell.attr & 0x80);
      const auto& glyph = font.glyphs[cell.ch];
      for (int y = 0; y < Font::kHeight; ++y) {
        std::uint8_t bits = hide ? 0 : glyph[y];
        // Example: in an 80-column image (640 pixels wide), cell row 1, column 2, pixel row 3
        // starts at byte ((16 + 3) × 640 + 16) × 4.
        std::uint8_t* p = &pixels[((static_cast<std::size_t>(r) * Font::kHeight + y) * width + c * Font::kWidth) * 4];
        for (int x = 0; x < Font::kWidth; ++x, p += 4) {
          // The glyph byte's top bit is the leftmost pixel.
          const std::uint32_t rgb = (bits & (0x80 >> x)) ? fg : bg;
          p[0] = static_cast<std::uint8_t>(rgb >> 16);
          p[1] = static_cast<std::uint8_t>(rgb >> 8);
          p[2] = static_cast<std::uint8_t>(rgb);
          p[3] = 255;
        }
      }
    }
  }
}

}  // namespace wg::window
