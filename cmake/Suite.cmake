# Helpers that keep each library, program and test to a couple of lines.

set(SUITE_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# GCC 12 and 13 report overlapping copies inside libstdc++'s std::string operator+ once it is
# inlined at -O3 (GCC bugs 105329, 105651): still shown, no longer an error, for them only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)
  list(APPEND SUITE_WARNINGS -Wno-error=restrict)
endif()

# suite_library(name SOURCES ... DEPS ...): a static library of our own code.
function(suite_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# One executable of ours, its binary in ${PROJECT_BINARY_DIR}/<outdir>.
function(_suite_executable name outdir)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${outdir})
endfunction()

# add_suite_program(Name SOURCES ... DEPS ...): one deliverable, named exactly as it ships.
function(add_suite_program name)
  _suite_executable(${name} bin ${ARGN})
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
endfunction()

# add_suite_test(name SOURCES ... DEPS ...): a GoogleTest executable registered with CTest.
function(add_suite_test name)
  _suite_executable(${name} tests ${ARGN})
  target_link_libraries(${name} PRIVATE suite_testing)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SUITE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# add_suite_bench(name SOURCES ... DEPS ...): built with everything, never run by the tests;
# the programs land in build/benchmarks (build/bench holds their folders).
function(add_suite_bench name)
  _suite_executable(${name} benchmarks ${ARGN})
endfunction()

# Every subfolder that has a CMakeLists.txt, in name order.
macro(suite_add_subfolders)
  file(GLOB _children CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT _children)
  foreach(_child ${_children})
    get_filename_component(_dir ${_child} DIRECTORY)
    add_subdirectory(${_dir})
  endforeach()
endmacro()
