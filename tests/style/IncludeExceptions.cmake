# The arrows that go up the folder order because of who owns what; CheckIncludes.cmake allows exactly
# these. Each: the including file, the header it includes, and why.

# The game state owns the plain objects of the model; they pay into it and report to it, so the two
# know each other.
jw_include_exception(core/Save.h economy/AssetData.h
    "the game state owns the holdings (workers and assets), which pay into it")
jw_include_exception(core/Save.h achievements/AchievementData.h
    "the game state owns the achievement progress, which reads the state")

# The start-up sequence is the game manager's, and its last step is the clock's load.
jw_include_exception(core/GameManager.cpp time/TimeManager.h
    "the game manager's start-up loads the clock once the game state is loaded")

# The UI root holds the top-level screens and brings them up at the game start.
jw_include_exception(ui/UIManager.cpp screens/MainMenu.h
    "the UI root initializes the main menu it holds and closes it")
jw_include_exception(ui/UIManager.cpp play/Click.h
    "the UI root initializes the tap handler it holds")

# The popup opener hands the advertisement popups their arguments, as it does for every popup it opens.
jw_include_exception(ui/Popups.cpp ads/AdsCheckPopup.h
    "the popup opener hands the ad confirm popup its callback, icon and description")
jw_include_exception(ui/Popups.cpp ads/GetGoldAdsPopup.h
    "the popup opener hands the gold-for-ad popup its amount")

# The base of every main-menu panel sits below the screens because the tap screen's Santa panel and
# the world map derive from it too; being a menu panel means hiding the menu's buttons while shown.
jw_include_exception(ui/AssetPanel.cpp screens/PanelMenu.h
    "a menu panel hides the menu's buttons while it is shown")
jw_include_exception(ui/AssetPanel.cpp screens/MenuBtns.h
    "selling everything from a panel refreshes the menu buttons' owned counts")

# Each asset kind's row names the stems of its stored keys; the key texts themselves are written once,
# in the game state's key table.
jw_include_exception(data/AssetKinds.h core/SaveKey.h
    "an asset kind's row names its stored-key stems from the one key table")
