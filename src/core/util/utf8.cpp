/*
 * Thin layer over utf8proc for decoding, case mapping, widths, categories, decompositions and
 * grapheme breaks, each converting char32_t to utf8proc's signed type with asInt. GraphemeBreaker
 * is the one stateful piece: it keeps the previous code point and utf8proc's break state between
 * calls, so one breaker must be fed one text's code points in order.
 */
#include "util/utf8.h"

#include <utf8proc.h>

#include <initializer_list>

namespace velmora {
namespace {

std::int32_t asInt(char32_t cp) { return static_cast<std::int32_t>(cp); }

bool inCategory(char32_t cp, std::initializer_list<utf8proc_category_t> categories) {
  const utf8proc_category_t category = utf8proc_category(asInt(cp));
  for (const utf8proc_category_t c : categories) {
    if (c == category) return true;
  }
  return false;
}

}  // namespace

CodePoint nextCodePoint(std::string_view text, std::size_t offset) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data()) + offset;
  // A byte below 0x80 is always a whole code point, so ASCII skips utf8proc.
  if (bytes[0] < 0x80) return {bytes[0], 1, true};
  utf8proc_int32_t cp = -1;
  const utf8proc_ssize_t size =
      utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - offset), &cp);
  // utf8proc_iterate reports an ill-formed or cut-off sequence with a negative size; the default
  // CodePoint then has size 1, so the caller resumes at the next byte.
  if (size <= 0) return {};
  return {static_cast<char32_t>(cp), static_cast<std::size_t>(size), true};
}

void appendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // Two bytes for U+0080..U+07FF, e.g. é (U+00E9) → 0xC3 0xA9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t lowerCase(char32_t cp) { return static_cast<char32_t>(utf8proc_tolower(asInt(cp))); }

char32_t upperCase(char32_t cp) { return static_cast<char32_t>(utf8proc_toupper(asInt(cp))); }

int columns(char32_t cp) { return utf8proc_charwidth(asInt(cp)); }

bool isPrintable(char32_t cp) {
  return !inCategory(
      cp, {UTF8PROC_CATEGORY_CC, UTF8PROC_CATEGORY_ZL, UTF8PROC_CATEGORY_ZP, UTF8PROC_CATEGORY_CN});
}

bool isSeparatorSpace(char32_t cp) {
  return inCategory(cp, {UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZL, UTF8PROC_CATEGORY_ZP});
}

bool isPictographic(char32_t cp) {
  const int boundclass = utf8proc_get_property(asInt(cp))->boundclass;
  return boundclass == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC ||
         boundclass == UTF8PROC_BOUNDCLASS_E_ZWG;
}

char32_t withoutMarks(char32_t cp) {
  utf8proc_int32_t parts[8];
  const utf8proc_ssize_t n =
      utf8proc_decompose_char(asInt(cp), parts, 8, UTF8PROC_DECOMPOSE, nullptr);
  // utf8proc_decompose_char returns a negative error, or a count above the buffer's 8 when the
  // result did not fit; only 1..8 means parts[0] was written. ą decomposes to a and U+0328, so the
  // result is a.
  return n >= 1 && n <= 8 ? static_cast<char32_t>(parts[0]) : cp;
}

bool GraphemeBreaker::startsCluster(char32_t cp) {
  const bool first = !started_;
  const std::int32_t previous = previous_;
  started_ = true;
  previous_ = asInt(cp);
  // The first code point always begins a cluster without asking utf8proc; later ones pass the
  // previous code point and state_, which carries what the longer-range rules need.
  return first || utf8proc_grapheme_break_stateful(previous, previous_, &state_);
}

}  // namespace velmora
