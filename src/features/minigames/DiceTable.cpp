// The single betting table: stakes on 26 areas, the bet, the cup lifted off the
// server's three dice and the money won or lost.
#include <string>

#include "engine/MrgFile.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/minigames/DiceTableKit.h"
#include "features/minigames/DiceTables.h"
#include "net/requests/GamesRequests.h"
#include "scene/SceneCtrl.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"

namespace {

struct TAreaSpec {
  TRect Area;
  int32_t Odds;
};

// An entry's index is the area number that Bet sends, so the order of the rows must not change.
constexpr TAreaSpec kBetAreas[TSC_DiceHandle::kAreas] = {
    {{253, 162, 317, 198}, 200}, {{322, 162, 386, 198}, 60}, {{393, 162, 457, 198}, 30},  {{460, 162, 524, 198}, 20},
    {{248, 202, 313, 241}, 12},  {{320, 202, 385, 241}, 8},  {{395, 202, 460, 241}, 7},   {{464, 202, 529, 241}, 7},
    {{242, 245, 313, 287}, 7},   {{316, 245, 387, 287}, 7},  {{392, 245, 463, 287}, 8},   {{466, 245, 537, 287}, 12},
    {{237, 292, 308, 338}, 20},  {{314, 292, 385, 338}, 30}, {{392, 292, 463, 338}, 60},  {{469, 292, 540, 338}, 200},
    {{150, 342, 221, 390}, 200}, {{231, 342, 302, 390}, 200}, {{310, 342, 381, 390}, 200}, {{393, 342, 464, 390}, 200},
    {{472, 342, 543, 390}, 200}, {{553, 342, 624, 390}, 200}, {{191, 155, 247, 235}, 1},   {{170, 245, 230, 338}, 1},
    {{539, 182, 607, 242}, 1},   {{548, 244, 611, 336}, 1},
};

constexpr TRect kBetButton{120, 400, 258, 443}, kRepeatButton{310, 400, 448, 443}, kLeaveButton{510, 400, 648, 443};
constexpr int32_t kCupTop = -80;
constexpr uint32_t kCupStepMs = 100, kResultDelayMs = 2'000;

bool InButton(const TRect& r, int32_t X, int32_t Y) { return X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom; }

int64_t DiceMoneyInHand() { return GameContext().Role() ? GameContext().Role()->FMoney : 0; }
void DiceAddToMoney(int64_t Delta) {
  // The sum is made in 64 bits because the money is unsigned and Delta may be negative. Without a
  // role nothing is changed.
  if (GameContext().Role()) GameContext().Role()->FMoney = static_cast<uint32_t>(static_cast<int64_t>(GameContext().Role()->FMoney) + Delta);
}

}  // namespace

TSC_DiceHandle::TSC_DiceHandle(uint8_t SavedSceneKind) : FSavedSceneKind(SavedSceneKind) {
  dicekit::LoadBackground("pic\\GambleBG.mrg", dicekit::ByCharset("DiceBG1s", "DiceBG"), FBackground);
  Twb_MrgFile archive("pic\\Gamble1.mrg");
  for (int i = 0; i < 6; ++i) {
    dicekit::Load(archive, "Dice" + std::to_string(i + 1), FFaces[static_cast<size_t>(i)]);
    dicekit::Load(archive, "Cup" + std::to_string(i + 1), FShakeFrames[static_cast<size_t>(i)]);
  }
  // Each picture under its simplified-character key and its traditional one.
  dicekit::Load(archive, dicekit::ByCharset("BtnDice1bs", "BtnDice1a"), FBetUp);
  dicekit::Load(archive, dicekit::ByCharset("BtnDice1as", "BtnDice1b"), FBetDown);
  dicekit::Load(archive, dicekit::ByCharset("BtnDice2bs", "BtnDice2a"), FRepeatUp);
  dicekit::Load(archive, dicekit::ByCharset("BtnDice2as", "BtnDice2b"), FRepeatDown);
  dicekit::Load(archive, dicekit::ByCharset("Leaveas", "Leavea"), FLeaveUp);
  dicekit::Load(archive, dicekit::ByCharset("Leavebs", "Leaveb"), FLeaveDown);
  dicekit::Load(archive, "Cup", FCup);
  dicekit::Load(archive, "CupBase", FCupBase);
  dicekit::Load(archive, "5o", FChip);
  for (int i = 0; i < kAreas; ++i) {
    FAreas[static_cast<size_t>(i)].Area = kBetAreas[i].Area;
    FAreas[static_cast<size_t>(i)].Odds = kBetAreas[i].Odds;
  }
  // Both clocks start at creation, so the first shaking frame stays for its full step.
  const uint32_t now = dicekit::NowMs();
  FCupStamp = now;
  FBlink.Start = now;
}

int TSC_DiceHandle::AreaAt(int32_t X, int32_t Y) const {
  for (int i = 0; i < kAreas; ++i)
    if (InButton(FAreas[static_cast<size_t>(i)].Area, X, Y)) return i;
  return -1;
}

std::string TSC_DiceHandle::ResultLine() const {
  // Widening before the negation keeps even the lowest 32-bit value from overflowing. A net of 0
  // takes the winning text.
  if (FNet < 0) return "你输了" + std::to_string(-static_cast<int64_t>(FNet)) + "元";
  return "你赢了" + std::to_string(FNet) + "元";
}

void TSC_DiceHandle::Result(uint8_t D1, uint8_t D2, uint8_t D3, uint32_t MoneyAfter) {
  FState = kThrown;
  FDice = {D1, D2, D3};
  for (uint8_t d : FDice)
    if (!dicekit::FaceShown(d)) WriteLog("dice table: a die of " + std::to_string(d) + " has no face and is not drawn");
  // The stakes have already left the money in hand, so hand plus stakes is what the player had
  // before betting. With 700 in hand and 300 staked, a new total of 1300 gives 1300 - 700 - 300 =
  // 300 won, and 700 gives -300. This has to come before FMoney is overwritten.
  FNet = static_cast<int32_t>(static_cast<int64_t>(MoneyAfter) - DiceMoneyInHand() - FTotalStake);
  if (GameContext().Role()) GameContext().Role()->FMoney = MoneyAfter;
}

// Six frames of at least 100 ms, run through three times, make the shaking last 1.8 seconds or
// more. The stamp is set to Now at each step, so slow drawing lengthens it rather than skipping
// frames.
void TSC_DiceHandle::Shake(uint32_t Now) {
  bool ended = false;
  if (Now - FCupStamp >= kCupStepMs) {
    FCupStamp = Now;
    if (++FCupFrame > 5) {
      FCupFrame = 0;
      if (++FCupCycles > 2) {
        FCupCycles = 0;
        ended = true;
      }
    }
  }
  if (!ended) {
    dicekit::Draw(FShakeFrames[static_cast<size_t>(FCupFrame)], 486, 5);
    return;
  }
  // The last call draws the resting cup itself, since Draw has already chosen the shaking case for
  // this frame and would otherwise show no cup.
  dicekit::Draw(FCupBase, 535, 85);
  dicekit::Draw(FCup, 485, 5);
  FState = kBetting;
}

void TSC_DiceHandle::DrawChips() const {
  for (const TDiceArea& a : FAreas) {
    if (a.Stake <= 0) continue;
    const int32_t cx = a.Area.Left + (a.Area.Right - a.Area.Left) / 2;
    const int32_t cy = a.Area.Top + (a.Area.Bottom - a.Area.Top) / 2;
    dicekit::Draw(FChip, cx - 26, cy - 20);
  }
}

void TSC_DiceHandle::DrawDiceFaces() const {
  static constexpr TPoint kAt[3] = {{588, 95}, {565, 115}, {615, 120}};
  // Faces are stored from index 0, so a die of 1 uses entry 0. The FaceShown test comes first
  // because the die value is used directly as an index.
  for (size_t i = 0; i < 3; ++i)
    if (dicekit::FaceShown(FDice[i])) dicekit::Draw(FFaces[FDice[i] - 1u], kAt[i].X, kAt[i].Y);
}

void TSC_DiceHandle::DrawHoverTexts() const {
  // The texts stay hidden while the stake input is open.
  if (FInputOpen) return;
  for (const TDiceArea& a : FAreas) {
    if (!a.Hovered) continue;
    dicekit::SmallText(FMouseX + 20, FMouseY + 10, "倍    率:1:" + std::to_string(a.Odds), 200, dicekit::kWhite);
    dicekit::SmallText(FMouseX + 20, FMouseY + 30, "下注金额:" + std::to_string(a.Stake), 200, dicekit::kWhite);
  }
}

void TSC_DiceHandle::Draw() {
  const uint32_t now = dicekit::NowMs();
  dicekit::DrawBackground(FBackground);
  dicekit::Draw(FBetPressed ? FBetDown : FBetUp, kBetButton.Left, kBetButton.Top);
  dicekit::Draw(FRepeatPressed ? FRepeatDown : FRepeatUp, kRepeatButton.Left, kRepeatButton.Top);
  dicekit::Draw(FLeavePressed ? FLeaveDown : FLeaveUp, kLeaveButton.Left, kLeaveButton.Top);
  switch (FState) {
    case kShaking: Shake(now); break;
    case kBetting:
      dicekit::Draw(FCupBase, 535, 85);
      dicekit::Draw(FCup, 485, 5);
      DrawChips();
      DrawHoverTexts();
      break;
    case kThrown:
      dicekit::Draw(FCupBase, 535, 85);
      DrawChips();
      DrawDiceFaces();
      if (FCupDown) {
        // The cup rises 3 pixels per drawn frame, not by the clock: after 27 frames the offset is
        // -81, past the limit of -80, and the two-second wait for the result begins.
        FCupOffset -= 3;
        if (FCupOffset < kCupTop) {
          FCupDown = false;
          FUpStamp = now;
        }
        dicekit::Draw(FCup, 487, FCupOffset + 5);
        break;
      }
      dicekit::Draw(FCup, 487, FCupOffset + 5);
      if (now - FUpStamp >= kResultDelayMs) {
        dicekit::LargeText(330, 90, ResultLine(), 300, dicekit::kYellow);
        // The state changes before the question is asked, so the next frames draw the asking case
        // and do not ask again.
        FState = kAsking;
        // Result has already settled the stakes in the player's money. Clearing the total here
        // keeps a later Leave from paying them out again, and the next round starts from 0.
        FTotalStake = 0;
        const uint32_t serial = FSerial;
        AskConfirm(0, "要再试一下手气吗", [serial](bool ok, int32_t) {
          // The answer may come after the table was closed some other way.
          if (TSC_DiceHandle* table = SingleDiceTable(); table && table->FSerial == serial) table->OnTryAgain(ok);
        });
      }
      break;
    case kAsking:
      dicekit::Draw(FCupBase, 535, 85);
      DrawChips();
      DrawDiceFaces();
      dicekit::Draw(FCup, 487, FCupOffset + 5);
      dicekit::LargeText(330, 90, ResultLine(), 300, dicekit::kYellow);
      break;
    default: break;
  }
  // This reads the state after the switch, so the prompt can appear in the same frame in which
  // Shake ends.
  if (FState == kBetting && FBlink.Shown(now)) dicekit::LargeText(330, 90, "请 下 注", 200, dicekit::kYellow);
  dicekit::SmallText(660, 344, std::to_string(FTotalStake), 100, dicekit::kYellow);
  dicekit::SmallText(660, 255, std::to_string(DiceMoneyInHand()), 100, dicekit::kYellow);
}

void TSC_DiceHandle::MouseMove(int32_t, int32_t X, int32_t Y) {
  FMouseX = X;
  FMouseY = Y;
  if (FState != kBetting) return;
  for (TDiceArea& a : FAreas) a.Hovered = InButton(a.Area, X, Y);
}

void TSC_DiceHandle::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  // Any button other than 0 takes the stake off the area under the pointer and returns it to the
  // money in hand. On an area without a stake this changes nothing.
  if (Button != 0) {
    if (FState != kBetting) return;
    if (const int i = AreaAt(X, Y); i >= 0) {
      TDiceArea& a = FAreas[static_cast<size_t>(i)];
      DiceAddToMoney(a.Stake);
      FTotalStake -= a.Stake;
      a.Stake = 0;
    }
    return;
  }
  if (FInputOpen) return;
  if (InButton(kLeaveButton, X, Y)) {
    // After the throw the server's total is already in FMoney, so returning the stakes would count
    // them twice. While the question is open the total is 0 and the refund adds nothing.
    Leave(FState != kThrown);
    return;  // the table is gone
  }
  if (FState != kBetting) return;
  if (InButton(kBetButton, X, Y)) {
    if (FTotalStake > 0) Bet();
    return;
  }
  if (InButton(kRepeatButton, X, Y)) {
    // Repeating is possible once per round, and only before a stake has been entered; ResetRound
    // opens it again.
    if (!FBetPlaced) Repeat();
    return;
  }
  const int i = AreaAt(X, Y);
  if (i < 0 || !wb_TextInputForm) return;
  FSelectedArea = i;
  FInputOpen = true;
  // The answer may arrive after this table is gone, so the callback keeps the serial and looks the
  // table up again instead of holding a pointer to it.
  const uint32_t serial = FSerial;
  wb_TextInputForm->AskNumber("请输入下注金额", 0, [serial](bool ok, int32_t amount) {
    if (TSC_DiceHandle* table = SingleDiceTable(); table && table->FSerial == serial) table->OnStakeEntered(ok, amount);
  });
}

void TSC_DiceHandle::MouseUp(int32_t, int32_t, int32_t, int32_t) {
  FBetPressed = false;
  FRepeatPressed = false;
}

// Each staked area adds one byte for its index and then the stake as a word. The stake must
// therefore fit in 16 bits, which depends on the limit checked in OnStakeEntered.
void TSC_DiceHandle::Bet() {
  FBetPressed = true;
  std::string bets;
  for (size_t i = 0; i < FAreas.size(); ++i) {
    const int32_t stake = FAreas[i].Stake;
    // Areas without a stake are stored too, so that Repeat does not bring back a stake from an
    // older round.
    FLastStakes[i] = stake;
    if (stake != 0) bets += static_cast<char>(i) + WordToBytes(static_cast<uint16_t>(stake));
  }
  GameContext().Send(SendDiceText, bets);
}

void TSC_DiceHandle::Repeat() {
  FBetPlaced = true;
  FRepeatPressed = true;
  // Stakes now on the table go back to the hand first, so the repeated ones are measured against
  // the full money.
  DiceAddToMoney(FTotalStake);
  FTotalStake = 0;
  for (size_t i = 0; i < FAreas.size(); ++i) {
    TDiceArea& a = FAreas[i];
    a.Stake = 0;
    const int32_t last = FLastStakes[i];
    // An area the remaining money cannot cover is skipped and the later ones are still tried. With
    // 500 in hand and former stakes of 300, 400 and 200, the first and third are placed.
    if (last == 0 || last > DiceMoneyInHand()) continue;
    a.Stake = last;
    DiceAddToMoney(-last);
    FTotalStake += last;
  }
}

void TSC_DiceHandle::OnStakeEntered(bool Ok, int32_t Amount) {
  // Cleared before any of the returns below, because left clicks and hover texts stay off while it
  // is set, even after a cancelled input.
  FInputOpen = false;
  if (!Ok || FSelectedArea < 0 || FSelectedArea >= kAreas) return;
  if (Amount > DiceMoneyInHand()) return;
  if (Amount > kStakeLimit) {
    AddNotice("每次下注不可超过一万元", 0);
    return;
  }
  if (Amount <= 0) return;
  FBetPlaced = true;
  TDiceArea& a = FAreas[static_cast<size_t>(FSelectedArea)];
  // A new amount replaces the old stake instead of adding to it. With 700 in hand and 300 on the
  // area, entering 500 brings the hand to 1000 and then to 500, and the total rises by 200.
  DiceAddToMoney(a.Stake);
  FTotalStake -= a.Stake;
  a.Stake = Amount;
  FTotalStake += Amount;
  DiceAddToMoney(-Amount);
}

// FLastStakes is kept, as Repeat needs it in the next round. The total is not touched here because
// Draw set it to 0 before asking.
void TSC_DiceHandle::ResetRound() {
  FBetPlaced = false;
  FCupFrame = FCupCycles = 0;
  FCupOffset = 0;
  FCupDown = true;
  FCupStamp = dicekit::NowMs();
  for (TDiceArea& a : FAreas) a.Stake = 0;
}

void TSC_DiceHandle::OnTryAgain(bool Ok) {
  if (Ok) {
    ResetRound();
    FState = kShaking;
    // Agreeing keeps this table and starts again with the shaking; the other answer leaves without
    // a refund.
    if (wb_SceneCtrl) wb_SceneCtrl->PopEffect();
    return;
  }
  Leave(false);
}

void TSC_DiceHandle::Leave(bool GiveStakesBack) {
  FLeavePressed = true;
  if (GiveStakesBack) DiceAddToMoney(FTotalStake);
  GameContext().Send(SendDiceCommand, 0);
  // CloseDiceTable ends this object, so the scene pointer is fetched beforehand and no member may
  // be used after the call. The refund and the message to the server come earlier for the same
  // reason.
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  CloseDiceTable(0);
  if (scene) scene->PopEffect();
}
