// The small-game driver: a game started by number runs in place of the map until it
// calls the end, which restores the scene and the HUD and settles the game's result.
#include <functional>
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/OrgRequests.h"
#include "platform/SysUtils.h"
#include "scene/B_WeatherManager.h"
#include "scene/Fep_Effect.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "scene/SmallGame.h"
#include "ui/Cursor.h"
#include "world/Role.h"
#include "ui/MenuHandler.h"
#include "world/session/GameEvents.h"
#include "scene/SceneStayState.h"
#include "world/WorldState.h"

namespace {

bool InRange(uint32_t g, uint32_t lo, uint32_t hi) { return g >= lo && g <= hi; }

void SendGameMsg(char code) {
  if (wb_MsgSender) SendWeddingMsg(*wb_MsgSender, std::string(1, code));
}

constexpr uint32_t kEndGap = 10'000;  // ms between two ends for a result to count

// The results a game master always gets.
bool MasterResult(uint32_t game, int32_t& r) {
  switch (game) {
    case 3: case 9: case 14: case 16: case 17: case 19: case 22: case 23:
    case 25: case 27: case 28: case 30: case 31: case 32: r = 1; return true;
    case 26: r = 10; return true;
    case 46: r = 7; return true;
    case 49: r = 20; return true;
    default: return false;
  }
}

}  // namespace

bool Twb_SceneCtrl::IsQuietAtStart(uint32_t g) {
  return InRange(g, 36, 45) || InRange(g, 49, 51) || g == 55 || g == 56 || InRange(g, 61, 64);
}

bool Twb_SceneCtrl::IsQuietAtEnd(uint32_t g) {
  return InRange(g, 36, 45) || g == 49 || g == 55 || g == 56 || InRange(g, 61, 64);
}

int32_t Twb_SceneCtrl::SmallGameSetup(uint32_t Game) {
  switch (Game) {
    case 5: {  // birds by the level of art 2503
      const int32_t l = GetKnownArtLevel(2503);
      if (InRange(l, 1, 20)) return 9;
      if (InRange(l, 46, 70)) return 27;
      if (InRange(l, 71, 300)) return 36;
      return 18;
    }
    case 6: {  // paper level by the last learned entry of art 3202
      int32_t l = -1;
      if (wb_Role1)
        for (const TRoleArtRecord& a : wb_Role1->FArts)
          if (a.ArtNo == 3202) l = a.Level;
      if (l < 0) return 1;
      return l < 49 ? 1 + l % 40 : 10;
    }
    case 18:
      if (BagHolds(50659)) return 9;
      if (BagHolds(50658)) return 7;
      if (BagHolds(50657)) return 5;
      return 3;
    case 25:
    case 64: return 15;
    default: return 0;
  }
}

void Twb_SceneCtrl::StartSmallGame(uint32_t Game) {
  FSavedSceneKind = FSceneKind;
  if (Game != 17) FSceneKind = 3;
  FSmallGame = Game;
  if (!IsQuietAtStart(Game)) SendGameMsg(0x0F);
  scene_links::ShowSmallGameHud(false);
  if (Game == 17) {
    if (wb_MsgSender) SendTypedRequest(*wb_MsgSender, 13, 0, 0, std::string());
    return;
  }
  // Games 19, 20 and the table games 38, 55..59 keep the one they already have.
  const bool keeps = Game == 19 || Game == 20 || Game == 38 || InRange(Game, 55, 59);
  if (keeps && FGame) return;
  FGame.reset();
  // The games are the families' (TSmallGameAsked).
  TSmallGameAsked ask{Game, SmallGameSetup(Game), nullptr};
  if (RaiseGameEvent(ask)) FGame = std::move(ask.Made);
  // Games 10 and 40..45 play nothing of their own; any other number without a game
  // is not one the client knows.
  if (!FGame && Game != 10 && !InRange(Game, 40, 45)) WriteErrorLog(Format("small game %u: no such game", Game));
  if (Game == 5 || Game == 25 || Game == 64) {
    // The bird games' hand: open, grabbing and holding.
    Twb_Cursor::LoadCursorFile(16, "cursor\\Cur80_01.ani");
    Twb_Cursor::LoadCursorFile(17, "cursor\\Cur80_03.ani");
    Twb_Cursor::LoadCursorFile(18, "cursor\\Cur80_04.ani");
    Twb_Cursor::ApplyScreenCursor(16);
  } else if (Game == 7 || Game == 49) {
    // The poison game draws its own pointer.
    Twb_Cursor::ApplyScreenCursor(-1);
  }
}

void Twb_SceneCtrl::EndSmallGameQuietly() {
  FSceneKind = FSavedSceneKind;
  scene_links::ShowSmallGameHud(true);
  scene_links::SetNoticeMode(1);
  ReleaseSmallGame(FSmallGame);
  DropSmallGame();
  FSmallGameEndTime = wb_NowTime;
  StopWeather();
}

void Twb_SceneCtrl::DropSmallGame() {
  if (!FGame) return;
  if (FGameCallDepth > 0) FEndedGame = std::move(FGame);
  else FGame.reset();
}

void Twb_SceneCtrl::CallSmallGame(const std::function<void(ISmallGame&)>& Call) {
  if (!FGame) return;
  ++FGameCallDepth;
  try {
    Call(*FGame);
  } catch (...) {
    --FGameCallDepth;
    if (FGameCallDepth == 0) FEndedGame.reset();
    throw;
  }
  --FGameCallDepth;
  // The game asked for its end from inside this call: it goes now that the call is
  // over, in the same frame.
  if (FGameCallDepth == 0) FEndedGame.reset();
}

bool Twb_SceneCtrl::IsSceneGame(uint32_t g) {
  return InRange(g, 1, 8) || InRange(g, 14, 16) || g == 18 || InRange(g, 24, 26) || InRange(g, 33, 35) ||
         InRange(g, 46, 52) || g == 60 || InRange(g, 62, 64);
}

void Twb_SceneCtrl::EndSmallGame() {
  if (scene_links::TakeItemGameFlag()) {
    // A game from an item or the land-plot board ends without any result.
    EndSmallGameQuietly();
    return;
  }
  const uint32_t game = FSmallGame;
  FSceneKind = FSavedSceneKind;
  const bool counted = wb_NowTime - FSmallGameEndTime >= kEndGap;
  scene_links::ShowSmallGameHud(true);
  if (SessionValue(&TWorldState::wb_GMFlag)) MasterResult(game, wb_SmallGameResult);

  const TFep_Effect* head = FEffects.empty() ? nullptr : FEffects.front().get();
  const bool practice = head && head->FKind == 18;
  // With no queued effect (a game from a menu) there is no event to go on with.
  // The effect that started the game holds its follow-ups.
  SmallGameResultStep(game, wb_SmallGameResult, counted, practice, head ? head->FId : -1);

  if (InRange(game, 57, 59)) {
    // The shark games are freed like the others; no effect waits for them, and their
    // end leaves the last end's time as it was.
    DropSmallGame();
    SendGameMsg(0x13);
    return;
  }
  if (!IsQuietAtEnd(game) && !practice) SendGameMsg(0x13);
  PopEffect();
  FreeSmallGame();
  scene_links::ResumeCursorActivity();
}

void Twb_SceneCtrl::TickSmallGame(int32_t MouseX, int32_t MouseY) {
  CallSmallGame([&](ISmallGame& g) { g.Tick(MouseX, MouseY); });
}

void Twb_SceneCtrl::DrawSmallGame() {
  CallSmallGame([](ISmallGame& g) { g.Draw(); });
}

void Twb_SceneCtrl::DrawSmallGameOnSurface(TDirectDrawSurface& Surface) {
  const uint32_t g = FSmallGame;
  if (FSceneKind != 3 || !(g == 4 || g == 24 || InRange(g, 33, 35) || g == 50)) return;
  CallSmallGame([&](ISmallGame& game) { game.DrawOnSurface(Surface); });
}

void Twb_SceneCtrl::SmallGameMouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) {
  // Of the scene games only the jumping and the needle games take the right button.
  const bool toGame = Button == 0 || !IsSceneGame(FSmallGame) || FSmallGame == 4 || FSmallGame == 16;
  if (toGame) CallSmallGame([&](ISmallGame& g) { g.MouseDown(Button, Shift, X, Y); });
  if (Button != 0) return;
  const bool inChat = X >= 281 && X <= 617 && Y >= 581 && Y <= 595;
  if (inChat && (Shift & 4) == 0 && FSceneKind != 5 && scene_links::ChatBarShown())
    scene_links::FocusChat();
  else if (wb_MenuHandler)
    wb_MenuHandler->LeftClick(TMouseButton::mbLeft, static_cast<TShiftState>(Shift), X, Y);
}

void Twb_SceneCtrl::SmallGameMouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y) {
  if (Button != 0 && IsSceneGame(FSmallGame)) return;
  CallSmallGame([&](ISmallGame& g) { g.MouseUp(Button, Shift, X, Y); });
}

void Twb_SceneCtrl::SmallGameMouseMove(int32_t Shift, int32_t X, int32_t Y) {
  CallSmallGame([&](ISmallGame& g) { g.MouseMove(Shift, X, Y); });
}

namespace {
ISmallGame* DiceTable(int32_t kind) {
  if (kind == 0) return SessionSlot(&TSceneStayState::wb_DiceHandle);
  if (kind == 1) return SessionSlot(&TSceneStayState::wb_MultiDiceHandle);
  return nullptr;
}
}  // namespace

void Twb_SceneCtrl::DrawDice() {
  if (ISmallGame* t = DiceTable(FDiceKind)) t->Draw();
}

void Twb_SceneCtrl::DiceMouseDown(int32_t Button, int32_t Shift, int32_t X, int32_t Y) {
  if (ISmallGame* t = DiceTable(FDiceKind)) t->MouseDown(Button, Shift, X, Y);
}

void Twb_SceneCtrl::DiceMouseUp(int32_t Button, int32_t Shift, int32_t X, int32_t Y) {
  if (ISmallGame* t = DiceTable(FDiceKind)) t->MouseUp(Button, Shift, X, Y);
}

void Twb_SceneCtrl::DiceMouseMove(int32_t Shift, int32_t X, int32_t Y) {
  if (ISmallGame* t = DiceTable(FDiceKind)) t->MouseMove(Shift, X, Y);
}
