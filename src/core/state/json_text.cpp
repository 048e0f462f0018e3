/*
 * Writes JSON text straight into a caller's string, without building a tree. The writer keeps one
 * Level per open object or array; its `first` flag decides whether a comma comes before the next
 * value. The afterKey_ flag keeps a member's value on its key's line. Calls must follow JSON's
 * shape: key before each member value, and each begin paired with its end. Strings go through
 * appendJsonString, which copies plain UTF-8 as it is and hands anything else to nlohmann's dump.
 */
#include "state/json_text.h"

#include <charconv>

#include "util/utf8.h"

namespace velmora {
namespace {

// True when the text is well-formed UTF-8 that JSON keeps as it is: no control character,
// quote or backslash to escape.
bool needsNoEscape(std::string_view s) {
  // Steps one byte for ASCII and by the size nextCodePoint reports for multibyte sequences, so no
  // continuation byte is judged on its own.
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      if (c < 0x20 || c == '"' || c == '\\') return false;
      ++i;
      continue;
    }
    const CodePoint cp = nextCodePoint(s, i);
    if (!cp.valid) return false;
    i += cp.size;
  }
  return true;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view value) {
  if (needsNoEscape(value)) {
    out += '"';
    out += value;
    out += '"';
    return;
  }
  // Rare texts (escapes, damaged UTF-8) take nlohmann's own escaping, so every byte matches.
  out += Json(std::string(value)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

JsonTextWriter::JsonTextWriter(std::string& out, int indent, int depth)
    : out_(out), indent_(indent), depth_(depth) {}

void JsonTextWriter::newline(std::size_t level) {
  out_ += '\n';
  // Width is indent_ × (depth_ + level); indent 2, depth 1 and level 1 give 4 spaces.
  out_.append(static_cast<std::size_t>(indent_) * (static_cast<std::size_t>(depth_) + level), ' ');
}

void JsonTextWriter::beforeValue() {
  // A member's value follows its key directly, with no comma and no line break.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // A top-level value needs no separator.
  if (levels_.empty()) return;
  Level& level = levels_.back();
  if (!level.first) out_ += ',';
  level.first = false;
  if (indent_ >= 0) newline(levels_.size());
}

void JsonTextWriter::key(std::string_view name) {
  beforeValue();
  appendJsonString(out_, name);
  out_ += indent_ >= 0 ? ": " : ":";
  afterKey_ = true;
}

void JsonTextWriter::beginObject() {
  beforeValue();
  out_ += '{';
  levels_.push_back({});
}

void JsonTextWriter::beginArray() {
  beforeValue();
  out_ += '[';
  levels_.push_back({});
}

void JsonTextWriter::close(char bracket) {
  // An empty container closes on its own line, giving "{}" as nlohmann does, not "{\n}".
  const bool empty = levels_.back().first;
  levels_.pop_back();
  // After the pop, levels_.size() is the opening bracket's level, so the closing bracket lines up
  // with it.
  if (!empty && indent_ >= 0) newline(levels_.size());
  out_ += bracket;
}

void JsonTextWriter::endObject() { close('}'); }

void JsonTextWriter::endArray() { close(']'); }

void JsonTextWriter::number(std::int64_t value) {
  beforeValue();
  // 24 chars hold any int64: at most 19 digits plus a sign.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out_.append(digits, end);
}

void JsonTextWriter::boolean(bool value) {
  beforeValue();
  out_ += value ? "true" : "false";
}

void JsonTextWriter::null() {
  beforeValue();
  out_ += "null";
}

void JsonTextWriter::string(std::string_view value) {
  beforeValue();
  appendJsonString(out_, value);
}

void JsonTextWriter::raw(std::string_view text) {
  beforeValue();
  out_ += text;
}

void JsonTextWriter::tree(const Json& value) {
  beforeValue();
  // The dump indents from column 0, so each line break gets the current depth's pad. With indent
  // 2, depth_ 1 and one open level, the pad is 4 spaces.
  const std::string text = value.dump(indent_, ' ', false, Json::error_handler_t::replace);
  const std::size_t depth = static_cast<std::size_t>(depth_) + levels_.size();
  if (indent_ <= 0 || depth == 0) {
    out_ += text;
    return;
  }
  // A dumped string never holds a raw line break, so each one starts a line to indent.
  const std::string pad(static_cast<std::size_t>(indent_) * depth, ' ');
  for (char c : text) {
    out_ += c;
    if (c == '\n') out_ += pad;
  }
}

}  // namespace velmora
