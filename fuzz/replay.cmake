# The kept fuzz findings as plain tests: each target's entry point, built
# without libFuzzer, runs every file of fuzz/repro/<target>/ and
# fuzz/repro/all_targets/ once.
set(WG_FUZZ_REPLAY_TARGETS field_reader record_parser number_text paragraph whole_record)
file(GLOB wg_repro_all_targets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/repro/all_targets/*)
foreach(name IN LISTS WG_FUZZ_REPLAY_TARGETS)
  file(GLOB wg_repro_${name} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/repro/${name}/*)
  set(wg_repro_files ${wg_repro_${name}} ${wg_repro_all_targets})
  if(NOT wg_repro_files)
    continue()
  endif()
  add_executable(fuzz_replay_${name} ${CMAKE_SOURCE_DIR}/fuzz/${name}.cpp ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
  target_include_directories(fuzz_replay_${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
  target_link_libraries(fuzz_replay_${name} PRIVATE wg_test_support)
  add_test(NAME fuzz_repro_${name} COMMAND fuzz_replay_${name} ${wg_repro_files})
  set_tests_properties(fuzz_repro_${name} PROPERTIES TIMEOUT 120 LABELS fuzz_repro)
endforeach()
