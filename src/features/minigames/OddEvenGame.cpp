/*
 * Runs a dice round from the paint loop: a click only sets flags, and Paint reads them, advances
 * the roll, draws the dice and decides the outcome. A round needs both a choice and a press on the
 * throw button, in either order, because the throw flag stays set until the roll's last step. The
 * outcome goes to wb_SmallGameResult, and the table is left once the result has been shown long
 * enough or the leave button is pressed.
 */
#include "features/minigames/OddEvenGame.h"

#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "features/minigames/SkillGameKit.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"

Twix_OddEvenGame::Twix_OddEvenGame(const uint32_t* Seed) : FRandom(Seed ? *Seed : wb_NowTime) {
  const bool simplified = IsSimplifiedChinese(false);
  const std::string s = simplified ? "s" : "";
  skillgame::LoadJpeg("pic\\GambleB2.mrg", "BG2", 800, 600, FBackground);
  Twb_MrgFile dice("pic\\Gamble2.mrg");
  for (size_t i = 0; i < FFaces.size(); ++i) skillgame::LoadSprite(dice, std::to_string(i + 1), FFaces[i]);
  for (size_t i = 0; i < FRollPics.size(); ++i) skillgame::LoadSprite(dice, std::to_string(100 + i), FRollPics[i]);
  skillgame::LoadSprite(dice, "Throw1" + s, FThrowUp);
  skillgame::LoadSprite(dice, "Throw2" + s, FThrowDown);
  Twb_MrgFile buttons("pic\\Gamble1.mrg");
  skillgame::LoadSprite(buttons, "Leavea" + s, FLeaveUp);
  skillgame::LoadSprite(buttons, "Leaveb" + s, FLeaveDown);
  for (int chosen = 0; chosen < 2; ++chosen) {
    const std::string odd = "gbl00" + std::to_string(1 + chosen), even = "gbl00" + std::to_string(3 + chosen);
    FOddPics[chosen] = rulesgame::InterfacePicture(odd + "s", odd);
    FEvenPics[chosen] = rulesgame::InterfacePicture(even + "s", even);
  }
}

void Twix_OddEvenGame::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

void Twix_OddEvenGame::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button == 0) Click(X, Y);
}

void Twix_OddEvenGame::Click(int32_t X, int32_t Y) {
  // Any press restarts the count: a roll shows its dice only 13 steps after the last.
  FSteps = 0;
  if (kThrow.Contains(X, Y)) FThrowPressed = true;
  if (kLeave.Contains(X, Y)) FLeavePressed = true;
  if (kOdd.Contains(X, Y)) FChoice = 0, FChosen = true;
  if (kEven.Contains(X, Y)) FChoice = 1, FChosen = true;
}

void Twix_OddEvenGame::Paint(Twb_PlainPic& T) {
  if (FEnded) return;
  T.Draw(0, 0, FBackground, 0);
  T.Draw(kThrow.Left, kThrow.Top, FThrowPressed ? FThrowDown : FThrowUp, 1);
  T.Draw(kLeave.Left, kLeave.Top, FLeavePressed ? FLeaveDown : FLeaveUp, 1);
  // FChoice is 0 both for odd and before a choice, so FChosen must be tested too or odd would look
  // picked from the start.
  rulesgame::DrawInterfacePicture(T, FOddPics[FChosen && FChoice == 0 ? 1 : 0], kOdd.Left, kOdd.Top);
  rulesgame::DrawInterfacePicture(T, FEvenPics[FChosen && FChoice == 1 ? 1 : 0], kEven.Left, kEven.Top);
  if (FThrowPressed && FChosen) FRolling = true;
  if (FRolling) {
    FStep.Start();
    if (FStep.Passed(kStepMs)) {
      ++FFrame;
      ++FSteps;
      // Steps 1 to 12 each show a roll picture; the thirteenth puts FFrame back to 0, which opens
      // the way to the result below. Releasing the throw button here keeps the next frame from
      // starting a new roll.
      if (FFrame > 12) {
        FFrame = 0;
        FThrowPressed = false;
        FDie1 = static_cast<int>(FRandom() % 6);
        FDie2 = static_cast<int>(FRandom() % 6);
      }
    }
  } else if (FSteps != kRollSteps) {
    rulesgame::Text24(T, 330, 90, "请选择单或双");
  }
  if (FFrame >= 1 && FFrame <= 12) {
    T.Draw(300, 0, FRollPics[static_cast<size_t>(FFrame)], 1);
  } else if (FSteps == kRollSteps) {
    FRolling = false;
    T.Draw(390, 230, FFaces[static_cast<size_t>(FDie1)], 1);
    T.Draw(420, 205, FFaces[static_cast<size_t>(FDie2)], 1);
    // The dice are stored as 0..5, which leaves the parity of the sum unchanged. Stored 2 and 3
    // are faces 3 and 4: 5 is odd like 7, so the call gives 0 and a choice of 0 wins.
    const bool won = DiceTotalIsEven() == FChoice;
    wb_SmallGameResult = won ? 1 : 0;
    rulesgame::Text24(T, 330, 90, won ? "你赢了" : "你输了");
    // This branch runs again in later frames, so the finish time is taken once; otherwise the wait
    // would never end.
    if (!FFinished) {
      FFinished = true;
      FFinishTime = wb_NowTime;
    }
  }
  if ((FFinished && wb_NowTime - FFinishTime > kResultShown) || FLeavePressed) {
    // Set before leaving, so later Paint calls return at once and do not leave the table again.
    FEnded = true;
    rulesgame::LeaveTable();
  }
}
