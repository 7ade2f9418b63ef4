# Runs one script with two game binaries (or one binary twice), each in a fresh folder, and checks that
# every dump file the script wrote is byte for byte the same.
#   cmake -DGAME_A=... -DGAME_B=... -DSCRIPT=... -DWORK=... -DDUMPS=a.json|b.json -P CompareDumps.cmake
string(REPLACE "|" ";" dumps "${DUMPS}")
foreach(run a b)
    if(run STREQUAL "a")
        set(game "${GAME_A}")
    else()
        set(game "${GAME_B}")
    endif()
    if(NOT EXISTS "${game}")
        message(FATAL_ERROR "no game binary at ${game}; build it first")
    endif()
    set(dir "${WORK}/${run}")
    file(REMOVE_RECURSE "${dir}")
    file(MAKE_DIRECTORY "${dir}")
    execute_process(COMMAND "${game}" --headless --script "${SCRIPT}" --data-dir "${dir}/data"
                    WORKING_DIRECTORY "${dir}" RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "${game} exited with ${code}:\n${err}")
    endif()
endforeach()
foreach(dump ${dumps})
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/a/${dump}" "${WORK}/b/${dump}"
                    RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "${dump} differs between the runs: ${WORK}/a/${dump} ${WORK}/b/${dump}")
    endif()
endforeach()
