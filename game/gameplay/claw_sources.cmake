# The claw, the rod, the miner and the touch area of the gameplay field.
set(GAMEPLAY_CLAW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/hook.cc
  ${CMAKE_CURRENT_LIST_DIR}/hook_area.cc
  ${CMAKE_CURRENT_LIST_DIR}/player.cc
  ${CMAKE_CURRENT_LIST_DIR}/rod.cc
)
