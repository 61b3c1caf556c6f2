# brimble_headless_test(NAME [NO_STANDIN] [TIMEOUT SECONDS] [ENV VAR=VALUE...]
#                       [FAILS_ON warnings|errors|nothing] RUN ARG...)
#
# A headless run of the client as a test. By default it goes through tools/with_standin (a
# fresh device against a fresh stand-in), and RUN holds with_standin's arguments, then "--" and
# the client's; with NO_STANDIN the client runs alone on RUN. No display and no sound device
# are needed. A logged warning or error fails the run unless FAILS_ON says otherwise.
function(brimble_headless_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_STANDIN" "TIMEOUT;FAILS_ON" "ENV;RUN")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "brimble_headless_test(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(arg_NO_STANDIN)
    add_test(NAME ${name} COMMAND brimble ${arg_RUN})
  else()
    add_test(NAME ${name}
             COMMAND ${CMAKE_SOURCE_DIR}/tools/with_standin $<TARGET_FILE:brimble-standin>
                     $<TARGET_FILE:brimble> ${arg_RUN})
  endif()
  set(env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ${arg_ENV})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  if(NOT arg_FAILS_ON OR arg_FAILS_ON STREQUAL "warnings")
    set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]|\\[warn\\]")
  elseif(arg_FAILS_ON STREQUAL "errors")
    set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "\\[error\\]")
  elseif(NOT arg_FAILS_ON STREQUAL "nothing")
    message(FATAL_ERROR "brimble_headless_test(${name}): FAILS_ON ${arg_FAILS_ON}?")
  endif()
  if(arg_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()
