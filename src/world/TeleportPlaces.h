#pragma once
// The 75 teleport destinations in the order the server numbers them (destination n is
// entry n - 1). The names are game content: they come from the data folder's
// "Dat\TeleportPlace.txt", one GBK name a line.
#include <array>
#include <string>

inline constexpr size_t kTeleportPlaceCount = 75;
inline std::array<std::string, kTeleportPlaceCount> wb_TeleportPlaces{};

// Fills the table from the text (lines end with LF or CR LF); lines beyond 75 are
// ignored and missing ones stay empty, which no typed name matches. A name is cut to
// 32 bytes.
void ParseTeleportPlaces(const std::string& Text);
// Reads "Dat\TeleportPlace.txt" of the data folder; a missing file leaves every entry
// empty (and logs it).
void LoadTeleportPlaces(const std::string& DataFolder);
