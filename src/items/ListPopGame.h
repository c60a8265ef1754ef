#pragma once
// What the feature lists of the item family (the choice lists of the shared choice
// dialog and of the feature menus) read of the rest of the game: the own character's
// arts, bag, guardians and skills, the known players, the child's shop, the
// command form's pending name prompt, and the names the name prompt's list offers.
// The game fills it at start-up; every read has a safe default that names itself in
// the register of what is not built (engine/util/NotBuilt.h).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"
#include "ui/UiGame.h"

// A weapon record of the stage controller: the weapon's identifier and item number,
// its category byte and two attribute slots (code, level).
struct TUiWeaponRecord {
  uint32_t Id = 0;
  uint16_t ItemNo = 0;
  uint8_t Category = 0;
  std::array<uint8_t, 2> Codes{};
  std::array<uint16_t, 2> Levels{};
};

struct TUiItemCount {
  uint16_t ItemNo = 0;
  uint16_t Count = 0;
};

// A guardian slot: its date (a day number, 0 for none) and deity 1 .. 6 (0 none).
struct TUiGuardianSlot {
  double Date = 0;
  uint8_t Deity = 0;
  uint8_t Flowers = 0;
  // The rest of the server's record: level, the points of effects 1..6, experience
  // and piety (0..100), the free points, and the possession value (not 0 while the
  // god's power is in the character).
  uint8_t Level = 0;
  std::array<uint8_t, 6> Points{};
  uint8_t Experience = 0;
  uint8_t Piety = 0;
  uint8_t FreePoints = 0;
  uint32_t Possession = 0;
};

// A guardian-deity slot of the contest messages: deity 1 .. 6 (0 none), its level
// 0 .. 10 and its devotion 0 .. 100.
struct TUiDeity {
  uint8_t Kind = 0;
  uint8_t Level = 0;
  uint8_t Devotion = 0;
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

class IListPopGame {
 public:
  virtual ~IListPopGame() = default;

  virtual std::string ArtName(uint16_t) const { NotBuilt("features/martial", "art name"); return {}; }
  // The entries of one of the own character's bag sections (1 .. 5) in order.
  virtual std::vector<TUiBagItem> BagSectionItems(int) const { NotBuilt("items", "bag section items"); return {}; }
  // The character's friend list, in list order.
  virtual std::vector<std::string> FriendNames() const { NotBuilt("shell", "friend names"); return {}; }
  // ---- Names offered by the name prompt's list ----
  // The own figure's map position; false without one.
  virtual bool OwnPosition(int32_t&, int32_t&) const { NotBuilt("world", "own position"); return false; }
  // The organisations of the organisation table, in table order.
  virtual std::vector<std::string> OrganisationNames() const { NotBuilt("world", "organisation names"); return {}; }
  // The known players among the characters around the own figure whose map position
  // lies in Area (map pixels, edges included).
  virtual std::vector<std::string> NearbyPlayerNames(const TRect&) const {
    NotBuilt("world", "nearby player names");
    return {};
  }
  // The advanced skills' work permits: the mode (1: friends may work) and the five
  // permitted-name slots (empty ones included).
  virtual uint8_t WorkPermitMode() const { NotBuilt("features/martial", "work permit mode"); return 0; }
  virtual std::vector<std::string> WorkPermitNames() const {
    NotBuilt("features/martial", "work permit names");
    return {};
  }
  // A map's name, empty for a map without one.
  virtual std::string MapName(uint16_t) const { NotBuilt("scene", "map name"); return {}; }
  // The own character's equipped-weapon identifier, 0 without a weapon.
  virtual uint32_t EquippedWeaponId() const { NotBuilt("items", "equipped weapon"); return 0; }
  // The item number of the own character's equipped weapon, 0 without a weapon.
  virtual uint16_t EquippedWeaponItemNo() const { NotBuilt("items", "equipped weapon item number"); return 0; }
  // Whether this game was resumed by the automatic reconnection.
  virtual bool ResumedByReconnect() const { NotBuilt("shell", "reconnected flag"); return false; }
  // The stage controller's weapon-attribute records 1 .. 4, and the 20 weapon records
  // of its second table.
  virtual std::vector<TUiWeaponRecord> WeaponAttributeRecords() const {
    NotBuilt("items", "weapon attribute records");
    return {};
  }
  virtual std::vector<TUiWeaponRecord> SecondWeaponRecords() const {
    NotBuilt("items", "second weapon records");
    return {};
  }
  // The own character's 50 learned-art slots (art numbers, 0 for a free slot).
  virtual std::vector<uint16_t> LearnedArts() const { NotBuilt("features/martial", "learned arts"); return {}; }
  virtual int32_t CountFreeBagItem(uint16_t) const { NotBuilt("items", "free bag item count"); return 0; }
  virtual std::string CurrentServerName() const { NotBuilt("shell", "server name"); return {}; }
  // The stage controller's guardian slot (1, 2); false outside them.
  virtual bool GuardianSlot(int, TUiGuardianSlot&) const { NotBuilt("world", "guardian slot"); return false; }
  virtual int SelectedGuardianSlot() const { NotBuilt("world", "selected guardian slot"); return 0; }
  // The slot (1, 2) the guardian window is to show next.
  virtual void SelectGuardianSlot(int) { NotBuilt("world", "selected guardian slot set"); }
  virtual TUiLifeSkills LifeSkills() const { NotBuilt("world", "life skills"); return {}; }
  // The known-player directory: by name (the character id), and by id (name and sect
  // rank title).
  virtual bool KnownPlayerByName(const std::string&, int32_t&) const {
    NotBuilt("world", "known player by name");
    return false;
  }
  virtual bool KnownPlayerById(int32_t, std::string&, std::string&) const {
    NotBuilt("world", "known player by id");
    return false;
  }
  // The own character leads its sect or holds sect office 4.
  virtual bool ManagesSectStore() const { NotBuilt("features/sects", "sect store management"); return false; }
  // The own character's medicine box (65 entries, item 0 empty).
  virtual std::vector<TUiItemCount> MedicineBox() const { NotBuilt("items", "medicine box"); return {}; }
  // The load the own children carry and the places their items take.
  virtual int32_t ChildCarriedLoad() const { NotBuilt("world", "child carried load"); return 0; }
  virtual int32_t ChildCarriedItems() const { NotBuilt("world", "child carried items"); return 0; }
  // Any of the main form's four edition flags.
  virtual bool AnyEditionFlag() const { NotBuilt("shell", "edition flags"); return false; }
  virtual std::string ShipEquipName(uint8_t) const { NotBuilt("features/ships", "ship equipment name"); return {}; }
  // The command form's pending name-input mode, and its prompt callbacks for modes
  // 1 .. 4 (warn, unwarn, disciple title, successor).
  virtual int PendingNameInputMode() const { NotBuilt("hud", "pending name input mode"); return 0; }
  virtual void SetPendingNameInputMode(int) { NotBuilt("hud", "pending name input mode set"); }
  virtual std::function<void(bool, const std::string&)> NameInputCallback(int) {
    NotBuilt("hud", "name input callback");
    return nullptr;
  }
  // The shipyard's selected row still offers the ship of this kind and name; the
  // naming prompt's answer for a bought ship; the lock back to the shipyard.
  virtual bool ShipStillOffered(int32_t, const std::string&) const {
    NotBuilt("features/ships", "shipyard selected ship");
    return false;
  }
  virtual std::function<void(bool, const std::string&)> ShipNameCallback() {
    NotBuilt("features/ships", "shipyard naming handler");
    return nullptr;
  }
  virtual void ReturnToShipyard() { NotBuilt("features/ships", "shipyard modal lock"); }
  // The latest death notices: 1 of being killed, 2 of killing.
  virtual std::vector<std::string> DeathNotices(int) const { NotBuilt("shell", "death notices"); return {}; }
  // The mail composer with an empty recipient and this subject, the recipient focused.
  virtual void OpenConfessionLetter(const std::string&) { NotBuilt("features/trade", "the confession letter, without the game's list pop-up link"); }
  // A locally built activity message, handled as if the server had sent it.
  virtual void HandleActivityMessage(const std::string&) { NotBuilt("features/minigames", "local activity message"); }
  // The guardian-deity slot (1, 2) the contest messages keep; false outside them.
  virtual bool GuardianDeity(int, TUiDeity&) const { NotBuilt("features/contests", "guardian deity slots"); return false; }
};

// The installed side, or one that has nothing.
IListPopGame& ListPopGame();
// Installs it (null: none); returns the previous one.
IListPopGame* SetListPopGame(IListPopGame* game);
