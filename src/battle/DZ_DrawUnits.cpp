// The combatants on the battle field: the pass over the draw list back to front, each
// unit's preparation (effect timers, screen position, what rides on it), the plain
// figures, the action a unit shows and its colour effect, the side scores of the team
// battles and the own character's timers on the way.
#include <algorithm>
#include <cstring>
#include <string>

#include "battle/BattleRoster.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/KImage.h"
#include "battle/MyImage.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/Rgb565.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/Ranges.h"
#include "net/Commute.h"
#include "platform/SysUtils.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/session/GameEvents.h"
#include "world/PlayerManager.h"

namespace {

constexpr int kStatus092 = 4, kStatus048 = 11, kStatus110 = 12, kCharge217 = 14, kBattleEffect003 = 24;
constexpr int32_t kUnitsAll = 2 * TDZ_Fight::kUnits;

// Both bounds count, so codes 50001 to 50005 are giants. UnitTint exempts 50000 to 50005 from
// TintFlag1, a range one code wider, so the two tests cannot be merged.
bool IsGiant(const Human& U) { return IsNpcUnitId(U.Id) && Within(U.CharId, 50001, 50005); }
bool IsAttackState(int32_t State) { return State == 3 || State == 17 || State == 19 || State == 20 || Within(State, 171, 176); }

// The colour of the first active status, in the order the statuses outrank each other
// (statuses 12, 15, 16 and 18 give none).
int32_t StatusTint(const Human& U) {
  // Pairs of status index and tint, searched from the left. With Status[3] and Status[0] both set,
  // the pair {3, 2} comes first and the tint is 2, not 6. Moving a pair therefore changes which
  // status shows.
  static constexpr int kOrder[][2] = {{19, 28}, {20, 24}, {21, 7}, {22, 1}, {23, 26}, {24, 27}, {25, 25}, {3, 2},
                                      {9, 4},   {10, 4},  {11, 4}, {14, 4}, {7, 7},   {4, 7},   {1, 7},   {5, 3},
                                      {2, 5},   {0, 6},   {8, 9},  {6, 1},  {13, 21}, {17, 22}};
  for (const auto& [status, tint] : kOrder)
    if (U.Status[status] != 0) return tint;
  return 0;
}

// The effect shows over a player: show 2 for the special protective arts (code 1),
// show 3 for the inner-force states (code 2).
bool PlaysArtShow(uint8_t Code) { return Within(Code, 17, 19) || Within(Code, 21, 33) || Within(Code, 59, 62); }
bool PlaysInnerShow(uint8_t Code) { return Within(Code, 34, 43) || Code == 73; }

// The index runs over players and NPCs together. Slots such as OwnerSlot are set to -1 at battle
// entry to mean nobody, so a null result is an ordinary case that callers have to handle.
const Human* UnitAt(const TDZ_Fight& F, int32_t Index) {
  return Index >= 0 && Index < kUnitsAll ? &F.FUnits[Index] : nullptr;
}

}  // namespace

// ---- The pass over the draw list ----

void TDZ::DrawBattleField() {
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  Trace("DrawBattleField");
  TDZ_Fight& F = *fight;
  TBattleDrawList& d = F.DrawList();
  // The count is held within the table, because it bounds both the sort and the loop below.
  const int32_t live = std::clamp<int32_t>(d.Live, 0, TBattleDrawList::kEntries);
  // The pass walks Order, whose values are indexes into Entries. The index k matters in itself:
  // below FElementCount it is also the index into Objects that DrawMarkerCell takes, so the
  // entries cannot be compacted or reordered in place.
  SortDrawOrder(d.Entries.data(), live, d.Order.data(), d.SortScratch.data());
  const bool markers = F.FBattleKind == 14 && IsBattleMarkerMap(F.FMapId);
  const int32_t objects = F.FElementCount;
  for (int32_t n = 0; n < live; ++n) {
    const int32_t k = d.Order[static_cast<size_t>(n)];
    const TDrawEntry& e = d.Entries[static_cast<size_t>(k)];
    // A negative id marks an entry with nothing to draw. Ids below kObjectIdBase are unit indexes,
    // the rest are object numbers with the base added.
    if (e.Id < 0) continue;
    if (markers && k < objects) {
      DrawMarkerCell(k);
    } else if (e.Id < TBattleDrawList::kObjectIdBase) {
      DrawUnit(e.Id);
    } else {
      DrawMapObject(e.Id - TBattleDrawList::kObjectIdBase);
    }
  }
}

void TDZ::DrawMarkerCell(int32_t Object) {
  // The battle is dereferenced unchecked, so the caller must have tested it, as DrawBattleField
  // does.
  TDZ_Fight& F = *wb_DZ_Fight;
  TBattleDrawList& d = F.DrawList();
  const TDrawObject& o = d.Objects[static_cast<size_t>(Object)];
  const int32_t m = F.FindMapMarker(1, o.First, o.Second);
  if (m < 0 || m >= TBattleDrawList::kMarkers) return;
  Twb_PlainPic* screen = wb_ScreenPic;
  if (!screen) return;
  if (F.FMapId == 1739700) {
    int32_t code = 0;
    // The code does not start at the beginning of the mark, and memcpy reads it without needing an
    // aligned address.
    std::memcpy(&code, F.FMarkList1[m] + 1, 4);
    if (wb_MainRole && code > 0)
      wb_MainRole->DrawNpcSprite(o.X + 48, o.Y + 12, nullptr, static_cast<uint32_t>(code), 1, 0, 0, *screen, 0, 0, 1, 1,
                                 0, 0);
    return;
  }
  // The frame is kept per marker, so several markers can stand at different points of the
  // animation.
  uint8_t& frame = d.MarkerFrames[static_cast<size_t>(m)];
  // The step depends on the clock value at the moment of drawing being a multiple of 3, so the
  // pace follows the drawing rate and is not a fixed interval. After frame 41 it returns to 0.
  if (wb_NowTime % 3 == 0 && ++frame > 41) frame = 0;
  // Frames 0..11, 12..21 and 22..41 come from the three marker sheets.
  const int32_t sheet = frame <= 11 ? 0 : frame <= 21 ? 1 : 2;
  // Frame 25 lies on sheet 2 at column 25 - 22 = 3, which is the strip from x 582 to 776.
  const int32_t column = frame - (sheet == 0 ? 0 : sheet == 1 ? 12 : 22);
  // LoadContestPictures fills these slots. An empty one leaves the marker undrawn while its frame
  // still advances.
  const Twb_Mem8bit* pic = FContestExtra[static_cast<size_t>(sheet)].get();
  if (pic) screen->DrawRect(o.X - 50, o.Y - 380, *pic, TRect{194 * column, 0, 194 * column + 194, 410}, 1);
}

// ---- One combatant ----

void TDZ::DrawUnit(int32_t Entry) {
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight || Entry < 0 || Entry >= kUnitsAll) return;
  TDZ_Fight& F = *fight;
  // The player-list entry of the same index keeps the effect timers, stepped every
  // 100 ms.
  if (Entry < TDZ_Fight::kUnits) {
    Human& p = F.FPlayers[Entry];
    // One step is taken however long the gap was, so after a pause the effects resume where they
    // stood instead of jumping ahead.
    if (wb_NowTime - p.EffectTickMs > 100) {
      // Effect A plays its opening frames once, then repeats frames 20 to 30.
      if (p.EffectAOn != 0 && ++p.EffectFrameA > 30) p.EffectFrameA = 20;
      if (p.EffectBCOn != 0) {
        // B has 29 frames and C has 22, so they wrap separately and drift against each other.
        if (++p.EffectFrameB > 28) p.EffectFrameB = 0;
        if (++p.EffectFrameC > 21) p.EffectFrameC = 0;
      }
      p.EffectTickMs = wb_NowTime;
    }
  }
  const Human& u = F.FUnits[Entry];
  // The test for 0 keeps an empty unit from passing as the own character when there is no own id.
  const bool own = u.Id != 0 && u.Id == OwnCharacterId();
  // The scores show even while the own unit is off screen.
  if (own && F.FBattleKind == 11) DrawSideScores(u.Side);
  if (F.DrawList().DrawSuspended != 0 || u.Used == 0) return;
  // The merged list holds the players first and the NPCs right after them. With 3 players, entry 5
  // is FNpcs[2].
  const int32_t players = std::min<int32_t>(F.FPlayerCount, TDZ_Fight::kUnits);
  const bool fromPlayers = Entry < players;
  if (!fromPlayers && Entry - players >= TDZ_Fight::kUnits) return;
  Human& source = fromPlayers ? F.FPlayers[Entry] : F.FNpcs[Entry - players];
  if (source.Used == 0) return;
  const int32_t x = u.PixelX + F.FViewX, y = u.PixelY + F.FViewY;
  const bool npc = IsNpcUnitId(u.Id), giant = IsGiant(u);
  // Giants are drawn wherever they stand. For other units, leaving here also skips everything
  // below, including the pill timers and the timed aura.
  if (!giant && !(x >= -200 && x < 1000 && y >= -200 && y < 800)) return;
  const int32_t X = x + 130;
  int32_t Y = y + (npc && Within(u.CharId, 40000, 40999) && u.CharId != 40022 ? 120 : 100);

  if (u.Down != 0) {
    if (giant && !fromPlayers) {
      // The changes go to the source list, while the drawing reads the merged entry. The fade
      // starts at 250 only from 0, so a fade in progress is not restarted on the next pass.
      source.Action = 0;
      if (source.FadeLevel == 0) source.FadeLevel = 250;
      if (u.FadeLevel > 10) DrawUnitFigure(2, Entry, u.Facing, u.AnimFrame, Y, X);
    }
  } else if (u.Id == 0 || u.Watching != 0) {
    // removed from the field: nothing
  } else if (npc && ((u.CharId == 38179 && u.OwnerId == F.FPlayers[0].Id) || u.CharId == 38520)) {
    // A 38179 guard comes here only if its owner is the first entry of the player list; one with
    // another owner is drawn as an ordinary NPC. A 38520 comes here whoever owns it.
    DrawGuard(u.OwnerSlot, Entry, u.Facing, u.AnimFrame, Y, X);
  } else {
    DrawUnitFigure(giant ? 2 : npc ? 1 : 0, Entry, u.Facing, u.AnimFrame, Y, X);
  }
  if (!npc && fromPlayers) {
    const auto show = [&](uint8_t Show) {
      if (!RaiseGameEvent(TBattleEffectShown{Show, X, Y, Entry}))
        NotBuilt("features/martial", "the effect shows 2 and 3 at a unit");
    };
    // The two effects are read from separate fields, so one unit can raise both shows in the same
    // pass.
    if (PlaysArtShow(u.EffectA)) show(2);
    if (PlaysInnerShow(u.EffectE)) show(3);
  }
  if (own && wb_ManManager && wb_ManManager->FOwnMan) wb_ManManager->FOwnMan->CheckPillTimers();
  if (!npc && u.PlayerObject && u.PlayerObject->FRunning != 0) DrawTimedAura(u, own, X, Y);
  // The leap is applied after the figure, the effect shows and the aura have received Y, so it
  // lifts just the pictures drawn from here on.
  if (u.LeapLeft > 0) Y -= u.LeapHeight;
  if (u.ChargeMark != 0 && u.ChargePending != 0 && u.Action != 1)
    if (TMyImage* charge = Picture(kCharge217)) charge->DrawCell(u.AnimTicks, 0, 11, 1, Y - 150, X - 100, 200, 200, 0, 0);
  DrawStatusPictures(Entry, X, Y);
  // Tied to entry 0 so that the effect is drawn and stepped once per pass. Frame 0 means off; a
  // started effect counts up to 8 and stays there until the field is cleared.
  if (Entry == 0 && F.DrawList().BattleEffectFrame != 0) {
    uint8_t& n = F.DrawList().BattleEffectFrame;
    if (TMyImage* effect = Picture(kBattleEffect003)) effect->DrawCell(n, 0, 11, 1, Y - 70, X - 70, 150, 150, 0, 0);
    if (n < 8) ++n;
  }
}

void TDZ::DrawTimedAura(const Human& U, bool Own, int32_t X, int32_t Y) {
  KTime& timer = *U.PlayerObject;
  if (timer.RunOut()) {
    // Clearing the flag makes DrawUnit skip this method from the next pass on, so the message goes
    // out once per run. The aura is still drawn this time.
    timer.FRunning = 0;
    if (Own && wb_Commute) wb_Commute->SendMsg(std::string("\x31\x04", 2));
  }
  TKImage* aura = U.PictureObj;
  if (!aura) return;
  // The picture's first drawing byte is the aura's frame, 0..12, one step per 50 ms.
  uint8_t& frame = aura->FDrawState[0];
  timer.StartInterval();
  if (timer.IntervalElapsed(50)) frame = frame >= 12 ? 0 : frame + 1;
  Twb_PlainPic* screen = wb_ScreenPic;
  // The frames are stacked 150 pixels apart, so frame 2 starts at row 300.
  if (screen && aura->Picture)
    screen->DrawRectAdditive(X - 75, Y - 120, *aura->Picture, TRect{0, 150 * frame, 150, 150 * frame + 149}, 1);
}

void TDZ::DrawStatusPictures(int32_t Entry, int32_t X, int32_t Y) {
  const TDZ_Fight& F = *wb_DZ_Fight;
  const Human& u = F.FUnits[Entry];
  if (u.Watching != 0) return;
  // A guard of the own side wears its owner's pictures.
  const Human* shown = &u;
  // Condition, Down and the picture frames now come from the owner, while X and Y remain the
  // guard's. A guard without a valid owner slot shows nothing.
  if (IsNpcUnitId(u.Id) && u.CharId == 38179) shown = UnitAt(F, u.OwnerSlot);
  if (!shown) return;
  if (shown->StatusPicA != 0) {
    // Condition 7 swaps the picture and condition 8 suppresses it. The second picture below
    // ignores the condition but needs a unit that is not down, so both can appear together.
    if (shown->Condition == 7) {
      if (TMyImage* p = Picture(kStatus048)) p->DrawCell(shown->StatusPicA, 0, 11, 1, Y - 130, X - 80, 150, 150, 0, 0);
    } else if (shown->Condition != 8) {
      if (TMyImage* p = Picture(kStatus092)) p->DrawCell(shown->StatusPicA, 0, 11, 1, Y - 110, X - 75, 150, 150, 0, 0);
    }
  }
  if (shown->Down == 0 && shown->StatusPicB != 0) {
    if (TMyImage* p = Picture(kStatus110)) p->DrawCell(shown->StatusPicB, 0, 11, 1, Y - 120, X - 80, 160, 160, 0, 0);
  }
}

void TDZ::DrawSideScores(uint8_t OwnSide) {
  Trace("DrawSideScores");
  // FContestA is the score of side 1, and any other side value reads as the B side. With A at 5
  // and B at 3, a unit of side 2 sees 3 as its own and 5 as the enemy's.
  const int32_t ours = OwnSide == 1 ? FContestA : FContestB, theirs = OwnSide == 1 ? FContestB : FContestA;
  DrawBattleText(1, 60, rgb565::kYellow, 15, "我方分数:" + IntToStr(ours), 20);
  DrawBattleText(1, 60, rgb565::kRed, 15, "敌方分数:" + IntToStr(theirs), 40);
}

// ---- The plain figures ----

void TDZ::DrawUnitFigure(int32_t Kind, int32_t Index, int32_t Direction, int32_t Frame, int32_t Y, int32_t X) {
  const TDZ_Fight* fight = wb_DZ_Fight;
  const Human* u = fight ? UnitAt(*fight, Index) : nullptr;
  if (!u || u->Watching != 0) return;
  if (FFigureTrace) FFigureTrace(Kind, Index, X, Y);
  if (Kind == 2) DrawGiantFigure(Index, Y, X);
  else if (Kind == 1) DrawNpcFigure(Index, Direction, Frame, Y, X);
  else DrawPlayerFigure(Index, Direction, Frame, Y, X);
}

// ---- The rules every figure follows ----

TDZ::TShownPose TDZ::UnitPose(int32_t Index) const {
  const TDZ_Fight* fight = wb_DZ_Fight;
  const Human* u = fight ? UnitAt(*fight, Index) : nullptr;
  if (!u) return {2, -1};
  const uint8_t kind = fight->FBattleKind;
  // The state is copied so that the replacement for 40022 stays local to the pose. It has to come
  // before the test for state 0, which would otherwise give the idle pose.
  int32_t state = u->Action;
  // The 40022 NPCs never stand idle.
  if (IsNpcUnitId(u->Id) && u->CharId == 40022 && state == 0) state = 1;
  // In battle kinds 11, 13 and 15 players follow the NPC rule too. Idle cycles through four
  // frames, so AnimFrame 6 shows frame 2; -1 is returned where no frame is picked here.
  if (IsNpcUnitId(u->Id) || kind == 11 || kind == 13 || kind == 15) {
    if (state == 0) return {2, u->AnimFrame % 4};
    if (state == 1) return {1, -1};
    return {Within(state, 2, 6) ? 3 : 2, -1};
  }
  return PlayerPose(*u);
}

TDZ::TShownPose TDZ::PlayerPose(const Human& U) {
  const Human* u = &U;
  const int32_t state = u->Action;
  if (state == 1) return {1, -1};
  if (state == 2) return {5, -1};
  if (Within(state, 4, 6)) return {4, -1};
  // State 3 is decided here by AttackMode, while 2 and 4 to 6 have already returned. Mode 2 shares
  // pose 4 with states 4 to 6 but picks its own frame: AnimTicks 14 gives 2.
  if (IsAttackState(state)) {
    switch (u->AttackMode) {
      case 1: return {2, -1};
      case 2: return {4, u->AnimTicks % 12};
      case 3: return {3, -1};
      default: return {7, -1};
    }
  }
  return {7, -1};
}

int32_t TDZ::ShownAction(int32_t Action, int32_t Index) const {
  const TDZ_Fight* fight = wb_DZ_Fight;
  const Human* u = fight ? UnitAt(*fight, Index) : nullptr;
  if (!u) return Action;
  const uint8_t kind = fight->FBattleKind;
  // Condition 8 outranks the battle kind and the look override, so it has to be tested first.
  if (u->Condition == 8) return 1;
  if (kind == 11 || kind == 13 || kind == 15) return Action;
  if (kind == 19) {
    // This kind goes by the unit's own state and disregards the Action passed in.
    const int32_t state = u->Action;
    if (state == 1) return 1;
    return Within(state, 2, 6) || IsAttackState(state) ? 3 : 2;
  }
  // The override counts once both ids are set and name this unit. It returns before the
  // transformation rule, so that rule does not reach such a unit.
  if (const Twb_PlayerManager* players = wb_PlayerManager;
      players && players->FLookOverrideId != 0 && u->CharId == players->FLookOverrideId &&
      players->FLookOverrideConfirmId == u->CharId)
    return Action == 3 ? 5 : Action;
  if (kind == 5 && (u->Transformation == 1 || u->Transformation == 2)) return Within(Action, 2, 4) ? 3 : 1;
  return Action;
}

int32_t TDZ::UnitTint(int32_t Mode, int32_t Index) const {
  const TDZ_Fight* fight = wb_DZ_Fight;
  const Human* u = fight ? UnitAt(*fight, Index) : nullptr;
  if (!u) return 0;
  const bool flagged = u->TintFlag1 != 0 || u->TintFlag2 != 0;
  if (Mode == 1) return flagged ? 8 : 0;
  if (Mode == 2) {
    if (u->Condition == 8) return 10;
    if (flagged) return 8;
    // In mode 2 the condition and the flags are the unit's own, but the status colour is taken
    // from its owner. Without a valid owner there is none.
    const Human* owner = UnitAt(*fight, u->OwnerSlot);
    return owner ? StatusTint(*owner) : 0;
  }
  int32_t tint = 0;
  // Condition 8 comes before the flags and the flags before the statuses. An NPC in the exempt
  // range with just TintFlag1 set falls through to its status colour.
  if (u->Condition == 8) tint = 10;
  else if (u->TintFlag2 != 0) tint = 8;
  else if (u->TintFlag1 != 0 && !(IsNpcUnitId(u->Id) && Within(u->CharId, 50000, 50005))) tint = 8;
  else tint = StatusTint(*u);
  if (fight->FBattleKind == 19) {
    // The first set flag wins and replaces the tint found above, even that of condition 8. With
    // flags 1 and 3 set the result is 2.
    static constexpr int kContestTints[6] = {7, 2, 5, 21, 3, 7};
    for (int i = 0; i < 6; ++i)
      if (u->ContestFlags[i] != 0) {
        tint = kContestTints[i];
        break;
      }
  }
  // Tested last, so it overrides every other tint of this mode. A life of exactly 1,000,000
  // already counts.
  if (IsNpcUnitId(u->Id) && u->CharId == 60399 && u->Life <= 1'000'000) tint = 1;
  return tint;
}
