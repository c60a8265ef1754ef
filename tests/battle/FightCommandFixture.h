#pragma once
// A battle with the own unit on the field, the request builder on the fake keys of the
// sender bench (check byte k is 0x60 + k, the serial steps by 1), a manual clock, the
// own role and a notice line that keeps what it was told. Restart gives a table row a
// fresh battle, role and builder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "battle/FightRequests.h"
#include "engine/util/GameNotice.h"
#include "hud/NoteForm.h"
#include "platform/Clock.h"
#include "support/SenderFixture.h"
#include "world/Role.h"

struct FightCommandBench : sender_test::MsgSender {
  std::unique_ptr<TDZ_Fight> fight;
  std::unique_ptr<Twb_Role> role;
  Twb_NoteForm notes;
  TManualClock clock;
  TNoticeSink savedSink;

  TDZ_Fight& F() { return *fight; }
  Human& Own() { return fight->FPlayers[0]; }
  Twb_Role& Role() { return *role; }

  void SetUp() override {
    sender_test::MsgSender::SetUp();
    SetClock(&clock);
    wb_NoteForm = &notes;
    // The item rules' notices reach the same line.
    savedSink = SetNoticeSink({[this](const std::string& Text, int Colour) {
                                 notes.AddMessage(Text, static_cast<uint8_t>(Colour));
                               },
                               nullptr});
    Restart();
  }
  virtual void Restart() {
    Fresh();
    Sent();
    notes.FMessages.clear();
    wb_MsgSender = s.get();
    fight = std::make_unique<TDZ_Fight>();
    role = std::make_unique<Twb_Role>();
    wb_Role1 = role.get();
    wb_DZ_Fight = fight.get();
    wb_ActionPace = TActionPace{};
    role->SetId(1001);
    role->FEssence = role->FEssenceMax = 100;
    role->FSpirit = role->FSpiritMax = 100;
    role->FInnerForce = role->FInnerForceMax = 100;
    fight->FBattleKind = 7;
    fight->FPlayerCount = 1;
    Human& o = Own();
    o.Used = 1;
    o.Id = o.CharId = 1001;
    o.Life = o.LifeMax = 500;
    o.Side = 1;
    o.Y = 20;
    o.X = 21;
    o.Facing = 3;
    o.Gauge = 50;
  }
  void TearDown() override {
    SetNoticeSink(savedSink);
    wb_DZ_Fight = nullptr;
    wb_NoteForm = nullptr;
    wb_Role1 = nullptr;
    wb_MsgSender = nullptr;
    SetClock(nullptr);
    sender_test::MsgSender::TearDown();
  }
  // The notices since the last call.
  std::vector<std::string> Said() {
    std::vector<std::string> out;
    for (const auto& n : notes.FMessages) out.push_back(n.Text);
    notes.FMessages.clear();
    return out;
  }
};
