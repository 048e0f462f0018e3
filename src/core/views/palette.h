// The game's colours, by name: the one palette of the window, the terminal and the view models.
// Colours are 0xAARRGGBB; an alpha below 0xFF is drawn over what lies beneath. The terminal's
// reduced palettes are derived from these tokens, so a new colour is named here first.
#pragma once

#include <cstdint>
#include <span>

namespace velmora::palette {

// The terminal theme: the log's colours and the text of every panel.
inline constexpr std::uint32_t background = 0xFF0F1216;
inline constexpr std::uint32_t primary = 0xFF7EE787;    // green: ready, money in, chosen
inline constexpr std::uint32_t secondary = 0xFF79C0FF;  // blue: links, information
inline constexpr std::uint32_t error = 0xFFFF7B72;      // red: failures, pests, impatience
inline constexpr std::uint32_t warning = 0xFFF2CC60;    // yellow: prices, warnings, the blessed
inline constexpr std::uint32_t body = 0xFF8B949E;
inline constexpr std::uint32_t bright = 0xFFC9D1D9;
inline constexpr std::uint32_t ink = 0xFFE6EDF3;  // the brightest text: a customer's order
inline constexpr std::uint32_t dim = 0xFF6E7681;
inline constexpr std::uint32_t faint = 0xFF484F58;
inline constexpr std::uint32_t header = 0xFF3D444D;
inline constexpr std::uint32_t white = 0xFFFFFFFF;  // emoji are drawn over it, untinted

// Accents of the garden and the farmer.
inline constexpr std::uint32_t growing = 0xFFA371F7;  // purple: a plant on its way
inline constexpr std::uint32_t tired = 0xFFD29922;    // amber: a tired farmer
inline constexpr std::uint32_t gold = 0xFFE3B341;     // an obstacle's price
inline constexpr std::uint32_t bronze = 0xFF8B6914;   // an obstacle's number
inline constexpr std::uint32_t wood = 0xFFA3713F;     // an obstacle's border
inline constexpr std::uint32_t soot = 0xFF502828;     // the glow of an exhausted farmer

// An empty plot's mood pip: its colour at an opacity, and for the blessed a ring around it.
struct MoodPip {
  std::uint32_t color = 0;
  double opacity = 1.0;
  std::uint32_t ring = 0;  // 0: no ring
  double ringOpacity = 0;
  double ringWidth = 0;  // logical units
  bool operator==(const MoodPip&) const = default;
};
inline constexpr MoodPip freshPip = {primary, 0.55};
inline constexpr MoodPip tiredPip = {gold, 0.8};
inline constexpr MoodPip exhaustedPip = {error, 0.88};
inline constexpr MoodPip blessedPip = {warning, 1.0, warning, 0.5, 0.5};

// The garden's plots.
inline constexpr std::uint32_t pestFill = 0xFF1A1210;
inline constexpr std::uint32_t obstacleTop = 0xFF2A1F14;
inline constexpr std::uint32_t obstacleBottom = 0xFF1A140E;

// Each soil's plot: a border, and a fill from top to bottom.
struct SoilColors {
  std::uint32_t border, top, bottom;
};
inline constexpr SoilColors loam = {0x386E7882, 0xFF14181E, 0xFF10141A};
inline constexpr SoilColors sand = {0x57D2B45A, 0xFF1C1910, 0xFF14110C};
inline constexpr SoilColors clay = {0x61AA735F, 0xFF1A1418, 0xFF120E12};
inline constexpr SoilColors rich = {0x6B6EC882, 0xFF101A14, 0xFF0C1410};

// The kitchen: a burner's box by its state, and the counter behind the customers.
inline constexpr std::uint32_t cookingFill = 0xA6120E08;
inline constexpr std::uint32_t readyFill = 0xBF0E1C12;
inline constexpr std::uint32_t burnedFill = 0xBF1C0E0E;
inline constexpr std::uint32_t counterTop = 0xE61C160E;
inline constexpr std::uint32_t counterMiddle = 0xF20C0E10;
inline constexpr std::uint32_t counterFloor = 0xFF12100C;

// Surfaces: translucent layers over the background.
inline constexpr std::uint32_t pane = 0x80080A0D;    // the side panel
inline constexpr std::uint32_t well = 0xFF0A0C0F;    // rows, chips and boxes, drawn with opacity
inline constexpr std::uint32_t card = 0xE0080A0E;    // a customer card
inline constexpr std::uint32_t tip = 0xF50C0F14;     // a tooltip
inline constexpr std::uint32_t rule = 0x1F8B949E;    // body at 12 %: thin lines and quiet borders
inline constexpr std::uint32_t chip = 0x268B949E;    // body at 15 %: a status chip
inline constexpr std::uint32_t track = 0x338B949E;   // body at 20 %: the empty part of a bar
inline constexpr std::uint32_t border = 0x408B949E;  // body at 25 %: a box's border

// The window's three title-bar dots.
inline constexpr std::uint32_t closeDot = 0xFFFF5F57;
inline constexpr std::uint32_t hideDot = 0xFFFFBD2E;
inline constexpr std::uint32_t pinDot = 0xFF28CA42;

// `top` at `opacity` (times its own alpha) over the opaque `under`; the result is opaque. Each
// channel rounds half away from zero.
constexpr std::uint32_t blend(std::uint32_t top, std::uint32_t under, double opacity = 1.0) {
  const double a = ((top >> 24) & 0xFF) / 255.0 * opacity;
  const auto mix = [a](std::uint32_t x, std::uint32_t y) {
    const double v = (x & 0xFF) * a + (y & 0xFF) * (1 - a);
    const auto whole = static_cast<std::uint32_t>(v);
    return v - whole >= 0.5 ? whole + 1 : whole;
  };
  return 0xFF000000u | (mix(top >> 16, under >> 16) << 16) | (mix(top >> 8, under >> 8) << 8) |
         mix(top, under);
}

// A colour with its alpha scaled by `opacity`.
constexpr std::uint32_t faded(std::uint32_t argb, double opacity) {
  const double a = ((argb >> 24) & 0xFF) * opacity;
  const auto whole = static_cast<std::uint32_t>(a);
  return ((a - whole >= 0.5 ? whole + 1 : whole) << 24) | (argb & 0x00FFFFFF);
}

// A bar's colours from its start to the end of its fill: the fill is squeezed, so every stop
// shows however little is left.
struct GradientStop {
  double at = 0;  // 0..1 along the filled part
  std::uint32_t color = 0;
  bool operator==(const GradientStop&) const = default;
};

// The opaque colour at `t` (clamped to 0..1) along `stops`, which are in order of `at`.
constexpr std::uint32_t colorAlong(std::span<const GradientStop> stops, double t) {
  if (stops.empty()) return 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    const GradientStop& from = stops[i - 1];
    const GradientStop& to = stops[i];
    if (t <= to.at) {
      const double span = to.at - from.at;
      return blend(to.color, from.color | 0xFF000000u, span > 0 ? (t - from.at) / span : 1.0);
    }
  }
  return stops.back().color | 0xFF000000u;
}

}  // namespace velmora::palette
