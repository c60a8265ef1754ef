#pragma once
// The own child on the map with its windows' surroundings: the own character and its
// role, a window stack and cursor, the requests and notices caught, and item records
// lent for the test. Windows left open are closed and freed at the end.
#include <memory>
#include <string>
#include <vector>

#include "net/requests/RequestBytes.h"
#include "scene/ChildWorld.h"
#include "world/RequestCapture.h"
#include "engine/util/GameNotice.h"
#include "features/children/Ozm_ChildMenu.h"
#include "features/children/Ozm_KidsMenu.h"
#include "features/children/Ozm_ViewChild.h"
#include "platform/Random.h"
#include "support/LentItemRecords.h"
#include "support/ModuleSession.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Role.h"
#include "features/children/ChildrenState.h"

void RegisterChildren(TGameModule& m);
void RegisterPets(TGameModule& m);

class ChildWindows : public ChildWorld {
 protected:
  // Items of the tests: two carriers (bag section 3), a resource of section 4 and a
  // hat (kind 2, section 1).
  static constexpr uint16_t kBig = 58413, kSmall = 58415, kWood = 44151, kHat = 3002;
  static constexpr uint8_t kCarrierTag = 200;

  void SetUp() override {
    ChildWorld::SetUp();
    SetRandSeed(7);
    AddOwn(kOwnId, 500, 400);
    FChildren->AddChild(kOwnChild);
    FScene->FMapNo = 1000;
    FSavedRole = wb_Role1;
    wb_Role1 = &FRole;
    FRole.FId = kOwnId;
    FRole.FArmStrength = 100;
    wb_MenuHandler = &FMenu;
    wb_Cursor = &FCursor;
    FSavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); }, nullptr});
    Define(kBig, 20, 0);
    Define(kSmall, 20, 0);
    Define(kWood, 34, 1);
    Define(kHat, 2, 1);
  }
  void TearDown() override {
    if (SessionSlot(&TChildrenState::wb_ChildMenu)) SessionSlot(&TChildrenState::wb_ChildMenu)->Close();
    if (SessionSlot(&TChildrenState::wb_KidsMenu)) SessionSlot(&TChildrenState::wb_KidsMenu)->Close();
    if (SessionSlot(&TChildrenState::wb_ViewChild)) SessionSlot(&TChildrenState::wb_ViewChild)->Close();
    FMenu.ProcessQueues();
    FSession.Leave();
    SetNoticeSink(FSavedSink);
    wb_Cursor = nullptr;
    wb_MenuHandler = nullptr;
    wb_Role1 = FSavedRole;
    FRecords.reset();
    ChildWorld::TearDown();
  }

  ItemRecord& Define(uint16_t item, uint8_t kind, uint8_t weight) {
    ItemRecord& r = FRecords->Define(item, kind);
    r.Weight = weight;
    return r;
  }
  TOzm_ChildMan& Own() { return *FChildren->FOwnChild; }
  // Pieces of an item into the child's bag.
  void Give(uint16_t item, int n, uint8_t tag = 0) {
    for (int i = 0; i < n; ++i) FChildren->AddItem(item, 0, tag);
  }
  static std::string Request(uint8_t sub, const std::string& data = "") {
    return std::string("\xA4", 1) + std::string(1, static_cast<char>(sub)) + data;
  }
  static std::string Entry(uint16_t item, uint16_t value, uint8_t tag) {
    return wb_req::U16(item) + wb_req::U16(value) + wb_req::U8(tag);
  }
  std::vector<std::string> Sent() { return FCapture.Take(); }
  std::vector<std::string> TakeNotices() { return std::exchange(FNotices, {}); }

  TRequestCapture FCapture;
  Twb_MenuHandler FMenu;
  Twb_Cursor FCursor;
  Twb_Role FRole;
  // The world entered: the child windows (and the costume list a child's item opens) are
  // the session's.
  TModuleSession FSession{{RegisterChildren, RegisterPets}};
  std::vector<std::string> FNotices;

 private:
  Twb_Role* FSavedRole = nullptr;
  TNoticeSink FSavedSink;
  std::unique_ptr<TLentItemRecords> FRecords = std::make_unique<TLentItemRecords>(100);
};
