# Runs a windowed program in a virtual display, then checks its output and its screenshot.
#   cmake -DCASE=host_demo|placeholder|first_minute|screenshots|workers|shops|fresh_game|advertisements|boosters
#         |story_screens|daily_rewards -DPROGRAM=... -DCHECKER=...
#         -DWORK_DIR=... [-DSCRIPT=...] [-DSCRIPT_AFTER=...] -P RunWindowed.cmake
# Regions are in the PNG's top-left coordinates on the 1280x720 screen.
# One run of the game in a virtual display big enough for the widest window; stops the test on a failure.
function(jw_run_window screen script data)
    execute_process(
        COMMAND xvfb-run -a -s "-screen 0 1600x900x24" ${PROGRAM} --screen ${screen} --script ${script}
            --data-dir ${data}
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output
        TIMEOUT 240)
    message("${output}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${script} at ${screen} exited with ${result}")
    endif()
endfunction()

# Screenshots for a reviewer, left in the work folder: fresh, the fever at its top, late in the game, the
# menu and the Santa panel in English at 16:9, and again after a restart in Korean; then the late game at
# 4:3 and 19.5:9, each a new game, since the screen size is stored at the first start.
if(CASE STREQUAL "screenshots")
    file(REMOVE_RECURSE ${WORK_DIR})
    file(MAKE_DIRECTORY ${WORK_DIR})
    jw_run_window(1280x720 ${SCRIPT} ${WORK_DIR}/data)
    jw_run_window(1280x720 ${SCRIPT_AFTER} ${WORK_DIR}/data)
    foreach(shape 960x720 1560x720)
        file(MAKE_DIRECTORY ${WORK_DIR}/${shape})
        set(saved_dir ${WORK_DIR})
        set(WORK_DIR ${saved_dir}/${shape})
        jw_run_window(${shape} ${SCRIPT} ${WORK_DIR}/data)
        jw_run_window(${shape} ${SCRIPT_AFTER} ${WORK_DIR}/data)
        set(WORK_DIR ${saved_dir})
    endforeach()
    set(shots fresh fever_max late menu santa late_korean menu_korean santa_korean)
    foreach(shot ${shots})
        execute_process(COMMAND ${CHECKER} ${WORK_DIR}/${shot}.png --size 1280x720 --not-flat RESULT_VARIABLE checked)
        if(NOT checked EQUAL 0)
            message(FATAL_ERROR "${shot}.png is missing or shows nothing")
        endif()
    endforeach()
    # The late game in Korean shows other texts than in English where the gold read-out stands.
    execute_process(COMMAND ${CHECKER} ${WORK_DIR}/late_korean.png --differs ${WORK_DIR}/late.png 40,90,420,110 100
        RESULT_VARIABLE checked)
    if(NOT checked EQUAL 0)
        message(FATAL_ERROR "late_korean.png does not show the Korean read-outs")
    endif()
    foreach(shape 960x720 1560x720)
        execute_process(COMMAND ${CHECKER} ${WORK_DIR}/${shape}/late.png --size ${shape} --not-flat
            RESULT_VARIABLE checked)
        if(NOT checked EQUAL 0)
            message(FATAL_ERROR "${shape}/late.png is missing or shows nothing")
        endif()
    endforeach()
    return()
endif()

# The tutorial in the window: a fresh game through its first three goals, and a booster tutorial that a
# second run resumes from the stored progress. The stored values are read from the pref steps' lines.
if(CASE STREQUAL "tutorial" OR CASE STREQUAL "tutorial_resume")
    file(REMOVE_RECURSE ${WORK_DIR})
    file(MAKE_DIRECTORY ${WORK_DIR})
    if(CASE STREQUAL "tutorial")
        set(runs ${SCRIPT})
        # Three goals paid one Mana each; only the booster tutorial stores its progress.
        set(expected "Mana = 3 \\(int\\)" "SantaLv = 10 \\(int\\)" "Tutorial_SavePoint is not set")
        set(shots goal1 goal2 goal2_upgrade goal3 goal4)
    else()
        set(runs ${SCRIPT_AFTER} ${SCRIPT})
        set(expected "Tutorial_SavePoint = 7 \\(int\\)" "GoldenMana = 1 \\(int\\)")
        set(shots resumed cleared)
    endif()
    set(all_output "")
    foreach(run ${runs})
        execute_process(
            COMMAND xvfb-run -a -s "-screen 0 1280x720x24" ${PROGRAM} --script ${run} --data-dir ${WORK_DIR}/data
            WORKING_DIRECTORY ${WORK_DIR}
            RESULT_VARIABLE result
            OUTPUT_VARIABLE output
            ERROR_VARIABLE output
            TIMEOUT 150)
        message("${output}")
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "${run} exited with ${result}")
        endif()
        string(APPEND all_output "${output}")
    endforeach()
    foreach(line ${expected})
        if(NOT all_output MATCHES "${line}")
            message(FATAL_ERROR "the output lacks \"${line}\"")
        endif()
    endforeach()
    foreach(shot ${shots})
        execute_process(COMMAND ${CHECKER} ${WORK_DIR}/${shot}.png --size 1280x720 --not-flat RESULT_VARIABLE checked)
        if(NOT checked EQUAL 0)
            message(FATAL_ERROR "${shot}.png is missing or shows nothing")
        endif()
    endforeach()
    return()
endif()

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
elseif(CASE STREQUAL "first_minute" OR CASE STREQUAL "advertisements" OR CASE STREQUAL "boosters")
    set(command ${PROGRAM} --script ${SCRIPT} --data-dir ${WORK_DIR}/data)
    set(expected "")
    set(regions "")
elseif(CASE STREQUAL "daily_rewards")
    set(command ${PROGRAM} --script ${SCRIPT} --data-dir ${WORK_DIR}/data)
    # One claim of the cycle, one daily-mana chance spent.
    set(expected "AttendanceCnt = 1 \\(int\\)" "DailyManaChanceLeft = 29 \\(int\\)")
    set(regions "")
elseif(CASE STREQUAL "workers")
    set(command ${PROGRAM} --script ${SCRIPT} --data-dir ${WORK_DIR}/data)
    # Hired at level 1, held to the tap-bonus level 30, paid from the 1e8 gold the script gave.
    set(expected "AlbaLv0 = 1 \\(int\\)" "AlbaMakeGiftLv0 = 1 \\(int\\)" "AlbaLv0 = 30 \\(int\\)"
        "Teddy = 9[0-9]+\\.[0-9]+ \\(double\\)")
elseif(CASE STREQUAL "shops")
    set(command ${PROGRAM} --script ${SCRIPT} --data-dir ${WORK_DIR}/data)
    # The stored values after each step: the reindeer bought for exactly its price, the chain store opened
    # with one second's till and paid for, the till collected back to one second's earning, the gifts
    # collected.
    set(expected
        "Deer_Have_Purchased0 = true \\(bool\\)\nTeddy = 1e\\+09 \\(double\\)"
        "ChainStore_Earned_Price0 = 30000000817692672 \\(double\\)\nTeddy = 22180379[0-9]+ \\(double\\)"
        "ChainStore_Earned_Price0 = 30000000817692672 \\(double\\)\nTeddy = [1-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9] \\(double\\)"
        "AlbaCollectableGiftCnt0 = [1-9][0-9]* \\(int\\)\nTeddy = [0-9]+ \\(double\\)\n.*AlbaCollectableGiftCnt0 = 0 \\(int\\)")
    set(regions "")
elseif(CASE STREQUAL "fresh_game")
    set(command ${PROGRAM} --script ${SCRIPT} --data-dir ${WORK_DIR}/data)
    # The stored values after each step: no gold at the start; the worker hired for her 10000 gold out of
    # the 2e9 given; two gifts waiting, then none and their price paid; the hold stopped at level 30; the
    # reindeer bought for its 1e9; the chain store opened with a second's till; the till collected.
    set(expected
        "Teddy = 0 \\(double\\)"
        "AlbaLv0 = 1 \\(int\\)\nTeddy = 1999990000 \\(double\\)"
        "AlbaCollectableGiftCnt0 = 2 \\(int\\)\nTeddy = 1999990000 \\(double\\)"
        "AlbaCollectableGiftCnt0 = 0 \\(int\\)\nTeddy = 1999998001 \\(double\\)"
        "AlbaLv0 = 30 \\(int\\)\nTeddy = 199[0-9]+\\.[0-9]+ \\(double\\)"
        "Deer_Have_Purchased0 = true \\(bool\\)\nTeddy = 99[0-9]+\\.[0-9]+ \\(double\\)"
        "ChainStore_Earned_Price0 = 30000000817692672 \\(double\\)\nTeddy = 22180378[0-9]+ \\(double\\)"
        "ChainStore_Earned_Price0 = 30000000817692672 \\(double\\)\nTeddy = 18221804[0-9]+ \\(double\\)")
elseif(CASE STREQUAL "story_screens")
    set(command ${PROGRAM} --script ${SCRIPT} --data-dir ${WORK_DIR}/data)
    # The Mana ladder's first step claimed and flushed: 25 held and one paid.
    set(expected "AchievementGetRewardStep4 = 1 \\(int\\)\nMana = 26 \\(int\\)")
    set(regions "")
else()
    message(FATAL_ERROR "unknown CASE '${CASE}'")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
if(CASE STREQUAL "daily_rewards")
    # The game played once, headless, on a device clock long before the window's: the finished tutorial
    # lets the start-of-game checks run.
    file(WRITE ${WORK_DIR}/played_before.jws
        "pref set Tutorial_SavePoint int 7\npref set SawIntro int 1\nwait 3\n")
    execute_process(
        COMMAND ${PROGRAM} --headless --clock "2000/01/01 09:00:00" --script ${WORK_DIR}/played_before.jws
            --data-dir ${WORK_DIR}/data
        RESULT_VARIABLE result
        OUTPUT_QUIET ERROR_QUIET
        TIMEOUT 60)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the headless game before the window exited with ${result}")
    endif()
endif()
execute_process(
    COMMAND xvfb-run -a -s "-screen 0 1280x720x24" ${command}
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT 240)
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
if(CASE STREQUAL "shops")
    # The gifts paid gold: the gold stored after the touch is more than before it.
    string(REGEX MATCH "AlbaCollectableGiftCnt0 = [1-9][0-9]* \\(int\\)\nTeddy = ([0-9]+)" before "${output}")
    set(goldBefore ${CMAKE_MATCH_1})
    string(REGEX MATCH "AlbaCollectableGiftCnt0 = 0 \\(int\\)\nTeddy = ([0-9]+)" after "${output}")
    set(goldAfter ${CMAKE_MATCH_1})
    if(NOT goldAfter GREATER goldBefore)
        message(FATAL_ERROR "collecting the gifts paid nothing: ${goldBefore} then ${goldAfter}")
    endif()
    set(comparisons
        "deer_shop.png --size 1280x720 --not-flat --differs start.png 0,200,1280,520 20000"
        "deer_bought.png --differs deer_shop.png 0,200,1280,520 20000"
        "till_collected.png --differs chain_store.png 200,100,880,250 500"
        "gifts_collected.png --differs gifts_waiting.png 440,480,220,160 500")
endif()
if(CASE STREQUAL "fresh_game")
    # What each tap changed on the screen: the popup over the panel, the worker in the world, her gifts
    # gone, the level-30 message, the reindeer in its paddock, the chain-store popup, the collected till
    # and the buff board with its first row in brown.
    set(comparisons
        "hire_popup.png --size 1280x720 --not-flat --differs fresh.png 300,100,680,500 20000"
        "hired.png --differs hire_popup.png 300,100,680,500 20000"
        "gifts_collected.png --differs gifts_waiting.png 480,600,120,100 100"
        "level30.png --differs gifts_collected.png 340,190,600,330 20000"
        "deer_bought.png --differs deer_shop.png 0,200,1280,520 20000"
        "till_collected.png --differs till_waiting.png 200,100,880,250 500"
        "buffboard.png --differs till_collected.png 260,290,760,330 5000 --has 270,400,80,50 131,73,0 20")
endif()
if(CASE STREQUAL "story_screens")
    # The claim button of the Mana row goes, the gallery and the card viewer each cover the screen.
    set(comparisons
        "achievement_popup.png --size 1280x720 --not-flat"
        "achievement_claimed.png --differs achievement_popup.png 530,435,100,50 500"
        "gallery.png --not-flat --differs achievement_claimed.png 200,150,880,450 20000"
        "card_page.png --differs gallery.png 320,150,640,350 20000")
endif()
if(CASE STREQUAL "first_minute" OR CASE STREQUAL "workers")
    # Each screenshot against the one before: what changed must have changed, and what did not, not.
    set(gold 40,20,360,70)
    set(menu 0,400,1280,320)
    set(title 400,80,480,90)
    set(popup 300,100,680,500)
    if(CASE STREQUAL "first_minute")
        set(comparisons
            "tapped.png --size 1280x720 --not-flat --differs start.png ${gold} 300"
            "menu.png --differs tapped.png ${menu} 20000 --same tapped.png ${gold}"
            "settings.png --differs menu.png ${popup} 20000"
            "korean.png --differs settings.png 30,95,360,40 100")
    else()
        # The panel, the popup over it, the world with the hired worker and her mission card, the
        # level-30 message over the popup, the buff board with the first row in brown.
        set(comparisons
            "panel.png --size 1280x720 --not-flat"
            "popup.png --differs panel.png ${popup} 20000"
            "hired.png --differs popup.png ${popup} 20000 --differs popup.png ${gold} 300"
            "level30.png --differs hired.png 340,190,600,330 20000"
            "buffboard.png --differs level30.png 260,290,760,330 5000 --has 270,400,80,50 131,73,0 20")
    endif()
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
elseif(CASE STREQUAL "boosters")
    # The offer covers the middle; with the boosters running the quick menu shows their times and the tap
    # booster's cover and timer, and the gold per tap read-out its tripled amount.
    set(comparisons
        "booster_offer.png --size 1280x720 --differs quick_menu.png 330,190,620,340 20000"
        "boosters_running.png --not-flat --differs quick_menu.png 1125,265,140,245 3000 --differs quick_menu.png 30,95,200,30 50")
endif()
if(CASE STREQUAL "daily_rewards")
    # The offline reward over the attendance popup; then the attendance popup alone; the first day's
    # mark after the claim; the daily-mana button's face covered by its countdown.
    set(comparisons
        "offline_reward.png --size 1280x720 --not-flat"
        "attendance.png --differs offline_reward.png 330,190,620,340 20000"
        "attended.png --differs attendance.png 215,260,110,180 500"
        "mana_resting.png --differs mana_popup.png 505,130,80,80 300")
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
