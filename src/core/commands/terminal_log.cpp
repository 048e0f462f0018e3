/*
 * Holds the bounded log. Each append or clear bumps the revision and moves firstSerial past the
 * lines removed, then calls the matching tap if one is set.
 */
#include "commands/terminal_log.h"

namespace velmora {

void TerminalLog::log(std::string text, LogStyle style, std::optional<std::string> link) {
  lines_.push_back(LogLine{std::move(text), style, std::move(link)});
  while (lines_.size() > kCapacity) {
    lines_.pop_front();
    ++firstSerial_;
  }
  ++revision_;
  if (onAppend) onAppend(lines_.back());
}

void TerminalLog::clear() {
  firstSerial_ += static_cast<std::int64_t>(lines_.size());
  lines_.clear();
  ++revision_;
  if (onClear) onClear();
}

}  // namespace velmora
