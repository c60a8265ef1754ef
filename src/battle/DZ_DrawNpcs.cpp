// The NPC figures of the battle field: the NPC's sprite with its shown action and
// colour effect, and the NPC numbers drawn in a way of their own (level auras, the
// king's banner, sleeping bosses, the light-foot jump, levelled buildings, stealth in
// battle kind 19, the wave of NPC 60443).
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/Ranges.h"
#include "world/BuildingSlots.h"
#include "world/ControlState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/WorldState.h"

namespace {

// The level aura of a level byte: picture, cell size and offset from the anchor.
struct TAura {
  TFigurePic Picture;
  int32_t Width, Height, Dx, Dy;
};

}  // namespace

void TDZ::DrawNpcFigure(int32_t Index, int32_t Direction, int32_t Frame, int32_t Y, int32_t X) {
  TDZ_Fight& F = *wb_DZ_Fight;
  const Human& u = F.FUnits[Index];
  if (u.CharIndex < 0 || u.CharIndex >= NpcTableSize) {
    LogFigureFault("NPC " + std::to_string(u.CharId) + " has no record " + std::to_string(u.CharIndex));
    return;
  }
  const int32_t sprite = NpcTable[static_cast<size_t>(u.CharIndex)].Word25;
  if (sprite == 0) return;
  TFigureCanvas& canvas = Canvas();
  const TShownPose pose = UnitPose(Index);
  const int32_t frame = pose.Frame >= 0 ? pose.Frame : Frame;
  const int32_t action = ShownAction(pose.Action, Index);
  const int32_t npc = u.CharId, kind = F.FBattleKind;
  const auto standard = [&](int32_t Code, int32_t Effect, int32_t AtX, int32_t AtY, int32_t Dir) {
    canvas.DrawNpcSprite(AtX, AtY, TFigureCanvas::kSprite, Effect, frame, Dir, action, Code, false);
  };
  const int32_t tint = UnitTint(0, Index);

  // The rows that draw beneath the figure and go on to the next rows.
  if (Within(npc, 60720, 60723)) {
    static constexpr TAura kAuras[3] = {{TFigurePic::Tenth1, 136, 92, -70, -50},
                                        {TFigurePic::Tenth2, 178, 194, -90, -150},
                                        {TFigurePic::Tenth3, 206, 210, -100, -150}};
    const uint8_t level = F.FAuraLevels[static_cast<size_t>(npc - 60720)];
    if (Within(level, 2, 4)) {
      const TAura& a = kAuras[level - 2];
      canvas.DrawCell({a.Picture, FClock.MapCounterA, 0, a.Width, a.Height, X + a.Dx, Y + a.Dy});
    }
  }
  if ((npc == 60718 || npc == 60719) && F.FMapId == 1713300) {
    if (TControlState* panel = wb_ControlState) {
      const uint8_t state = panel->FKingBanner;
      const bool fresh = (wb_NowTime - panel->FKingBannerTime) / 1000 <= 5;
      if ((state == 1 || state == 2) && fresh) {
        if (state == (npc == 60718 ? 1 : 2))
          canvas.DrawCell({TFigurePic::King, FClock.MapCounterB, 0, 160, 180, X - 80, Y - 150});
      } else {
        panel->FKingBanner = 0;
        panel->FKingBannerTime = 0;
      }
    }
  }
  if (Within(npc, 40035, 40037)) {
    standard(20452, 7, X, Y + 50, Direction);
    standard(20452, 7, X - 2, Y + 52, Direction);
    standard(20452, 7, X + 2, Y + 52, Direction);
  }
  if (npc == 42102) {
    canvas.DrawNpcSprite(X, Y + 25, TFigureCanvas::kSprite, UnitTint(1, Index), frame, Direction, pose.Action, sprite,
                         true);
    return;
  }
  if (npc == 56471 || npc == 56472) return standard(sprite, 10, X, Y, Direction);
  if ((Within(npc, 44009, 44013) || Within(npc, 44019, 44021)) && F.FSleeping == 1)
    canvas.DrawCaption(5, X - 80, Y - 250, 2016, 100, "『ZZZzzz…』");

  // The rows that draw the figure themselves.
  if (u.LeapLeft > 0) {
    canvas.DrawNpcSprite(X, Y + 10, TFigureCanvas::kSpriteGround, tint, frame, Direction, action, sprite, false);
    canvas.DrawNpcSprite(X, Y - u.LeapHeight, TFigureCanvas::kSpriteLifted, tint, frame, Direction, action, sprite,
                         false);
    return;
  }
  // The buildings the battle hides: the range stays as it is known (44238-44242 may be
  // meant; the data will tell).
  if (Within(npc, 40238, 44242) && F.FHideBuildings == 1) return;
  if (Within(npc, 44003, 44007) || Within(npc, 44016, 44018) || Within(npc, 41391, 41399)) {
    if (kind == 15) return standard(sprite, tint, X, Y, Direction);
    int32_t n = OwnManMapNo() % 9600;
    if (n > 5) n -= 5;
    const TBuildingSlots& b = SessionValue(&TWorldState::wb_BuildingSlots);
    if (Within(n, 1, 8) && b.Slots[static_cast<size_t>(n - 1)].Enabled != 0) {
      int32_t x = X, y = Y;
      AdjustBuildingLook(npc, x, y);
      return standard(b.Slots[static_cast<size_t>(n - 1)].Sprite, tint, x, y, Direction);
    }
    return standard(sprite, tint, X, Y, Direction);
  }
  if (kind == 19) {
    if (u.ContestStealth == 1 && F.FSeeStealth == 1) {
      standard(sprite, 10, X, Y, Direction);
      canvas.DrawCaption(1, X - 20, Y - 35, 31, 15, "隐身中");
    } else if (u.ContestStealth != 1 && !Within(npc, 63029, 63032)) {
      standard(sprite, tint, X, Y, Direction);
    }
    return;
  }
  if (npc == 60443) {
    const int32_t n = FSingleWaveFrame;
    if (n < 1) return standard(sprite, tint, X, Y, Direction);
    standard(10694, tint, X, Y, Direction);
    if (n % 20 != 0) canvas.DrawCell({TFigurePic::Wave, 0, n % 20 - 1, 250, 390, X - 130, Y - 330});
    return;
  }
  if (npc == 38779 && kind == 14 && F.FMapId == 1739900) return standard(sprite, tint, X, Y, 0);
  standard(sprite, tint, X, Y, Direction);
}

void TDZ::AdjustBuildingLook(int32_t Npc, int32_t& X, int32_t& Y) {
  // The building NPCs in the order of their level bytes, and each one's shifts by
  // level 1..5.
  struct TShift {
    int32_t Dx, Dy;
  };
  static constexpr int32_t kNpcs[8] = {44003, 44004, 44005, 44006, 44007, 41391, 41392, 41393};
  static constexpr TShift kSame[5] = {{60, 20}, {60, 20}, {60, 20}, {60, 20}, {60, 20}};
  static constexpr TShift kSecond[5] = {{40, 50}, {40, 50}, {20, 50}, {20, 50}, {20, 50}};
  static constexpr TShift kThird[5] = {{20, 70}, {50, 70}, {50, 60}, {60, 60}, {80, 40}};
  int32_t slot = -1;
  for (int32_t i = 0; i < 8; ++i)
    if (kNpcs[i] == Npc) slot = i;
  if (slot < 0) return;
  const uint8_t level = SessionValue(&TWorldState::wb_BuildingSlots).Levels[static_cast<size_t>(slot)];
  if (!Within(level, 1, 5)) return;
  const TShift* table = Npc == 41392 || Npc == 44005 ? kSecond : Npc == 41393 || Npc == 44007 ? kThird : kSame;
  X += table[level - 1].Dx;
  Y += table[level - 1].Dy;
}
