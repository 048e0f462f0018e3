/*
 * Turns the game's log into plain bytes and its input into commands. plainLine filters each log
 * line and may colour it, LineSplitter holds bytes across reads until a break completes a line,
 * and LineSession hooks the log's onAppend to write each new line while handing submitted lines to
 * the controller.
 */
#include "tty/plain_lines.h"

#include "tty/render.h"
#include "util/text.h"
#include "util/utf8.h"

namespace velmora::tty {

bool isControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

std::string plainLine(const LogLine& line, const TermCaps* colors) {
  const std::string text = line.link ? line.text + " " + *line.link : line.text;
  const std::string on = colors ? colors->foreground(logColor(line.style), false) : "";
  const std::string off = on.empty() ? "" : colors->sgr0;
  std::string out = on;
  for (std::size_t i = 0; i < text.size();) {
    const CodePoint cp = nextCodePoint(text, i);
    i += cp.size;
    // A newline closes the colour and opens it again, so each written line carries its own
    // attributes and its own reset.
    if (cp.value == U'\n') {
      out += off + "\n" + on;
    } else if (cp.value == U'\t') {
      out += ' ';
    } else if (!isControl(cp.value)) {
      appendUtf8(cp.value, out);
    }
  }
  return out + off + "\n";
}

std::vector<std::string> LineSplitter::feed(std::string_view bytes) {
  std::vector<std::string> lines;
  for (const char byte : bytes) {
    if (byte != '\n') {
      pending_ += byte;
      continue;
    }
    // A CRLF ending loses its '\r', so "look\r\n" gives "look".
    if (pending_.ends_with('\r')) pending_.pop_back();
    lines.push_back(std::move(pending_));
    pending_.clear();
  }
  return lines;
}

std::optional<std::string> LineSplitter::finish() {
  // Empty pending text means the input ended right after a break, so there is no last line.
  if (pending_.empty()) return std::nullopt;
  std::string last = std::move(pending_);
  pending_.clear();
  if (last.ends_with('\r')) last.pop_back();
  return last;
}

LineSession::LineSession(GameController& controller, const TermCaps* colors,
                         std::function<void(std::string_view)> write)
    : controller_(controller) {
  controller_.context().windowless = true;
  TerminalLog& log = controller_.context().log;
  for (const LogLine& line : log.lines()) write(plainLine(line, colors));
  // The session's writer now belongs to the log's callback; the destructor clears it so nothing
  // writes after the session is gone.
  log.onAppend = [write = std::move(write), colors](const LogLine& line) {
    write(plainLine(line, colors));
  };
}

LineSession::~LineSession() { controller_.context().log.onAppend = nullptr; }

bool LineSession::submit(std::string_view line) {
  const std::string_view command = trimSpace(line);
  // The match is made after trimming and ignores case, so " EXIT " leaves too.
  if (toLowerUtf8(command) == "exit") return false;
  // The player is back: the recap covers the time since the previous line.
  controller_.setWatched(true);
  controller_.setWatched(false);
  // The command runs on the untrimmed line; only the blank check uses the trimmed text.
  if (!command.empty()) controller_.runCommand(line, true);
  return true;
}

}  // namespace velmora::tty
