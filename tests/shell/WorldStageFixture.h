#pragma once
// The game stage after the enter-world message of the scenario's character (id 10001,
// "Hero", map 1000 at 1200, 900), with helpers to build and handle server messages.
#include <gtest/gtest.h>

#include <string>

#include "engine/util/WireBytes.h"
#include "fixtures/RoleBlockWriter.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "StageFixture.h"

namespace worldstage {

// The id of the scenario's character.
inline constexpr int32_t kOwn = 10001;

inline std::string U16(uint16_t v) { return WordToBytes(v); }
inline std::string U32(uint32_t v) { return IntToBytes(v); }
inline std::string Value5(uint8_t flag, uint32_t v) { return std::string(1, static_cast<char>(flag)) + U32(v); }
inline std::string MapEnter(uint16_t m, uint16_t x, uint16_t y, uint8_t d) {
  return U16(m) + U16(x) + U16(y) + std::string(1, static_cast<char>(d));
}

}  // namespace worldstage

struct WorldStage : StageFixture {
  void SetUp() override {
    StageFixture::SetUp();
    Ctrl().FRoleId = 10001;
    GoTo(3);
    ASSERT_NE(wb_Role1, nullptr);
    TEnterWorldSpec s;
    s.Id = 10001;
    s.Name = "Hero";
    s.Map = 1000;
    s.X = 1200;
    s.Y = 900;
    s.Level = 7;
    Handle(30, WriteEnterWorld(s));
    ASSERT_EQ(wb_SceneCtrl->FMapNo, 1000);
  }
  void Handle(uint8_t code, const std::string& payload) {
    Receive(code, payload);
    TickAt(wb_NowTime + 20);
  }
  // The online time as the server gives it, in units of 75 seconds.
  void Online(uint32_t Units) { Ctrl().FServerPlayTime = Units; }
  Twb_Man* Own() { return wb_ManManager->FOwnMan; }
  Twb_Man* Other(int32_t id) { return wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(id)); }
  Twb_Man* AddOther(int32_t id) { return wb_ManManager->GetByIndex(wb_ManManager->AddMan(id)); }
};
