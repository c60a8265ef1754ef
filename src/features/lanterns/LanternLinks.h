#pragma once
// What the lantern and flower windows reach of the game around them: the player
// directory, the own name, the chat notes they post and echo, and the character
// under the pointer when a recipient is picked on the map.
#include <cstdint>
#include <functional>
#include <string>

namespace lantern_links {
// The id of a player the directory knows by this name (ASCII case ignored); -1 when none.
int32_t KnownPlayerId(const std::string& Name);
std::string OwnName();
int32_t OwnId();
// A chat line on the channel, with the chat editor's item links like every chat line.
void SendNote(int32_t Channel, const std::string& Text);
// A line into the own chat log on the echo channel 14, links checked, no speaker.
void EchoLine(const std::string& Text);
void Notice(const std::string& Text);
// The character under the pointer: its id and name; false when the pointer is on no
// character.
bool HoveredCharacter(int32_t& Id, std::string& Name);
// The cursor's pick look and a one-shot map click action; the cursor back to normal.
void ArmMapPick(std::function<void()> Action);
void ResetCursor();

inline constexpr int32_t kLoveChannel = 11;
inline constexpr int32_t kLanternChannel = 13;
inline constexpr int32_t kEchoChannel = 14;
}  // namespace lantern_links
