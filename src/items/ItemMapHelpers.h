#pragma once
// Small shared rules on item numbers, maps and the item bar: which items may not be
// dropped, the drill hall and the arts it accepts, the server's item-bar edits, the
// random order of numbers for games and quizzes, and the sight range a kite gives.
#include <cstdint>
#include <string>

bool IsUndroppableItem(uint16_t Item);
// The seventeen jail maps, where the command panel refuses fights and trades and no
// item is used from the bag.
bool IsJailMap(int32_t Map);
// Map 10718 only.
bool IsDrillHallMap(int Map);
bool IsDrillableArt(int Art);
// The first empty slot from page 1 slot 1 on takes the item; the page on show is
// reloaded. With all 400 slots filled nothing happens.
void PutOnItemBar(uint16_t Item, uint16_t Value, uint8_t Flag);
// The first slot holding the item is cleared; the page on show is reloaded.
void RemoveFromItemBar(uint16_t Item);
// Every stored slot, page 1 slot 1 on, that holds an item has the role release one
// item-bar entry of that item (Twb_Role::ReleaseItemBarItems with count 1).
void ReleaseAllItemBarItems();
// The numbers 1..N in a random order: mode 0 joined without separator, mode 1 each
// right-aligned in two characters; any other mode (and N = 0) gives "".
std::string RandomOrderString(uint8_t N, uint8_t Mode);
// 6 while kite 45307 is worn in equipment slot 3, else 0.
uint8_t GetKiteSightRange();
// The weather amount of the battle ground being entered: 3 for a battle of kind 3 on
// the battle maps 5625..5640, else 0 (no weather).
uint8_t GetBattleWeather(uint8_t BattleKind, int32_t BattleMap);
