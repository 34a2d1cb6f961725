# Tests of the claw, the rod, the miner, the touch area and the assembled gameplay scene.
set(GAMEPLAY_CLAW_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/hook_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/main_scene_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/player_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/rod_test.cc
)
# The end-to-end test runs the whole game headless.
list(APPEND GAMEPLAY_TEST_LIBS prospector_game_app)
