# vexo_add_library(NAME SOURCES ... [DEPENDS ...])
# The library of one folder. It may depend only on folders added before it.
function(vexo_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# vexo_add_ui_library(NAME SOURCES ... [DEPENDS ...])
# The same for a folder that uses Qt.
function(vexo_add_ui_library name)
  vexo_add_library(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# vexo_add_test(NAME SOURCES ... [DEPENDS ...] [ARGS ...] [ENVIRONMENT VAR=VALUE ...])
# The tests of one folder, each registered with CTest, run with ARGS and ENVIRONMENT, and each in a
# home folder of its own.
function(vexo_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;ARGS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  # Test bodies are mostly macros: optimising them costs far more time than it saves.
  target_compile_options(${name} PRIVATE -O0 -g1)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} vexo_test_support vexo_private_home
    GTest::gmock_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    EXTRA_ARGS ${ARG_ARGS} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()

# vexo_add_ui_test(NAME SOURCES ... [DEPENDS ...])
# Tests that run inside a QApplication, off screen.
function(vexo_add_ui_test name)
  vexo_add_test(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE vexo_ui_test_support vexo_ui_test_main)
endfunction()

# vexo_add_benchmark(NAME SOURCES ... [DEPENDS ...])
function(vexo_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark)
endfunction()
