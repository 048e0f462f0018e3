// Building the window over a booted controller, shared by main and the widget tests.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "state/game_controller.h"

class QApplication;

namespace velmora::ui {

class AppShell;

struct AppOptions {
  std::optional<std::string> dataDir;  // none: the per-user save folder
  bool updateCheck = true;
  bool timer = true;
};

// The controller and the window it drives.
struct VelmoraApp {
  std::unique_ptr<GameController> controller;
  std::unique_ptr<AppShell> shell;
  ~VelmoraApp();
};

// Boots the controller (store, game, tick, start-up lines), then builds the window.
std::unique_ptr<VelmoraApp> createApp(const AppOptions& options);

}  // namespace velmora::ui
