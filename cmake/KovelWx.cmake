# One imported target per wxWidgets library (wx::base, wx::core, wx::xml, ...),
# so that each component links exactly the toolkit layers it uses. The rich-text
# and XRC libraries are deliberately absent: Kovel has its own rich-text engine.

find_program(KOVEL_WX_CONFIG NAMES wx-config REQUIRED)

execute_process(COMMAND ${KOVEL_WX_CONFIG} --version=3.2 --cxxflags
                OUTPUT_VARIABLE _wx_cxxflags OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(_wx_cxxflags UNIX_COMMAND "${_wx_cxxflags}")

set(_wx_includes)
set(_wx_defines)
set(_wx_other)
foreach(flag IN LISTS _wx_cxxflags)
  if(flag MATCHES "^-I(.*)")
    list(APPEND _wx_includes ${CMAKE_MATCH_1})
  elseif(flag MATCHES "^-D(.*)")
    list(APPEND _wx_defines ${CMAKE_MATCH_1})
  else()
    list(APPEND _wx_other ${flag})
  endif()
endforeach()

foreach(lib base core net xml html aui propgrid ribbon stc)
  execute_process(COMMAND ${KOVEL_WX_CONFIG} --version=3.2 --libs ${lib}
                  OUTPUT_VARIABLE _wx_libs OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(_wx_libs UNIX_COMMAND "${_wx_libs}")
  add_library(wx::${lib} INTERFACE IMPORTED GLOBAL)
  # System include paths keep the toolkit's own warnings out of our -Wall output.
  target_include_directories(wx::${lib} SYSTEM INTERFACE ${_wx_includes})
  target_compile_definitions(wx::${lib} INTERFACE ${_wx_defines})
  target_compile_options(wx::${lib} INTERFACE ${_wx_other})
  target_link_libraries(wx::${lib} INTERFACE ${_wx_libs})
endforeach()
