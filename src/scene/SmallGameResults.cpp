// What a small game's end makes of its result: a practice game reports the practice
// to the server and tells the player the gain; an event game lets its event go on
// with success or failure. Some games do both.
#include <algorithm>
#include <string>

#include "engine/util/GameNotice.h"
#include "net/requests/GamesRequests.h"
#include "scene/B_WeatherManager.h"
#include "scene/Fep_Effect.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "scene/SmallGame.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/session/GameEvents.h"
#include "scene/Fep_EventPack.h"
#include "world/WorldState.h"

namespace {

constexpr int kBattleSceneKind = 2;

// No result goes while a battle exists or the scene is a battle.
bool InBattle() {
  return scene_links::BattleExists() || (wb_SceneCtrl && wb_SceneCtrl->FSceneKind == kBattleSceneKind);
}

// Reports are single bytes; a game that leaves a larger value reports the largest.
void Report(int32_t kind, int32_t value) {
  if (wb_MsgSender) SendSmallGameResult(*wb_MsgSender, kind, std::clamp(value, 0, 255), InBattle());
}

void Note(const std::string& text) { AddNotice(text, 0); }
void Note(const std::string& text, int32_t n) { Note(text + std::to_string(n)); }

// Gives 0 while there is no own figure or no player behind it; no sect branch below matches 0, so
// no sect notice is shown then.
int32_t OwnSect() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own && own->FPlayer ? own->FPlayer->FSectId : 0;
}

// The practice of game 2 by result: reported step and shown gain.
bool LightGain(int32_t r, int32_t& step, int32_t& gain) {
  // The two tables run in parallel: result 7 stands at index 2, so it gives step 3 and gain 12. A
  // result between the listed ones, such as 8, is refused and leaves step and gain untouched.
  static constexpr int32_t kResult[] = {3, 5, 7, 9, 11};
  static constexpr int32_t kGain[] = {3, 8, 12, 17, 25};
  for (int i = 0; i < 5; ++i)
    if (r == kResult[i]) {
      step = i + 1;
      gain = kGain[i];
      return true;
    }
  return false;
}

// A null result tells the caller to show no notice for this sect.
const char* JumpSkill(int32_t sect) {
  switch (sect) {
    case 11: return "武当身法熟练度加";
    case 12: return "峨嵋身法熟练度加";
    case 15: return "华山身法熟练度加";
    case 19: return "基本轻功熟练度加";
    case 32: return "雪遁步行熟练度加";
    case 33: return "基本身法熟练度加";
    case 36: return "月影舞步熟练度加";
    default: return nullptr;
  }
}

// Each sect that JumpSkill names has a gain here for both outcomes, so the final 0 is never shown.
// A sect added to one function needs its entry in the other.
int32_t JumpGain(int32_t sect, bool won) {
  if (won) {
    if (sect == 11 || sect == 15) return 15;
    if (sect == 12 || sect == 19) return 12;
    if (sect == 32 || sect == 33 || sect == 36) return 10;
    return 0;
  }
  if (sect == 11 || sect == 19) return 3;
  if (sect == 12 || sect == 15 || sect == 32 || sect == 33 || sect == 36) return 2;
  return 0;
}

// These games take the result step only when the caller passes Counted; the others with a case in
// the switch, such as 18 or 46, take it regardless.
bool NeedsCount(uint32_t g) {
  switch (g) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 11: case 12:
    case 13: case 14: case 47: case 48: case 52: case 60: case 15: case 16: case 17: case 19:
    case 20: case 53: case 54: return true;
    default: return false;
  }
}

}  // namespace

void Twb_SceneCtrl::SmallGameResultStep(uint32_t Game, int32_t R, bool Counted, bool Practice,
                                        int32_t Effect) {
  // Borrowed from FGame and possibly null, so each use tests it. It is valid only until
  // DropSmallGame at the end.
  const ISmallGame* game = FGame.get();
  // Lets the waiting event continue with the outcome; a negative Effect means that no event waits,
  // and nothing happens.
  auto go_on = [&](int32_t outcome) {
    if (Effect >= 0 && wb_EventPack) wb_EventPack->ContinueEvent(outcome, Effect);
  };
  const bool event = !Practice;
  // The paper and poison games keep their score twice; a result that was changed
  // behind the game's back is not reported.
  const bool agrees = !(Game == 6 || Game == 7) || !game || game->ResultAgrees(R);
  if ((!NeedsCount(Game) || Counted) && agrees) {
    switch (Game) {
      case 1:
        if (R == 1) {
          // The comma joins the report and the notice into one statement, so both depend on
          // Practice and the else still fits.
          if (Practice) Report(4, 1), Note("基本内功熟练度加10，酒醉度加最大的一半");
          else go_on(1);
        } else {
          if (Practice) Report(4, 0), Note("酒量尚需练习");
          else go_on(0);
        }
        break;
      case 2: {
        int32_t step = 0, gain = 0;
        if (!LightGain(R, step, gain)) {
          Report(1, 0);
          Note("能力太差尚待加强");
          break;
        }
        Report(1, step);
        const int32_t sect = OwnSect();
        if (sect == 19) Note("恒山身法熟练度加", gain);
        if (sect == 25) Note("基本暗器熟练度加", gain);
        if (sect == 36) Note("搏击格斗熟练度加", gain);
        break;
      }
      case 4: {
        const bool won = R == 1;
        // The result goes either to the server or to the event, but the sect's notice below
        // follows in both cases.
        if (Practice) Report(3, won ? 1 : 0);
        else go_on(won ? 1 : 0);
        const int32_t sect = OwnSect();
        if (const char* skill = JumpSkill(sect)) Note(skill, JumpGain(sect, won));
        break;
      }
      case 5: {
        // The shown gain and the reported value differ: 9, 18, 27 and 36 show 5, 20, 50 and 100
        // but report 10, 20, 30 and 40. Other results count as a failure and report 0.
        const int32_t gain = R == 9 ? 5 : R == 18 ? 20 : R == 27 ? 50 : R == 36 ? 100 : 0;
        if (gain == 0) {
          Report(6, 0);
          Note("古墓弟子为你感到惭愧");
        } else {
          Report(6, R / 9 * 10);
          Note("天罗地网势熟练度加", gain);
        }
        break;
      }
      case 6:
        // The event pack knows only success and failure: any score counts as success.
        if (Practice) Report(2, R >= 1 && R <= 10 ? R : 0);
        else go_on(R != 0 ? 1 : 0);
        if (R != 0) Note("血刀刀法熟练度加", R * 10);
        else Note("血刀弟子为你感到惭愧");
        break;
      case 7:
        // The bands are tested from the top down. A result of 200 reports and shows 127, 60
        // reports and shows 60, and 7 reports 7 but shows 5. Below 1 only the notice appears and
        // no report is sent.
        if (R >= 127) {
          Report(5, 127);
          Note("毒术熟练度加", 127);
        } else if (R >= 10) {
          Report(5, R);
          Note("毒术熟练度加", R);
        } else if (R >= 1) {
          Report(5, R);
          Note("毒术熟练度加", 5);
        } else {
          Note("星宿弟子全部倒下被你打败，齐喊有够逊");
        }
        break;
      case 8:
        if (Practice) {
          // Practice is capped at 9 before it is reported and multiplied: 12 reports 9 and shows
          // 90.
          R = std::min(R, 9);
          Report(7, R);
          const int32_t sect = OwnSect();
          if (sect == 10) Note("翻腾术熟练度加", R * 10);
          if (sect == 23) Note("金雁功熟练度加", R * 10);
        } else {
          go_on(R >= 9 ? 1 : 0);
        }
        break;
      case 9:
        // The R passed in is ignored here: the game's own finish mark decides, or the GM flag,
        // which counts as a win even without a finished game.
        R = (game && game->Finished()) || SessionValue(&TWorldState::wb_GMFlag) ? 1 : 0;
        if (Practice || R != 1) Report(8, R);
        else go_on(1);
        break;
      case 11: {
        // Each counted catch adds 3 to the catch value: value 10 with 5 catches gives 25, shown as
        // 250.
        const int32_t v = game ? game->CatchValue() + 3 * game->CatchCount() : 0;
        Report(10, v);
        Note("基本内功熟练度上升" + std::to_string(v * 10) + "点");
        break;
      }
      case 12:
        Report(11, R);
        Note("基本身法熟练度加", R);
        Note("门派技能熟练度加50");
        break;
      case 13:
        Report(9, R);
        Note("天罗地网势熟练度加", R * 10);
        Note("门派技能熟练度加50");
        break;
      case 3: case 14: case 47: case 48: case 52: case 60: case 15: case 16: case 17:
      case 18: case 21: case 22: case 23: case 27: case 28: case 29: case 30: case 31: case 32:
      case 24: case 33: case 34: case 35:
        // The raw result is handed to the event as its outcome, without being reduced to 0 or 1.
        if (event) go_on(R);
        break;
      case 19:
        // A missing game object counts as a failure.
        if (event) go_on(game && game->Finished() ? 1 : 0);
        break;
      case 20:
        if (event) go_on(game && game->Finished() ? 1 : 0);
        break;
      case 25:
        if (event) go_on(R != 0 ? 1 : 0);
        break;
      case 26:
        if (event) go_on(R == 10 ? 1 : 0);
        break;
      case 46:
        if (event) go_on(R > 6 ? 1 : 0);
        break;
      case 49:
        // The event is recognised by the kind of the front effect instead of the Practice
        // argument; 25 or more is a success.
        if (!FEffects.empty() && FEffects.front()->FKind == 26) go_on(R < 25 ? 0 : 1);
        break;
      case 53:
        // Unlike game 11, value and count weigh the same here: 7 and 3 just reach the 10 needed.
        if (event) go_on(game && game->CatchValue() + game->CatchCount() >= 10 ? 1 : 0);
        break;
      case 54:
        if (event) go_on(game && game->Score() >= 20 ? 1 : 0);
        break;
      default: break;
    }
  }
  // Stands outside the result test, so the end of game 17 is announced even when its result was
  // not counted.
  if (Game == 17 && !RaiseGameEvent(TQuestionFormEnded{})) NotBuilt("features/contests", "the question form's end");
  // The release: every game leaves with its end, whatever the result step did.
  ReleaseSmallGame(Game);
  // Must stay last, because the result step above still reads the game object.
  DropSmallGame();
}

// Undoes what reaches beyond the game object itself, the screen cursor or the weather, which
// dropping the game would not put back. A new game that changes either needs its number here.
void Twb_SceneCtrl::ReleaseSmallGame(uint32_t Game) {
  switch (Game) {
    case 5: case 25: case 64: case 7: case 49: Twb_Cursor::ApplyScreenCursor(0); break;
    case 14: case 47: case 48: case 52: case 60: StopWeather(); break;
    default: break;
  }
}
