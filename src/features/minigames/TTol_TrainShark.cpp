/*
 * Runs the bomb-dodging training round, from loading the pictures to reporting the hits. Update
 * drives each step: it launches and moves bombs, advances the countdown and the shark or its jump,
 * and then tests for hits. The countdown's Value sets both the number and the speed of the bombs,
 * and at zero it triggers Finish, after which the result stays up until the end delay has passed.
 * Mouse handlers only set the shark's target or start a jump; Jumping decides which of the two
 * figures is updated and drawn, and whether hits count.
 */
#include "features/minigames/TTol_TrainShark.h"

#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/minigames/Tol_Kit.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "ui/kits/ScreenPicDraw.h"
#include "ui/kits/Tol_Ani.h"
#include "ui/kits/Tol_Helpers.h"
#include "world/SharkRecord.h"
#include "world/WorldState.h"

namespace {
constexpr int32_t kTrainFieldX = 85, kTrainFieldY = 0, kTrainFieldW = 630, kTrainFieldH = 470;
constexpr int32_t kTrainBombTop = 45, kTrainBombRows = 330;
}  // namespace

TTol_TrainShark::TTol_TrainShark() {
  Field.Game = TSharkField::Training;
  Field.Play = TRect{kTrainFieldX, kTrainFieldY, kTrainFieldX + kTrainFieldW, kTrainFieldY + kTrainFieldH};
  Twb_MrgFile archive(kTolArchive);
  Frame = LoadArchivePicture(archive, "F_S_BF");
  Background = std::make_unique<TTol_GameUnit>("F_S_Shoal", 3, &Field);
  Background->SetUp(kTrainFieldX, kTrainFieldY, kTrainFieldW, kTrainFieldH, 1, TTol_GameUnit::Still);
  // The colour name picks the swimming picture, and the same name with a "J" added picks the jump
  // animation, so each colour needs both in the archive.
  const std::string colour = SharkColourName(SessionValue(&TWorldState::wb_FShark).Colour());
  Shark = std::make_unique<TTol_GameUnit>(colour, 8, &Field);
  Shark->SetUp(268, 243, 123, 50, 600, TTol_GameUnit::Follow);
  Jump = std::make_unique<TTol_Ani>(archive, colour + "J", 16, 1);
  Jump->EndMode = 2;
  // The end of the animation is what clears Jumping; until then the shark cannot be hit and
  // another jump is refused.
  Jump->OnFinished = [this] { OnJumpEnd(); };
  for (auto& bomb : Bombs) {
    bomb = std::make_unique<TTol_GameUnit>("f_S_Bomb", 1, &Field);
    bomb->SetUp(0, 0, kBombW, kBombH, 1, TTol_GameUnit::SlideRight);
    bomb->Visible = false;
  }
  Countdown = std::make_unique<TTol_Num>(1);
  Countdown->SetBounds(400, 235, 55, 55);
  Countdown->Start(30);
}

TTol_TrainShark::~TTol_TrainShark() = default;

void TTol_TrainShark::Tick(int32_t MouseX, int32_t MouseY) {
  Field.Mouse = TPoint{MouseX, MouseY};
  Update();
}

void TTol_TrainShark::Draw() { Paint(); }

void TTol_TrainShark::Update() {
  Background->Update();
  if (!Over) LaunchBombs();
  Countdown->Update();
  if (Jumping) Jump->Update();
  else Shark->Update();
  // Finish runs once, on the first update that sees zero. Later updates find Over set and only
  // wait for the delay to pass.
  if (Countdown->Value == 0) {
    if (Over && wb_NowTime - OverTime > kEndDelay) {
      if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
      return;  // the end frees the game
    }
    if (!Over) Finish();
  }
  if (Jumping || Finished) return;
  for (auto& bomb : Bombs) {
    if (!bomb->Visible) continue;
    if (!HitsShark(TRect{bomb->X, bomb->Y, bomb->X + kBombW, bomb->Y + kBombH})) continue;
    // Hiding the bomb keeps it from scoring again on the next update, and lowering Launched lets
    // LaunchBombs fill the slot again.
    bomb->Visible = false;
    AddNotice("误触炸弹", 0);
    SendSharkRequest(std::string(1, '\x0A'));
    ++Hits;
    --Launched;
  }
}

// With 30 seconds left, (40 - 30) / 2 + 1 allows 6 bombs at speed 2; with 10 left it is 16 at
// speed 4, and at zero 21, well inside the 40 slots.
void TTol_TrainShark::LaunchBombs() {
  const int32_t left = Countdown->Value;
  const int32_t allowed = std::min(AllowedBombs(left), kBombs);
  const int32_t speed = BombSpeed(left);
  if (Launched != allowed) {
    for (int32_t slot = 0; slot < allowed; ++slot) {
      TTol_GameUnit& bomb = *Bombs[static_cast<size_t>(slot)];
      // The random test spreads the launches over several updates instead of sending a whole batch
      // at once.
      if (bomb.Visible || Random(6) != 0) continue;
      const int32_t x = kTrainFieldX, y = kTrainBombTop + Random(kTrainBombRows);
      const TRect candidate{x, y, x + kBombW, y + kBombH};
      bool overlaps = false;
      for (int32_t other = 0; other < allowed && !overlaps; ++other) {
        const TTol_GameUnit& o = *Bombs[static_cast<size_t>(other)];
        overlaps = other != slot && o.Visible && SharkCornerIn(candidate, TRect{o.X, o.Y, o.X + kBombW, o.Y + kBombH});
      }
      // A start place that clashes with a visible bomb is given up for now; the slot gets a new
      // random row on a later update.
      if (overlaps) continue;
      bomb.Launch(x, y, speed);
      ++Launched;
    }
  }
  for (auto& bomb : Bombs) bomb->Update();
}

bool TTol_TrainShark::HitsShark(const TRect& R) const {
  // The hit box is the 123 x 50 shark less 10 pixels at the top and bottom, so a bomb that only
  // grazes the edge does not count.
  const TRect box{Shark->X, Shark->Y + 10, Shark->X + 123, Shark->Y + 50 - 10};
  return SharkCornerIn(R, box);
}

void TTol_TrainShark::Finish() {
  for (auto& bomb : Bombs) bomb->Stopped = true;
  Shark->Stopped = true;
  Over = Finished = true;
  // Start of the end delay that Update measures. Over and Finished are set together: Over ends the
  // launching and shows the result, Finished ends the hit test.
  OverTime = wb_NowTime;
  SendSharkRequest(std::string(1, '\x0B') + static_cast<char>(SharkByte(Hits)));
}

void TTol_TrainShark::MouseDown(int32_t Button, int32_t, int32_t, int32_t) {
  // Only the right button jumps.
  if (Button != 1 || Jumping) return;
  Jumping = true;
  Jump->Play(Shark->X - Jump->FrameWidth / 2, Shark->Y - Jump->FrameHeight / 2, 100, 0);
}

void TTol_TrainShark::MouseMove(int32_t, int32_t X, int32_t Y) {
  Field.Mouse = TPoint{X, Y};
  // Outside the field, or once the shark is stopped, the last target stays in place.
  if (!Field.Play.Contains(X, Y) || Shark->Stopped) return;
  Shark->TargetX = X;
  Shark->TargetY = Y;
}

void TTol_TrainShark::Paint() {
  Background->Draw();
  for (const auto& bomb : Bombs) bomb->Draw();
  if (Jumping) Jump->Draw();
  else Shark->Draw();
  Countdown->Draw();
  if (Over) DrawSharkText(316, 235, "误触炸弹数:" + std::to_string(Hits), 24, 240, 0x07FF, 0);
  if (Frame) ScreenDrawRect(*Frame, kTrainFieldX, kTrainFieldY, TRect{0, 0, Frame->Width, Frame->Height});
}
