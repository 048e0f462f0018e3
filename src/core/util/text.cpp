/*
 * Walks UTF-8 one code point at a time through nextCodePoint, always advancing by the decoded
 * size, so an ill-formed byte is passed over singly as U+FFFD and is never taken for white space.
 * splitWords is trimSpace followed by splitWhitespace, and padRight counts with textUnits.
 */
#include "util/text.h"

#include "util/utf8.h"

namespace velmora {
namespace {

// Maps every well-formed code point through `map`; ill-formed bytes are copied as they are.
template <typename Map>
std::string mapCodePoints(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const CodePoint cp = nextCodePoint(text, i);
    if (cp.valid) {
      appendUtf8(map(cp.value), out);
    } else {
      // An ill-formed byte is copied raw rather than as U+FFFD, so the output keeps the input's
      // bytes wherever nothing was mapped.
      out += text[i];
    }
    i += cp.size;
  }
  return out;
}

bool isSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xFEFF || isSeparatorSpace(c);
}

}  // namespace

std::string toLowerUtf8(std::string_view text) { return mapCodePoints(text, lowerCase); }

std::string toUpperUtf8(std::string_view text) { return mapCodePoints(text, upperCase); }

std::string_view trimSpace(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const CodePoint cp = nextCodePoint(text, begin);
    if (!isSpace(cp.value)) break;
    begin += cp.size;
  }
  // Starting at begin makes an all-space text come out empty, and end moves past each non-space
  // code point, so "a b  " keeps "a b".
  std::size_t end = begin;
  for (std::size_t i = begin; i < text.size();) {
    const CodePoint cp = nextCodePoint(text, i);
    i += cp.size;
    if (!isSpace(cp.value)) end = i;
  }
  return text.substr(begin, end - begin);
}

std::vector<std::string> splitWhitespace(std::string_view text) {
  // The first piece exists before any character is read, which gives "" → {""} and " a" → {"",
  // "a"}; only the first space of a run opens the next piece.
  std::vector<std::string> pieces(1);
  bool inSpace = false;
  for (std::size_t i = 0; i < text.size();) {
    const CodePoint cp = nextCodePoint(text, i);
    if (isSpace(cp.value)) {
      if (!inSpace) pieces.emplace_back();
      inSpace = true;
    } else {
      pieces.back().append(text.substr(i, cp.size));
      inSpace = false;
    }
    i += cp.size;
  }
  return pieces;
}

std::vector<std::string> splitWords(std::string_view text) {
  std::vector<std::string> pieces = splitWhitespace(trimSpace(text));
  // Trimmed text has no space at either end, so the only way to get an empty piece here is an
  // empty text, which becomes no pieces at all.
  if (pieces.size() == 1 && pieces.front().empty()) pieces.clear();
  return pieces;
}

std::size_t textUnits(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const CodePoint cp = nextCodePoint(text, i);
    units += cp.value > 0xFFFF ? 2 : 1;  // beyond the BMP: a surrogate pair
    i += cp.size;
  }
  return units;
}

std::string padRight(std::string text, std::size_t width) {
  const std::size_t units = textUnits(text);
  if (units < width) text.append(width - units, ' ');
  return text;
}

}  // namespace velmora
