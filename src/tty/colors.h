// Colours as the terminal can show them: 24-bit when it says so, else the nearest of the 256
// xterm colours, else the nearest of the 8 ANSI colours. Colours are 0xAARRGGBB, as the views
// give them; the screen blends any alpha before it asks for an escape sequence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "views/palette.h"

namespace velmora::tty {

// mono: the terminal shows no colours (only bold and underline).
enum class ColorDepth { mono, ansi8, xterm256, truecolor };

// The depth to draw with: 24-bit when COLORTERM is "truecolor" or "24bit", else 256 when the
// terminal description has at least 256 colours, else 8.
ColorDepth detectColorDepth(std::string_view colorterm, int terminfoColors);

using palette::blend;

// The nearest xterm colour 16..255 (the 6×6×6 cube and the grey ramp).
int nearest256(std::uint32_t rgb);
// The nearest ANSI colour 0..7, by hue. A foreground never maps to black, so text stays
// readable on the black background these terminals draw; dark backgrounds map to black.
int nearest8(std::uint32_t rgb, bool foreground);

// The colour number a terminal of `depth` (8 or 256 colours) shows `rgb` as.
int colorIndex(std::uint32_t rgb, bool foreground, ColorDepth depth);

}  // namespace velmora::tty
