# Helpers shared by every layer's CMakeLists.txt.

# Warnings are errors where the project builds itself (scripts/build.sh and CI set
# CMAKE_COMPILE_WARNING_AS_ERROR); a packager's compiler may warn where ours does not.
set(VELORIN_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)

# velorin_layer(NAME DEPS dep...): a static library of all *.cpp files of the folder,
# headers included as "NAME/header.h" from the source root.
function(velorin_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VELORIN_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# velorin_tests(NAME DEPS dep...): one GoogleTest program of all tests/*.cpp of the folder.
function(velorin_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT VELORIN_BUILD_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_compile_options(${name}_tests PRIVATE ${VELORIN_WARNINGS})
  target_link_libraries(${name}_tests PRIVATE ${ARG_DEPS} testsupport GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "VELORIN_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
endfunction()
