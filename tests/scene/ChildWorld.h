#pragma once
// The world with the child table and the kid roster lent to their globals, on a
// manual frame clock starting at 10,000 ms.
#include <memory>

#include "WorldFixture.h"
#include "engine/util/FrameClock.h"
#include "fixtures/ChildRecordWriter.h"
#include "net/PayloadReader.h"
#include "world/Ozm_ChildManager.h"
#include "world/Ozm_KidManager.h"
#include "support/ModuleSession.h"

class ChildWorld : public WorldFixture {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 protected:
  static constexpr int32_t kOwnId = 10001;
  static constexpr int32_t kOwnChild = kOwnId + 30'000'000;

  void SetUp() override {
    WorldFixture::SetUp();
    FSavedClock = wb_NowTime;
    wb_NowTime = 10'000;
    SessionValue(&TWorldState::wb_ChildManager) = FChildren.get();
    SessionValue(&TWorldState::wb_KidManager) = FKids.get();
  }
  void TearDown() override {
    SessionValue(&TWorldState::wb_KidManager) = nullptr;
    SessionValue(&TWorldState::wb_ChildManager) = nullptr;
    wb_NowTime = FSavedClock;
    WorldFixture::TearDown();
  }

  static TChildMapSpec MapSpec(uint32_t parent, uint8_t state = 0, uint16_t x = 500, uint16_t y = 400) {
    TChildMapSpec s;
    s.Id = parent + 30'000'000;
    s.Name = "kid" + std::to_string(parent);
    s.State = state;
    s.X = x;
    s.Y = y;
    return s;
  }
  static TChildMapRecord MapRecord(const TChildMapSpec& s) {
    const std::string bytes = WriteChildMapRecord(s);
    TPayloadReader r(bytes, 191);
    return ReadChildMapRecord(r);
  }
  void LoadMap(const std::string& records) {
    TPayloadReader r(records, 191);
    FChildren->LoadMapRecords(r);
  }
  TOzm_ChildMan* Child(int32_t id) const { return FChildren->FindById(id); }
  // Frames every Step ms until Until (inclusive), ticking the table.
  void RunTo(uint32_t Until, uint32_t Step = 20) {
    while (wb_NowTime + Step <= Until) {
      wb_NowTime += Step;
      FChildren->Tick();
    }
  }

  uint32_t FSavedClock = 0;
  std::unique_ptr<TOzm_ChildManager> FChildren = std::make_unique<TOzm_ChildManager>();
  std::unique_ptr<TOzm_KidManager> FKids = std::make_unique<TOzm_KidManager>();
};
