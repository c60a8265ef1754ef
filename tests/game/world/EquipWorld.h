#pragma once
// A bag world that also records the requests sent and the notices shown, with the own
// character on the map (sect and map chosen by the test), a frame clock the test sets
// and stored item-bar pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "scene/BagItems.h"
#include "support/ModuleSession.h"
#include "support/SettingsAnswers.h"
#include "world/RequestCapture.h"
#include "battle/DZ_Fight.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "hud/CommandForm.h"
#include "support/ByteString.h"
#include "world/Player.h"
#include "world/RoleSettings.h"

class EquipWorld : public BagItems {
 protected:
  void SetUp() override {
    BagItems::SetUp();
    FRequests = std::make_unique<TRequestCapture>();
    FSavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); }, nullptr});
    // The settings' item-bar pages, as the stage answers them; a test that entered a
    // world of its own first answers them there (AnswerSettings).
    if (!wb_GameSession) {
      FSettingsWorld.emplace();
      AnswerSettings(FSettingsWorld->Modules);
    }
    FSavedNow = wb_NowTime;
    wb_NowTime = 100000;
    FSavedRole = wb_Role1;
    wb_Role1 = &role;
    FOwn = AddOwn(7);
  }
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    wb_CommandForm = nullptr;
    wb_Role1 = FSavedRole;
    wb_NowTime = FSavedNow;
    SetNoticeSink(FSavedSink);
    FPageWalks.reset();
    FPagesAnswer.reset();
    FSettingsWorld.reset();
    FRequests.reset();
    BagItems::TearDown();
  }
  void AnswerSettings(TGameModule& Modules) {
    FPagesAnswer.emplace(Modules, &FPages, FShownPage);
    FPageWalks.emplace(Modules, FShownPage);
  }
  void SetSect(uint16_t sect) { FOwn->FPlayer->FSectId = sect; }
  void SetMap(uint16_t map) { FScene->FMapNo = map; }
  // A battle of the kind runs from now on.
  TDZ_Fight& Fight(uint8_t kind) {
    FFight->FBattleKind = kind;
    wb_DZ_Fight = FFight.get();
    return *FFight;
  }
  // Moves the frame clock on, past the spacing of equipment changes.
  void Later() { wb_NowTime += 1000; }
  std::vector<std::string> Sent() { return FRequests->Take(); }
  std::vector<std::string> Notices() { return std::exchange(FNotices, {}); }
  static std::string B(std::initializer_list<int> bytes) { return ByteString(bytes); }
  // An item of the kind that is worn in the slot.
  void DefineWorn(uint16_t item, uint8_t kind, uint8_t slot) { Define(item, kind).EquipSlot = slot; }

  Twb_Man* FOwn = nullptr;
  std::unique_ptr<TDZ_Fight> FFight = std::make_unique<TDZ_Fight>();
  Twb_CommandForm FCommandPanel;
  TItemBarPages FPages{};
  int FShownPage = 1;
  std::vector<std::string> FNotices;

 private:
  std::unique_ptr<TRequestCapture> FRequests;
  TNoticeSink FSavedSink;
  std::optional<TModuleSession> FSettingsWorld;
  std::optional<TItemBarPagesAnswer> FPagesAnswer;
  std::optional<TShownPageAnswer> FPageWalks;
  uint32_t FSavedNow = 0;
  Twb_Role* FSavedRole = nullptr;
};
