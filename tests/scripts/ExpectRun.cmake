# Runs the game once and checks how it ended: cmake -DGAME=... -DARGS=a|b|c -DEXIT=N [-DSTDERR=regex]
# [-DABSENT=path] [-DMKDIR=path] -P ExpectRun.cmake. ABSENT must not exist afterwards: a refused start
# changes nothing. MKDIR is made fresh first, for a data directory that holds a directory where a file
# belongs.
string(REPLACE "|" ";" args "${ARGS}")
if(DEFINED ABSENT)
    file(REMOVE_RECURSE "${ABSENT}")
endif()
if(DEFINED MKDIR)
    file(REMOVE_RECURSE "${MKDIR}")
    file(MAKE_DIRECTORY "${MKDIR}")
endif()
execute_process(COMMAND "${GAME}" ${args} RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT code EQUAL EXIT)
    message(FATAL_ERROR "exit code ${code}, expected ${EXIT}\nstderr:\n${err}\nstdout:\n${out}")
endif()
if(DEFINED STDERR AND NOT err MATCHES "${STDERR}")
    message(FATAL_ERROR "stderr does not match '${STDERR}':\n${err}")
endif()
if(DEFINED ABSENT AND EXISTS "${ABSENT}")
    message(FATAL_ERROR "${ABSENT} was created by a run that should have changed nothing")
endif()
