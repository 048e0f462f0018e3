// The scroll-back of coloured lines: the newest 200 lines, with a revision counter.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "util/log_style.h"

namespace velmora {

struct LogLine {
  std::string text;
  LogStyle style = LogStyle::dim;
  std::optional<std::string> link;
  bool operator==(const LogLine&) const = default;
};

class TerminalLog {
 public:
  static constexpr std::size_t kCapacity = 200;

  // Appends a line, drops the oldest beyond 200, then bumps the revision.
  void log(std::string text, LogStyle style, std::optional<std::string> link = std::nullopt);
  // Removes every line and bumps the revision; the scroll fields stay.
  void clear();

  const std::deque<LogLine>& lines() const { return lines_; }
  std::int64_t revision() const { return revision_; }
  // How many lines have left the front of the log (dropped or cleared) since it was made: line
  // i of lines() is the (firstSerial() + i)-th line ever logged, so a reader can tell which
  // lines it has already seen without comparing texts.
  std::int64_t firstSerial() const { return firstSerial_; }

  // Scroll state of the terminal pane, kept here so it survives the pane being rebuilt.
  bool followBottom = true;
  double savedOffset = 0;

  // Taps for a front end that mirrors the log as it grows (the harness prints through them).
  std::function<void(const LogLine&)> onAppend;
  std::function<void()> onClear;

 private:
  std::deque<LogLine> lines_;
  std::int64_t revision_ = 0;
  std::int64_t firstSerial_ = 0;
};

}  // namespace velmora
