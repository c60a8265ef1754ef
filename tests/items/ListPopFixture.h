#pragma once
// The shared choice list on its own, with the game faked behind the toolkit's seam, the
// world's own objects lent and the game's events answered by the test, and a few named
// items in the item table (restored afterwards).
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/tables/ShortString.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "items/ListPopAsks.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "ui/UiGame.h"
#include "world/Editions.h"
#include "world/FactionManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

// The toolkit's seam faked; the own character, the known players, the own figure and
// the sects lent to the world's globals; and the events the lists raise answered as
// the stage, the hud, the ships and the fight do.
struct TListGame final : IUiGame {
  TListGame() {
    SetUiGame(this);
    FSaved = {wb_Role1, wb_PlayerManager, wb_ManManager, SessionSlot(&TWorldState::wb_FactionManager)};
    wb_Role1 = &Role;
    wb_PlayerManager = &Players;
    wb_ManManager = &Mans;
    SessionValue(&TWorldState::wb_FactionManager) = &Factions;
  }
  ~TListGame() override {
    SetUiGame(nullptr);
    wb_Role1 = FSaved.Role;
    wb_PlayerManager = FSaved.Players;
    wb_ManManager = FSaved.Mans;
    SessionValue(&TWorldState::wb_FactionManager) = FSaved.Factions;
  }
  TListGame(const TListGame&) = delete;
  TListGame& operator=(const TListGame&) = delete;

  // The own character's bag section (1..5) holds these entries, in order.
  void Carry(int section, const std::vector<TUiBagItem>& items) {
    TRoleBagSection& bag = Role.Bag(section);
    bag.Entries = {};
    for (size_t i = 0; i < items.size(); ++i) bag.Entries[i] = {items[i].ItemNo, items[i].Value, items[i].Tag, 1, 0, 0};
    bag.Used = static_cast<int32_t>(items.size());
  }
  // The own character's learned-art slots, from the first.
  void Learn(const std::vector<uint16_t>& arts) {
    for (size_t i = 0; i < Role.FArts.size(); ++i) Role.FArts[i].ArtNo = i < arts.size() ? arts[i] : 0;
  }
  // Known players by name and id.
  void Know(const std::vector<std::pair<std::string, int32_t>>& players) {
    for (const auto& [name, id] : players) Players.GetByIndex(Players.FindOrAddPlayer(id))->SetName(name);
  }
  // The own character leads sect 600, one of the players' own.
  void LeadSect() {
    Role.FId = 4242;
    Twb_Man* own = Mans.GetByIndex(Mans.AddMan(4242));
    Mans.FOwnMan = own;
    OwnPlayer.FSectId = 600;
    own->FPlayer = &OwnPlayer;
    Factions.AddFaction(4242, 600, "六百");
  }
  // The own character's equipped weapon: its item number and identifier.
  void Wield(uint16_t item, uint16_t id) { Role.FEquip[5] = {item, id, 0, 0}; }

  bool Resumed = false;
  std::vector<TUiWeaponRecord> Records1, Records2;
  std::string Server;
  TUiGuardianSlot Guardians[3];
  int SelectedGuardian = 0;
  // The edition switches cleared for the test and given back after it; Edition stands
  // for any of them being on.
  struct TEditionsKept {
    TEditions Saved = std::exchange(Editions(), TEditions{});
    ~TEditionsKept() { Editions() = Saved; }
  } FEditionsKept;
  bool& Edition = Editions().D;
  int NameMode = 0;
  std::vector<std::string> Activity;
  std::vector<std::string> FriendList;
  // The martial-arts tables' category codes of the standard arts they know.
  std::map<uint16_t, std::array<uint8_t, 3>> ArtCategories;

  std::string ArtName(uint16_t art) const override { return "art" + std::to_string(art); }
  std::vector<TUiBagItem> BagSectionItems(int s) const override { return list_pop::BagSectionItems(s); }

  Twb_Role Role;
  Twb_PlayerManager Players;
  Twb_ManManager Mans;
  Twb_FactionManager Factions;
  Twb_Player OwnPlayer{4242};
  TModuleSession World;

 private:
  template <class E>
  using TAnswer = TEventAnswer<E>;
  TAnswer<TReconnectedAsked> FResumed{World.Modules, [this](TReconnectedAsked& e) { e.Resumed = Resumed; }};
  TAnswer<TWeaponListAsked> FRecords{World.Modules,
                                     [this](TWeaponListAsked& e) { e.Records = e.Second ? Records2 : Records1; }};
  TAnswer<TServerNameAsked> FServer{World.Modules, [this](TServerNameAsked& e) { e.Name = Server; }};
  TAnswer<TGuardianSlotAsked> FGuardians{World.Modules, [this](TGuardianSlotAsked& e) {
    if (e.Slot < 1 || e.Slot > 2) return;
    e.Record = Guardians[e.Slot];
    e.Found = true;
  }};
  TAnswer<TSelectedGuardianSlotAsked> FSelected{World.Modules,
                                                [this](TSelectedGuardianSlotAsked& e) { e.Slot = SelectedGuardian; }};
  TAnswer<TPendingNameInputAsked> FNameMode{World.Modules, [this](TPendingNameInputAsked& e) { e.Mode = NameMode; }};
  TAnswer<TPendingNameInputSet> FNameModeSet{World.Modules, [this](TPendingNameInputSet& e) { NameMode = e.Mode; }};
  TAnswer<TLocalActivityMessage> FActivity{World.Modules,
                                           [this](TLocalActivityMessage& e) { Activity.push_back(e.Payload); }};
  TAnswer<TFriendNamesAsked> FFriends{World.Modules, [this](TFriendNamesAsked& e) { e.Names = FriendList; }};
  TAnswer<TShipEquipNameAsked> FShipParts{World.Modules,
                                          [](TShipEquipNameAsked& e) { e.Name = "equip" + std::to_string(e.Code); }};
  TAnswer<TFighterArtNameAsked> FArtNames{World.Modules,
                                          [](TFighterArtNameAsked& e) { e.Name = "art" + std::to_string(e.Art); }};
  TAnswer<TArtCategoriesAsked> FArtCategories{World.Modules, [this](TArtCategoriesAsked& e) {
    const auto it = ArtCategories.find(static_cast<uint16_t>(e.Art));
    if (it == ArtCategories.end()) return;
    e.Codes = it->second;
    e.Found = true;
  }};
  struct {
    Twb_Role* Role;
    Twb_PlayerManager* Players;
    Twb_ManManager* Mans;
    Twb_FactionManager* Factions;
  } FSaved{};
};

class ListPopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FSavedTable = std::make_unique<std::array<ItemRecord, ItemTableSize>>(ItemTable);
    FSavedMap = std::make_unique<std::array<uint16_t, 65536>>(ItemIndexMap);
    wb_OzmForm = &Form;
  }
  void TearDown() override {
    wb_OzmForm = nullptr;
    ItemTable = *FSavedTable;
    ItemIndexMap = *FSavedMap;
  }

  // Gives item number Item the record at Index, with a name, type and stack size.
  static void Item(int index, uint16_t item, const std::string& name, uint8_t type = 0, uint8_t stack = 1) {
    ItemTable[static_cast<size_t>(index)] = ItemRecord{};
    ItemTable[static_cast<size_t>(index)].Number = item;
    ItemTable[static_cast<size_t>(index)].Kind = type;
    ItemTable[static_cast<size_t>(index)].FullValue = stack;
    SetShortStr(ItemTable[static_cast<size_t>(index)].Name, name);
    ItemIndexMap[item] = static_cast<uint16_t>(index);
  }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const auto& r : Form.FRows) rows.push_back(r.Text);
    return rows;
  }

  TListGame Game;
  TOzm_Form Form;

 private:
  std::unique_ptr<std::array<ItemRecord, ItemTableSize>> FSavedTable;
  std::unique_ptr<std::array<uint16_t, 65536>> FSavedMap;
};
