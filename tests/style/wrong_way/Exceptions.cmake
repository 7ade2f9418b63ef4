# One arrow the fixture really has, one it does not: the second must be reported as stale.
jw_include_exception(economy/ReachesUp.cpp ui/UIManager.h "allowed, so it is not reported")
jw_include_exception(core/Nothing.h ui/Popups.h "listed without an include")
