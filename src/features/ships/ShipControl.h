#pragma once
// The ship control window's share of the ships' message (186): who is aboard, the
// posts, parts, supplies, wind and the voyage's start and end, as the server reports
// them, and the boarding fight. The window (hud/Ozm_CtrlBoat.h) keeps the state; here
// it meets the ship manager, the scene and the requests.
#include <cstdint>
#include <string_view>

class TOzm_CtrlBoat;

// The part list of the boarding message, valued from the ship part table; the own
// ship record takes the durability total as durability and maximum.
void LoadShipPartsFromTable(TOzm_CtrlBoat& Ctrl, std::string_view Data);

// The boarding fight of the own ship against another: the anchor drops (9C 28 02) and
// the fight is asked for on the battle map of the two ships' kinds.
void StartMelee(int32_t A, int32_t B);
// 100 times the battle map of a boarding fight between ships of the two kinds: 9900
// both large (3 to 6), 9901 one large and one small (1, 2), 9904 both small. A kind
// outside 1 to 6 counts as small.
int32_t MeleeMapValue(uint8_t KindA, uint8_t KindB);

// Work on deck when the voyage starts with an automatic work action of kind 4
// remembered: down to the deck, the work started, and the action's cursor file.
void StartDeckWorkAtSea(int32_t ActionCode);
