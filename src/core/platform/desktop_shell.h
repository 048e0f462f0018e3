// The host window, reached over the "velmora/window" method channel: drag, size, quit and the
// topmost flag. Every failure of the channel is swallowed; the window then stays as it is.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace velmora {

inline constexpr const char* kWindowChannelName = "velmora/window";

// One method call on a platform channel: a method name and none or a map argument.
class WindowChannel {
 public:
  using Value = std::variant<std::int64_t, bool>;
  using Arguments = std::map<std::string, Value>;
  virtual ~WindowChannel() = default;
  virtual void invokeMethod(const std::string& method, const std::optional<Arguments>& args) = 0;
};

// A channel with no host behind it (the headless harness).
class NullWindowChannel final : public WindowChannel {
 public:
  void invokeMethod(const std::string&, const std::optional<Arguments>&) override {}
};

struct OverlaySize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The window size for a zoom percent: 520 × 540 expanded (46 high collapsed), scaled and
// rounded half away from zero; the height kept within 46..4000.
OverlaySize overlaySizeFor(bool expanded, int percent);

class DesktopShell {
 public:
  explicit DesktopShell(std::shared_ptr<WindowChannel> channel) : channel_(std::move(channel)) {}

  void startDrag();
  void quit();
  void setOverlaySize(bool expanded, int percent);
  // Asks the window not to stay above other windows.
  void setAlwaysOnTop();

 private:
  void invoke(const std::string& method, const std::optional<WindowChannel::Arguments>& args);
  std::shared_ptr<WindowChannel> channel_;
};

}  // namespace velmora
