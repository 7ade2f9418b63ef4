# Runs a windowed program in a virtual display, then checks its output and its screenshot.
#   cmake -DCASE=host_demo|placeholder|first_minute -DPROGRAM=... -DCHECKER=... -DWORK_DIR=... [-DSCRIPT=...] -P RunWindowed.cmake
# Regions are in the PNG's top-left coordinates on the 1280x720 screen.
if(CASE STREQUAL "host_demo")
    set(command ${PROGRAM} ${WORK_DIR})
    set(expected "button clicked 1" "frame-stats: [0-9]+ frames, median [0-9.]+ ms, p99 [0-9.]+ ms")
    # The title (Hangul and Latin, yellow), the button (green, bottom right), the world sprite (red).
    set(regions
        --has 26,26,534,100 255,220,0 400
        --has 1053,593,200,100 40,200,60 15000
        --has 600,320,80,80 255,0,0 6000)
elseif(CASE STREQUAL "placeholder")
    set(command ${PROGRAM} --scene Placeholder --script ${SCRIPT} --data-dir ${WORK_DIR}/data)
    set(expected "button clicked 1")
    # The bold white title at the top and the red button at the bottom middle.
    set(regions
        --has 340,35,600,80 255,255,255 500
        --has 520,590,240,50 196,30,58 8000)
elseif(CASE STREQUAL "first_minute" OR CASE STREQUAL "advertisements")
    set(command ${PROGRAM} --script ${SCRIPT} --data-dir ${WORK_DIR}/data)
    set(expected "")
    set(regions "")
else()
    message(FATAL_ERROR "unknown CASE '${CASE}'")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
    COMMAND xvfb-run -a -s "-screen 0 1280x720x24" ${command}
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT 90)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${CASE} exited with ${result}")
endif()
foreach(line ${expected})
    if(NOT output MATCHES "${line}")
        message(FATAL_ERROR "the output lacks \"${line}\"")
    endif()
endforeach()
if(output MATCHES "button clicked 2")
    message(FATAL_ERROR "one click counted twice")
endif()
if(CASE STREQUAL "first_minute")
    # Each screenshot against the one before: what changed must have changed, and what did not, not.
    set(gold 40,20,360,70)
    set(menu 0,400,1280,320)
    set(title 400,80,480,90)
    set(comparisons
        "tapped.png --size 1280x720 --not-flat --differs start.png ${gold} 300"
        "menu.png --differs tapped.png ${menu} 20000 --same tapped.png ${gold}"
        "settings.png --differs menu.png 300,100,680,500 20000"
        "korean.png --differs settings.png 30,95,360,40 100")
elseif(CASE STREQUAL "advertisements")
    # The stand-in covers the screen with its red card and a filling bar; the Mana count of the store
    # changes after the advertisement watched to the end, not after the one closed early.
    set(bar 273,563,734,20)
    set(mana 374,200,240,55)
    set(comparisons
        "ad_playing.png --size 1280x720 --has 300,150,680,340 238,54,58 100000 --has 273,563,150,20 255,217,64 2500"
        "ad_watched.png --has ${bar} 255,217,64 13000 --differs ad_playing.png 400,610,480,40 200"
        "store_paid.png --differs store.png ${mana} 50 --not-flat"
        "ad_closing_early.png --differs ad_watched.png ${bar} 3000"
        "store_unpaid.png --same store_paid.png ${mana}")
endif()
if(CASE STREQUAL "advertisements")
    # Both showings were sent to the analytics file in the data directory, one JSON line each.
    file(STRINGS ${WORK_DIR}/data/analytics.jsonl events)
    list(FILTER events INCLUDE REGEX "^{\"time\":\"[0-9-]+T[0-9:]+Z\",\"event\":\"Ads_Android_Mana_1\"}$")
    list(LENGTH events shown)
    if(NOT shown EQUAL 2)
        message(FATAL_ERROR "analytics.jsonl holds ${shown} advertisement events, not 2")
    endif()
endif()
if(comparisons)
    foreach(comparison ${comparisons})
        separate_arguments(args UNIX_COMMAND "${comparison}")
        list(POP_FRONT args file)
        set(resolved "")
        foreach(arg ${args})
            if(arg MATCHES "\\.png$")
                list(APPEND resolved ${WORK_DIR}/${arg})
            else()
                list(APPEND resolved ${arg})
            endif()
        endforeach()
        execute_process(COMMAND ${CHECKER} ${WORK_DIR}/${file} ${resolved} RESULT_VARIABLE checked)
        if(NOT checked EQUAL 0)
            message(FATAL_ERROR "${file} does not show what the script did")
        endif()
    endforeach()
    return()
endif()
execute_process(COMMAND ${CHECKER} ${WORK_DIR}/screen.png --size 1280x720 --not-flat ${regions}
    RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
    message(FATAL_ERROR "the screenshot is not what the scene draws")
endif()
