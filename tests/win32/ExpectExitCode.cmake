# Runs a program and fails unless it ends with the expected exit code.
#   cmake -DCOMMAND=<program;arguments> -DEXPECTED=<code> -P ExpectExitCode.cmake
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE code)
if(NOT code STREQUAL EXPECTED)
    message(FATAL_ERROR "${COMMAND} ended with ${code}, expected ${EXPECTED}")
endif()
