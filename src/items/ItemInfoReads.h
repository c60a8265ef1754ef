#pragma once
// What the item description pop-up reads of the rest of the game: the own character's
// arts, skills and sex, the known players, the stall's rented times, the mouse and the
// cart lines' stations straight from the world, the scene and the window stack; the
// stage's weapon records, the fight's art names and the mall's windows through named
// events of the game session (world/session/ItemEvents.h), which name themselves in
// the register of what is not built when no module answers.
#include <cstdint>
#include <string>
#include <vector>

#include "world/session/ItemEvents.h"

// A countdown of the stall's rented time: start on the frame clock (ms), duration (s).
struct TItemInfoCountdown {
  uint32_t Start = 0;
  int32_t Duration = 0;
  bool Frozen = false;
};

namespace item_info {

// The game-master display: item names carry their raw numbers.
bool GameMasterView();
// The level of a known art of the own character; false when it does not know it.
bool KnownArtLevel(uint16_t Art, uint16_t& Level);
std::string ArtName(uint16_t Art);
// Basic skill 0 .. 14 of the own character: its level and its points.
int32_t BasicSkillLevel(int Skill);
int32_t BasicSkillPoints(int Skill);
int32_t ReadingLevel();
int32_t TradingLevel();
// 1 male, 2 female; 0 without a character.
uint8_t OwnSex();
// The known-player directory by character id: false when it does not know the id.
bool KnownPlayerName(int32_t Id, std::string& Name);
// The treasure-box slot machine window is open; the point mall exists and is shown.
bool SlotMachineOpen();
bool PointMallShown();
// The stall's rented time 1 or 2 (the first for the stall, the second for the
// portable stall's part of the bag) and the mouse pointer on the screen.
TItemInfoCountdown Countdown(int N);
bool MousePosition(int32_t& X, int32_t& Y);
// The end of the hosting of the god of kind Deity in the stage's two guardian slots
// (their record's day number); false when neither hosts it or the end is no date.
bool HostingEnd(uint8_t Deity, double& End);
// The station names of a cart or ferry line 1 .. 6 (10, 10, 12, 12, 3, 3 names).
std::vector<std::string> StationNames(int Line);
// Record 1 .. 4 of the named-weapon table and 1 .. 40 of the strengthened table;
// false when the index holds none.
bool NamedWeapon(int Index, TItemInfoWeapon& Out);
bool StrengthenedWeapon(int Index, TItemInfoWeapon& Out);

}  // namespace item_info
