// The one check of a received cloud record, shared by the game and the game server: a record that passes
// can be written into the preferences store whole, so a restore never stops half way.
#pragma once

#include <string>
#include <string_view>

// Empty when the record can be written whole; otherwise a message saying what is wrong.
std::string CheckCloudRecord(std::string_view recordJson);

// Whether a text is a stored time, "yyyy/MM/dd HH:mm:ss" with a real date.
bool IsCloudTimeText(std::string_view text);
