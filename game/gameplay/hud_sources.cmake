# The level's heads-up display and its popup cards.
set(GAMEPLAY_HUD_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/level_complete_panel.cc
  ${CMAKE_CURRENT_LIST_DIR}/level_target_panel.cc
  ${CMAKE_CURRENT_LIST_DIR}/player_lost_panel.cc
  ${CMAKE_CURRENT_LIST_DIR}/player_win_panel.cc
  ${CMAKE_CURRENT_LIST_DIR}/popup_menu.cc
  ${CMAKE_CURRENT_LIST_DIR}/status_panel.cc
)
