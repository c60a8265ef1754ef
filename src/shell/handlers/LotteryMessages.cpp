// The lotteries of message 151: the colour-ball card (11-30: its prize list, storing,
// prize claims and the word trade with another player) and the number lottery (31-50:
// purchases, draw news, results and claims). Sub-codes of the two ranges that no
// handler takes carry nothing the client uses.
#include <array>
#include <string>

#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/minigames/Qor_Lotto2.h"
#include "features/minigames/LotteryListing.h"
#include "features/minigames/LotteryWords.h"
#include "features/minigames/Lotteries.h"
#include "features/minigames/TB_ChangeGiftForm.h"
#include "features/minigames/TB_ChangeWordForm.h"
#include "features/minigames/TB_LotteryAnim.h"
#include "features/minigames/TB_Num_Gift_Form.h"
#include "features/minigames/TB_SelectNumForm.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "net/requests/MallRequests.h"
#include "world/session/HandlerKit.h"
#include "world/GameSet.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/OKCancelForm.h"
#include "world/FightState.h"
#include "world/Role.h"
#include "features/minigames/MinigamesState.h"

namespace {

using handlers::ManOnMap;
using handlers::kPointsAttribute;

// Handles the colour-ball card and the number lottery: each handler reads its message, updates the
// shared lottery state and passes the result to a notice or a window. A word trade runs across
// several messages. A request (15) or an accepted answer (16) stores the partner, a card list (11)
// fills the trade window, and offers, amounts and confirmations follow until 19 closes it.
// Number-lottery purchases and draw news meet in one purchase record, whose issue number tells
// whether a draw concerns the issue on sale. Windows are partly made on demand, so a handler
// checks for null before using one.
constexpr int32_t kLotteryChannel = 12;
// Index into the game options; the entry decides whether a draw is shown as an animation or as
// text lines.
constexpr int kEffectsOption = 91;
// Stored cards answer with a 1-based prize: 1 to 17 are won words, while the king-card value lets
// the player choose the word.
constexpr uint8_t kLastPrize = 17, kWordChoice = lottery_words::kKingCardWord;

void LotteryNews(const std::string& text) {
  if (wb_NoteForm) wb_NoteForm->AddChatLine(text, kLotteryChannel, true, -1);
}

// Overwrites the points with the total the server sent; nothing is added up here.
void SetPoints(uint32_t points) {
  if (wb_Role1) wb_Role1->SetAttribute(kPointsAttribute, points);
}

// Gives an empty name when the player is not on the map, so texts built from it need a ManOnMap
// check first.
std::string NameOnMap(int32_t id) {
  const Twb_Man* man = ManOnMap(id);
  return man ? man->GetName() : std::string();
}

// 11: the own balls per word, for the prize window or (in word-trade mode) the trade window.
void OnCardList(TStageContext&, TPayloadReader& r) {
  const std::string counts = r.Rest();
  // FCardExchange picks the window: 0 means the prize window, anything else the trade window. An
  // accepted trade sets it before the list arrives.
  if (Twb_Role::FCardExchange == 0) {
    if (TB_ChangeGiftForm* w = TB_ChangeGiftForm::EnsureCreated()) {
      w->SetCounts(counts);
      w->Show();
    }
  } else if (TB_ChangeWordForm* w = TB_ChangeWordForm::EnsureCreated()) {
    // The partner's name is set only while the window is still hidden and a partner is known, so a
    // later list refreshes the counts without touching the name.
    if (!w->Visible && Lotteries().WordTradePartner != 0)
      w->SetPartnerName(Lotteries().WordTradePartner);
    w->SetMyCounts(counts);
    w->Show();
  }
}

void OnCardStored(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  if (result == 2) return AddNotice("彩球卡储值失败");
  // Only result 1 is followed by a prize byte, so every other result must leave before the next
  // read.
  if (result != 1) return;
  const uint8_t k = r.U8("the prize");
  TB_ChangeGiftForm* w = TB_ChangeGiftForm::EnsureCreated();
  if (k >= 1 && k <= kLastPrize) {
    // The window counts words from 0: prize 1 becomes word 0 and prize 17 becomes word 16.
    if (w) w->AddWonWord(k - 1);
  } else if (k == kWordChoice) {
    TB_ChooseWordForm::Open();
  }
}

void OnCardPrize(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  if (result == 1) AddNotice("兑奖成功");
  else if (result == 2) AddNotice("兑奖失败");
}

void OnCardTradeAsked(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the player");
  // A request from a player who is not on the map is dropped without an answer, and the partner
  // already stored stays.
  if (!ManOnMap(id) || !wb_OKCancelForm) return;
  // The partner is stored before the question is shown, so the card list that opens the trade
  // window can name them.
  Lotteries().WordTradePartner = id;
  wb_OKCancelForm->Confirm(id, NameOnMap(id) + "想与你换彩球卡，是否同意？", Twb_Role::OnCardExchangeAnswer);
}

void OnCardTradeAnswered(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the player");
  const uint8_t answer = r.U8("the answer");
  if (!ManOnMap(id)) return;
  if (answer == 1) {
    // The mode must change before the request goes out: the card list handler reads it to decide
    // that the counts belong in the trade window.
    Twb_Role::FCardExchange = 1;
    Lotteries().WordTradePartner = id;
    if (TB_ChangeWordForm* w = TB_ChangeWordForm::EnsureCreated()) w->SetPartnerName(id);
    if (wb_MsgSender) SendLotteryCode1(*wb_MsgSender);
  } else if (answer == 2) {
    AddNotice("拒绝与你换彩球卡");
  }
}

// The trade window, made and shown when a partner's news comes first.
TB_ChangeWordForm* ShownWordTrade() {
  // Sampled before EnsureCreated, which fills the slot. Only a window made by this call is shown;
  // an existing one that is hidden stays hidden.
  const bool made = !SessionSlot(&TMinigamesState::wb_ChangeWordForm);
  TB_ChangeWordForm* w = TB_ChangeWordForm::EnsureCreated();
  if (w && made) w->Show();
  return w;
}

void OnCardTradeOffer(TStageContext&, TPayloadReader& r) {
  TB_ChangeWordForm* w = ShownWordTrade();
  if (!w) return;
  // Each message carries the partner's whole offer, not a change to it, so the old offer on side 1
  // goes first.
  w->ClearOffer(1);
  // Records are three bytes, a word and a 16-bit count. Seven bytes give two records and the last
  // byte is ignored.
  while (r.Has(3)) {
    const uint8_t k = r.U8("a word");
    const uint16_t count = r.U16("the word count");
    // An unknown word is skipped after its count was read, which keeps the next record aligned.
    if (k >= 1 && k <= lottery_words::kWords) w->SetPartnerOffer(k - 1, count);
  }
}

void OnCardTradeConfirmedAgain(TStageContext&, TPayloadReader&) {
  if (!SessionSlot(&TMinigamesState::wb_ChangeWordForm)) return;
  AddNotice("对方已经再度确认了");
  SessionSlot(&TMinigamesState::wb_ChangeWordForm)->ShowTradeConfirmed(1);
}

void OnCardTradeEnded(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  // The window closes for any result, even one that has no notice.
  if (SessionSlot(&TMinigamesState::wb_ChangeWordForm)) SessionSlot(&TMinigamesState::wb_ChangeWordForm)->Close();
  if (result == 1) AddNotice("交易成功");
  else if (result == 0 || result == 2) AddNotice("交易取消");
}

void OnCardTradeConfirmed(TStageContext& Stage, TPayloadReader& r) {
  const int32_t id = r.I32("the player");
  if (!SessionSlot(&TMinigamesState::wb_ChangeWordForm) || !ManOnMap(id)) return;
  // Side 0 is the own half of the window and side 1 the partner's; the server reports both
  // confirmations with the same message.
  if (static_cast<uint32_t>(id) == Stage.FRoleId) return SessionSlot(&TMinigamesState::wb_ChangeWordForm)->ShowConfirmed(0);
  SessionSlot(&TMinigamesState::wb_ChangeWordForm)->ShowConfirmed(1);
  AddNotice("对方已经确认了");
}

void OnCardTradeAmount(TStageContext&, TPayloadReader& r) {
  const uint32_t amount = r.U32("the amount");
  if (TB_ChangeWordForm* w = ShownWordTrade()) w->SetMoney(1, amount);
}

// 31, 32: number groups bought, picked by the player or by the computer; the picks
// join the purchase window's list.
void OnPicksBought(TStageContext&, TPayloadReader& r) {
  // Sub-code 31 carries exactly one group; 32 carries an extra value and then any number of them.
  const bool own = r.CurrentSubCode() == 31;
  // The total the player now holds of this kind, not the number of groups in this message.
  const uint16_t n = r.U16("the group count");
  const uint32_t points = r.U32("the points");
  std::vector<number_lottery::TPick> picks;
  const auto pick = [&] {
    const std::string g = r.Bytes(6, "a number group");
    picks.push_back({});
    for (size_t i = 0; i < 6; ++i) picks.back()[i] = static_cast<uint8_t>(g[i]);
  };
  if (own) {
    pick();
  } else {
    // Read only to move past it, so that the groups start at the right byte.
    r.U16("a value");
    // As many whole picks as follow; a short tail carries none.
    while (r.Has(6)) pick();
  }
  // Touched only after the whole message was read, so one that breaks off leaves the purchase
  // record as it was.
  TNumberPurchase& p = Lotteries().EnsurePurchase();
  (own ? p.PlayerPicks : p.ComputerPicks) = n;
  SetPoints(points);
  AddNotice(own ? "购买玩家选号成功" : "购买电脑选号成功");
  AddNotice((own ? "您的玩家选号已有" : "您的电脑选号已有") + std::to_string(n) + "组");
  // The picks go only to a window that already exists; a purchase does not open one.
  if (SessionSlot(&TMinigamesState::wb_SelectNumForm))
    for (const number_lottery::TPick& pick : picks) SessionSlot(&TMinigamesState::wb_SelectNumForm)->AddPick(pick);
}

// 33-35: a pack bought, or not.
void OnPackBought(TStageContext&, TPayloadReader& r) {
  static constexpr std::array<std::array<const char*, 2>, 3> kTexts = {{
      {"购买连碰包牌成功", "购买连碰包牌失败"},
      {"购买聪明包牌成功", "购买聪明包牌失败"},
      {"购买组合包牌成功", "购买组合包牌失败"},
  }};
  // Sub-codes 33 to 35 become rows 0 to 2, so 34 takes the second pair. The index is unchecked and
  // relies on the registered range.
  const auto& texts = kTexts[static_cast<size_t>(r.CurrentSubCode() - 33)];
  const uint8_t result = r.U8("the result");
  const uint32_t points = r.U32("the points");
  Lotteries().EnsurePurchase();
  if (result == 1) AddNotice(texts[0]);
  else if (result == 2) AddNotice(texts[1]);
  // The points are set after a failed purchase too, as the message carries them either way.
  SetPoints(points);
}

// 36: the draws of the issues the results window asked for, and all players' winning
// counts of each; a reply for no window makes one (hidden).
void OnPrizeText(TStageContext&, TPayloadReader& r) {
  r.U16("a value");
  const uint16_t count = r.U16("the issue count");
  const std::string data = r.Rest();
  if (TB_Num_Gift_Form* w = TB_Num_Gift_Form::EnsureOpen()) w->SetDrawResults(count, data);
}

void OnDrawNews(TStageContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  TNumberPurchase& p = Lotteries().EnsurePurchase();
  switch (kind) {
    // Sets the issue on sale, which the draw news of kind 4 is compared with.
    case 1: p.Issue = r.U16("the issue"); break;
    case 2: LotteryNews("乐透讯息:第" + std::to_string(r.U16("the issue")) + "期乐透彩即将开奖"); break;
    case 3: r.U16("a value"); break;
    case 4: {
      const uint16_t issue = r.U16("the issue");
      const std::string drawn = r.Bytes(7, "the draw numbers");
      number_lottery::TDraw numbers{};
      // The loop runs over the size of TDraw but reads from seven bytes, so TDraw must not grow
      // past seven without a change to the read above.
      for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<uint8_t>(drawn[i]);
      if (issue == p.Issue) {
        // The issue on sale is drawn: its sale ends and both its windows go.
        p.Drawn = true;
        p.Released = true;
        if (SessionSlot(&TMinigamesState::wb_Num_Gift_Form)) SessionSlot(&TMinigamesState::wb_Num_Gift_Form)->Close();
        if (SessionSlot(&TMinigamesState::wb_SelectNumForm)) SessionSlot(&TMinigamesState::wb_SelectNumForm)->Hide();
      }
      TB_LotteryAnim* show = nullptr;
      // The animation needs the option switched on and no fight running. Otherwise, or when no
      // show could be made, the draw is written as text lines and no picks are asked for.
      if (wb_GameSet && wb_GameSet->FOptions[kEffectsOption] != 0 && !wb_FightState) show = TB_LotteryAnim::Recreate();
      if (!show) return WriteLotteryDrawLines(issue, numbers);
      show->Start();
      // The player's picks of the issue come to the panel beside the show.
      if (wb_MsgSender) SendLotteryIssueQuery(*wb_MsgSender, issue);
      show->SetResult(issue, numbers);
      break;
    }
    case 5: {
      const uint8_t flag = r.U8("the drawn flag");
      // Flags above 1 leave the state as it is.
      if (flag <= 1) p.Drawn = flag == 1;
      break;
    }
    default: break;
  }
}

// 38: the player's picks of one kind for an issue, beside the draw while it is shown,
// else in the results window (kind 6: the first-prize winners and the issue's results).
void OnPurchaseRecord(TStageContext&, TPayloadReader& r) {
  // The issue is read and dropped; where the picks go depends only on whether the draw show is
  // visible.
  r.U16("the issue");
  const uint8_t kind = r.U8("the kind");
  const uint16_t count = r.U16("the count");
  const std::string data = r.Rest();
  if (SessionSlot(&TMinigamesState::wb_LotteryAnim) && SessionSlot(&TMinigamesState::wb_LotteryAnim)->Visible) {
    // While the show is visible the results window stays out of it: without the side panel the
    // picks are dropped.
    if (SessionSlot(&TMinigamesState::wb_DataForm)) SessionSlot(&TMinigamesState::wb_DataForm)->ShowPicks(kind, data, count);
    return;
  }
  if (TB_Num_Gift_Form* w = TB_Num_Gift_Form::EnsureOpen()) w->ShowMyPicks(kind, data, count);
}

void OnPrizesClaimed(TStageContext&, TPayloadReader& r) {
  static constexpr std::array<const char*, 5> kClaimed = {"自选号码兑奖成功", "电脑号码兑奖成功", "连碰包牌兑奖成功",
                                                         "聪明包牌兑奖成功", "组合包牌兑奖成功"};
  r.U16("a value");
  r.U32("a value");
  while (!r.AtEnd()) {
    // Sub takes the full 33 bytes from the message although only the first is used, so the loop
    // moves on by whole records. After the two leading values, 66 bytes are two claims.
    TPayloadReader rec = r.Sub(33, "a claim record");
    const uint8_t kind = rec.U8("the kind");
    // Kinds count from 1, so kind 3 takes the third text; unknown kinds pass without a notice.
    if (kind >= 1 && kind <= kClaimed.size()) AddNotice(kClaimed[kind - 1u]);
  }
}

void OnPrizeClaimedBefore(TStageContext&, TPayloadReader& r) {
  AddNotice("第" + std::to_string(r.U16("the issue")) + "期的奖已经兑过了");
}

// 41: the prize pools of an issue, summed up with the player's winnings.
void OnResultsText(TStageContext&, TPayloadReader& r) {
  const uint16_t issue = r.U16("the issue");
  // The pools have a fixed size and are read in full before the window is opened.
  const std::string pools = r.Bytes(number_lottery::kPrizePoolBytes, "the prize pools");
  if (TB_Num_Gift_Form* w = TB_Num_Gift_Form::EnsureOpen()) w->ShowPrizeSummary(issue, pools);
}

void OnLottoValues(TStageContext&, TPayloadReader& r) {
  std::array<uint32_t, 4> v{};
  for (uint32_t& x : v) x = r.U32("a lotto value");
  // Kept in the shared state as well as handed to the window.
  Lotteries().LottoValues = v;
  TQor_Lotto2::Open(v);
}

// The sub-codes of the two ranges that carry nothing the client uses.
void OnUnusedLotterySub(TStageContext&, TPayloadReader&) {}

}  // namespace

// Every sub-code from 11 to 50 is registered once. OnPicksBought and OnPackBought tell their cases
// apart by the sub-code, so their ranges here must match what they expect.
void RegisterLotteryHandlers(TDispatch& d) {
  d.AddSub(151, 11, "OnColourBallMessage", OnCardList);
  d.AddSub(151, 12, "OnColourBallMessage", OnCardStored);
  d.AddSub(151, 14, "OnColourBallMessage", OnCardPrize);
  d.AddSub(151, 15, "OnColourBallMessage", OnCardTradeAsked);
  d.AddSub(151, 16, "OnColourBallMessage", OnCardTradeAnswered);
  d.AddSub(151, 17, "OnColourBallMessage", OnCardTradeOffer);
  d.AddSub(151, 18, "OnColourBallMessage", OnCardTradeConfirmedAgain);
  d.AddSub(151, 19, "OnColourBallMessage", OnCardTradeEnded);
  d.AddSub(151, 20, "OnColourBallMessage", OnCardTradeConfirmed);
  d.AddSub(151, 22, "OnColourBallMessage", OnCardTradeAmount);
  d.AddSub(151, 13, "OnColourBallMessage", OnUnusedLotterySub);
  d.AddSub(151, 21, "OnColourBallMessage", OnUnusedLotterySub);
  d.AddSubs(151, 23, 30, "OnColourBallMessage", OnUnusedLotterySub);
  d.AddSubs(151, 31, 32, "OnNumberLotteryMessage", OnPicksBought);
  d.AddSubs(151, 33, 35, "OnNumberLotteryMessage", OnPackBought);
  d.AddSub(151, 36, "OnNumberLotteryMessage", OnPrizeText);
  d.AddSub(151, 37, "OnNumberLotteryMessage", OnDrawNews);
  d.AddSub(151, 38, "OnNumberLotteryMessage", OnPurchaseRecord);
  d.AddSub(151, 39, "OnNumberLotteryMessage", OnPrizesClaimed);
  d.AddSub(151, 40, "OnNumberLotteryMessage", OnPrizeClaimedBefore);
  d.AddSub(151, 41, "OnNumberLotteryMessage", OnResultsText);
  d.AddSub(151, 42, "OnNumberLotteryMessage", OnLottoValues);
  d.AddSubs(151, 43, 50, "OnNumberLotteryMessage", OnUnusedLotterySub);
}
