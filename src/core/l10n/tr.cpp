/*
 * Fills a template's "{name}" markers, one value at a time in the caller's order.
 */
#include "l10n/tr.h"

namespace velmora {

std::string tr(std::string_view templ, const TrArgs& values) {
  std::string text(templ);
  for (const auto& [name, value] : values) {
    const std::string marker = "{" + std::string(name) + "}";
    const std::string replacement = value.text.value_or("");
    std::size_t pos = 0;
    while ((pos = text.find(marker, pos)) != std::string::npos) {
      text.replace(pos, marker.size(), replacement);
      // Resuming after the inserted text stops a value that contains its own marker from looping
      // forever.
      pos += replacement.size();
    }
  }
  return text;
}

}  // namespace velmora
