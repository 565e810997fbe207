# Compiler launcher, warnings and the sanitizer build shared by every target.

find_program(KOVEL_CCACHE ccache)
if(KOVEL_CCACHE)
  # Precompiled headers and ccache only cooperate with this sloppiness; set it
  # here so that every way of building gets it, not only the scripts.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${KOVEL_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

add_library(kovel_options INTERFACE)
target_compile_options(kovel_options INTERFACE -Wall -Wextra)

if(KOVEL_SANITIZE)
  set(_kovel_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(kovel_options INTERFACE ${_kovel_san})
  target_link_options(kovel_options INTERFACE ${_kovel_san})
endif()
