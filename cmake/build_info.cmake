# Writes the build's version and commit into a header, rewritten only when they change so that
# an unchanged tree rebuilds nothing. Run at every build: cmake -DSOURCE_DIR= -DOUT= -DVERSION= -P
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed ERROR_QUIET)
if(failed OR commit STREQUAL "")
  set(commit "unknown")
endif()
set(text "#pragma once\n// Written by cmake/build_info.cmake at build time.\n"
         "#define BRIMBLE_VERSION \"${VERSION}\"\n#define BRIMBLE_COMMIT \"${commit}\"\n")
string(JOIN "" text ${text})
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
