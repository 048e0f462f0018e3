// Writing JSON text directly, without building a tree: the same bytes as nlohmann's
// dump(indent, ' ', false, error_handler_t::replace) of the value the calls describe.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

using Json = nlohmann::ordered_json;

class JsonTextWriter {
 public:
  // Appends to `out`. `indent` < 0 writes one line; otherwise `indent` spaces per level, the
  // outermost value standing `depth` levels deep (its members at depth + 1).
  JsonTextWriter(std::string& out, int indent, int depth = 0);

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // The next value is the member `name` of the object being written.
  void key(std::string_view name);

  void number(std::int64_t value);
  void boolean(bool value);
  void null();
  void string(std::string_view value);
  // A value written elsewhere at this writer's indent and the current depth.
  void raw(std::string_view text);
  // A value of a tree, dumped and indented to the current depth.
  void tree(const Json& value);

 private:
  struct Level {
    bool first = true;
  };
  void beforeValue();
  void newline(std::size_t level);
  void close(char bracket);

  std::string& out_;
  int indent_;
  int depth_;
  bool afterKey_ = false;
  std::vector<Level> levels_;
};

// Appends `value` as a JSON string, escaped as nlohmann escapes it. Well-formed UTF-8 (as
// nextCodePoint reads it) is copied as it is; ill-formed bytes are replaced the way nlohmann
// replaces them, one U+FFFD per maximal ill-formed subsequence ("\xE2\x82" is one), so saves
// keep their bytes.
void appendJsonString(std::string& out, std::string_view value);

}  // namespace velmora
