# The two helpers that keep every component alike.
#
#   kovel_add_component(<name>
#       [SOURCES <files...>]
#       [LINKS <components or imported targets...>]
#       [WX <base|core|xml|net|html|aui|propgrid|ribbon|stc>...]
#       [INCLUDE_ROOT <dir>])
# declares the static library <name> from the current folder (by default from
# every .cpp file in it, so that a new source file needs no edit here; CMake
# re-globs when the folder changes). Headers sit
# beside their sources; the include root (components/src by default) is
# public, so users write #include "<name>/<header>.h". The precompiled header
# holds the wx headers of the lowest layer the component links.
#
#   kovel_add_test(<component>
#       [SOURCES <files...>]
#       [LINKS <extra targets...>]
#       [GUI])
# declares <component>_tests (by default from every *_test.cpp in the current
# folder), a GoogleTest executable with the shared test
# main, and registers it with CTest. GUI tests start a wxApp and need a display
# (the test command runs CTest under xvfb-run); the others start wx base only.

set(KOVEL_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

function(kovel_add_component name)
  cmake_parse_arguments(ARG "" "INCLUDE_ROOT" "SOURCES;LINKS;WX" ${ARGN})
  if(NOT ARG_INCLUDE_ROOT)
    set(ARG_INCLUDE_ROOT ${PROJECT_SOURCE_DIR}/components/src)
  endif()
  if(NOT ARG_WX)
    set(ARG_WX base)
  endif()
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT ARG_SOURCES)
    # A component being started has headers before sources; CI still fails
    # on it, because it has no registered tests.
    message(WARNING "${name} has no sources yet")
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${ARG_INCLUDE_ROOT})
  set(_wx_targets)
  foreach(lib IN LISTS ARG_WX)
    list(APPEND _wx_targets wx::${lib})
  endforeach()
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} ${_wx_targets} PRIVATE kovel_options)
  if("core" IN_LIST ARG_WX)
    target_precompile_headers(${name} PRIVATE ${KOVEL_PCH_DIR}/wxcore_pch.h)
  else()
    target_precompile_headers(${name} PRIVATE ${KOVEL_PCH_DIR}/wxbase_pch.h)
  endif()
endfunction()

function(kovel_add_test component)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LINKS" ${ARGN})
  set(target ${component}_tests)
  if(NOT TARGET ${component})
    return()
  endif()
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  endif()
  if(NOT ARG_SOURCES)
    # CI fails on a component without registered tests; configuring need not.
    message(WARNING "${component} has no tests yet")
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  if(ARG_GUI)
    set(_main kovel_test_main_gui)
    target_precompile_headers(${target} PRIVATE ${KOVEL_PCH_DIR}/wxcore_pch.h)
  else()
    set(_main kovel_test_main_base)
    target_precompile_headers(${target} PRIVATE ${KOVEL_PCH_DIR}/wxbase_pch.h)
  endif()
  target_link_libraries(${target} PRIVATE ${component} ${ARG_LINKS} ${_main} kovel_options)
  target_compile_definitions(${target} PRIVATE
      KOVEL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  gtest_discover_tests(${target}
      TEST_PREFIX "${component}."
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS ${component} TIMEOUT 300)
endfunction()
