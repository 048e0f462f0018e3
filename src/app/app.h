// Building the window over a booted controller, shared by main and the widget tests.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/folder_lock.h"
#include "state/game_controller.h"

class QApplication;

namespace velmora::ui {

class AppShell;

struct AppOptions {
  std::optional<std::string> dataDir;  // none: the per-user save folder
  bool updateCheck = true;
  bool timer = true;
  Clock clock = wallClockMs;  // the game's clock (tests move it by hand)
};

// The controller and the window it drives.
struct VelmoraApp {
  std::unique_ptr<GameController> controller;
  std::unique_ptr<AppShell> shell;
  ~VelmoraApp();
};

// Names the program for the desktop; call it before the QApplication is built. The window's
// class and the desktop file name (the Wayland app id) are both the application id, as is the
// installed desktop entry's name, so docks and launchers group the window under its entry.
void nameApplication();

// The save folder of `options`: its data folder, else the per-user one.
std::string saveFolder(const AppOptions& options);

// Takes the save folder for this process (see FolderLock). When another process holds it, the
// line saying so is shown in a message box (when `showBox`), then printed on standard error,
// and none is returned: the caller exits with status 2.
std::optional<FolderLock> takeSaveFolder(const AppOptions& options, bool showBox);

// Boots the controller (store, game, tick, start-up lines), then builds the window.
std::unique_ptr<VelmoraApp> createApp(const AppOptions& options);

// Moves the window to where the settings say it was left, when the platform lets a program place
// its windows (not on Wayland) and that point lies on a screen connected now; the screen it was
// on is preferred, and the window is kept inside the screen's free area.
void restoreWindowPlace(VelmoraApp& app);
// Stores where the window is now, and on which screen, in the settings.
void rememberWindowPlace(VelmoraApp& app);

}  // namespace velmora::ui
