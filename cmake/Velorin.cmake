# Helpers shared by every layer's CMakeLists.txt.

# Warnings are errors where the project builds itself (scripts/build.sh and CI set
# CMAKE_COMPILE_WARNING_AS_ERROR); a packager's compiler may warn where ours does not.
set(VELORIN_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)

# velorin_layer_headers(TARGET LAYER): makes LAYER's headers reachable from TARGET (and
# whatever links it) as "LAYER/header.h", through a folder of the build that holds a
# link to that one layer. A layer's include path thus holds the layer itself and, through
# its dependencies, the layers below it: an include of a layer above fails to compile.
function(velorin_layer_headers target layer)
  set(folder ${CMAKE_BINARY_DIR}/layers/${layer})
  if(NOT IS_SYMLINK ${folder}/${layer})
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${layer} ${folder}/${layer} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${folder})
  else()
    target_include_directories(${target} PUBLIC ${folder})
  endif()
  # What the layer sees: itself and what its dependencies see (for the layer checks).
  set(sees ${folder})
  foreach(dep ${ARGN})
    get_property(below GLOBAL PROPERTY VELORIN_SEES_${dep})
    list(APPEND sees ${below})
  endforeach()
  list(REMOVE_DUPLICATES sees)
  set_property(GLOBAL PROPERTY VELORIN_SEES_${layer} ${sees})
endfunction()

# velorin_layer(NAME DEPS dep...): a static library of all *.cpp files of the folder,
# headers included as "NAME/header.h".
function(velorin_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  velorin_layer_headers(${name} ${name} ${ARG_DEPS})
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

# velorin_layer_checks(LAYER HEADER ...): tests that each layer's include path holds the
# layers below it and no layer above. LAYER HEADER pairs, lowest layer first; HEADER is a
# header of that layer that needs nothing outside Velorin.
function(velorin_layer_checks)
  if(NOT VELORIN_BUILD_TESTS)
    return()
  endif()
  set(pairs ${ARGN})
  list(LENGTH pairs count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET pairs ${i} layer)
    list(GET pairs ${j} header)
    get_property(sees GLOBAL PROPERTY VELORIN_SEES_${layer})
    set(flags -std=c++20 -fsyntax-only)
    foreach(folder ${sees})
      list(APPEND flags -I${folder})
    endforeach()
    add_test(NAME layers.${layer}_sees_itself
      COMMAND ${CMAKE_CXX_COMPILER} ${flags} -include ${layer}/${header} -x c++ /dev/null)
    math(EXPR next "${i} + 2")
    if(next LESS count)
      foreach(k RANGE ${next} ${last} 2)
        math(EXPR kh "${k} + 1")
        list(GET pairs ${k} above)
        list(GET pairs ${kh} aboveHeader)
        add_test(NAME layers.${layer}_cannot_include_${above}
          COMMAND ${CMAKE_CXX_COMPILER} ${flags} -include ${above}/${aboveHeader} -x c++ /dev/null)
        set_tests_properties(layers.${layer}_cannot_include_${above}
          PROPERTIES PASS_REGULAR_EXPRESSION "${above}/${aboveHeader}: No such file or directory")
      endforeach()
    endif()
  endforeach()
endfunction()

# velorin_string_tables(TARGET BASE FUNCTION): the numbered texts of module BASE. The
# English texts of translations/BASE.ts become part of TARGET as `const
# velorin::StringTable& FUNCTION()`; every translations/BASE<CODE>.ts (VeloDllDEU.ts)
# becomes the language module BASE<CODE>.so beside the other modules, and a test checks
# that it translates every English text with the same placeholders. The tool that reads
# the .ts files is ts_to_table (shelldll/tools); at build time it runs without the leak
# check of a sanitizer build, whose suppressions only the tests are given. A module that
# also shows texts of the layers below names their English (.ts files the build writes)
# after ALSO_ENGLISH, so the check asks for their translations too.
function(velorin_string_tables target base function)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "ALSO_ENGLISH")
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/translations)
  set(own ${CMAKE_CURRENT_BINARY_DIR}/${base}_texts.cpp)
  add_custom_command(OUTPUT ${own}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:ts_to_table> table ${folder}/${base}.ts ${own} ${function}
    DEPENDS ts_to_table ${folder}/${base}.ts VERBATIM)
  target_sources(${target} PRIVATE ${own})
  file(GLOB translations CONFIGURE_DEPENDS ${folder}/${base}???.ts)
  foreach(ts ${translations})
    get_filename_component(module ${ts} NAME_WE)
    set(texts ${CMAKE_CURRENT_BINARY_DIR}/${module}_texts.cpp)
    add_custom_command(OUTPUT ${texts}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:ts_to_table> module ${ts} ${texts}
      DEPENDS ts_to_table ${ts} VERBATIM)
    add_library(${module} MODULE ${texts})
    target_include_directories(${module} PRIVATE ${CMAKE_BINARY_DIR}/layers/platform)
    set_target_properties(${module} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden)
    # A table of texts calls nothing, so the linker would leave the module needing no
    # library at all; Debian's checks want every shared object to name the C library.
    target_link_libraries(${module} PRIVATE -Wl,--no-as-needed -lc)
    add_dependencies(${target} ${module})
    if(VELORIN_BUILD_TESTS)
      add_test(NAME translations.${module} COMMAND ts_to_table check ${folder}/${base}.ts ${arg_ALSO_ENGLISH} ${ts})
    endif()
  endforeach()
endfunction()

# Installed, every program and module of Velorin lives in one folder, as in the build's
# bin/: they find each other through their own file name. Debian's private folder for a
# program's parts is lib/<package> (not the multiarch library folder).
include(GNUInstallDirs)
set(VELORIN_INSTALL_MODULE_DIR lib/velorin)
# The AppStream component id (reverse DNS); the desktop entry keeps the command's name.
set(VELORIN_APP_ID org.velorin.Velorin)

# velorin_install_program(TARGET): installs the program TARGET into the module folder
# and a relative link to it into bin/, so the package can be moved to any prefix. The
# link is made in the build and installed as a file, so that the install manifest (and
# with it an uninstall) knows it.
function(velorin_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${VELORIN_INSTALL_MODULE_DIR})
  cmake_path(RELATIVE_PATH VELORIN_INSTALL_MODULE_DIR BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR}
             OUTPUT_VARIABLE relative)
  set(link ${CMAKE_BINARY_DIR}/install-links/${target})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-links)
  file(CREATE_LINK ${relative}/${target} ${link} SYMBOLIC)
  install(FILES ${link} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
