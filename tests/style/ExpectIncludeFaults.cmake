# The include check fails on a tree with every kind of wrong-way include, names each of them, and
# leaves alone what points the right way.
#   cmake -DCHECK=CheckIncludes.cmake -DFIXTURE=wrong_way -DFOLDERS=... -P ExpectIncludeFaults.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -DFOLDERS=${FOLDERS} -DEXCEPTIONS=${FIXTURE}/Exceptions.cmake
        -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")
if(result EQUAL 0)
    message(FATAL_ERROR "the include check passed a tree of wrong-way includes:\n${report}")
endif()
set(expected
    "core/UsesSdl.cpp: <SDL.h> is an outside library"
    "app/UsesCurl.cpp: <curl/curl.h> is an outside library"
    "economy/AlsoReachesUp.cpp: \"ui/UIManager.h\": ui/ comes after economy/"
    "ui/KnowsTheScene.cpp: \"scene/MainScene.h\" is the scene's"
    "play/UsesAHost.cpp: \"platform/sdl/SdlHost.h\" is a host's"
    "world/NoFolder.cpp: \"WorldMap.h\" does not name its folder"
    "platform/engine/KnowsTheGame.h: \"core/Save.h\" is not a platform header"
    "scene/KnowsTheApp.cpp: \"app/GameSetup.h\": the scene builds on the game"
    "core/Nothing.h -> ui/Popups.h is listed but no longer included"
    "9 include faults")
foreach(line IN LISTS expected)
    string(FIND "${report}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the include check did not report '${line}':\n${report}")
    endif()
endforeach()
foreach(fine economy/ReachesUp.cpp screens/PointsDown.cpp app/WiresHosts.cpp platform/sdl/Window.cpp)
    string(FIND "${report}" "${fine}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "the include check reported ${fine}, which is allowed:\n${report}")
    endif()
endforeach()
