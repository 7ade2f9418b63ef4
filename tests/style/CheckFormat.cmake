# Every C++ file of the repository is formatted as .clang-format says.
#   cmake -DROOT=... -DCLANG_FORMAT=... -P CheckFormat.cmake
include(${ROOT}/cmake/GameFolders.cmake)
set(folders app platform ${JW_GAME_DIRS} scene tools tests bench)
set(files "")
foreach(folder ${folders})
    file(GLOB_RECURSE found ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
    list(APPEND files ${found})
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
    RESULT_VARIABLE result ERROR_VARIABLE problems)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "files not formatted (run clang-format -i on them):\n${problems}")
endif()
