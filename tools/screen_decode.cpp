// Reads a screenshot of the program's window (binary PPM, the 640x400 text
// screen at its top left) and prints the 25 rows of characters it shows,
// by matching every 8x16 cell against the console font's glyphs.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "console/window/font.h"

namespace {

// Parses a binary PPM header, skipping whitespace and '#' comment lines between fields, and
// accepts only a maximum value of 255; it then reads width*height*3 RGB bytes and returns false if
// fewer are available.
bool readPpm(std::istream& in, int& width, int& height, std::vector<unsigned char>& rgb) {
  std::string magic;
  in >> magic;
  if (magic != "P6") return false;
  int maxValue = 0;
  auto skip = [&in] {
    in >> std::ws;
    while (in.peek() == '#') {
      std::string line;
      std::getline(in, line);
      in >> std::ws;
    }
  };
  skip();
  in >> width;
  skip();
  in >> height;
  skip();
  in >> maxValue;
  // Consumes the single whitespace byte after the maximum value, so the pixel bytes are read from
  // the right offset.
  in.get();
  if (width <= 0 || height <= 0 || maxValue != 255) return false;
  rgb.resize(static_cast<std::size_t>(width) * height * 3);
  in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  return static_cast<bool>(in);
}

}  // namespace

int main(int argc, char** argv) {
  std::string fontPath = wg::window::kDefaultFontPath;
  if (argc > 2) fontPath = argv[2];
  std::string error;
  auto font = wg::window::loadFont(fontPath, error);
  if (!font) {
    std::cerr << error << "\n";
    return 1;
  }
  std::ifstream file;
  std::istream* in = &std::cin;
  if (argc > 1 && std::string(argv[1]) != "-") {
    file.open(argv[1], std::ios::binary);
    in = &file;
  }
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  // Only the top-left 640x400 pixels are read: 80 columns of 8 pixels by 25 rows of 16, so larger
  // images are accepted.
  if (!readPpm(*in, width, height, rgb) || width < 640 || height < 400) {
    std::cerr << "not a screenshot of the text screen\n";
    return 1;
  }
  // Glyph bit patterns to characters; printable characters win ties.
  std::map<std::string, unsigned char> byPattern;
  auto add = [&](int ch) {
    std::string key(font->glyphs[ch].begin(), font->glyphs[ch].end());
    byPattern.emplace(key, static_cast<unsigned char>(ch));
  };
  // emplace keeps the first character stored for a pattern, so a space and then codes 33..126
  // claim shared glyphs before the full 0..255 pass adds the rest.
  add(' ');
  for (int ch = 33; ch < 127; ++ch) add(ch);
  for (int ch = 0; ch < 256; ++ch) add(ch);

  for (int row = 0; row < 25; ++row) {
    std::string line;
    for (int col = 0; col < 80; ++col) {
      auto pixel = [&](int x, int y) {
        std::size_t at = (static_cast<std::size_t>(row * 16 + y) * width + col * 8 + x) * 3;
        return (rgb[at] << 16) | (rgb[at + 1] << 8) | rgb[at + 2];
      };
      std::map<int, int> counts;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) ++counts[pixel(x, y)];
      // The most frequent colour in the cell counts as background; on a tie the lowest RGB value
      // wins, because the map iterates in ascending order and the comparison is strict.
      int background = counts.begin()->first;
      for (auto [colour, n] : counts)
        if (n > counts[background]) background = colour;
      std::string pattern(16, '\0');
      for (int y = 0; y < 16; ++y) {
        unsigned char bits = 0;
        for (int x = 0; x < 8; ++x)
          if (pixel(x, y) != background) bits |= static_cast<unsigned char>(0x80 >> x);
        pattern[y] = static_cast<char>(bits);
      }
      auto found = byPattern.find(pattern);
      if (found == byPattern.end()) {
        // When foreground pixels outnumber background, the roles swap and the bits come out
        // inverted, so the complement is tried before falling back to '?'.
        std::string inverse = pattern;
        for (auto& b : inverse) b = static_cast<char>(~b);
        found = byPattern.find(inverse);
      }
      line.push_back(found == byPattern.end() ? '?' : static_cast<char>(found->second));
    }
    std::cout << line << "\n";
  }
  return 0;
}
