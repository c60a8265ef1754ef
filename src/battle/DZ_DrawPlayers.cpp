// The player figures of the battle field: the composed figure (or the costume sprite
// of the team battles) in the look of the character on the map, the look override of
// the player directory, hidden players blinking back into view, the light-foot jump
// with its caption, companions, the glow of special equipment, the attached effects
// and the character's map effects; the summoned guards in their owner's look and the
// participants of battle kind 19 with what they bought.
#include <algorithm>
#include <array>
#include <string>

#include "battle/ContestShop.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/Ranges.h"
#include "battle/CooperateLight.h"
#include "battle/KFManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "battle/BattleState.h"

namespace {

using TLooks = std::array<uint16_t, 3>;
constexpr uint16_t kNoLook = 65534;  // -2: no first look

// The costumes of the team battles: kind 11 by its 36 heroes (10066 stands twice, as
// the table has it), kind 13 by the 23 famous masters.
constexpr std::array<int16_t, 36> kKind11Costumes = {
    10178, 10369, 10534, 10177, 10071, 10101, 10328, 10515, 10114, 10330, 10366, 10021,
    10390, 10533, 10102, 10009, 10086, 10532, 10233, 10506, 10241, 10066, 10398, 10066,
    10140, 10416, 10240, 10216, 10217, 10171, 10359, 10155, 10411, 10134, 10157, 10358};
constexpr std::array<int16_t, 23> kKind13Costumes = {10023, 10051, 10534, 10114, 10015, 10390, 10102, 10086,
                                                     10532, 10416, 10134, 10254, 10558, 10049, 10178, 10300,
                                                     10162, 10271, 10166, 10216, 10217, 10369, 10368};

// The player-list or NPC-list entry a combined entry was copied from.
Human* SourceOf(TDZ_Fight& F, int32_t Index) {
  const int32_t players = std::min<int32_t>(F.FPlayerCount, TDZ_Fight::kUnits);
  if (Index < players) return &F.FPlayers[Index];
  return Index - players < TDZ_Fight::kUnits ? &F.FNpcs[Index - players] : nullptr;
}

bool IsOwn(int32_t Id) { return Id != 0 && Id == TDZ_Fight::OwnCharacterId(); }

// The character on the map whose look a unit of this character id shows.
Twb_Man* CharacterOf(int32_t Id) {
  Twb_ManManager* men = wb_ManManager;
  if (!men) return nullptr;
  if (men->FOwnMan && IsOwn(Id)) return men->FOwnMan;
  return men->GetByIndex(men->IndexOfId(Id));
}

TLooks LooksOf(const Twb_Man& Man) {
  TLooks looks{};
  Man.FigureLooks(looks.data());
  return looks;
}

// The name of the own light-foot art, the own jump's caption.
std::string OwnLightArtName() {
  if (!wb_KFManager || !wb_Role1) return "";
  return wb_KFManager->GetArtName(wb_Role1->FArtSlots[7], 0);
}

// One player figure, drawn in the order of its kind.
class TPlayerFigure {
 public:
  TPlayerFigure(TDZ& Scene, int32_t Index, int32_t Direction, int32_t Frame, int32_t Y, int32_t X)
      : S(Scene), F(*wb_DZ_Fight), U(F.FUnits[Index]), Source(SourceOf(F, Index)), Canvas(Scene.Canvas()),
        Index(Index), Direction(Direction), X(X), Y(Y), Own(IsOwn(U.Id)), Jumping(U.LeapLeft > 0),
        H(Jumping ? U.LeapHeight : 0) {
    const TDZ::TShownPose pose = S.UnitPose(Index);
    FrameShown = pose.Frame >= 0 ? pose.Frame : Frame;
    Action = S.ShownAction(pose.Action, Index);
  }

  void Draw() {
    const uint8_t kind = F.FBattleKind;
    if (kind == 11 || kind == 13) return DrawCostume(kind);
    if (!TakeLook()) return;
    if (kind == 15) {
      if (U.Figure != 0)
        Canvas.DrawNpcSprite(X, Y, TFigureCanvas::kSprite, 0, FrameShown, Direction, Action, 42103, false);
      if (Own) DrawBall();
      return DrawMapEffects();
    }
    if (U.Figure == 0) return;
    StartComboLight();
    U.Glow = TDZ::HasGlowEquipment(Looks[0], Looks[1], Looks[2]) ? 1 : 0;
    if (Source) Source->Glow = U.Glow;
    if (Own) {
      DrawShown();
      DrawCompanion();
      DrawJumpCaption();
      DrawGlow();
      DrawAttachedEffects();
      return DrawMapEffects();
    }
    if (!Shown()) return;
    DrawShown();
    DrawJumpCaption();
    DrawGlow();
    DrawAttachedEffects();
    DrawCompanion();
    DrawMapEffects();
  }

 private:
  // The character's look: its appearance, and its third value as the unit's colour
  // set. False when the character is not on the map.
  bool TakeLook() {
    Man = CharacterOf(U.Id);
    if (!Man) return false;
    Looks = LooksOf(*Man);
    const auto colours = static_cast<int16_t>(Looks[2]);
    if (U.ColourSet != colours) F.FLookChanged = 1;
    U.ColourSet = colours;
    if (Source) Source->ColourSet = colours;
    return true;
  }

  // Another player hidden from view draws only as its visibility asks; true when it
  // is drawn normally. A blinking one shows on counts 2, 3 and 4.
  bool Shown() {
    if ((U.Hidden == 0 && U.ActedHidden == 0) || F.FShowAll == 1) return true;
    if (!Jumping) {
      const int32_t p = F.FindPlayerById(U.Id);
      if (p >= 0 && F.FPlayers[p].Blink != 0) {
        uint8_t& blink = F.FPlayers[p].Blink;
        blink = blink >= 4 ? 0 : static_cast<uint8_t>(blink + 1);
        U.Blink = blink;
      }
      if (Within(U.Blink, 2, 4)) return true;
    }
    if (U.Hidden == 2)
      Canvas.DrawRole(X, Y, TFigureCanvas::kRolePlain, 0, {kNoLook, 0, 0}, FrameShown, Direction, Action, U.Figure);
    return false;
  }

  // The figure code: the look override of the player directory for its character
  // (the own unit only once confirmed; not in battle kind 19 but in other players'
  // jumps), else the unit's own.
  int32_t FigureCode(bool& Overridden) const {
    Overridden = false;
    const Twb_PlayerManager* pm = wb_PlayerManager;
    if (!pm || pm->FLookOverrideId == 0 || U.Id != pm->FLookOverrideId) return U.Figure;
    if (Own && pm->FLookOverrideConfirmId != U.Id) return U.Figure;
    if (F.FBattleKind == 19 && (Own || !Jumping)) return U.Figure;
    Overridden = true;
    const uint8_t b = pm->FLookOverrideFigure;
    if (b & 0x80) return 131;
    if (b != 0) return 5;
    if (Own) return U.Figure;
    const Twb_Player* record = pm->GetByIndex(pm->IndexOfId(U.Id));
    return record ? record->FFigure : U.Figure;
  }

  // The figure as the own unit's is drawn: transformed, as a contest figure, standing
  // with the id view, or in the two passes of a jump.
  void DrawShown() {
    bool overridden = false;
    const int32_t figure = FigureCode(overridden);
    const int32_t tint = S.UnitTint(0, Index);
    if (Jumping) {
      Canvas.DrawRole(X, Y + 10, TFigureCanvas::kRoleGround, tint, {Looks[0], 0, Looks[2]}, FrameShown, Direction,
                      Action, figure);
      Canvas.DrawRole(X, Y - H, TFigureCanvas::kRoleLifted, tint, Looks, FrameShown, Direction, Action, figure);
      return;
    }
    if (F.FBattleKind == 5 && (U.Transformation == 1 || U.Transformation == 2)) {
      Canvas.DrawNpcSprite(X, Y, TFigureCanvas::kSprite, 0, FrameShown, Direction, Action, 42014 + U.Transformation,
                           false);
      return;
    }
    if (F.FBattleKind == 19) return S.DrawContestFigure(X, Y, FrameShown, Direction, Action, Index);
    Canvas.DrawRole(X, Y, TFigureCanvas::kRole, tint, Looks, FrameShown, Direction, Action, figure);
    if (!overridden && TDZ::IdsShown()) {
      Canvas.DrawCaption(1, X - 30, Y - 160, 65535, 15, "阵营:" + std::to_string(U.Side));
      Canvas.DrawCaption(1, X - 30, Y - 180, 65535, 15, std::to_string(U.X) + "," + std::to_string(U.Y));
    }
  }

  void DrawJumpCaption() {
    if (!Jumping) return;
    Canvas.DrawCaption(1, X - 30, Y - H - 60, S.JumpTextColour(), 15, Own ? OwnLightArtName() : "轻功跳跃");
  }

  void DrawGlow() {
    if (U.Glow == 0 || Within(OwnManMapNo(), 17001, 17090)) return;
    Canvas.DrawCell({TFigurePic::Glow076, S.FClock.Count10, 0, 150, 150, X - 75, Y - H - 120});
    Canvas.DrawCell({TFigurePic::Ring217, S.FClock.Count28, 0, 200, 200, X - 100, Y - H - 150});
  }

  // The player-list entry's effects A, B and C, on the ground even in a jump; each
  // switches itself off after its last frame.
  void DrawAttachedEffects() {
    if (Index >= TDZ_Fight::kUnits) return;
    Human& p = F.FPlayers[Index];
    if (p.EffectAOn != 0) {
      Canvas.DrawCell({TFigurePic::EffectA238, p.EffectFrameA, 0, 350, 350, X - 150, Y - 200});
      if (p.EffectFrameA > 29) p.EffectAOn = 0;
    }
    if (p.EffectBCOn != 0) {
      Canvas.DrawCell({TFigurePic::Ring217, p.EffectFrameB, 0, 200, 200, X - 100, Y - 150});
      Canvas.DrawCell({TFigurePic::EffectC218, p.EffectFrameC, 0, 200, 200, X - 100, Y - 150});
      if (p.EffectFrameB >= 28 || p.EffectFrameC >= 21) p.EffectBCOn = 0;
    }
  }

  // An NPC companion beside the unit, or a copy of the unit's own figure.
  void DrawCompanion() {
    if (Within(U.CompanionNo, 1, 65534) && U.CompanionShown != 0 && U.CompanionLife > 0) {
      const int32_t code = NpcTable[static_cast<size_t>(FindNpcRecord(U.CompanionNo))].Word25;
      if (Jumping) {
        const int32_t action = S.ShownAction(U.Action == 1 ? 1 : 2, Index);
        Canvas.DrawNpcSprite(X + 10, Y + 35, TFigureCanvas::kSpriteGround, 8, FrameShown, Direction, action, code,
                             false);
        Canvas.DrawNpcSprite(X + 10, Y - H + 25, TFigureCanvas::kSpriteLifted, 8, FrameShown, Direction, action, code,
                             false);
      } else {
        Canvas.DrawNpcSprite(X + 10, Y + 25, TFigureCanvas::kSprite, 8, FrameShown, Direction, 1, code, false);
      }
    } else if (U.CompanionNo == 65535 && U.FigureCompanionShown != 0) {
      const int32_t action = S.ShownAction(U.Action == 1 ? 1 : 7, Index);
      if (Jumping) {
        Canvas.DrawRole(X + 10, Y + 35, TFigureCanvas::kRoleGround, 8, Looks, FrameShown, Direction, action, U.Figure);
        Canvas.DrawRole(X + 10, Y - H + 25, TFigureCanvas::kRoleLifted, 8, Looks, FrameShown, Direction, action,
                        U.Figure);
      } else {
        Canvas.DrawRole(X + 10, Y + 25, TFigureCanvas::kRole, 8, Looks, FrameShown, Direction, action, U.Figure);
      }
    }
  }

  // A pending charge lights the combo light over the unit once.
  void StartComboLight() {
    if (U.ChargePending != 1 || U.ChargeFlag != 1) return;
    if (!SessionSlot(&TBattleState::wb_CooperateLight)) StartCooperateLight(0);
    if (TQOR_CooperateLight* light = SessionSlot(&TBattleState::wb_CooperateLight)) {
      light->TargetX = X - 40;
      light->TargetY = Y - 100;
    }
    if (const int32_t p = F.FindPlayerById(U.Id); p >= 0) F.FPlayers[p].ChargeFlag = 0;
  }

  // Battle kind 15: the own unit's ball effect, until its counter passes 120.
  void DrawBall() {
    if (F.FBallOn == 0) return;
    if (F.FBallCounter > 120) {
      F.FBallOn = 0;
      F.FBallCounter = 0;
      return;
    }
    const uint8_t kind = F.FBallKind;
    if (kind == 1 || kind == 3) F.FBallCounter = static_cast<uint8_t>(F.FBallCounter + 12);
    else if (kind == 2) F.FBallCounter = static_cast<uint8_t>(F.FBallCounter + 8);
    const auto ball = [this](int32_t Code, int32_t AtX, int32_t AtY) {
      Canvas.DrawNpcSprite(AtX, AtY, TFigureCanvas::kSprite, 0, FrameShown, Direction, 1, Code, false);
    };
    if (kind == 1) {
      for (const int32_t dx : {-22, -4, 14}) ball(42007, X + dx, Y + 60);
    } else if (kind == 2) {
      ball(41163, X, Y - 100 + F.FBallCounter);
    } else if (kind == 3) {
      ball(42008, X - 10, Y + 50);
      ball(42008, X + 10, Y + 50);
    }
  }

  // Battle kinds 11 and 13: the attached effects, then the costume of the unit's hero
  // as a sprite.
  void DrawCostume(uint8_t Kind) {
    DrawAttachedEffects();
    if (const int32_t n = U.Class; n != 0) {
      const int16_t* table = Kind == 11 ? kKind11Costumes.data() : kKind13Costumes.data();
      const int32_t size = Kind == 11 ? int32_t{kKind11Costumes.size()} : int32_t{kKind13Costumes.size()};
      if (n <= size) {
        U.Figure = table[n - 1];
        if (Source) Source->Figure = U.Figure;
      } else {
        S.LogFigureFault("costume " + std::to_string(n) + " of battle kind " + std::to_string(Kind));
      }
    }
    if (!TakeLook() || U.Figure == 0) return;
    const int32_t tint = S.UnitTint(0, Index);
    if (Jumping) {
      Canvas.DrawNpcSprite(X, Y + 10, TFigureCanvas::kSpriteGround, tint, FrameShown, Direction, Action, U.Figure,
                           false);
      Canvas.DrawNpcSprite(X, Y - H, TFigureCanvas::kSpriteLifted, tint, FrameShown, Direction, Action, U.Figure,
                           false);
      DrawJumpCaption();
    } else {
      Canvas.DrawNpcSprite(X, Y, TFigureCanvas::kSprite, tint, FrameShown, Direction, Action, U.Figure, false);
    }
    DrawMapEffects();
  }

  void DrawMapEffects() {
    if (Man && F.IsUnitVisible(Index)) Canvas.DrawMapEffects(*Man, X, Y - H);
  }

  TDZ& S;
  TDZ_Fight& F;
  Human& U;
  Human* Source;
  TFigureCanvas& Canvas;
  const int32_t Index, Direction, X, Y;
  const bool Own, Jumping;
  const int32_t H;
  int32_t FrameShown = 0, Action = 0;
  Twb_Man* Man = nullptr;
  TLooks Looks{};
};

}  // namespace

void TDZ::DrawPlayerFigure(int32_t Index, int32_t Direction, int32_t Frame, int32_t Y, int32_t X) {
  TPlayerFigure(*this, Index, Direction, Frame, Y, X).Draw();
}

void TDZ::DrawGuard(int32_t OwnerIndex, int32_t Index, int32_t Direction, int32_t Frame, int32_t Y, int32_t X) {
  TDZ_Fight* fight = wb_DZ_Fight;
  constexpr int32_t kAll = 2 * TDZ_Fight::kUnits;
  if (!fight || Index < 0 || Index >= kAll || OwnerIndex < 0 || OwnerIndex >= kAll) return;
  const Human& g = fight->FUnits[Index];
  const Human& owner = fight->FUnits[OwnerIndex];
  const TShownPose pose = PlayerPose(g);
  const int32_t frame = pose.Frame >= 0 ? pose.Frame : Frame;
  const int32_t action = ShownAction(pose.Action, Index);
  const bool own = IsOwn(g.OwnerId);
  const Twb_Man* man = CharacterOf(g.OwnerId);
  if (!man || owner.Figure == 0) return;
  const TLooks looks = LooksOf(*man);
  TFigureCanvas& canvas = Canvas();
  if (g.LeapLeft > 0) {
    const int32_t h = g.LeapHeight, tint = UnitTint(own ? 2 : 0, Index);
    canvas.DrawRole(X, Y + 10, TFigureCanvas::kRoleGroundGuard, tint, looks, frame, Direction, action, owner.Figure);
    canvas.DrawRole(X, Y - h, TFigureCanvas::kRoleLifted, tint, looks, frame, Direction, action, owner.Figure);
    canvas.DrawCaption(1, X - 30, Y - h - 60, JumpTextColour(), 15, own ? OwnLightArtName() : "轻功跳跃");
    return;
  }
  const int32_t effect = !own || g.CharId == 38520 ? 7 : UnitTint(2, Index);
  canvas.DrawRole(X, Y, TFigureCanvas::kRole, effect, looks, frame, Direction, action, owner.Figure);
}

void TDZ::DrawContestFigure(int32_t X, int32_t Y, int32_t Frame, int32_t Direction, int32_t Action, int32_t Index) {
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight || Index < 0 || Index >= 2 * TDZ_Fight::kUnits) return;
  const Human& u = fight->FUnits[Index];
  TFigureCanvas& canvas = Canvas();
  const bool own = IsOwn(u.Id);
  const auto sprite = [&](int32_t Code, int32_t Effect) {
    canvas.DrawNpcSprite(X, Y, TFigureCanvas::kSprite, Effect, Frame, Direction, Action, Code, false);
  };
  bool replaced = false, hidden = false, extra = false;
  const auto* row = SessionValue(&TBattleState::wb_ContestShop).Row(u.ContestSlot);
  if (!row) LogFigureFault("contest slot " + std::to_string(u.ContestSlot));
  for (size_t i = 0; row && i < row->size(); ++i) {
    const TContestShopTable::TEntry& e = (*row)[i];
    if (e.Active == 0) continue;
    const auto aura = [&](TFigurePic Picture) {
      canvas.DrawCell({Picture, FClock.ContestA, 0, 290, 290, X - 150, Y - 190});
    };
    switch (e.Item) {
      case 4082: case 4102: case 4111: case 4213: case 4228: aura(TFigurePic::ContestAura2); break;
      case 4087: case 4104: aura(TFigurePic::ContestAura3); break;
      case 4121: case 4123: aura(TFigurePic::ContestAura1); break;
      case 4110: sprite(10686, 0), replaced = true; break;
      case 4126: sprite(10681, 0), replaced = true; break;
      case 4167: case 4222: hidden = true; break;
      case 4153: case 4159: case 4164: case 4171: case 4176: case 4177: case 4192: case 4201: case 4220: case 4221:
      case 4245: extra = true; break;
      default: break;
    }
  }
  // The item pictures replace the figure for everyone; the stealth items hide it from
  // all but its own player, who sees it tinted.
  if (Within(OwnManMapNo(), 17011, 17090)) {
    if (!replaced && !hidden) sprite(u.Figure, UnitTint(0, Index));
    return;
  }
  const Twb_Man* man = CharacterOf(u.Id);
  const TLooks looks = man ? LooksOf(*man) : TLooks{};
  if (!replaced && !hidden) {
    canvas.DrawRole(X, Y, TFigureCanvas::kRole, 0, looks, Frame, Direction, Action, u.Figure);
    if (extra) canvas.DrawCell({TFigurePic::ContestExtra, 0, 0, 0, 0, X - 162, Y - 240});
  } else if (hidden && !replaced && own) {
    canvas.DrawRole(X, Y, TFigureCanvas::kRole, 10, looks, Frame, Direction, Action, u.Figure);
    canvas.DrawCaption(1, X - 20, Y - 35, 31, 15, "隐身中");
  }
  if (const int32_t n = FClock.ContestC; n > 0)
    canvas.DrawCell({TFigurePic::ContestScreen, n - 1, 0, 640, 480, 0, 0, TFigureCell::kKeyed});
  if (const int32_t n = FClock.ContestD; n > 0) canvas.DrawCell({TFigurePic::ContestWide, n - 1, 0, 500, 400, 210, 50});
  if (const int32_t n = FClock.Wave; n > 0 && own)
    canvas.DrawCell({TFigurePic::ContestOwn, 0, n - 1, 250, 390, X - 130, Y - 330});
}
