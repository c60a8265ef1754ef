/*
 * Owns at most one dice table of each kind, hands the screen over to it and takes it back, and
 * gives the tables their shared drawing helpers. Opening builds the table, points its session slot
 * at it, then turns the scene kind and hides the HUD; closing brings the scene kind and the HUD
 * back and frees the table last. The session slots only borrow the pointer, so wherever a table is
 * freed its slot is cleared first.
 */
#include "features/minigames/DiceTables.h"

#include <memory>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "features/minigames/DiceTableKit.h"
#include "features/minigames/SkillGameKit.h"
#include "hud/ImportantMes.h"
#include "hud/SysButton.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"
#include "text/Fonts.h"
#include "ui/MenuHandler.h"
#include "engine/util/GameNotice.h"
#include "scene/SceneStayState.h"
#include "world/session/SessionSlots.h"

namespace dicekit {

std::string ByCharset(const char* Simplified, const char* Traditional) {
  return wb_TraditionalFonts != 0 ? Traditional : Simplified;
}

void Load(Twb_MrgFile& Archive, const std::string& Key, Twb_Mem8bit& Pic) { skillgame::LoadSprite(Archive, Key, Pic); }

void LoadBackground(const std::string& Archive, const std::string& Key, Twb_PlainPic& Pic) {
  skillgame::LoadJpeg(Archive, Key, 800, 600, Pic);
}

void Draw(const Twb_Mem8bit& Pic, int X, int Y) { skillgame::DrawWhole(Pic, X, Y, true); }

void DrawBackground(const Twb_PlainPic& Pic) { skillgame::DrawWhole(Pic, 0, 0, false); }

void SmallText(int X, int Y, std::string_view Text, int Width, uint16_t Colour) {
  if (wb_Chinese && wb_ScreenPic && wb_ScreenPic->Pixels)
    wb_Chinese->DrawTextToPic(X, Y, 1, *wb_ScreenPic, Text, 16, Width, 0, Colour, 1);
}

void LargeText(int X, int Y, std::string_view Text, int Width, uint16_t Colour) {
  skillgame::DrawLargeText(X, Y, Text, 24, Width, Colour);
}

// The single table's dice start at 0, which counts as no face until a throw sets them; the party
// table's start at 1.
bool FaceShown(uint8_t Value) { return Value >= 1 && Value <= 6; }

uint32_t NowMs() { return skillgame::NowMs(); }

}  // namespace dicekit

namespace {

std::unique_ptr<TSC_DiceHandle> gSingleDiceTable;
std::unique_ptr<TSC_MultiDiceHandle> gPartyDiceTable;

// The tables own the screen: the HUD strip's six windows and the important-message
// bar leave it while one runs.
void ShowDiceTableHud(bool Shown) {
  if (!wb_MenuHandler) return;
  const auto apply = [&](Twb_GrBasic* w) {
    if (!w) return;
    if (Shown)
      wb_MenuHandler->ShowLater(w);
    else
      wb_MenuHandler->HideLater(w);
  };
  for (Twb_SysButton* b : wb_SysButtons) apply(b);
  apply(wb_ImportantMes);
}

constexpr uint8_t kDiceSceneKind = 4;

}  // namespace

void OpenDiceTable(int32_t Kind) {
  // Zero is the single table; every other value takes the party branch, here and in
  // CloseDiceTable.
  if (Kind == 0) {
    if (gSingleDiceTable) return;
    // The scene kind is read before it turns to 4 below. Read afterwards, the table would save 4
    // and closing it would leave the scene in the dice kind.
    gSingleDiceTable = std::make_unique<TSC_DiceHandle>(CurrentSceneKind());
    SessionSlotRef(&TSceneStayState::wb_DiceHandle) = gSingleDiceTable.get();
  } else {
    if (gPartyDiceTable) return;
    gPartyDiceTable = std::make_unique<TSC_MultiDiceHandle>(CurrentSceneKind());
    SessionSlotRef(&TSceneStayState::wb_MultiDiceHandle) = gPartyDiceTable.get();
  }
  if (wb_SceneCtrl) {
    wb_SceneCtrl->FSceneKind = kDiceSceneKind;
    wb_SceneCtrl->FDiceKind = Kind;
  }
  ShowDiceTableHud(false);
}

TSC_DiceHandle* SingleDiceTable() { return gSingleDiceTable.get(); }
TSC_MultiDiceHandle* PartyDiceTable() { return gPartyDiceTable.get(); }

void CloseDiceTable(int32_t Kind) {
  // Copied out while the table is alive, since the reset at the end frees the object that holds
  // it.
  uint8_t saved = 0;
  if (Kind == 0 && gSingleDiceTable) {
    saved = gSingleDiceTable->FSavedSceneKind;
  } else if (Kind != 0 && gPartyDiceTable) {
    saved = gPartyDiceTable->FSavedSceneKind;
  } else {
    // With no such table open, the scene kind and the HUD stay as they are, so a second close
    // changes nothing.
    return;
  }
  if (wb_SceneCtrl) wb_SceneCtrl->FSceneKind = saved;
  ShowDiceTableHud(true);
  if (Kind == 0) {
    SessionSlotRef(&TSceneStayState::wb_DiceHandle) = nullptr;
    gSingleDiceTable.reset();
  } else {
    SessionSlotRef(&TSceneStayState::wb_MultiDiceHandle) = nullptr;
    gPartyDiceTable.reset();
  }
}

void EndPartyDiceTable(const char* Notice) {
  if (!gPartyDiceTable) return;
  AddNotice(Notice, 0);
  CloseDiceTable(1);
}

void FreeDiceTables() {
  // Unlike CloseDiceTable, this restores neither the scene kind nor the HUD.
  SessionSlotRef(&TSceneStayState::wb_DiceHandle) = nullptr;
  SessionSlotRef(&TSceneStayState::wb_MultiDiceHandle) = nullptr;
  gSingleDiceTable.reset();
  gPartyDiceTable.reset();
}
