# What `cmake --install` puts under the prefix, laid out as Linux desktop games live:
#   bin/prospector, bin/prospector-autoplay
#   share/prospector/content/   the generated pictures, sounds and their manifests
#   share/prospector/data/      the authored definition files
#   share/applications/, share/icons/hicolor/NxN/apps/, share/metainfo/   the desktop's entries
# bin/ and share/ are fixed names, not GNUInstallDirs' settable ones: the game finds its files
# at ../share/prospector/ from its executable (game/app/app.cc), so the two must sit side by side.

set(PROSPECTOR_APP_ID "io.github.prospector.Prospector")
# The day the release PROJECT_VERSION names came out, for the AppStream release list: bump the
# two together.
set(PROSPECTOR_RELEASE_DATE "2026-12-24")

install(TARGETS prospector prospector-autoplay RUNTIME DESTINATION bin)

# The contact sheet is for reviewing the art, and the sized icons go to the icon theme below.
install(DIRECTORY "${PROSPECTOR_CONTENT_DIR}/" DESTINATION share/prospector/content
        PATTERN "icons" EXCLUDE
        PATTERN "contact_sheet.png" EXCLUDE)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/game/content/data/" DESTINATION share/prospector/data
        FILES_MATCHING PATTERN "*.json")

# The sources have plain names; installed, both carry the app id, as desktops look them up.
install(FILES "${CMAKE_SOURCE_DIR}/packaging/desktop-entry.desktop"
        DESTINATION share/applications RENAME "${PROSPECTOR_APP_ID}.desktop")
configure_file("${CMAKE_SOURCE_DIR}/packaging/metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/packaging/${PROSPECTOR_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${PROSPECTOR_APP_ID}.metainfo.xml"
        DESTINATION share/metainfo)
# The generator writes content/icons/NxN.png for the sizes in app_icons.h.
foreach(size 16 32 48 64 128 256)
  install(FILES "${PROSPECTOR_CONTENT_DIR}/icons/${size}x${size}.png"
          DESTINATION "share/icons/hicolor/${size}x${size}/apps"
          RENAME "${PROSPECTOR_APP_ID}.png")
endforeach()
