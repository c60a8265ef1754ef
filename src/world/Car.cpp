// Escort carts and hired followers: their codes, walking and drawing.
#include "world/Car.h"

#include <array>

#include "engine/pictures/ScreenPics.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "world/FeatureWindowLink.h"
#include "engine/util/Ranges.h"
#include "net/requests/PetsRequests.h"
#include "text/Chinese.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

// The place names of the cart tables' rows.
constexpr std::array<const char*, 12> kRowA = {"大理",     "华山山脚", "衡山山脚", "西夏",     "华山山脚", "衡山山脚",
                                                "大理",     "西夏",     "衡山山脚", "大理",     "西夏",     "华山山脚"};
// The last four places are the same, so entries 4 to 7 of a size share one name.
constexpr std::array<const char*, 8> kRowB = {"华山", "衡山", "西夏", "大理", "京城", "京城", "京城", "京城"};
// Indexed by the entry divided by the number of places, so the order runs from the smallest cart
// group to the largest.
constexpr std::array<const char*, 3> kCartSizes = {"的镖车", "的镖车队", "的镖车大队"};
// Start and goal of a route. The position is the convoy's entry number, so rows must not be
// reordered.
constexpr std::array<std::array<const char*, 2>, 20> kConvoyRoutes = {{
    {"西夏", "大理"},           {"西夏", "华山山脚小茶店"}, {"西夏", "衡山山脚小茶店"}, {"大理", "华山山脚小茶店"},
    {"大理", "衡山山脚小茶店"}, {"大理", "西夏"},           {"京城", "华山"},           {"京城", "衡山"},
    {"京城", "西夏"},           {"京城", "大理"},           {"华山", "京城"},           {"衡山", "京城"},
    {"西夏", "京城"},           {"大理", "京城"},           {"华山", "大理"},           {"华山", "西夏"},
    {"华山", "衡山"},           {"衡山", "大理"},           {"衡山", "西夏"},           {"衡山", "华山"},
}};
// Indexed by code minus 43001; the ten entries match the codes 43001 to 43010 one for one.
constexpr std::array<int32_t, 10> kMercenarySprites = {10136, 10020, 10215, 10317, 10320,
                                                        10238, 10291, 10078, 10386, 10058};
constexpr std::array<int32_t, 11> kMasterCodes = {10119, 27018, 38041, 38050, 38083, 38374,
                                                   38458, 38554, 56011, 56323, 56410};

// Gives 0 without an own figure, which lies outside the map ranges tested below, so no follower is
// hidden by its map then.
uint16_t OwnFigureMapNo() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->FMapNo : 0;
}

}  // namespace

// The remainder picks the place and the quotient the size: entry 13 is place 1 and size 1,
// "到华山山脚的镖车队".
std::string Twb_Car::CartNameA(int32_t Entry) {
  if (!Within(Entry, 0, 35)) return {};
  return std::string("到") + kRowA[static_cast<size_t>(Entry % 12)] + kCartSizes[static_cast<size_t>(Entry / 12)];
}

// Works like CartNameA with eight places a size: entry 16 is place 0 and size 2, "到华山的镖车大队".
std::string Twb_Car::CartNameB(int32_t Entry) {
  if (!Within(Entry, 0, 23)) return {};
  return std::string("到") + kRowB[static_cast<size_t>(Entry % 8)] + kCartSizes[static_cast<size_t>(Entry / 8)];
}

std::string Twb_Car::ValuableConvoyName(int32_t Entry) {
  if (!Within(Entry, 0, 19)) return {};
  const auto& r = kConvoyRoutes[static_cast<size_t>(Entry)];
  return std::string("从") + r[0] + "到" + r[1] + "的贵重镖车大队";
}

// The first matching range decides. Code and name colour change even when no range matches, while
// kind, sprite and name then stay.
void Twb_Car::SetCode(int32_t Code) {
  FNameColour = 0xFFFF;
  FCode = Code;
  const auto set = [this](int32_t Kind, int32_t Sprite, std::string Name) {
    FKind = Kind;
    FSprite = Sprite;
    FName = std::move(Name);
  };
  // The convoy codes come in two runs over one name table: 47085 to 47090 give entries 0 to 5, and
  // 47147 to 47160 go on with 6 to 19. Hence the different number subtracted in the second run.
  if (Within(Code, 47085, 47090)) set(0, 42101, ValuableConvoyName(Code - 47085));
  else if (Within(Code, 47147, 47160)) set(0, 42101, ValuableConvoyName(Code - 47141));
  else if (Within(Code, 47037, 47060)) set(1, 42101, CartNameA(Code - 47037));
  else if (Within(Code, 47115, 47130)) set(1, 42101, CartNameB(Code - 47115));
  else if (Within(Code, 47061, 47072)) set(2, 42102, CartNameA(Code - 47037));
  else if (Within(Code, 47131, 47138)) set(2, 42102, CartNameB(Code - 47115));
  else if (Code == 47161) set(2, 42102, CartNameB(21));
  else if (Within(Code, 51019, 51030) || Within(Code, 51313, 51320)) set(3, 10517, "少妇");
  else if (Within(Code, 51031, 51042) || Within(Code, 51305, 51312)) set(4, 10382, "富豪");
  else if (Within(Code, 51043, 51054) || Within(Code, 51297, 51304) || Code == 51501) set(5, 10398, "官绅");
  else if (Within(Code, 51204, 51209) || Within(Code, 51283, 51296)) set(6, 10398, "有钱官绅");
  else if (Within(Code, 43001, 43010)) {
    // A mercenary's name is not touched here; it keeps what SetName or an earlier code gave it.
    FKind = 7;
    FSprite = kMercenarySprites[static_cast<size_t>(Code - 43001)];
  } else if (std::find(kMasterCodes.begin(), kMasterCodes.end(), Code) != kMasterCodes.end() ||
             Within(Code, 59000, 59100)) {
    // A master the NPC table does not know has no figure and no name: it draws nothing.
    const int index = FindNpcRecord(static_cast<uint16_t>(Code));
    // Index 0 counts as not found, just like a negative one.
    const bool known = index > 0 && index < NpcTableSize;
    set(Within(Code, 59000, 59100) ? 9 : 8, known ? NpcTable[static_cast<size_t>(index)].Word25 : 0,
        known ? ShortStr(NpcTable[static_cast<size_t>(index)].Name) : std::string());
  }
}

// Goes by code, not by kind: 47161 is kind 2 and 51051 kind 5, yet both count, while 51204 to
// 51209 of kind 6 do not.
bool Twb_Car::IsValuableEscort() const {
  return Within(FCode, 47085, 47090) || Within(FCode, 47147, 47161) || FCode == 51051 || Within(FCode, 51283, 51296);
}

// A follower is attacked through its owner; -1 means it has none.
int32_t Twb_Car::GetAttackTargetId() const { return FOwner ? FOwner->GetAttackTargetId() : -1; }

// ---- Walking ----

void Twb_Car::MoveTo(int32_t X, int32_t Y) {
  if (!FOwner) return;
  // Its place: the number of the owner's followers and this one's place among them.
  const Twb_Man::TFollowerPlace p = FOwner->PlaceOfClass(FKind);
  // Count and place within the follower's kind spread several followers beside the goal instead of
  // stacking them on one point.
  FollowBeside(X, Y, p.Count, p.Place, FOwner->FDir, 4);
}

void Twb_Car::StopAt() { StopWalking(); }

void Twb_Car::Tick() {
  // The follower's speed value is the owner's group speed plus 20. The bubble's age is looked at
  // only on ticks where StepWalking returns true.
  if (!StepWalking((FOwner ? FOwner->GetGroupSpeed() : Twb_Man::kNormalSpeed) + 20)) return;
  if (FBubbleShown && wb_NowTime - FBubbleTime > kBubbleMs) {
    FBubbleShown = 0;
    // Emptying the text is what ends the bubble on screen, as DrawBubble tests the text and not
    // FBubbleShown.
    FBubbleText.clear();
  }
}

// ---- Drawing ----

bool Twb_Car::IsShown() const {
  const Twb_Man* owner = FOwner;
  if (!owner) return false;
  // Another character's follower stays hidden for the first two seconds of its owner's hold-off;
  // the player's own is exempt.
  if (!IsPlacedOwnMan(owner) && owner->FHoldOff == 1 && wb_NowTime - owner->FHoldOffTime < 2000) return false;
  if (Within(OwnFigureMapNo(), 17011, 17090)) return false;
  if (owner->Kind() == 10) return false;
  // A mercenary disappears while its owner is on a cart; the kind 9 master does so aboard a ship
  // as well.
  if (FKind == 7 && owner->FOnCartId != 0) return false;
  if (FKind == 9 && (owner->FOnCartId != 0 || owner->FOnShip != 0)) return false;
  return true;
}

Twb_Car::TDrawMode Twb_Car::DrawMode() const {
  switch (FollowerSceneKind()) {
    case 0:
      // Carts stay off the maps from 9000 on; the escorted persons do not.
      if (FKind <= 2 && OwnFigureMapNo() >= 9000) return TDrawMode::None;
      if (FKind == 1 || FKind == 2) return TDrawMode::Cart;
      // These kinds switch between the two looks every second: at 5300 ms the quotient 5 is odd
      // and gives Reduced, at 6100 ms it is 6 and gives Cart.
      if (FKind == 0 || FKind == 6) return (wb_NowTime / 1000) % 2 == 1 ? TDrawMode::Reduced : TDrawMode::Cart;
      return TDrawMode::Reduced;
    case 1:
    case 6:
    case 8:
      // Carts and convoys are left out of these scenes; persons, mercenaries and masters remain.
      if (FKind < 3) return TDrawMode::None;
      return FiguresDrawnReduced() ? TDrawMode::Reduced : TDrawMode::Full;
    default: return TDrawMode::None;
  }
}

void Twb_Car::Draw(int32_t ViewX, int32_t ViewY) {
  Tmainrole* composer = wb_MainRole;
  // A sprite of 0 or less stands for no figure, as with a master the NPC table does not know.
  if (!composer || !wb_ScreenPic || FSprite <= 0 || !IsShown()) return;
  const int x = FX - ViewX, y = FY - ViewY;
  // Action 1 is the walking picture row and 2 the standing one.
  const int action = FMoving ? 1 : 2;
  const int effect = FCode == 56322 ? 10 : 0;
  const auto sprite = static_cast<uint32_t>(FSprite);
  switch (DrawMode()) {
    case TDrawMode::Cart:
      composer->DrawSpriteWithShadow(x, y, this, sprite, action, FDir, FFrame, *wb_ScreenPic);
      break;
    case TDrawMode::Reduced:
      composer->DrawNpcSpriteReduced(x, y, this, sprite, action, FDir, FFrame, *wb_ScreenPic, effect, 0, 1, 1, 0, 0);
      break;
    case TDrawMode::Full:
      composer->DrawNpcSprite(x, y, this, sprite, action, FDir, FFrame, *wb_ScreenPic, effect, 0, 1, 1, 0, 0);
      break;
    case TDrawMode::None: break;
  }
}

void Twb_Car::DrawName(int32_t ViewX, int32_t ViewY) {
  TDirectDrawSurface* back = GameBackBuffer();
  if (FKind <= 2 && wb_Role1) {
    // Carts show their wear in the label: green for rating 0, yellow for 1, red for 2. Any other
    // rating keeps the colour set before.
    switch (wb_Role1->GetItemWearRating(static_cast<uint16_t>(FCode))) {
      case 0: FNameColour = 0x07E0; break;
      case 1: FNameColour = 0xFFE0; break;
      case 2: FNameColour = 0xF800; break;
      default: break;
    }
  }
  if (!back || !wb_Chinese || FName.empty()) return;
  // Half of eight pixels a byte centres the label: a 10-byte name starts 40 pixels left of the
  // figure.
  const int x = FX - ViewX - 4 * static_cast<int>(FName.size()), y = FY - ViewY - 118;
  wb_Chinese->DrawText(x, y, 1, *back, FName, 15, 200, 0, FNameColour, 0);
}

void Twb_Car::DrawBubble(int32_t ViewX, int32_t ViewY) {
  TDirectDrawSurface* back = GameBackBuffer();
  if (!back || !wb_Chinese || FBubbleText.empty()) return;
  // Taken from the figure's place on each draw, so the bubble moves along with a walking follower.
  // The speaker's name stands above the line.
  const int left = FX - ViewX + FBubbleDX, top = FY - ViewY + FBubbleDY;
  wb_Chinese->DrawText(left + 10, top + 8, 1, *back, FName, 18, 128, 0, 0x07FF, 0);
  wb_Chinese->DrawText(left + 6, top + 26, 1, *back, FBubbleText, 18, 168, 0, 0xFFFF, 0);
}

// ---- Clicks ----

void Twb_Car::ShowBubble(const std::string& Text) {
  FBubbleDX = kBubbleDX;
  FBubbleDY = kBubbleDY;
  FBubbleShown = 1;
  FBubbleTime = wb_NowTime;
  FBubbleText = Text;
}

void Twb_Car::Speak() {
  if (FKind == 7 && FOwner && FOwner->FOnCartId != 0) return;
  const std::string line = ChooseLine();
  // With nothing to say, a bubble already showing runs out its own time.
  if (!line.empty()) ShowBubble(line);
}

void Twb_Car::OpenMercenaryWindow() {
  // Other players' mercenaries, and the own one while its owner is on a cart, are passed over
  // without a notice.
  if (FKind != 7 || !IsPlacedOwnMan(FOwner) || FOwner->FOnCartId != 0 || !wb_Role1) return;
  if (wb_Role1->FMercenaryOut == 0) {
    AddNotice("目前无佣兵跟随,无法使用此指令");
    return;
  }
  OpenOwnMercenaryWindow();
  // The window opens first and does not wait for the server's answer to this query.
  if (wb_MsgSender) SendMercenaryListQuery(*wb_MsgSender);
}
