// The Q-pet on the map: species, following, walking and drawing.
#include "world/cs_Pet.h"

#include <array>

#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "engine/util/Ranges.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "text/Chinese.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

// An offset from the owner as sideways, downward and height parts. SetKindPlaced copies one of
// these into the pet's follow fields, and FollowOwner scales it by scene and facing, so these are
// base values and not final distances.
struct TPlace {
  int8_t X, Y, H;
};

// A species' two follow placements: the first (bit 1) differs in element scenes and
// layouts (kinds 1, 6 and, for some, 8) and for a few on the tile map; the second
// (bit 0) differs there only for the larger creatures.
struct TSpeciesPlaces {
  // Concerns the first placement only; the second treats kind 8 as a scene for every species. A
  // species with Fixed set also counts kind 8 as a scene, whatever this says.
  bool WithHouse;   // kind 8 counts as a scene for the first placement
  TPlace First;     // kinds 1, 6 (8)
  TPlace FirstElse;
  bool TileOwn;     // the tile map has a first placement of its own
  TPlace FirstTile;
  TPlace Second;    // kinds 1, 6, 8
  TPlace SecondElse;
  bool Fixed;       // no random choice: the first placement always
};

// The casts hide a narrowing from int: a part outside -128..127 would change its value without a
// compile error.
constexpr TPlace P(int x, int y, int h) { return {static_cast<int8_t>(x), static_cast<int8_t>(y), static_cast<int8_t>(h)}; }

// Plain rows: the second placement and h the same everywhere.
constexpr TSpeciesPlaces Plain(bool House, TPlace A, TPlace B, TPlace C) { return {House, A, B, false, {}, C, C, false}; }

// Indexed by species code minus 52001, so the row order is the species order. A new species needs
// its row at the end and the range test in SetKindPlaced widened with it.
constexpr std::array<TSpeciesPlaces, 19> kSpecies = {{
    Plain(true, P(-20, -17, 10), P(-20, -45, 10), P(20, 10, 10)),  // 52001
    Plain(true, P(-18, -17, 10), P(-18, -45, 10), P(18, 10, 10)),
    Plain(true, P(-15, -15, 15), P(-15, -50, 15), P(15, 5, 15)),
    {true, P(-15, -15, 25), P(-15, -75, 40), false, {}, P(15, 5, 25), P(15, -25, 40), false},  // 52004
    Plain(true, P(-18, -17, 20), P(-18, -45, 20), P(18, 5, 20)),
    Plain(true, P(-25, -20, 25), P(-25, -60, 25), P(25, 15, 25)),
    {true, P(-15, -20, 25), P(-15, -80, 40), false, {}, P(15, 5, 25), P(15, -26, 40), false},  // 52007
    Plain(true, P(-20, -17, 10), P(-20, -45, 10), P(20, 10, 10)),
    Plain(false, P(-20, -17, 10), P(-20, -50, 10), P(20, 5, 10)),  // 52009
    Plain(false, P(-20, -17, 10), P(-20, -45, 10), P(20, 10, 10)),
    Plain(false, P(-20, -17, 10), P(-20, -45, 10), P(20, 10, 10)),
    {false, P(-25, -17, -10), P(-25, -45, -10), true, P(-30, -30, -10), P(30, -30, -10), P(30, -30, -10), false},
    Plain(true, P(-20, -35, 20), P(-25, -35, 20), P(23, -35, 20)),  // 52013
    Plain(false, P(-20, -17, 10), P(-20, -45, 10), P(20, 10, 10)),
    Plain(false, P(-20, -17, 10), P(-20, -18, 10), P(20, 10, 10)),
    Plain(false, P(-20, -17, 10), P(-20, -45, 10), P(20, 10, 10)),
    {false, P(-20, -30, 10), P(-20, -45, 10), true, P(-20, -58, 10), P(20, 10, 10), P(20, 10, 10), false},
    Plain(false, P(-20, -17, 10), P(-20, -45, 10), P(20, 10, 10)),  // 52018
    {true, P(30, 20, 25), P(15, -25, 40), false, {}, {}, {}, true},  // 52019
}};

}  // namespace

Tcs_Pet::Tcs_Pet(Twb_Man* Owner) : FOwner(Owner) { Reset(); }

// The needs clock starts at the present frame time, so the first loss of satiety comes a full
// interval after a reset. The follow offsets of 30, 30, 0 hold until a known species is set.
void Tcs_Pet::Reset() {
  FSprite = 0;
  FX = FY = FStartX = FStartY = FGoalX = FGoalY = 0;
  FMoving = 0;
  FDir = 0;
  FTameness = FSatiety = FFatigue = FMood = FEmotion = FSick = 0;
  FGrowth = 0;
  FFrame = 0;
  FFrameCount = 8;
  FFrameInterval = kStandInterval;
  FValue330 = 330;
  FTalking = 0;
  FTalkText.clear();
  FFollowDX = FFollowDY = 30;
  FFollowH = 0;
  FLastNeedsUpdate = wb_NowTime;
  FNeedsInterval = kNeedsInterval;
  FOutingWatch = std::make_unique<TscTime>();
  FOutingEndSent = 1;
}

void Tcs_Pet::SetKind(int32_t Kind) { SetKindPlaced(Kind, Random(2)); }

// The placement depends on the scene kind at the moment of the call and is then stored;
// FollowOwner uses the stored offsets even if the scene has changed since. Example: 52009 with Bit
// 1 in kind 8 has WithHouse false and gets (-20, -50, 10), while 52001 gets (-20, -17, 10).
void Tcs_Pet::SetKindPlaced(int32_t Kind, int Bit) {
  FKind = static_cast<uint32_t>(Kind);
  // A code outside the table leaves here with only FKind changed; sprite and offsets keep their
  // former values, and the table is not indexed out of range.
  if (!Within(Kind, 52001, 52019)) return;
  FSprite = Twb_Role::GetPetFigure(static_cast<uint16_t>(Kind));
  const TSpeciesPlaces& s = kSpecies[static_cast<size_t>(Kind - 52001)];
  const uint8_t kind = FollowerSceneKind();
  const bool scene = kind == 1 || kind == 6 || (kind == 8 && (s.WithHouse || s.Fixed));
  TPlace p;
  if (Bit == 1 || s.Fixed) {
    // Tested before the scene choice because kind 0 is no scene and would otherwise fall to
    // FirstElse. For 52012 on the tile map this gives (-30, -30, -10) instead of (-25, -45, -10).
    if (s.TileOwn && kind == 0) p = s.FirstTile;
    else p = scene ? s.First : s.FirstElse;
  } else {
    p = (kind == 1 || kind == 6 || kind == 8) ? s.Second : s.SecondElse;
  }
  FFollowDX = p.X;
  FFollowDY = p.Y;
  FFollowH = p.H;
}

// False without an owner or a manager, so code guarded by this may use FOwner afterwards.
bool Tcs_Pet::IsOwn() const { return FOwner && wb_ManManager && wb_ManManager->FOwnMan == FOwner; }

// ---- Following and walking ----

void Tcs_Pet::FollowOwner(int32_t X, int32_t Y) {
  const uint8_t kind = FollowerSceneKind();
  // h2 is one and a half times the height in whole numbers: 10 gives 15, 25 gives 37.
  const int32_t dx = FFollowDX, dy = FFollowDY, h = FFollowH, h2 = 3 * h / 2;
  const uint8_t d = FOwner ? FOwner->FDir : 0;
  int32_t tx = X, ty = Y;
  // Facing up or down puts the pet to the side at twice dx, and the other facings use dx and dy
  // once. With offsets (-20, -45, 10), an owner facing 0 and bound for (500, 400) sends the pet to
  // (540, 385); facing 3 sends it to (480, 355).
  if (kind == 0) {
    switch (d) {
      case 0: tx = X - 2 * dx, ty = Y - h2; break;
      case 2: case 6: ty = Y + dy; break;
      case 3: case 7: tx = X + dx, ty = Y + dy; break;
      case 4: tx = X - 2 * dx, ty = Y - h; break;
      case 1: case 5: tx = X - dx, ty = Y + dy; break;
      default: break;
    }
  } else if (kind == 1 || kind == 6 || kind == 8) {
    switch (d) {
      case 0: tx = X - 3 * dx, ty = Y - h2; break;
      case 2: case 6: ty = Y + 3 * dy; break;
      case 3: case 7: tx = X + 2 * dx, ty = Y + 2 * dy; break;
      case 4: tx = X - 3 * dx, ty = Y - h; break;
      case 1: case 5: tx = X - 2 * dx, ty = Y + 2 * dy; break;
      default: break;
    }
  }
  WalkTo(tx, ty);
}

void Tcs_Pet::WalkTo(int32_t X, int32_t Y) { WalkToStop(X, Y, true); }

void Tcs_Pet::Stop() { StopWalking(); }

void Tcs_Pet::Tick() {
  // Runs before the walking test, since a false result from StepWalking leaves the method and
  // would hold up hunger and fatigue as well.
  UpdateNeeds();
  if (!StepWalking((FOwner ? FOwner->GetGroupSpeed() : Twb_Man::kNormalSpeed) + 40)) return;
  // Out on an outing: on in the facing, one step when the last one is done.
  if (FOuting && !FGone && !FMoving) {
    // Indexed by facing: 0 is up, 2 left, 4 down and 6 right, with the diagonals between. Facing 3
    // moves the target by (-40, 30). The mask keeps the index inside the eight rows.
    static constexpr int32_t kStep[8][2] = {{0, -30}, {-40, -30}, {-40, 0}, {-40, 30},
                                            {0, 30},  {40, 30},   {40, 0},  {40, -30}};
    const int32_t nx = FX + kStep[FDir & 7][0], ny = FY + kStep[FDir & 7][1];
    if (FollowerSceneKind() == 0) PathOnTileMap(nx, ny);
    else if (FollowerSceneKind() == 1) PathInScene(nx, ny);
  }
  // DrawTalk tests the text and not FTalking, so clearing the text is what takes the bubble off
  // the screen.
  if (FTalking && wb_NowTime - FTalkStart > kTalkMs) {
    FTalking = 0;
    FTalkText.clear();
  }
}

// ---- Drawing ----

void Tcs_Pet::Draw(int32_t ViewX, int32_t ViewY) {
  // Called ahead of every early return, so that the outing can still be ended while the pet is out
  // of view and not drawn.
  CheckOutingEnd();
  const int32_t sx = FX - ViewX, sy = FY - ViewY;
  // During an outing FGone is only ever set here, never cleared, so a pet that has left the view
  // stays hidden even if the view moves back over it. Without an outing the mark follows the
  // position on each draw.
  if (sx > 900 || sx < -100 || sy > 600 || sy < 0) FGone = 1;
  else if (!FOuting) FGone = 0;
  if ((FGone && FOuting) || FTraining) return;
  Twb_Man* owner = FOwner;
  if (!owner) return;
  // Handled once, because the mark is cleared here. Start and goal are moved along with the
  // position so that no old walk goes on from the former place; FollowOwner then starts the walk
  // in. FShowReturn and FReturnTime make DrawTalk show the return face.
  if (FReturning) {
    // Back from an outing: it comes in from below and to the right of its owner.
    FX = FStartX = FGoalX = owner->GetX() + 250;
    FY = FStartY = FGoalY = owner->GetY() + 250;
    FReturning = 0;
    FShowReturn = 1;
    FReturnTime = wb_NowTime;
    FollowOwner(owner->GetX(), owner->GetY());
  }
  if (owner->Kind() == 10 || owner->FOnCartId != 0 || owner->FOnShip != 0) return;
  // Another player's pet stays hidden for the first 2000 ms of its owner's hold-off; the own pet
  // is exempt.
  if (!IsOwn() && owner->FHoldOff == 1 && wb_NowTime - owner->FHoldOffTime < 2000) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // The map number tested is the own character's, so in this range no pet is drawn, whoever owns
  // it.
  if (own && Within(own->FMapNo, 17011, 17090)) return;
  Tmainrole* composer = wb_MainRole;
  if (!composer || !wb_ScreenPic || FSprite <= 0) return;
  const uint8_t kind = FollowerSceneKind();
  const int action = FMoving ? 1 : 2;
  const auto sprite = static_cast<uint32_t>(FSprite);
  // The tile map draws reduced figures regardless of the setting; the other three scene kinds do
  // so only when FiguresDrawnReduced says so. Any other kind draws no pet.
  if (kind == 0 || ((kind == 1 || kind == 6 || kind == 8) && FiguresDrawnReduced()))
    composer->DrawNpcSpriteReduced(sx, sy, this, sprite, action, FDir, FFrame, *wb_ScreenPic, 0, 0, 1, 1, 0, 0);
  else if (kind == 1 || kind == 6 || kind == 8)
    composer->DrawNpcSprite(sx, sy, this, sprite, action, FDir, FFrame, *wb_ScreenPic, 0, 0, 1, 1, 0, 0);
  else
    return;
  const uint8_t period = wb_SceneState ? wb_SceneState->FHour : 0;
  // The hours 10, 11, 0 and 1 form one span across the wrap of the count, hence the two-sided
  // test.
  if ((FSprite == 20507 || FSprite == 20508) && (period <= 1 || period == 10 || period == 11) && IsOwn() &&
      wb_Role1)
    wb_Role1->DrawPetGrowthAura(*wb_ScreenPic, sx, sy - (kind == 0 ? 20 : 50));
}

void Tcs_Pet::DrawLabel(int32_t ViewX, int32_t ViewY) {
  const bool own = IsOwn() && wb_Role1;
  // Another player's pet has no satiety here and counts as 100, so its name is always green. For
  // the own pet 30 is still red, 50 still yellow and 51 green.
  const int satiety = own ? wb_Role1->GetPetSatiety() : 100;
  FNameColour = satiety <= 30 ? 0xF800 : satiety <= 50 ? 0xFFE0 : 0x07E0;
  TDirectDrawSurface* back = GameBackBuffer();
  if (!back || !wb_Chinese) return;
  // Centres the name by moving it left 4 pixels per byte of the string, not per character: a name
  // of 6 bytes starts 24 pixels left of the pet. The two value lines share this left edge.
  const int x = FX - ViewX - 4 * static_cast<int>(FPetName.size()), sy = FY - ViewY;
  wb_Chinese->DrawText(x, sy - 68, 1, *back, FPetName, 15, 200, 0, FNameColour, 0);
  if (!own) return;
  wb_Chinese->DrawText(x, sy - 108, 1, *back, "饱食度" + IntToStr(satiety), 15, 200, 0, 0xFFE0, 0);
  wb_Chinese->DrawText(x, sy - 88, 1, *back, "疲劳值" + IntToStr(wb_Role1->GetPetFatigue()), 15, 200, 0, 0xFFE0, 0);
}
