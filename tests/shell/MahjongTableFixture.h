#pragma once
// The mahjong table in the game stage, opened as the game hall starts it: the table's
// requests stay on the send queues, its clock is a manual one.
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "WorldStageFixture.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/QOR_Mj.h"
#include "features/minigames/TableGames.h"
#include "hud/NoteForm.h"
#include "support/OwnSender.h"
#include "platform/Clock.h"
#include "scene/SceneCtrl.h"
#include "support/ByteString.h"
#include "features/minigames/MinigamesState.h"

namespace mj_stage {

using worldstage::U16;
using worldstage::U32;

inline std::string MjJoin(const std::vector<std::string>& l) {
  std::string s;
  for (const auto& t : l) s += (s.empty() ? "" : " ") + t;
  return s;
}

constexpr uint8_t kMjTable = 7;

struct MahjongMessages : WorldStage {
  TManualClock clock;
  void SetUp() override {
    SetClock(&clock);
    WorldStage::SetUp();
    if (!wb_MsgSender) {
      FSender = std::make_unique<TOwnSender>();
      wb_MsgSender = FSender->get();
    }
  }
  void TearDown() override {
    if (FSender && wb_MsgSender == FSender->get()) wb_MsgSender = nullptr;
    FSender.reset();
    WorldStage::TearDown();
    SetClock(nullptr);
  }
  // The table opens as the game hall starts it, as the running client does: the
  // hall's page shows table 7 with the four seated (by default the own character,
  // 10001, in seat 2) and the server starts the table.
  void Open(std::vector<uint32_t> seats = {20001, 10001, 20003, 20004}) {
    std::string list;
    for (uint32_t id : seats) list += U32(id);
    wb_SceneCtrl->FTablePlayers.clear();
    CasinoChosenType() = 3;
    Handle(184, OneByte(32) + OneByte(kMjTable) + OneByte(2) + OneByte(20) + OneByte(0) + list);
    // The player waits at the table (its join answered), which the server starts.
    if (SessionSlot(&TMinigamesState::wb_Casino)) SessionSlot(&TMinigamesState::wb_Casino)->FGameTable = kMjTable;
    Handle(184, OneByte(39) + OneByte(3) + OneByte(kMjTable));
    Sent();
    if (wb_NoteForm) wb_NoteForm->FMessages.clear();
  }
  std::unique_ptr<TOwnSender> FSender;
  std::string Notices() {
    std::string all;
    for (const auto& m : wb_NoteForm->FMessages) all += (all.empty() ? "" : "|") + m.Text;
    wb_NoteForm->FMessages.clear();
    return all;
  }
  TQOR_Mj& Mj() { return *MjTable(); }
  // Frames of 20 ms of the table's own clock.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(20);
      Mj().Tick(0, 0);
    }
  }
  // Handled at once, so the table's answers stay on the send queues.
  void Handle(uint8_t code, const std::string& payload) { Ctrl().DispatchServerMessage(code, payload); }
  static std::string Deal(int32_t dealer, std::initializer_list<int> tiles) {
    return OneByte(52) + U32(static_cast<uint32_t>(dealer)) + OneByte(1) + U32(0) + U32(61000) + U32(60000) +
           U32(59000) + U32(60500) + ByteString(tiles);
  }
  // The table as one line: own hand, drawn tile, the four exposed lists, the river, the state.
  std::string State() {
    std::string river;
    for (const auto& s : Mj().FRiver)
      if (s.Face) river += (river.empty() ? "" : " ") + TQOR_Mj::TileText(s.Tile());
    return MjJoin(Mj().Hand(1)) + " [" + std::to_string(Mj().FDrawnTile) + "] | " + MjJoin(Mj().FExposed[0]) + " | " +
           MjJoin(Mj().FExposed[1]) + " | " + MjJoin(Mj().FExposed[2]) + " | " + MjJoin(Mj().FExposed[3]) +
           " | river " + river + " | state " + std::to_string(Mj().FState);
  }
};

inline std::string MjSent(std::initializer_list<int> bytes) { return ByteString(bytes); }

}  // namespace mj_stage
