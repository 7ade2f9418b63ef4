# The game's own folders, one per subsystem, lowest first. A game folder includes headers only from
# itself, from the folders before it here, and from platform/engine, platform/store and platform/services;
# tests/style/IncludeExceptions.cmake lists the few arrows that go the other way, each with its reason.
# Written once: the build, the format check, the term-coverage scan and the include check all read it.
set(JW_GAME_DIRS data core economy achievements time ui ads rewards world play screens tutorial story cloud)
