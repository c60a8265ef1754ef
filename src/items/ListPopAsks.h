#pragma once
// What the feature lists of the item family (the choice lists of the shared choice
// dialog and of the feature menus, the name prompt's list) read and ask of the rest of
// the game. What the world and the scene hold (the own character's arts, bag, skills
// and medicine box, the known players, the organisations, the children's load, the
// map names) is read where it is; what the stage, the command panel, the ships, the
// mail and the fight hold goes through named events of the game session
// (world/session/ItemEvents.h), which name themselves in the register of what is not
// built when no module answers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UiGame.h"
#include "world/session/ItemEvents.h"

struct TUiItemCount {
  uint16_t ItemNo = 0;
  uint16_t Count = 0;
};

// The own character's life skills in three stages.
struct TUiLifeSkills {
  struct TSecond {
    uint8_t Skill = 0;  // 1 .. 11, 0 for none
    uint8_t Grade = 0;
    uint16_t Level = 0;
  };
  std::array<uint16_t, 11> First{};
  std::array<TSecond, 16> Second{};
  std::array<uint16_t, 11> Third{};
};

namespace list_pop {

std::string ArtName(uint16_t Art);
// One of the three category codes of a standard art is Category + 1 (false when the
// martial-arts tables do not know the art).
bool ArtInCategory(uint16_t Art, int Category);
// The entries of one of the own character's bag sections (1 .. 5) in order.
std::vector<TUiBagItem> BagSectionItems(int Section);
// The character's friend list, in list order.
std::vector<std::string> FriendNames();
// ---- Names offered by the name prompt's list ----
// The own figure's map position; false without one.
bool OwnPosition(int32_t& X, int32_t& Y);
// The organisations of the organisation table, in table order.
std::vector<std::string> OrganisationNames();
// The known players among the characters around the own figure whose map position
// lies in Area (map pixels, edges included).
std::vector<std::string> NearbyPlayerNames(const TRect& Area);
// The advanced skills' work permits: the mode (1: friends may work) and the five
// permitted-name slots (empty ones included).
uint8_t WorkPermitMode();
std::vector<std::string> WorkPermitNames();
// A map's name, empty for a map without one.
std::string MapName(uint16_t Map);
// The own character's equipped-weapon identifier and item number, 0 without a weapon.
uint32_t EquippedWeaponId();
uint16_t EquippedWeaponItemNo();
// Whether this game was resumed by the automatic reconnection.
bool ResumedByReconnect();
// The stage's weapon-attribute records 1 .. 4, and the 20 weapon records of its second
// table.
std::vector<TUiWeaponRecord> WeaponAttributeRecords();
std::vector<TUiWeaponRecord> SecondWeaponRecords();
// The own character's 50 learned-art slots (art numbers, 0 for a free slot).
std::vector<uint16_t> LearnedArts();
int32_t CountFreeBagItem(uint16_t Item);
std::string CurrentServerName();
// The stage's guardian slot (1, 2); false outside them.
bool GuardianSlot(int Slot, TUiGuardianSlot& Out);
int SelectedGuardianSlot();
// The slot (1, 2) the guardian window is to show next.
void SelectGuardianSlot(int Slot);
TUiLifeSkills LifeSkills();
// The known-player directory: by name (the character id), and by id (name and sect
// rank title).
bool KnownPlayerByName(const std::string& Name, int32_t& Id);
bool KnownPlayerById(int32_t Id, std::string& Name, std::string& RankTitle);
// The own character leads its sect or holds sect office 4.
bool ManagesSectStore();
// The own character's medicine box (65 entries, item 0 empty).
std::vector<TUiItemCount> MedicineBox();
// The load the own children carry and the places their items take.
int32_t ChildCarriedLoad();
int32_t ChildCarriedItems();
// Any of the main form's four edition flags.
bool AnyEditionFlag();
std::string ShipEquipName(uint8_t Code);
// The command form's pending name-input mode, and the prompt's answer for modes 1 .. 4
// (warn, unwarn, disciple title, successor).
int PendingNameInputMode();
void SetPendingNameInputMode(int Mode);
void NameInputAnswered(int Mode, bool Ok, const std::string& Text);
// The shipyard's selected row still offers the ship of this kind and name; the naming
// prompt's answer for a bought ship; the lock back to the shipyard.
bool ShipStillOffered(int32_t Kind, const std::string& Name);
void BoughtShipNamed(bool Ok, const std::string& Text);
void ReturnToShipyard();
// The latest death notices: 1 of being killed, 2 of killing.
std::vector<std::string> DeathNotices(int Kind);
// The mail composer with an empty recipient and this subject, the recipient focused.
void OpenConfessionLetter(const std::string& Title);
// A locally built activity message, handled as if the server had sent it.
void HandleActivityMessage(const std::string& Payload);
// The guardian-deity slot (1, 2) the contest messages keep; false outside them.
bool GuardianDeity(int Slot, TUiDeity& Out);

}  // namespace list_pop
