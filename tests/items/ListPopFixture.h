#pragma once
// The shared choice list on its own, with the game faked behind the toolkit's seam
// and a few named items in the item table (restored afterwards).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/tables/ShortString.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "items/ListPopGame.h"
#include "ui/UiGame.h"

struct TListGame final : IUiGame, IListPopGame {
  TListGame() {
    SetUiGame(this);
    SetListPopGame(this);
  }
  ~TListGame() override {
    SetUiGame(nullptr);
    SetListPopGame(nullptr);
  }

  std::map<uint16_t, std::string> Maps;
  std::map<std::string, int32_t> Players;  // name -> id
  std::map<int32_t, std::pair<std::string, std::string>> PlayersById;
  std::vector<TUiBagItem> Bag[6];
  std::map<uint16_t, int32_t> FreeCounts;
  uint32_t Weapon = 0;
  uint16_t WeaponItem = 0;
  bool Resumed = false;
  std::vector<TUiWeaponRecord> Records1, Records2;
  std::vector<uint16_t> Arts;
  std::string Server;
  TUiGuardianSlot Guardians[3];
  int SelectedGuardian = 0;
  TUiLifeSkills Skills;
  bool Manager = false;
  std::vector<TUiItemCount> Medicine;
  bool Edition = false;
  int NameMode = 0;
  std::vector<std::string> Activity;
  std::vector<std::string> FriendList;

  std::string MapName(uint16_t m) const override {
    auto it = Maps.find(m);
    return it == Maps.end() ? std::string() : it->second;
  }
  uint32_t EquippedWeaponId() const override { return Weapon; }
  uint16_t EquippedWeaponItemNo() const override { return WeaponItem; }
  bool ResumedByReconnect() const override { return Resumed; }
  std::vector<TUiWeaponRecord> WeaponAttributeRecords() const override { return Records1; }
  std::vector<TUiWeaponRecord> SecondWeaponRecords() const override { return Records2; }
  std::vector<uint16_t> LearnedArts() const override { return Arts; }
  std::string ArtName(uint16_t art) const override { return "art" + std::to_string(art); }
  std::vector<TUiBagItem> BagSectionItems(int s) const override { return s >= 1 && s <= 5 ? Bag[s] : std::vector<TUiBagItem>(); }
  int32_t CountFreeBagItem(uint16_t item) const override {
    auto it = FreeCounts.find(item);
    return it == FreeCounts.end() ? 0 : it->second;
  }
  std::string CurrentServerName() const override { return Server; }
  bool GuardianSlot(int slot, TUiGuardianSlot& g) const override {
    if (slot < 1 || slot > 2) return false;
    g = Guardians[slot];
    return true;
  }
  int SelectedGuardianSlot() const override { return SelectedGuardian; }
  TUiLifeSkills LifeSkills() const override { return Skills; }
  bool KnownPlayerByName(const std::string& name, int32_t& id) const override {
    auto it = Players.find(name);
    if (it == Players.end()) return false;
    id = it->second;
    return true;
  }
  bool KnownPlayerById(int32_t id, std::string& name, std::string& rank) const override {
    auto it = PlayersById.find(id);
    if (it == PlayersById.end()) return false;
    name = it->second.first;
    rank = it->second.second;
    return true;
  }
  bool ManagesSectStore() const override { return Manager; }
  std::vector<TUiItemCount> MedicineBox() const override { return Medicine; }
  bool AnyEditionFlag() const override { return Edition; }
  std::string ShipEquipName(uint8_t code) const override { return "equip" + std::to_string(code); }
  int PendingNameInputMode() const override { return NameMode; }
  void SetPendingNameInputMode(int m) override { NameMode = m; }
  void HandleActivityMessage(const std::string& m) override { Activity.push_back(m); }
  std::vector<std::string> FriendNames() const override { return FriendList; }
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
