// The six styles of a log line. Each front end maps a style to its colour.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

enum class LogStyle : std::uint8_t { cmd, success, error, warning, system, dim };

// The style's name as the harness prints it: "cmd", "success", "error", "warning", "system", "dim".
constexpr std::string_view styleName(LogStyle style) {
  switch (style) {
    case LogStyle::cmd:
      return "cmd";
    case LogStyle::success:
      return "success";
    case LogStyle::error:
      return "error";
    case LogStyle::warning:
      return "warning";
    case LogStyle::system:
      return "system";
    case LogStyle::dim:
      return "dim";
  }
  return "dim";
}

}  // namespace velmora
