// Colours as the terminal can show them: 24-bit when it says so, else indices of its palette
// (the 256 xterm colours, or 16 or 8 ANSI colours). Colours are 0xAARRGGBB, as the views give
// them; the screen blends any alpha before it asks for an escape sequence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "views/palette.h"

namespace velmora::tty {

// mono: the terminal shows no colours (only bold and underline).
enum class ColorDepth { mono, ansi8, ansi16, xterm256, truecolor };

// The depth to draw with: 24-bit when COLORTERM is "truecolor" or "24bit", else 256 when the
// terminal description has at least 256 colours, 16 when it has at least 16, else 8.
ColorDepth detectColorDepth(std::string_view colorterm, int terminfoColors);

using palette::blend;

// The nearest xterm colour 16..255 (the 6×6×6 cube and the grey ramp).
int nearest256(std::uint32_t rgb);
// The nearest ANSI colour 0..7, by hue. A foreground never maps to black, so text stays
// readable on the black background these terminals draw; dark backgrounds map to black.
int nearest8(std::uint32_t rgb, bool foreground);

// A cell's colours as palette indices (0..7, 0..15 or 0..255), and whether the foreground is
// drawn bold: on eight colours, the brightest text is bold white.
struct IndexedColors {
  int fg = 7;
  int bg = 0;
  bool bold = false;
  bool operator==(const IndexedColors&) const = default;
};

// The indices of a foreground on a background at a depth with a palette (truecolor reads as
// 256). On 8
// and 16 colours each colour is read as the nearest palette token within reach, through a
// table chosen so that text stays readable on the game's dark surfaces, and by its hue
// (nearest8) when no token is near; on 256, as nearest256. A foreground that would equal its
// background is moved to a contrasting colour, so no glyph is ever drawn invisible (on 24-bit
// colour too).
IndexedColors indexedColors(std::uint32_t fg, std::uint32_t bg, ColorDepth depth);

// A 24-bit foreground that is not its own background: black or white on it when they match.
std::uint32_t readableOn(std::uint32_t fg, std::uint32_t bg);

}  // namespace velmora::tty
