# The Debian package: velmora_<version>_<arch>.deb in the build folder, installing under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "${VELMORA_AUTHOR}")
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VELMORA_SITE_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle farming-and-kitchen game dressed as a terminal")
# Lines of the long description as the package shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Velmora is a single-player, real-time farming-and-kitchen idle game dressed"
       "up as a developer's terminal: a small dark window, a scroll-back of coloured"
       "log lines and a prompt. Clear obstacles, plant, water, fertilise, fight"
       "pests, harvest, sell, buy tools and upgrades, cook on burners and serve"
       "customers, and work through rolling quests, in English or Polish."
       ""
       "The package also holds velmora-tty, the game in a real terminal (SSH, tmux,"
       "no display), and velmora-sim, a headless harness that plays the game from a"
       "script.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps adds the libraries the programs link (Qt, libstdc++, libc); the fonts are
# loaded by name at run time, so they are listed here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-jetbrains-mono, fonts-noto-color-emoji")

include(CPack)
