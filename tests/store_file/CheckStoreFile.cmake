# Runs a script in a fresh data directory, then reads the store file with the sqlite3 shell, the way
# support staff would, and compares every key, type and value with the expected listing.
# -DGAME=... -DSCRIPT=... -DWORK=... -DEXPECTED=... -DSQLITE=...
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${GAME} --headless --script ${SCRIPT} --data-dir ${WORK}
    RESULT_VARIABLE game_result OUTPUT_QUIET ERROR_VARIABLE game_err)
if(NOT game_result EQUAL 0)
    message(FATAL_ERROR "the game exited with ${game_result}:\n${game_err}")
endif()
set(query "SELECT key, type, CASE type WHEN 'double' THEN printf('%!.17g', value) \
WHEN 'float' THEN printf('%!.9g', value) ELSE value END FROM prefs ORDER BY key;")
execute_process(COMMAND ${SQLITE} -batch -readonly ${WORK}/prefs.sqlite3 ${query}
    RESULT_VARIABLE sqlite_result OUTPUT_VARIABLE actual ERROR_VARIABLE sqlite_err)
if(NOT sqlite_result EQUAL 0)
    message(FATAL_ERROR "sqlite3 could not read the store: ${sqlite_err}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
    file(WRITE ${WORK}/actual_prefs.txt "${actual}")
    execute_process(COMMAND diff -u ${EXPECTED} ${WORK}/actual_prefs.txt OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "the store file differs from the expected keys and values:\n${difference}")
endif()
