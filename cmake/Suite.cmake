# Helpers that keep each library, program and test to a couple of lines.

set(SUITE_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# GCC 12 and 13 report overlapping copies inside libstdc++'s std::string operator+ once it is
# inlined at -O3 (GCC bugs 105329, 105651): still shown, no longer an error, for them only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)
  list(APPEND SUITE_WARNINGS -Wno-error=restrict)
endif()

# suite_library(name [PIC] SOURCES ... DEPS ...): a static library of our own code. PIC adds
# name_pic, the same sources as position-independent objects for a loadable module (without
# the DEPS: a module links the PIC objects of what it needs itself).
function(suite_library name)
  cmake_parse_arguments(ARG "PIC" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set(targets ${name})
  if(ARG_PIC)
    add_library(${name}_pic OBJECT ${ARG_SOURCES})
    set_target_properties(${name}_pic PROPERTIES POSITION_INDEPENDENT_CODE ON
      CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    list(APPEND targets ${name}_pic)
  endif()
  foreach(target ${targets})
    target_compile_options(${target} PRIVATE ${SUITE_WARNINGS})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  endforeach()
endfunction()

# add_suite_module(name SOURCES ... DEPS ...): a loadable module, name.so beside the programs in
# ${PROJECT_BINARY_DIR}/bin, installed in ${SUITE_INSTALL_MODULEDIR}. It exports only what its
# sources mark visible, and links against no SQLite: every symbol resolves inside it or in the
# C++ runtime.
function(add_suite_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # Loaded by its full path (.load /usr/lib/x86_64-linux-gnu/hotel-suite/jetsql in the sqlite3
  # shell), so it needs no soname and no ldconfig.
  install(TARGETS ${name} LIBRARY DESTINATION ${SUITE_INSTALL_MODULEDIR})
  set_property(GLOBAL APPEND PROPERTY SUITE_MODULES ${name})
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

# suite_ship_files(name): the data files of the current folder's install/ (report layouts,
# settings samples), beside the programs in bin/install/<name> and, installed, in
# ${SUITE_INSTALL_DATADIR}/<name>.
function(suite_ship_files name)
  file(GLOB _shipped CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/install/*)
  foreach(_file ${_shipped})
    get_filename_component(_base ${_file} NAME)
    configure_file(${_file} ${PROJECT_BINARY_DIR}/bin/install/${name}/${_base} COPYONLY)
    set_property(GLOBAL APPEND PROPERTY SUITE_SHIPPED_FILES ${name}/${_base})
  endforeach()
  if(_shipped)
    install(FILES ${_shipped} DESTINATION ${SUITE_INSTALL_DATADIR}/${name})
  endif()
endfunction()

# add_suite_program(Name SOURCES ... DEPS ...): one deliverable, named exactly as it ships.
function(add_suite_program name)
  _suite_executable(${name} bin ${ARGN})
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  suite_ship_files(${name})
endfunction()

# add_suite_test(name SOURCES ... DEPS ...): a GoogleTest executable registered with CTest.
function(add_suite_test name)
  _suite_executable(${name} tests ${ARGN})
  target_link_libraries(${name} PRIVATE suite_testing)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SUITE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# add_suite_driver(name SOURCES ... DEPS ...): a small program the tests start as a workstation
# (testing/workstations.h), calling one work routine; it lands beside the test programs.
function(add_suite_driver name)
  _suite_executable(${name} tests ${ARGN})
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
