# Tests of goods, monsters, bombs, spawn zones, the spawner and the field's balance.
set(GAMEPLAY_FIELD_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/bomb_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/goods_controller_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/monster_controller_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/spawn_zone_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/spawner_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/balance_test.cc
)
list(APPEND GAMEPLAY_TEST_LIBS prospector_content_dir)
