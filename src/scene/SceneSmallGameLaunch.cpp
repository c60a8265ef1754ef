// Which small game an event starts: the selector of the effect, checked against the
// own sect and the level of the sect's art, and the clean-up when a game is over.
#include <string>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/Ranges.h"
#include "net/requests/MallRequests.h"
#include "net/requests/NpcRequests.h"
#include "scene/Fep_Effect.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "scene/SmallGame.h"
#include "platform/Types.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "world/Role.h"
#include "world/SharkRecord.h"
#include "world/ManManager.h"
#include "world/WorldState.h"

namespace {

std::string Sect(const Twb_SceneCtrl::TGameChoiceInputs& in, int32_t sect) { return in.SectName(sect); }

// The names are joined with 或 in the order of the list, so a list of three sects gives 你不是A或B或C弟子.
// The list only words the notice; the sect test itself is made by the caller.
std::string NotDisciple(const Twb_SceneCtrl::TGameChoiceInputs& in, std::initializer_list<int32_t> sects) {
  std::string text = "你不是";
  bool first = true;
  for (int32_t s : sects) {
    if (!first) text += "或";
    text += Sect(in, s);
    first = false;
  }
  return text + "弟子";
}

std::string NoArt(const Twb_SceneCtrl::TGameChoiceInputs& in, int32_t art) { return "你没有" + in.ArtName(art) + "武功"; }

}  // namespace

// Selector and game number differ for the low values: 0 starts game 1, 4 starts game 2 and 5
// starts game 4. Game 0 in the answer means refused, with the text to show or an empty text for a
// silent refusal. Everything about the player comes in through In, so the choice itself sends and
// changes nothing.
Twb_SceneCtrl::TGameChoice Twb_SceneCtrl::ChooseSmallGame(uint8_t Kind, int32_t Selector, const TGameChoiceInputs& In) {
  const int32_t sect = In.Sect;
  auto game = [](int32_t g) { return TGameChoice{g, {}}; };
  auto refuse = [](std::string text) { return TGameChoice{0, std::move(text)}; };
  switch (Selector) {
    case 0: return game(1);
    case 2: return game(3);
    case 4:
      // An art level of -1 means the art is not known. Sect 19 must know art 1904, while sects 25
      // and 36 get in by membership alone.
      if (sect == 19) return In.ArtLevel(1904) != -1 ? game(2) : refuse(NoArt(In, 1904));
      if (sect == 25 || sect == 36) return game(2);
      return refuse(NotDisciple(In, {19, 36, 25}));
    case 5: {
      // An effect of kind 26 starts the game without the sect and art checks below.
      if (Kind == 26) return game(4);
      int32_t art = 0;
      switch (sect) {
        case 11: art = 1103; break;
        case 12: art = 1208; break;
        case 15: art = 1509; break;
        case 32: art = 3204; break;
        case 36: art = 3604; break;
        // These sects need no art: art stays 0, which skips the level check after the switch.
        case 19: case 26: case 33: break;
        default: return refuse(NotDisciple(In, {19, 15, 32, 12, 11, 33, 36}));
      }
      if (art && In.ArtLevel(art) == -1) return refuse(NoArt(In, art));
      return game(4);
    }
    case 6:
      if (sect != 25) return refuse(NotDisciple(In, {25}));
      return In.ArtLevel(2503) != -1 ? game(5) : refuse(NoArt(In, 2503));
    case 7: {
      if (sect != 32) return refuse(NotDisciple(In, {32}));
      const int32_t l = In.ArtLevel(3202);
      if (l == -1) return refuse(NoArt(In, 3202));
      // The level has two open bands. Level 45 or 85 goes on to game 6, level 20 is refused as too
      // low, and 60 or 95 as not matching.
      if (Within(l, 1, 39)) return refuse(In.ArtName(3202) + "等级不足");
      if (Within(l, 51, 80) || l > 90) return refuse(In.ArtName(3202) + "等级不符");
      return game(6);
    }
    case 8: return sect == 33 ? game(7) : refuse(NotDisciple(In, {33}));
    case 9: return game(8);
    case 10: return game(9);
    case 18: return In.ItemCount(50660) == 1 ? refuse({}) : game(18);
    // The pet shark's training and feeding, started from a map event as from the
    // shark's menu.
    case 57:
    case 58: return game(Selector);
    default:
      // These selectors are already game numbers. What is left over, such as 1 or 3, is refused
      // without a notice.
      if (Within(Selector, 11, 17) || Within(Selector, 19, 35) || Within(Selector, 46, 49) || Within(Selector, 52, 54) ||
          Selector == 60)
        return game(Selector);
      return refuse({});
  }
}

// True means the effect has to stay queued until EndSmallGame pops it; false means there is
// nothing to wait for, either because the game was refused or because it is a shark game.
bool Twb_SceneCtrl::LaunchSmallGame(const TFep_Effect& E) {
  TGameChoiceInputs in;
  // Without a role the sect is 0, which fits none of the sect-bound selectors, so those are
  // refused.
  in.Sect = wb_Role1 ? wb_Role1->GetSectId() : 0;
  in.ArtLevel = [](int32_t art) { return GetKnownArtLevel(static_cast<int16_t>(art)); };
  in.ArtName = [](int32_t art) { return scene_links::ArtName(art); };
  in.SectName = [](int32_t sect) {
    // The range is tested before the cast, as 65541 would otherwise wrap to 5 and name another
    // sect.
    return wb_ManManager && sect > 0 && sect < 65536 ? wb_ManManager->GetSectName(static_cast<uint16_t>(sect))
                                                     : std::string();
  };
  in.ItemCount = [](int32_t item) { return wb_Role1 ? wb_Role1->CountBagItem(static_cast<uint16_t>(item)) : 0; };
  const TGameChoice choice = ChooseSmallGame(E.FKind, E.FP1, in);
  if (choice.Game == 0) {
    if (!choice.Refusal.empty()) AddNotice(choice.Refusal, 0);
    return false;
  }
  // The shark games end without an outcome for the event: it does not wait for them.
  if (choice.Game == 57 || choice.Game == 58) {
    // The result can be dropped: started or refused, the effect does not wait.
    StartSharkGame(static_cast<uint32_t>(choice.Game));
    return false;
  }
  // Notice mode 3 and talk code 2 last as long as the game; FreeSmallGame sets mode 1 and sends
  // code 1.
  scene_links::SetNoticeMode(3);
  if (wb_MsgSender) SendNpcTalkCode(*wb_MsgSender, 5, 2);
  // Cleared before the start, so that EndSmallGame does not settle a value left by an earlier
  // game.
  wb_SmallGameResult = 0;
  StartSmallGame(static_cast<uint32_t>(choice.Game));
  return true;  // the game's end removes it
}

bool Twb_SceneCtrl::StartSharkGame(uint32_t Game) {
  const std::string refusal = SharkGameRefusal(SessionValue(&TWorldState::wb_FShark), Game);
  if (!refusal.empty()) {
    AddNotice(refusal, 0);
    return false;
  }
  // Game 57 announces itself with byte 9, the other with 13. This goes out only after the refusal
  // check and before the game is set up.
  if (wb_MsgSender) SendMallMsg(*wb_MsgSender, std::string(1, Game == 57 ? '\x09' : '\x0D'));
  StartSmallGame(Game);
  return true;
}

// Comes last in EndSmallGame, after the result is settled and the effect popped. When the end is
// asked for from inside a game's own call, DropSmallGame only parks the object, so it lives until
// that call returns.
void Twb_SceneCtrl::FreeSmallGame() {
  FSceneKind = FSavedSceneKind;
  scene_links::ShowSmallGameHud(true);
  scene_links::SetNoticeMode(1);
  // The table games 55..59 keep their table for the next round.
  if (FSmallGame < 55 || FSmallGame > 59) DropSmallGame();
  // EndSmallGame measures the next end against this time, so it must be set after that check. An
  // end at 50000 followed by one at 55000 is 5000 ms apart, under kEndGap, and the second does not
  // count.
  FSmallGameEndTime = wb_NowTime;
  // The talk with the NPC that started the game ends with the game.
  if (wb_MsgSender) SendNpcTalkCode(*wb_MsgSender, 5, 1);
}

void Twb_SceneCtrl::SmallGameKeyDown(uint16_t& Key, int32_t Shift) {
  // A modal window keeps the keys to itself.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner) return;
  // This plain pointer is good only until a CallSmallGame below, which may free the game; only the
  // counter branch uses it.
  ISmallGame* game = FGame.get();
  switch (FSmallGame) {
    case 9:
    case 19: {
      constexpr int32_t kAll = ssShift | ssAlt | ssCtrl;
      // Insert counts only with Shift, Alt and Ctrl all held. Each press adds one, and a counter
      // at 15 stays there.
      if (game && Key == VK_INSERT && (Shift & kAll) == kAll && game->Counter() < 15)
        game->SetCounter(game->Counter() + 1);
      break;
    }
    case 14: case 47: case 48: case 52: case 60: case 28:
      // These games read the key code alone.
      CallSmallGame([&](ISmallGame& g) { g.KeyDown(Key, 0); });
      break;
    case 15: case 20: case 27:
      CallSmallGame([&](ISmallGame& g) { g.KeyDown(Key, Shift); });
      break;
    default: break;
  }
  // Besides the game, these four keys also reach a focused editor. Focus is read after the game
  // has had the key, and the cast gives null for no focus or for another kind of control.
  if (Key != VK_BACK && Key != VK_RETURN && Key != VK_LEFT && Key != VK_RIGHT) return;
  if (wb_MenuHandler && dynamic_cast<Twb_Editor*>(wb_MenuHandler->Focus))
    wb_MenuHandler->Focus->KeyDown(Key, static_cast<TShiftState>(Shift));
}

void Twb_SceneCtrl::SmallGameKeyUp(uint16_t Key, int32_t Shift) {
  if (FSmallGame == 15 || FSmallGame == 27) CallSmallGame([&](ISmallGame& g) { g.KeyUp(Key, Shift); });
}
