/*
 * Runs the catching game in two halves: Tick stores the mouse and moves the shark, the clock and
 * the items, while Draw paints them and scores the catches. The items are a fixed pool in which
 * Visible means in play: SpawnItem takes a hidden slot, and a catch or a fall past the bottom
 * frees it. At countdown 0 Finish runs once and sets Over, which stops movement and scoring until
 * the scene is asked to end the game. The sprites point at Field, so it is filled before they are
 * made.
 */
#include "features/minigames/TTol_SharkGame.h"

#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/Tol_Kit.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "ui/kits/ScreenPicDraw.h"
#include "ui/kits/Tol_Ani.h"
#include "ui/kits/Tol_Helpers.h"

namespace {

constexpr int32_t kCatchFieldX = 85, kCatchFieldY = 0;

struct TFallingItem {
  const char* Picture;
  int32_t Width, Height, Points;
};
// Item kinds 1 leg, 2 fish, 3 meat, 4 bomb.
constexpr TFallingItem kFallingItems[4] = {
    {"F_S_Leg", 43, 95, 1}, {"F_S_Fish", 26, 73, 3}, {"F_S_Meet", 40, 40, 5}, {"F_S_BombB", 42, 37, -10}};

// The kind of a draw 1..9: three legs, two fish, one meat, three bombs.
uint8_t FallingKindOf(int32_t Draw) {
  if (Draw <= 3) return 1;
  if (Draw <= 5) return 2;
  if (Draw == 6) return 3;
  return 4;
}

}  // namespace

TTol_SharkGame::TTol_SharkGame() {
  Field.Game = TSharkField::Catching;
  Field.Play = TRect{97, 12, 703, 458};
  Twb_MrgFile archive(kTolArchive);
  Frame = LoadArchivePicture(archive, "F_S_BF");
  Back = LoadArchivePicture(archive, "F_S_GetBack");
  Shark = std::make_unique<TTol_GameUnit>("A_S_Get", 8, &Field);
  Shark->SetUp(315, 322, 116, 136, 400, TTol_GameUnit::FollowX);
  // The slots start hidden and without a picture. Their kind is set once here because Spawn does
  // not touch it.
  for (auto& item : Items) {
    item = std::make_unique<TTol_GameUnit>(std::string(), 1, &Field);
    item->Kind = TTol_GameUnit::SlideDown;
  }
  Countdown = std::make_unique<TTol_Num>(1);
  Countdown->SetBounds(400, 235, 55, 55);
  Countdown->Start(60);
}

TTol_SharkGame::~TTol_SharkGame() = default;

void TTol_SharkGame::Tick(int32_t MouseX, int32_t MouseY) {
  Field.Mouse = TPoint{MouseX, MouseY};
  Update();
}

void TTol_SharkGame::Draw() { Paint(); }

// A bomb never takes the score below 0: 7 becomes 0, 14 becomes 4. An unknown kind changes
// nothing.
int32_t TTol_SharkGame::ScoreAfter(int32_t Score, uint8_t ItemKind) {
  if (ItemKind < 1 || ItemKind > 4) return Score;
  if (ItemKind == 4) return Score < 10 ? 0 : Score - 10;
  return Score + kFallingItems[ItemKind - 1].Points;
}

void TTol_SharkGame::Update() {
  if (!Over) {
    Shark->Update();
    Countdown->Update();
    SpawnItem();
    for (auto& item : Items) item->Update();
  }
  // The first call at 0 falls through to Finish; later ones wait here until kEndDelay has passed.
  if (Countdown->Value != 0) return;
  if (Over && wb_NowTime - OverTime > kEndDelay) {
    if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
    return;  // the end frees the game
  }
  if (!Over) Finish();
}

void TTol_SharkGame::SpawnItem() {
  // LastSpawn moves only when an item is really placed, so a failed try is repeated on the next
  // update.
  if (wb_NowTime - LastSpawn < kSpawnGap) return;
  const int32_t left = Countdown->Value;
  int32_t allowed = 5, speed = 4 + Random(3);
  // The fall gets denser and faster: up to 3 items at base speed 2 to 4 at first, 4 at 3 to 5 from
  // 40 seconds left, 5 at 4 to 6 from 20.
  if (left > 40) allowed = 3, speed = 2 + Random(3);
  else if (left > 20) allowed = 4, speed = 3 + Random(3);
  for (int32_t slot = 0; slot < allowed; ++slot) {
    TTol_GameUnit& item = *Items[static_cast<size_t>(slot)];
    if (item.Visible) continue;
    // The extra speed is kept when this slot is refused for overlap, so the next slot tried may
    // add to it.
    if (Random(6) == 0) speed += Random(3);
    const uint8_t kind = FallingKindOf(1 + Random(9));
    const TFallingItem& what = kFallingItems[kind - 1];
    const int32_t x = 97 + Random(600 - what.Width);
    const TRect candidate{x, 12, x + what.Width, 12 + what.Height};
    bool overlaps = false;
    for (int32_t other = 0; other < allowed && !overlaps; ++other) {
      const TTol_GameUnit& o = *Items[static_cast<size_t>(other)];
      // An item still sliding in has Y at the field's top, so its full box blocks the place from
      // the start.
      overlaps = other != slot && o.Visible && SharkCornerIn(candidate, TRect{o.X, o.Y, o.X + o.Width, o.Y + o.Height});
    }
    if (overlaps) continue;
    item.Spawn(x, 12, what.Width, what.Height, speed, what.Picture);
    item.ItemKind = kind;
    LastSpawn = wb_NowTime;
    return;
  }
}

bool TTol_SharkGame::CatchesItem(const TRect& R) const {
  // The mouth is 50 x 20 pixels. Every item is narrower than 50, so testing corners is enough
  // sideways; in height, the item's top or bottom edge has to be inside the band.
  const TRect mouth{Shark->X + 25, Shark->Y + 20, Shark->X + 75, Shark->Y + 40};
  return SharkCornerIn(R, mouth);
}

void TTol_SharkGame::Finish() {
  Won = FScore >= kWinScore;
  Twb_MrgFile archive(kTolArchive);
  if (Won) {
    Result = std::make_unique<TTol_Ani>(archive, "A_S_Win", 8, 1);
    Result->EndMode = 1;
    Result->Play(283, 191, 300, 0);
  } else {
    Result = std::make_unique<TTol_Ani>(archive, "A_S_Lost", 1, 1);
    Result->EndMode = 1;
    Result->Play(283, 191, 2400, 0);
  }
  SendSharkRequest(std::string(1, '\x0F') + static_cast<char>(SharkByte(FScore)));
  for (auto& item : Items) item->Stopped = true;
  Shark->Stopped = true;
  Over = true;
  OverTime = wb_NowTime;
}

void TTol_SharkGame::MouseMove(int32_t, int32_t X, int32_t Y) {
  Field.Mouse = TPoint{X, Y};
  // A mouse outside the field leaves the last target standing. TargetY is not set, so the mouse
  // steers only sideways.
  if (Field.Play.Contains(X, Y) && !Shark->Stopped) Shark->TargetX = X;
}

void TTol_SharkGame::Paint() {
  if (Back) ScreenDrawRect(*Back, kCatchFieldX, kCatchFieldY, TRect{0, 0, Back->Width, Back->Height});
  if (!Over) {
    Shark->Draw();
    for (const auto& item : Items) item->Draw();
    Countdown->Draw();
    // Catches are scored where they are seen.
    for (auto& item : Items) {
      if (!item->Visible || !CatchesItem(TRect{item->X, item->Y, item->X + item->Width, item->Y + item->Height}))
        continue;
      // Hiding the item makes it count once and frees its slot for SpawnItem.
      item->Visible = false;
      FScore = ScoreAfter(FScore, item->ItemKind);
      SendSharkRequest(std::string(1, '\x0E') + static_cast<char>(item->ItemKind));
      Shark->Frame = 2;
    }
  }
  // Drawn after the sprites, so the frame covers whatever reaches over the field's border.
  if (Frame) ScreenDrawRect(*Frame, kCatchFieldX, kCatchFieldY, TRect{0, 0, Frame->Width, Frame->Height});
  if (Over) {
    DrawSharkText(352, 150, Won ? "游戏胜利" : "游戏失败", 60, 200, 0xFE04, 1);
    DrawSharkText(352, 350, "得到" + std::to_string(FScore) + "分", 60, 200, 0xFE04, 1);
    if (Result) Result->Draw();
  } else {
    DrawSharkText(105, 20, std::to_string(FScore), 60, 200, 0xF800, 1);
  }
}
