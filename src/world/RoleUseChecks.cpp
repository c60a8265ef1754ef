// What the own character may use here: the wedding rings and the travel items; where
// a place may be remembered; the teleport destinations by name; and the answers of the
// dialogs that the item use and the invitations open.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "net/Commute.h"
#include "net/requests/MallRequests.h"
#include "platform/Files.h"
#include "ui/Cursor.h"
#include "world/EscortCargo.h"
#include "world/FightState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NumberRanges.h"
#include "world/OwnRequests.h"
#include "world/PartyManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/TeleportPlaces.h"

namespace {

// Answers whether the own character may use an item here and carries out the player's answers to
// the dialogs that follow. The checks stop at the first obstacle and show its notice through this
// helper, so the player sees one reason at a time. Map and cargo rules are tables of number
// ranges, and the figure's situation is gathered once per check. A teleport destination travels as
// its position in wb_TeleportPlaces, which the loader at the end fills.
bool Refuse(const char* Text) {
  AddNotice(Text, 0);
  return false;
}

// Maps are refused unless listed here, while TravelForbidden lists the refused ones. A new map is
// therefore closed to rings but open to travel items until a table names it. A single map is a
// range with equal ends.
bool RingMap(uint16_t M) {
  return InRanges(M, {{1000, 1000}, {1300, 1306}, {2000, 2000}, {2800, 2803}, {3000, 3000}, {3300, 3305},
                      {4000, 4000}, {5000, 5000}, {6000, 6000}, {6460, 6462}, {7000, 7000}, {8000, 8000},
                      {8100, 8106}, {9000, 9000}, {9151, 9151}, {9350, 9352}, {10701, 10704}, {17108, 17108}});
}

bool TravelForbidden(uint16_t M) {
  return InRanges(
      M, {{2, 2},         {65, 65},       {67, 69},       {74, 74},       {87, 87},       {96, 98},
          {101, 108},     {111, 112},     {117, 119},     {121, 121},     {123, 130},     {141, 162},
          {1206, 1206},   {1253, 1273},   {1326, 1326},   {1332, 1332},   {1344, 1346},   {1348, 1350},
          {1362, 1367},   {1405, 1408},   {1504, 1504},   {1512, 1512},   {1618, 1636},   {1802, 1802},
          {1909, 1910},   {1921, 1925},   {2106, 2107},   {2110, 2111},   {2206, 2206},   {2220, 2221},
          {2223, 2244},   {2260, 2263},   {2403, 2403},   {2410, 2410},   {2417, 2446},   {2450, 2450},
          {2455, 2466},   {2481, 2493},   {2505, 2505},   {2508, 2508},   {2510, 2510},   {2701, 2701},
          {2836, 2838},   {2848, 2850},   {2871, 2874},   {2877, 2877},   {2886, 2886},   {3102, 3102},
          {3207, 3214},   {3324, 3324},   {3329, 3332},   {3347, 3356},   {3406, 3409},   {3504, 3505},
          {3708, 3708},   {3812, 3812},   {4103, 4103},   {4110, 4110},   {4115, 4116},   {4203, 4204},
          {4301, 4301},   {4306, 4306},   {4309, 4309},   {4385, 4385},   {4388, 4388},   {4392, 4395},
          {4406, 4409},   {4505, 4505},   {4771, 4772},   {4801, 4801},   {4805, 4829},   {4912, 4912},
          {5102, 5102},   {5104, 5105},   {5202, 5206},   {5211, 5216},   {5305, 5306},   {5401, 5405},
          {6117, 6120},   {6305, 6310},   {6401, 6401},   {6452, 6452},   {6458, 6459},   {7110, 7110},
          {7113, 7116},   {7120, 7120},   {8144, 8166},   {8169, 8175},   {8194, 8203},   {9116, 9121},
          {9140, 9141},   {9855, 9856},   {10100, 10103}, {10110, 10111}, {10200, 10201}, {10203, 10230},
          {10300, 10326}, {10330, 10332}, {10400, 10404}, {10500, 10501}, {10508, 10514}, {10644, 10648},
          {11000, 11020}, {11200, 11399}, {12000, 12200}, {15935, 15949}});
}

// Cargo that ends an escort when carried off by a travel item.
bool IsCarriedCargo(uint16_t Item) {
  return InRanges(Item, {{47001, 47163}, {51019, 51054}, {51204, 51209}, {51283, 51320}});
}

struct TOwnState {
  bool InParty = false, Leader = false, Horse = false, Ship = false;
};

// Without an own figure all four flags stay false, which the checks read as a player on foot and
// without a party.
TOwnState OwnState(const Twb_Role& R) {
  TOwnState s;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own) return s;
  s.Horse = own->FHorse != nullptr;
  s.Ship = own->FOnShipId > 0;
  const uint16_t party = R.GetPartyId();
  if (party != 0) {
    s.InParty = true;
    // The party id is cast to the signed 16-bit form that Find is called with, so 65535 is looked
    // up as -1. When the party cannot be found the player counts as a member, not as its leader.
    const Twb_Party* p = SessionSlot(&TWorldState::wb_PartyManager) ? SessionSlot(&TWorldState::wb_PartyManager)->Find(static_cast<int16_t>(party)) : nullptr;
    // The test for 0 keeps an unset leader id from matching a figure whose own id is 0.
    s.Leader = p && p->FLeaderId != 0 && p->FLeaderId == own->FId;
  }
  return s;
}

bool InBattle() { return wb_FightState != nullptr; }

std::string U32Le(int32_t V) {
  // Shifting the unsigned form keeps negative ids free of sign bits. The id 0x00012345 becomes the
  // bytes 45 23 01 00.
  const auto u = static_cast<uint32_t>(V);
  return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF), static_cast<char>((u >> 16) & 0xFF),
          static_cast<char>(u >> 24)};
}

}  // namespace

bool Twb_Role::CanUseRingHere() const {
  if (!RingMap(CurrentMapNo())) return Refuse("此场景无法使用此物品");
  if (FRidingCart != 0) return Refuse("坐马车时无法使用此物品");
  const TOwnState s = OwnState(*this);
  if (s.Ship) return Refuse("坐船时无法使用此物品");
  // A player without a party is done here; the leader and battle tests below concern parties only.
  if (!s.InParty) return true;
  if (!s.Leader) return Refuse("队员无法使用此物品");
  if (InBattle()) return Refuse("战斗中无法使用此物品");
  return true;
}

bool Twb_Role::CanUseTravelItem() const {
  if (TravelForbidden(CurrentMapNo())) return Refuse("此场景无法使用此物品");
  if (wb_SceneState && wb_SceneState->IsActionBlockedHere(4)) return false;  // it said why
  if (IsEscorting()) return Refuse("运镖时无法使用此物品");
  if (FRidingCart != 0) return Refuse("坐马车时无法使用此物品");
  const TOwnState s = OwnState(*this);
  if (s.Ship) return Refuse("坐船时无法使用此物品");
  // A member is refused, whereas the leader goes on and is not held up by the battle and horse
  // tests that follow.
  if (s.InParty && !s.Leader) return Refuse("队员无法使用此物品");
  if (!s.InParty && InBattle()) return Refuse("战斗中无法使用此物品");
  if (!s.InParty && s.Horse) return Refuse("带马时无法使用此物品");
  // All five sections are searched, since one piece of cargo is enough to refuse. Emptied entries
  // below Used hold item 0, which lies outside the cargo ranges.
  for (int section = 1; section <= 5; ++section) {
    const TRoleBagSection& bag = Bag(section);
    const int32_t used = std::clamp<int32_t>(bag.Used, 0, TRoleBagSection::kEntries);
    for (int32_t i = 0; i < used; ++i)
      if (IsCarriedCargo(bag.Entries[static_cast<size_t>(i)].Item)) return Refuse("运镖时无法使用此物品");
  }
  return true;
}

// A separate list from RingMap, and the two differ: 9851 to 9854 can be remembered but allow no
// ring, while 10701 to 10704 are the reverse.
bool Twb_Role::CanRememberPlace(uint16_t Map) {
  return InRanges(Map, {{1000, 1000}, {1300, 1305}, {1820, 1868}, {1870, 1889}, {2000, 2000}, {2611, 2655},
                        {2800, 2803}, {3000, 3000}, {3300, 3304}, {3611, 3647}, {3651, 3660}, {4000, 4000},
                        {4711, 4770}, {5000, 5000}, {6000, 6000}, {7000, 7000}, {8000, 8000}, {8100, 8106},
                        {9000, 9000}, {9151, 9151}, {9350, 9352}, {9851, 9854}, {13000, 13200}, {21000, 21009},
                        {22000, 22006}});
}

// Places are numbered from 1, so 0 is free to mean no such place. The name must match exactly. The
// number is returned in one byte, so the table has to stay within 255 entries.
uint8_t Twb_Role::FindTeleportPlace(const std::string& Name) {
  if (Name.empty()) return 0;  // an unfilled entry is no destination
  for (size_t i = 0; i < wb_TeleportPlaces.size(); ++i)
    if (wb_TeleportPlaces[i] == Name) return static_cast<uint8_t>(i + 1);
  return 0;
}

namespace {

void ChooseTeleportPlace(Twb_Role& R, bool Ok, const std::string& Name, int Value) {
  // Cancelling leaves an earlier destination untouched, while an unknown name overwrites it with
  // 0.
  if (!Ok) return;
  // The destination waits for the teleport effect's end; the remembered place that
  // the request builder reads is another matter.
  R.FTeleportDestination = Twb_Role::FindTeleportPlace(Name);
  if (R.FTeleportDestination == 0) {
    AddNotice("您无法传送到此处", 0);
    return;
  }
  // The request goes out only while the own figure is present in the figure list and there is a
  // connection object to send with.
  if (wb_ManManager && wb_ManManager->IndexOfId(static_cast<int32_t>(R.FId)) >= 0 && wb_MsgSender)
    SendOwnTeleport(34, Value);
}

}  // namespace

// Both dialogs share one path and differ only in the value sent with request 34. The value 2
// belongs to OnRememberPlaceAnswer.
void Twb_Role::OnTeleportPlaceChosen1(bool Ok, const std::string& Name) { ChooseTeleportPlace(*this, Ok, Name, 1); }
void Twb_Role::OnTeleportPlaceChosen3(bool Ok, const std::string& Name) { ChooseTeleportPlace(*this, Ok, Name, 3); }

void Twb_Role::OnRememberPlaceAnswer(bool Ok, int32_t Tag) {
  if (!Ok) {
    // Only a refusal ends the pending teleport here; after a yes the mark stays set while the
    // request is under way.
    FTeleportPending = 0;
    return;
  }
  if (!wb_MsgSender) return;
  if (Tag == 1) SendOwnTeleport(31, 0);
  else if (Tag == 2) SendOwnTeleport(34, 2);
}

void Twb_Role::OnRingOfferAnswer(bool Ok, int32_t AskerId) {
  // The answer carries the ring the player holds on the cursor; without one there is nothing to answer with.
  const uint16_t ring = wb_Cursor ? wb_Cursor->ItemNo : 0;
  // Applies to a refusal as well: with neither ring on the cursor no answer is sent at all.
  if (ring != 23045 && ring != 23046) return;
  // Two leading bytes, the asker's id in four bytes, 1 for yes or 2 for no, then the ring low byte
  // first: 23045 (0x5A05) ends the message with 05 5A.
  CommuteSend(std::string("\x9B\x34") + U32Le(AskerId) + (Ok ? '\x01' : '\x02') + static_cast<char>(ring & 0xFF) +
          static_cast<char>(ring >> 8));
}

void Twb_Role::OnSummonAnswer(bool Ok, int32_t CallerId) {
  // Built like the ring answer but without an item, so it ends after the yes or no byte.
  CommuteSend(std::string("\x9B\x36") + U32Le(CallerId) + (Ok ? '\x01' : '\x02'));
}

void Twb_Role::OnCardExchangeAnswer(bool Ok, int32_t PlayerId) {
  if (!wb_MsgSender) return;
  // The answer is sent in both cases and comes before the lottery request, which follows only a
  // yes.
  SendBallCardAnswer(*wb_MsgSender, Ok ? 1 : 0, PlayerId);
  if (!Ok) return;
  FCardExchange = 1;
  SendLotteryCode1(*wb_MsgSender);
}

void ParseTeleportPlaces(const std::string& Text) {
  // Cleared first, so a shorter text leaves no names from an earlier load behind it.
  wb_TeleportPlaces.fill({});
  size_t n = 0, at = 0;
  while (at <= Text.size() && n < wb_TeleportPlaces.size()) {
    size_t end = Text.find('\n', at);
    if (end == std::string::npos) end = Text.size();
    std::string line = Text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only the empty rest after the last line break is skipped. A blank line in the middle keeps
    // its place, since the line number is the place number: "A\n\nB\n" gives A as 1, an empty 2
    // and B as 3.
    if (end == Text.size() && line.empty()) break;
    // The table keeps at most 32 bytes of a name, and FindTeleportPlace compares with that
    // shortened form.
    wb_TeleportPlaces[n++] = line.substr(0, 32);
    at = end + 1;
  }
}

void LoadTeleportPlaces(const std::string& DataFolder) {
  std::string text;
  // The folder name must end with a separator, because the rest of the path is appended directly.
  if (!ReadWholeFile(DataFolder + "Dat\\TeleportPlace.txt", text)) {
    WriteErrorLog("TeleportPlace.txt missing: no teleport destination can be named");
    // Emptying the table makes each later choice end in the notice that the place cannot be
    // reached, rather than using old names.
    wb_TeleportPlaces.fill({});
    return;
  }
  ParseTeleportPlaces(text);
}
