# `cpack -G DEB` in the build folder: a Debian package of what cmake/install.cmake installs,
# under /usr.

set(CPACK_PACKAGE_NAME "prospector")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Prospector developers")
# Who answers for the package; a packager building their own sets theirs.
set(PROSPECTOR_PACKAGE_MAINTAINER "The Prospector developers <prospector@example.org>"
    CACHE STRING "Maintainer field of the Debian package (Name <address>)")
set(CPACK_PACKAGE_CONTACT "${PROSPECTOR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: swing the claw and reel in gold")
# Debian wants the long description in lines under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "A miner at the top of the field swings a claw on a rope; a touch or a click
drops it, and whatever it grabs (gold, rocks, diamonds, bags, running mice) is
reeled in and scored. Levels have a target and a countdown; between levels
shops sell power-ups and claw looks for the coins earned.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries come from the linked binaries; the UI font is read from the system's DejaVu
# folder at run time, which no library dependency brings along, and SDL_mixer and SDL_image
# are opened at run time when first needed (engine/audio/mixer_loader.cc,
# engine/render/image_loader.cc), so no linked binary names them either.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-mixer-2.0-0, libsdl2-image-2.0-0")

include(CPack)
