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

// How a palette token shows on 8 and 16 colours: as text (readable on the dark surfaces the
// game draws on) and as a background. Tokens that are the game's surfaces map to black.
struct TokenColors {
  std::uint32_t rgb;
  int fg8, fg16, bg;
  bool bold8 = false;  // bright text: bold white where there are only eight colours
};

constexpr int kBlack = 0, kRed = 1, kGreen = 2, kYellow = 3, kBlue = 4, kMagenta = 5, kCyan = 6,
              kWhite = 7, kGrey = 8, kBright = 8;

// clang-format off
constexpr std::array<TokenColors, 24> kTokens = {{
    {palette::background, kWhite, kWhite, kBlack},
    {blend(palette::pane, palette::background), kWhite, kGrey, kBlack},
    {palette::well, kWhite, kGrey, kBlack},
    {palette::primary, kGreen, kBright + kGreen, kGreen},
    {palette::secondary, kCyan, kBright + kBlue, kBlue},  // blue text is dim on black
    {palette::error, kRed, kBright + kRed, kRed},
    {palette::warning, kYellow, kBright + kYellow, kYellow},
    {palette::body, kWhite, kWhite, kWhite},
    {palette::bright, kWhite, kBright + kWhite, kWhite, true},
    {palette::ink, kWhite, kBright + kWhite, kWhite, true},
    {palette::white, kWhite, kBright + kWhite, kWhite, true},
    {palette::dim, kWhite, kWhite, kBlack},
    {palette::faint, kWhite, kGrey, kBlack},
    {palette::header, kWhite, kGrey, kBlack},
    {palette::growing, kMagenta, kBright + kMagenta, kMagenta},
    {palette::tired, kYellow, kYellow, kYellow},
    {palette::gold, kYellow, kBright + kYellow, kYellow},
    {palette::bronze, kYellow, kYellow, kYellow},
    {palette::wood, kYellow, kYellow, kYellow},
    {palette::soot, kRed, kRed, kBlack},
    {palette::pestFill, kRed, kRed, kBlack},
    {palette::obstacleTop, kYellow, kYellow, kBlack},
    {palette::obstacleBottom, kYellow, kYellow, kBlack},
    {blend(palette::counterTop, palette::background), kYellow, kYellow, kBlack},
}};
// clang-format on

// A colour further than this (squared, summed over the channels) from every token is read by
// its hue instead.
constexpr int kTokenReach = 48 * 48;

const TokenColors* nearestToken(std::uint32_t c) {
  const Rgb rgb = rgbOf(c);
  const TokenColors* best = nullptr;
  int bestDistance = kTokenReach + 1;
  for (const TokenColors& token : kTokens) {
    const int d = distance(rgb, rgbOf(token.rgb));
    if (d < bestDistance) {
      best = &token;
      bestDistance = d;
    }
  }
  return best;
}

// The bright half of the sixteen colours for a foreground read by its hue.
int nearest16(std::uint32_t c) {
  const int base = nearest8(c, true);
  const Rgb rgb = rgbOf(c);
  const int high = std::max({rgb.r, rgb.g, rgb.b});
  if (base == kWhite && high < 0x80) return kGrey;
  return high >= 0xC0 ? base + kBright : base;
}

// A colour that stands out on `bg`: black on the light colours, white on the dark ones.
int contrasting(int bg, ColorDepth depth) {
  if (depth == ColorDepth::xterm256 && bg >= 16) {
    const bool grey = bg >= 232;
    const int level = (bg - 232) * 10 + 8;
    const int cube = bg - 16;
    const Rgb rgb =
        grey ? Rgb{level, level, level}
             : Rgb{kCubeLevels[cube / 36], kCubeLevels[cube / 6 % 6], kCubeLevels[cube % 6]};
    return rgb.r * 299 + rgb.g * 587 + rgb.b * 114 > 128000 ? 16 : 255;
  }
  switch (bg % 8) {
    case kBlack:
    case kRed:
    case kBlue:
    case kMagenta:
      return kWhite;
    default:
      return kBlack;
  }
}

}  // namespace

ColorDepth detectColorDepth(std::string_view colorterm, int terminfoColors) {
  if (colorterm == "truecolor" || colorterm == "24bit") return ColorDepth::truecolor;
  if (terminfoColors >= 256) return ColorDepth::xterm256;
  return terminfoColors >= 16 ? ColorDepth::ansi16 : ColorDepth::ansi8;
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

IndexedColors indexedColors(std::uint32_t fg, std::uint32_t bg, ColorDepth depth) {
  IndexedColors out;
  if (depth == ColorDepth::xterm256 || depth == ColorDepth::truecolor) {  // truecolor as 256
    out.fg = nearest256(fg);
    out.bg = nearest256(bg);
  } else {
    const bool sixteen = depth == ColorDepth::ansi16;
    const TokenColors* text = nearestToken(fg);
    const TokenColors* under = nearestToken(bg);
    out.fg = text      ? (sixteen ? text->fg16 : text->fg8)
             : sixteen ? nearest16(fg)
                       : nearest8(fg, true);
    out.bg = under ? under->bg : nearest8(bg, false);
    out.bold = !sixteen && text && text->bold8;
  }
  if (out.fg == out.bg) out.fg = contrasting(out.bg, depth);
  return out;
}

std::uint32_t readableOn(std::uint32_t fg, std::uint32_t bg) {
  if ((fg & 0xFFFFFF) != (bg & 0xFFFFFF)) return fg;
  return contrasting(nearest256(bg), ColorDepth::xterm256) == 16 ? 0xFF000000 : 0xFFFFFFFF;
}

}  // namespace velmora::tty
