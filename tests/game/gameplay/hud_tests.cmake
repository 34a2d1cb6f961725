# Tests of the status panel, the level popups and their layout.
set(GAMEPLAY_HUD_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/hud_layout_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/popup_menu_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/status_panel_test.cc
)
# The layout test writes its pictures of the HUD and the cards here, for a person to look at.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/hud_layout_test.cc PROPERTIES
  COMPILE_DEFINITIONS PROSPECTOR_TEST_OUTPUT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
