/*
 * Runs a river-crossing puzzle in which eight people must reach the right bank, at most two on the
 * raft at a time, without leaving a forbidden group on either side. Click seats people and sends
 * the raft off; Paint moves the raft, tests the rules and the clock, and ends the game, so play
 * advances only while it is drawn. The Right flags in FPeople link the two: MoveRaft changes them,
 * while CheckRules and AllAcross read them and write the shared game result.
 */
#include "features/minigames/PassRiver.h"

#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "features/minigames/SkillGameKit.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"

namespace {

constexpr TPoint kRiverLeftPlaces[Twix_PassRiver::kPeople] = {{93, 323},  {163, 363}, {90, 220},  {145, 255},
                                                              {200, 290}, {255, 325}, {310, 360}, {365, 390}};
constexpr TPoint kRiverRightPlaces[Twix_PassRiver::kPeople] = {{580, 0},  {650, 30}, {375, -5},  {430, 10},
                                                               {500, 65}, {565, 85}, {610, 120}, {655, 150}};
constexpr TRect kRiverGo{436, 435, 478, 477};
// The first is in seconds, the other two in milliseconds.
constexpr uint32_t kRiverSeconds = 120, kRiverFailShown = 3'000, kRiverSuccessShown = 6'000;

constexpr const char* kRiverRules[3] = {"1.当大侠跟大盗不在同一边时，大盗会伤害与他同一边的任何人。",
                                        "2.当师父看见师母不在的时候，会趁机教训男弟子。",
                                        "3.当师母看见师父不在的时候，会趁机教训女弟子。"};

// Per rule: the picture's two frames and where its victim stands.
struct TRiverScene {
  int Picture;  // index into the "Hit" pictures
  TRect First, Second;
  int32_t VictimY;
};
// Indexed by FRule - 1. Rules 2 and 3 take the pictures crosswise: rule 2 uses index 2, loaded
// from "Hit3", and rule 3 uses index 1.
constexpr TRiverScene kRiverScenes[3] = {{0, {0, 0, 74, 111}, {74, 0, 148, 111}, 330},
                                         {2, {0, 0, 80, 116}, {78, 0, 160, 116}, 345},
                                         {1, {0, 0, 78, 128}, {80, 0, 156, 128}, 340}};

}  // namespace

TPoint Twix_PassRiver::LeftPlace(int I) { return kRiverLeftPlaces[I]; }
TPoint Twix_PassRiver::RightPlace(int I) { return kRiverRightPlaces[I]; }

Twix_PassRiver::Twix_PassRiver() {
  for (int i = 0; i < kPeople; ++i) PlaceAt(FPeople[static_cast<size_t>(i)], LeftPlace(i));
  skillgame::LoadJpeg("pic\\OzmGB3.mrg", "RBG", 800, 600, FRiver);
  skillgame::LoadJpeg("pic\\OzmGB3.mrg", "GMIST", 640, 480, FRules);
  Twb_MrgFile archive("pic\\OzmGame4.mrg");
  for (int i = 0; i < kPeople; ++i) {
    skillgame::LoadSprite(archive, "LRole" + std::to_string(i + 1), FLeftPics[static_cast<size_t>(i)]);
    skillgame::LoadSprite(archive, "RRole" + std::to_string(i + 1), FRightPics[static_cast<size_t>(i)]);
  }
  for (int i = 0; i < 3; ++i) skillgame::LoadSprite(archive, "Hit" + std::to_string(i + 1), FHitPics[static_cast<size_t>(i)]);
  skillgame::LoadSprite(archive, "RBoat", FRaft);
  skillgame::LoadSprite(archive, "RFight", FFight);
  // FGoPicture also decides in Paint: at 0 or above it is drawn, otherwise FGoButton is.
  if (IsSimplifiedChinese(false)) FGoPicture = rulesgame::InterfacePicture("RPBtns", "RPBtns");
  else skillgame::LoadSprite(archive, "RPButton", FGoButton);
}

void Twix_PassRiver::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

void Twix_PassRiver::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button == 0) Click(X, Y);
}

// The click box of 50 by 100 pixels is set with the position, so a person has to be moved through
// here to stay clickable where he is drawn.
void Twix_PassRiver::PlaceAt(Twix_RiverPerson& P, TPoint At) {
  P.X = At.X;
  P.Y = At.Y;
  P.Hit = TRect{At.X, At.Y, At.X + 50, At.Y + 100};
}

// True stands for the right bank, and the lowest broken rule is returned. With the bandit and
// person 4 on the left and the hero on the right the answer is 1. Persons 6 and 7 matter to rule
// 2, persons 3 and 4 to rule 3.
int Twix_PassRiver::RuleBroken(const std::array<bool, kPeople>& R) {
  if (R[kBandit] != R[kHero])
    for (int i = 2; i <= 7; ++i)
      if (R[static_cast<size_t>(i)] == R[kBandit]) return 1;
  if (R[kMaster] != R[kWife] && (R[6] == R[kMaster] || R[7] == R[kMaster])) return 2;
  if (R[kWife] != R[kMaster] && (R[3] == R[kWife] || R[4] == R[kWife])) return 3;
  return 0;
}

// Besides answering, it keeps a broken rule in FRule for the later frames and sets the game result
// to 0.
int Twix_PassRiver::CheckRules() {
  std::array<bool, kPeople> right{};
  for (size_t i = 0; i < right.size(); ++i) right[i] = FPeople[i].Right;
  const int rule = RuleBroken(right);
  if (rule != 0) {
    FRule = rule;
    wb_SmallGameResult = 0;
  }
  return rule;
}

bool Twix_PassRiver::CanRow() const {
  if (!FSeat1Taken && !FSeat2Taken) return false;
  return FPeople[kHero].OnRaft || FPeople[kMaster].OnRaft || FPeople[kWife].OnRaft;
}

// Sets the game result to 1 as a side effect when it answers true.
bool Twix_PassRiver::AllAcross() {
  for (const Twix_RiverPerson& p : FPeople)
    if (!p.Right) return false;
  wb_SmallGameResult = 1;
  return true;
}

void Twix_PassRiver::Press(Twix_RiverPerson& P, int I) {
  if (P.Right != (FSide == 1)) return;  // only the raft's bank reacts
  if (P.OnRaft) {
    PlaceAt(P, FSide == 1 ? RightPlace(I) : LeftPlace(I));
    P.FacingRight = FSide == 1;
    (P.Seat == 1 ? FSeat1Taken : FSeat2Taken) = false;
    // Cleared only after the line above has used it to free the right seat.
    P.Seat = 0;
    P.OnRaft = false;
    return;
  }
  if (SeatsFull()) return;
  P.Seat = FSeat1Taken ? 2 : 1;
  (P.Seat == 1 ? FSeat1Taken : FSeat2Taken) = true;
  PlaceAt(P, SeatPoint(P.Seat));
  P.OnRaft = true;
}

void Twix_PassRiver::Click(int32_t X, int32_t Y) {
  // The click that closes the rules page goes on to act on people and the button as well.
  FStarted = true;
  if (AllAcross() || CheckRules() != 0 || FFailed) return;
  if (FMoving) return;
  for (int i = 0; i < kPeople; ++i) {
    Twix_RiverPerson& p = FPeople[static_cast<size_t>(i)];
    if (p.Hit.Contains(X, Y)) Press(p, i);
  }
  if (!kRiverGo.Contains(X, Y)) return;
  if (CanRow()) {
    FNobodyCanRow = false;
    FMoving = true;
    // From here FSide names the bank being headed for, which gives MoveRaft its direction and its
    // stop.
    FSide ^= 1;
  } else {
    FNobodyCanRow = true;
  }
}

void Twix_PassRiver::MoveRaft() {
  // Tested before the step, so the raft halts after the first step that passes its limit, up to 8
  // pixels beyond it.
  if ((FSide == 1 && FRaftX > kRaftRight) || (FSide == 0 && FRaftX < kRaftLeft)) {
    FMoving = false;
    return;
  }
  FRaftStep.Start();
  if (!FRaftStep.Passed(30)) return;
  FRaftX += FSide == 1 ? 8 : -8;
  for (Twix_RiverPerson& p : FPeople)
    if (p.OnRaft) {
      PlaceAt(p, SeatPoint(p.Seat));
      // Set from the first step on, so the rules judge passengers as already on the far bank while
      // the raft is still crossing.
      p.Right = FSide == 1;
    }
}

void Twix_PassRiver::End() {
  FEnded = true;
  rulesgame::LeaveTable();
}

void Twix_PassRiver::Paint(Twb_PlainPic& T) {
  if (FEnded) return;
  if (!FStarted) {
    T.Draw(80, 0, FRules, 0);
    rulesgame::Text16(T, 340, 120, "游戏说明", 2047, 520);
    rulesgame::Text16(T, 150, 150,
                      "河边有一个木筏，一次可以上去两个人，但是只有师父、师母、大侠可以移动木筏，游戏目的只有一个，就是将所有人都"
                      "带到对岸去，不过有三点需要注意。",
                      2047, 520);
    for (int r = 0; r < 3; ++r) rulesgame::Text16(T, 150, 240 + 30 * r, kRiverRules[r], 2047, 520);
    rulesgame::Text16(T, 280, 330, "请点选滑鼠开始游戏……", rulesgame::kStartColour);
    // Renewed on each frame of the rules page, so the 120 seconds run from the first click.
    FStartTime = wb_NowTime;
    return;
  }
  if (FMoving) MoveRaft();
  T.Draw(80, 0, FRiver, 0);
  T.Draw(FRaftX, FRaftY, FRaft, 1);
  if (FGoPicture >= 0) rulesgame::DrawInterfacePicture(T, FGoPicture, kRiverGo.Left, kRiverGo.Top);
  else T.Draw(kRiverGo.Left, kRiverGo.Top, FGoButton, 1);
  for (size_t i = 0; i < FPeople.size(); ++i)
    T.Draw(FPeople[i].X, FPeople[i].Y, FPeople[i].FacingRight ? FRightPics[i] : FLeftPics[i], 1);
  if (FNobodyCanRow) rulesgame::Text16(T, 450, 10, "船上没有人会开船");
  // The test of FFailed lets FFailTime be set only once; otherwise each frame would restart the
  // three seconds.
  if (!FFailed && (FRule != 0 || CheckRules() != 0)) {
    FFailed = true;
    FFailTime = wb_NowTime;
  }
  if (!FFailed && wb_NowTime - FStartTime > kRiverSeconds * 1000) {
    FFailed = true;
    FFailTime = wb_NowTime;
  }
  rulesgame::SecondsLeft(T, FStartTime, kRiverSeconds);
  if (FFailed) {
    rulesgame::Text24(T, 325, 250, "闯关失败");
    if (wb_NowTime - FFailTime > kRiverFailShown) return End();
  }
  if (FRule != 0) DrawRuleScene(T);
  if (AllAcross()) {
    rulesgame::Text24(T, 325, 250, "闯关成功");
    FSuccess.Start();
    if (FSuccess.Passed(kRiverSuccessShown)) return End();
  }
}

// Needs FRule in 1 to 3. The victim is searched in RuleBroken's order: for rule 3, with the wife
// and person 4 on one bank and person 3 on the other, 4 is drawn. The clock's lowest bit switches
// between the two frames.
void Twix_PassRiver::DrawRuleScene(Twb_PlainPic& T) {
  const TRiverScene& s = kRiverScenes[FRule - 1];
  const bool odd = (wb_NowTime & 1) != 0;
  T.DrawRect(600, 250, FHitPics[static_cast<size_t>(s.Picture)], odd ? s.Second : s.First, 1);
  if (odd) T.Draw(600, 305, FFight, 1);
  int victim = -1;
  const auto besides = [&](int Who, int Of) { return FPeople[static_cast<size_t>(Who)].Right == FPeople[static_cast<size_t>(Of)].Right; };
  if (FRule == 1) {
    for (int i = 2; i <= 7 && victim < 0; ++i)
      if (besides(i, kBandit)) victim = i;
  } else {
    const int lead = FRule == 2 ? kMaster : kWife, a = FRule == 2 ? 6 : 3, b = FRule == 2 ? 7 : 4;
    victim = besides(a, lead) ? a : besides(b, lead) ? b : -1;
  }
  if (victim >= 0) T.Draw(570, s.VictimY, FRightPics[static_cast<size_t>(victim)], 1);
}
