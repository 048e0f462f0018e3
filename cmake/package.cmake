# The Debian packages, one per install component, from one build:
#   velmora      the window, its menu entry, icon, AppStream metadata and manual page
#   velmora-tty  the game in a terminal and the headless harness, with no Qt and no fonts
# scripts/package builds them with the programs in /usr/games and Debian's hardening flags.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "${VELMORA_AUTHOR}")
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAINTAINER}")
# No invented address: Homepage only when the build names one.
if(VELMORA_HOMEPAGE)
  set(CPACK_PACKAGE_HOMEPAGE_URL "${VELMORA_HOMEPAGE}")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tty)
if(VELMORA_BUILD_APP)
  list(APPEND CPACK_COMPONENTS_ALL window)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the libraries each package's programs link (Qt for the window only).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Lines of a long description as the package shows them.
set(velmora_about
    "Velmora is a single-player, real-time farming-and-kitchen idle game dressed"
    "up as a developer's terminal: a scroll-back of coloured log lines and a"
    "prompt. Clear obstacles, plant, water, fertilise, fight pests, harvest,"
    "sell, buy tools and upgrades, cook on burners and serve customers, and work"
    "through rolling quests, in English or Polish.")

set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME velmora)
string(JOIN "\n" CPACK_DEBIAN_WINDOW_DESCRIPTION
       "idle farming-and-kitchen game dressed as a terminal" ${velmora_about} ""
       "This package holds the game's window. The package velmora-tty holds the"
       "game for a terminal, without Qt.")
# The fonts are loaded by name at run time; Wayland sessions need Qt's Wayland plugin.
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "fonts-jetbrains-mono, fonts-noto-color-emoji")
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "qt6-wayland")

set(CPACK_DEBIAN_TTY_PACKAGE_NAME velmora-tty)
string(JOIN "\n" CPACK_DEBIAN_TTY_DESCRIPTION
       "idle farming-and-kitchen game for the terminal" ${velmora_about} ""
       "This package holds velmora-tty, the game in a terminal of at least 80 by"
       "24 (SSH, tmux, no display), and velmora-sim, a headless harness that plays"
       "the game from a script. It needs no Qt and no fonts.")

include(CPack)
