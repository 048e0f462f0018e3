#include "util/json_literals.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace velmora {
namespace {

TEST(JsonLiterals, QuotesOnlyNumbersBeyondADouble) {
  const std::string digits400 = "1" + std::string(400, '0');
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {R"({"a": 1e999})", R"({"a": "1e999"})"},
      {R"({"a": -1e999})", R"({"a": "-1e999"})"},
      {R"({"a": 1E400, "b": 2})", R"({"a": "1E400", "b": 2})"},
      {R"([1.8e308,-0.5e310])", R"(["1.8e308","-0.5e310"])"},
      {"[" + digits400 + "]", "[\"" + digits400 + "\"]"},
      {R"({"a": 0.0001e312})", R"({"a": 0.0001e312})"},  // 1e308 fits
      // The largest double and everything smaller stay numbers; so do tiny ones.
      {R"([1.7976931348623157e308])", R"([1.7976931348623157e308])"},
      {R"([1e19, -9223372036854775808, 1e-999])", R"([1e19, -9223372036854775808, 1e-999])"},
      // Strings, keys and escapes are never touched.
      {R"({"1e999": "x 1e999 \" 1e999"})", R"({"1e999": "x 1e999 \" 1e999"})"},
      // Text that is not a JSON number is left for the parser to refuse.
      {R"([01e999, 1e999e9, 1.e999, --1e999])", R"([01e999, 1e999e9, 1.e999, --1e999])"},
  };
  for (const auto& c : cases) EXPECT_EQ(quoteOverflowingNumbers(c.in), c.out) << c.in;
}

TEST(JsonLiterals, ADocumentWithHugeLiteralsParses) {
  const std::string text = R"({"credits": 1e999, "slots": [-1E400], "name": "ok"})";
  ASSERT_TRUE(nlohmann::json::parse(text, nullptr, false).is_discarded());
  const auto json = nlohmann::json::parse(quoteOverflowingNumbers(text), nullptr, false);
  ASSERT_TRUE(json.is_object());
  EXPECT_EQ(json["credits"], "1e999");
  EXPECT_EQ(json["slots"][0], "-1E400");
  EXPECT_EQ(json["name"], "ok");
}

}  // namespace
}  // namespace velmora
