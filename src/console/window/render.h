// Turns console cells into an RGBA image with the code page 437 glyphs.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "console/console.h"
#include "console/window/font.h"

namespace wg::window {

// Standard CGA text palette, 0xRRGGBB.
extern const std::array<std::uint32_t, 16> kCgaPalette;

// Renders cols x rows cells into pixels (RGBA, 8 bits each, row 0 on top).
// Blinking characters are hidden when blinkOff is set.
void renderCells(const console::Cell* cells, int cols, int rows, const std::array<std::uint32_t, 16>& palette,
                 const Font& font, bool blinkOff, std::vector<std::uint8_t>& pixels);

}  // namespace wg::window
