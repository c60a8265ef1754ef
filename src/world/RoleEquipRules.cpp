// Which pieces the contests allow, and which martial arts a sect may keep in a sect
// contest.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/util/Ranges.h"
#include "net/requests/MartialRequests.h"
#include "world/FightState.h"
#include "world/Role.h"

namespace {

// The pieces the server dresses sect-contest fighters in; the first six are the sect
// weapons.
constexpr std::array<uint16_t, 13> kSectContestItems = {11128, 12122, 13062, 14050, 15073, 18057, 20047,
                                                        22055, 23032, 24026, 25045, 26062, 27123};

// Pieces too strong for the tournament: three rows of the item rules, then single
// numbers.
constexpr uint16_t kTournamentBanned[] = {
    12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198, 18136, 18137,
    12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195, 11196, 18134, 18135,
    12169, 11172, 12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110, 13099, 11193, 11194, 18132, 18133,
    14830, 15830, 12844, 18836, 12845, 12846, 11835, 27845, 13830, 11836, 11837, 11838, 18837, 18838, 12847,
    11023, 11176, 12176, 12177, 13017, 13101, 14091, 14909, 14910, 14911, 15115, 18070, 18071, 18112, 18113,
    18114, 18115, 18116, 20048, 20085, 20827, 22056, 22093, 23020, 23033, 24027, 24028, 25046, 25082, 26827,
    27124, 27125, 27173, 58404, 58405, 58406};

// Arts of the contest's own sects, which some sects may not bring: by their hundreds,
// and five single arts.
bool IsContestSectArt(uint16_t art) {
  static constexpr uint16_t kSects[] = {10, 11, 12, 15, 19, 23, 25, 26, 32, 33, 36};
  // Integer division drops the last two digits: art 1507 gives 15, which is listed, while 3831
  // gives 38, which is not.
  const uint16_t sect = art / 100;
  return std::find(std::begin(kSects), std::end(kSects), sect) != std::end(kSects);
}

// These numbers all fall in the hundred 38, which IsContestSectArt does not list, so callers have
// to join both tests.
bool IsBarredArt(uint16_t art) {
  return art == 3831 || art == 3832 || art == 3833 || art == 3839 || art == 3868;
}

bool IsStrictSect(uint16_t sect) { return sect == 12 || sect == 15 || sect == 26 || sect == 32; }

}  // namespace

bool Twb_Role::IsSectContestItem(uint16_t Item) {
  return Item != 0 && std::find(kSectContestItems.begin(), kSectContestItems.end(), Item) != kSectContestItems.end();
}

// The search ends after six entries, so the table's order matters: 18057 in sixth place passes,
// 20047 in seventh does not.
bool Twb_Role::IsSectWeapon(uint16_t Item) {
  return Item != 0 && std::find(kSectContestItems.begin(), kSectContestItems.begin() + 6, Item) !=
                          kSectContestItems.begin() + 6;
}

bool Twb_Role::IsAttributeWeapon(uint16_t Item) {
  return WithinU16(Item, 11180, 11184) || WithinU16(Item, 12181, 12185) || WithinU16(Item, 13105, 13109) ||
         WithinU16(Item, 14095, 14099) || WithinU16(Item, 15119, 15123) || WithinU16(Item, 15901, 15906) ||
         WithinU16(Item, 18120, 18124);
}

// The search stops at the first match, so neither the table's order nor a number listed twice,
// such as 12176, changes the answer.
bool Twb_Role::IsTournamentBannedItem(uint16_t Item) {
  return Item != 0 && std::find(std::begin(kTournamentBanned), std::end(kTournamentBanned), Item) !=
                          std::end(kTournamentBanned);
}

// Narrower than the hundreds in IsContestSectArt: sect 11 is listed there but not here, so its
// pieces are not limited while its arts are.
bool Twb_Role::IsContestSect(uint16_t Sect) {
  return Sect == 10 || Sect == 15 || Sect == 19 || Sect == 23 || Sect == 32 || Sect == 36;
}

// Item 0 is no contest item, so for a contest sect it answers true as well.
bool Twb_Role::IsBannedInSectContest(uint16_t Item) const { return IsContestSect(GetSectId()) && !IsSectContestItem(Item); }

// Only asks the server to empty slots; FArtSlots itself is not written here, so a second call
// before the answer sends the same requests again.
void Twb_Role::ClearForeignWugonSlots() {
  const uint16_t sect = GetSectId();
  if (sect == 10 || sect == 11 || sect == 23) return;
  for (size_t i = 0; i < FArtSlots.size(); ++i) {
    const uint16_t art = FArtSlots[i];
    // With sect 12, art 1203 is its own and stays, while 1507 goes on to the tests below and is
    // cleared.
    if (art == 0 || art / 100 == sect) continue;
    bool clear = false;
    if (sect == 19)
      clear = true;
    else if (IsStrictSect(sect))
      clear = IsBarredArt(art) || IsContestSectArt(art);
    // The slot changes when the server answers.
    if (clear && wb_MsgSender) SendSelectWugon(*wb_MsgSender, static_cast<int>(i), 0);
  }
}

bool Twb_Role::IsWugonAllowedInSectContest(uint16_t Art) const {
  const uint16_t sect = GetSectId();
  const bool ownOrNone = Art == 0 || Art / 100 == sect;
  // Has to come before the rules per sect, since it lifts the limits that sects 10, 11 and 23 meet
  // below.
  if (wb_FightState && wb_FightState->FBattleKind == 10 && (sect == 10 || sect == 11 || sect == 23)) return true;
  if (sect == 10 || sect == 11 || sect == 19) return ownOrNone;
  // The own-art test must take part here: hundred 12 is itself in the contest list, so sect 12
  // would otherwise be refused its own art 1203.
  if (IsStrictSect(sect)) return ownOrNone || !(IsBarredArt(Art) || IsContestSectArt(Art));
  if (sect == 23) return ownOrNone || Art == 3800;
  return true;
}
