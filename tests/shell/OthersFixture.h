#pragma once
// The game stage with its world, the own character (id kOwn) on map 1000 at
// (1200, 900), and helpers to put known players and characters on the map and to
// hand the stage single server messages.
#include <string>
#include <vector>

#include "features/contests/WarMode.h"
#include "fixtures/LookWriter.h"
#include "fixtures/RoleBlockWriter.h"
#include "hud/NoteForm.h"
#include "support/OwnSender.h"
#include "scene/SceneCtrl.h"
#include "world/GameSet.h"
#include "world/GroupManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PartyManager.h"
#include "world/PlayerManager.h"
#include "StageFixture.h"
#include "shell/ShellState.h"

struct OthersFixture : StageFixture {
  static constexpr int32_t kOwn = 10001;
  Twb_GameSet settings;
  Twb_GameSet* savedSettings = nullptr;

  void SetUp() override {
    StageFixture::SetUp();
    savedSettings = wb_GameSet;
    wb_GameSet = &settings;
    // The request builder comes with the login stage, which is skipped here.
    if (!wb_MsgSender) MakeLiveSender();
    Ctrl().FRoleId = kOwn;
    GoTo(3);
    TEnterWorldSpec s;
    s.Id = kOwn;
    s.Name = "Hero";
    s.Map = 1000;
    s.X = 1200;
    s.Y = 900;
    Ctrl().DispatchServerMessage(30, WriteEnterWorld(s));
    Ctrl().DispatchServerMessage(49, "");
    wb_NoteForm->FMessages.clear();
    wb_NoteForm->FChatLines.clear();
    Sent();
  }
  void TearDown() override {
    SessionValue(&TShellState::wb_IdDisplay) = 0;
    // A battle of kind 19 puts up the team battle's panel.
    FreeWarFieldPanel();
    StageFixture::TearDown();
    FreeLiveSender();
    wb_GameSet = savedSettings;
  }

  void Dispatch(uint8_t code, const std::string& payload) { Ctrl().DispatchServerMessage(code, payload); }

  static std::string U16(uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; }
  static std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v)) + U16(static_cast<uint16_t>(v >> 16)); }
  static std::string U8(uint8_t v) { return std::string(1, static_cast<char>(v)); }

  // One record of codes 2 and 48: id, map, the full look.
  static std::string StateRecord(int32_t id, uint16_t x, uint16_t y, const std::string& name, uint16_t map = 1000) {
    TLookSpec look;
    look.X = x;
    look.Y = y;
    look.Name = name;
    return U32(static_cast<uint32_t>(id)) + U16(map) + WriteLook(look);
  }
  // One record of code 97: id, map, the short look.
  static std::string ShortRecord(int32_t id, uint16_t x, uint16_t y, uint16_t map = 1000) {
    TLookSpec look;
    look.X = x;
    look.Y = y;
    return U32(static_cast<uint32_t>(id)) + U16(map) + WriteShortLook(look);
  }
  static std::string WalkEntry(int32_t id, uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
    return U32(static_cast<uint32_t>(id)) + U16(x1) + U16(y1) + U16(x2) + U16(y2);
  }

  Twb_Man* Man(int32_t id) { return wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(id)); }
  Twb_Man& Own() { return *wb_ManManager->FOwnMan; }
  Twb_Player* Player(int32_t id) { return wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(id)); }
  // A known player of this name (and party), not on the map.
  Twb_Player& Known(int32_t id, const std::string& name, int16_t party = 0) {
    Twb_Player* p = Player(id);
    if (!p) p = wb_PlayerManager->GetByIndex(wb_PlayerManager->AddPlayer(id));
    p->SetName(name);
    p->FPartyId = party;
    return *p;
  }
  // A character on the map, with its known player.
  Twb_Man& OnMap(int32_t id, const std::string& name, int32_t x = 1210, int32_t y = 900) {
    Twb_Man* m = wb_ManManager->GetByIndex(wb_ManManager->AddMan(id));
    m->SetMapNo(1000);
    m->PlaceAt(x, y, 4);
    Known(id, name);
    return *m;
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& n : wb_NoteForm->FMessages) out.push_back(n.Text);
    return out;
  }
  std::vector<std::string> Chat() const {
    std::vector<std::string> out;
    for (const auto& l : wb_NoteForm->FChatLines) out.push_back(l.Text);
    return out;
  }
};
