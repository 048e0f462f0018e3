#include "tty/colors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velmora::tty {
namespace {

struct Rgb {
  int r, g, b;
};

Rgb rgbOf(std::uint32_t c) {
  return {static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
          static_cast<int>(c & 0xFF)};
}

int distance(Rgb a, Rgb b) {
  return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

int nearestLevel(int v) {
  int best = 0;
  for (int i = 1; i < 6; ++i) {
    if (std::abs(kCubeLevels[i] - v) < std::abs(kCubeLevels[best] - v)) best = i;
  }
  return best;
}

// The xterm defaults of the eight ANSI colours.
constexpr std::array<Rgb, 8> kAnsi = {{{0, 0, 0},
                                       {205, 0, 0},
                                       {0, 205, 0},
                                       {205, 205, 0},
                                       {0, 0, 238},
                                       {205, 0, 205},
                                       {0, 205, 205},
                                       {229, 229, 229}}};

}  // namespace

ColorDepth detectColorDepth(std::string_view colorterm, int terminfoColors) {
  if (colorterm == "truecolor" || colorterm == "24bit") return ColorDepth::truecolor;
  return terminfoColors >= 256 ? ColorDepth::xterm256 : ColorDepth::ansi8;
}

int nearest256(std::uint32_t c) {
  const Rgb rgb = rgbOf(c);
  const int r = nearestLevel(rgb.r);
  const int g = nearestLevel(rgb.g);
  const int b = nearestLevel(rgb.b);
  const Rgb cube{kCubeLevels[r], kCubeLevels[g], kCubeLevels[b]};
  const int grey = std::clamp((rgb.r + rgb.g + rgb.b) / 3, 8, 238);
  const int greyIndex = (grey - 8 + 5) / 10;
  const int greyLevel = 8 + 10 * std::min(greyIndex, 23);
  const Rgb greyRgb{greyLevel, greyLevel, greyLevel};
  if (distance(rgb, greyRgb) < distance(rgb, cube)) return 232 + std::min(greyIndex, 23);
  return 16 + 36 * r + 6 * g + b;
}

int nearest8(std::uint32_t c, bool foreground) {
  // The eight colours are read as hues: each channel counts when it is near the brightest one,
  // which keeps salmon red, pale green and sky blue apart where plain distance would not.
  const Rgb rgb = rgbOf(c);
  const int high = std::max({rgb.r, rgb.g, rgb.b});
  const int low = std::min({rgb.r, rgb.g, rgb.b});
  if (high - low < 40) return foreground || high > 160 ? 7 : 0;  // a grey
  if (!foreground && high < 64) return 0;
  const int threshold = high * 6 / 10;
  const int bits =
      (rgb.r > threshold ? 1 : 0) | (rgb.g > threshold ? 2 : 0) | (rgb.b > threshold ? 4 : 0);
  return bits == 0 ? (foreground ? 7 : 0) : bits;
}

int colorIndex(std::uint32_t rgb, bool foreground, ColorDepth depth) {
  return depth == ColorDepth::xterm256 ? nearest256(rgb) : nearest8(rgb, foreground);
}

}  // namespace velmora::tty
