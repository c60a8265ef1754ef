// The server's general answer to many requests (26: a result code and its notice,
// with a small clean-up for some) and the arrival notice of mail (63); the mailbox's
// own messages live with the mail windows (features/trade/MailModule.cpp).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "features/mall/PlayAssistantForm.h"
#include "features/trade/EscortHandle.h"
#include "features/trade/Fep_Store.h"
#include "features/trade/MailState.h"
#include "hud/BirdButton.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/TalkForm.h"
#include "net/Commute.h"
#include "net/PayloadReader.h"
#include "scene/SceneCtrl.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "features/trade/TradeState.h"
#include "features/crafting/CraftingState.h"
#include "hud/HudState.h"
#include "world/session/SessionContext.h"

namespace {

using note_form::Notice;

// One plain answer of the server: the code and the notice it shows.
struct TResultRow {
  uint8_t Code;
  const char* Text;
  bool WithText;  // the rest of the payload follows the text
};

// A code without a row ends silently in OnRequestResult, before the clean-up switch. A code that
// needs a clean-up there therefore needs a row here too.
constexpr TResultRow kResultRows[] = {
    {3, "信件已成功寄给：", true},
    {4, "对方信箱已满,无法寄信给：", true},
    {5, "没有新信件", false},
    {7, "钱不够,无法发信", false},
    {8, "寄件失败,查无以下玩家：", true},
    {9, "Server空间已满,寄件失败", false},
    {10, "已有驿站信件", false},
    {11, "您送错地方了", false},
    {12, "无法领取", false},
    {14, "托镖成功", false},
    {15, "托镖失败,对方镖物满", false},
    {16, "您没有任何物品", false},
    {17, "托镖失败,您的钱不够", false},
    {18, "托镖失败,没有这个玩家", false},
    {19, "托镖失败,Server储存槽已满", false},
    {20, "您的身上已经有打工物品", false},
    {21, "您送错镖局了", false},
    {22, "您的押金不够喔", false},
    {23, "没有举荐值", false},
    {24, "创立组织失败", false},
    {25, "非帮主", false},
    {26, "非帮众", false},
    {27, "组织位阶已满", false},
    {28, "钱不够", false},
    {29, "不在线上", false},
    {31, "订立组规成功", false},
    {32, "订立组规失败", false},
    {33, "本身的组织位阶不够高", false},
    {34, "组织人数满额", false},
    {35, "已经是其他组织的成员", false},
    {36, "组织领导人不能对自己下脱离", false},
    {37, "已经撤销罢免权", false},
    {38, "7日内不能加入任何组织", false},
    {39, "空间或负重不足", false},
    {40, "对方未开启参战开关", false},
    {41, "等级或原料不够,无法合成", false},
    {42, "可以学习的特殊武功已经满了", false},
    {43, "无法学习", false},
    {44, "此内功无特殊附属能力", false},
    {46, "对方无PK值", false},
    {47, "没有这个玩家", false},
    {48, "条件不合无法修练内力", false},
    {49, "参战人数已满", false},
    {50, "导师人数满", false},
    {51, "推举导师失败", false},
    {52, "设定成为导师", false},
    {53, "不再当导师", false},
    {54, "此人目前未担任导师", false},
    {55, "组织名称已经有人用过", false},
    {56, "字花张数已达最大值", false},
    {57, "此时刻不可买字花", false},
    {58, "字花已过期", false},
    {59, "此期字花尚未开奖", false},
    {60, "本字花摊尚在筹备中", false},
    {61, "玩家救出成功，该玩家将会传送至石檀生处", false},
    {62, "离商人太远", false},
    {63, "掷骰中,没有办法删人", false},
    {64, "没有这个组织", false},
    {65, "宣战的条件不足", false},
    {66, "求援的条件不足", false},
    {67, "一日游戏时间只能宣战一次", false},
    {68, "组织钱不够", false},
    {69, "被宣战的组织或在战争中才能求援", false},
    {70, "组织战中的宣战者不能求援", false},
    {71, "已经设定求援的对象", false},
    {72, "双方非同盟的组织", false},
    {73, "组织帮主不在线上", false},
    {74, "战争中的组织不能向其他组织要求同盟", false},
    {75, "只能预约一场婚礼", false},
    {76, "已婚者不能预约婚礼", false},
    {77, "没有预约任何婚礼或婚礼已经结束,所以就没有礼品", false},
    {78, "要有二枚结婚戒指才能预约时间", false},
    {79, "进入结婚礼堂缴交礼金200元", false},
    {80, "喔喔...我们大辽怕产品被人独占垄断，所以规定每个人能卖的限额只有十件，请等一段时间后再来此做生意", false},
    {103, "刊登失败", false},
};

// The first row with the code wins; null means the code has no fixed notice.
const TResultRow* FindRow(uint8_t code) {
  for (const TResultRow& row : kResultRows)
    if (row.Code == code) return &row;
  return nullptr;
}

// Null while the control form does not exist, so callers test the result.
Twb_BirdButton* Bird() { return wb_ControlForm ? wb_ControlForm->FBird : nullptr; }

void FreeEscortJob() { FreeEscortJobObjects(); }

// The play assistant counts the craft answers and stops its automatic craft on a refusal.
void CraftAnswer(uint8_t code) {
  if (Form3) Form3->OnCraftAnswer(code);
}

constexpr uint16_t kLotteryTicket = 40322;
constexpr uint32_t kWeddingFee = 200;

}  // namespace

// Works in two stages. The first switch takes the codes with a payload of their own and returns;
// the others show their table notice and then go through the second switch for the clean-up. The
// role and the windows can be absent, so each clean-up tests for what it touches.
void TMailState::OnRequestResult(TSessionContext& Session, TPayloadReader& r) {
  const uint8_t code = r.U8("the result code");
  Twb_Role* role = Session.Role();
  switch (code) {
    case 100: return Notice(r.Rest());
    // The server's permit: the battle honours its escape refusal while item 51323 is carried.
    case 101:
      if (wb_DZ_Fight) wb_DZ_Fight->FBodyguardCheck = 1;
      return;
    // This text goes to the chat lines instead of a notice.
    case 102: {
      const std::string text = r.Rest();
      if (wb_NoteForm) wb_NoteForm->AddChatLine(text, 10, true, -1);
      return;
    }
    case 104:
      Notice(r.Rest());
      return CraftAnswer(code);
    case 105:
    case 106:
      Notice(r.Rest());
      return CraftAnswer(code);
    // The escort was accepted, so the goods leave the bag here. The four fields must be read in
    // this order, which is not the argument order of RemoveBagItems, and they are read even
    // without a role.
    case 14: {
      const uint8_t tag = r.U8("the tag");
      const uint16_t item = r.U16("the item");
      const uint16_t value = r.U16("the value");
      const uint8_t count = r.U8("the count");
      // Used without a null test, so the row for code 14 must stay in the table.
      Notice(FindRow(code)->Text);
      if (role) role->RemoveBagItems(item, value, count, 0, tag);
      return;
    }
    default: break;
  }
  const TResultRow* row = FindRow(code);
  if (!row) return;
  // With code 3 and the remaining payload "Li", the notice is the row's text followed by "Li".
  // Rows without the flag leave the rest of the payload unread.
  Notice(row->WithText ? row->Text + r.Rest() : std::string(row->Text));
  switch (code) {
    case 5:
      if (Twb_BirdButton* bird = Bird()) bird->SetMailWaiting(false);
      break;
    // These refusals close the talk as well as dropping the escort job; 12, 20 and 21 further down
    // drop the job and leave the talk alone.
    case 11:
    case 16:
    case 17:
    case 18:
    case 19:
    case 22:
      HideTalk();
      FreeEscortJob();
      break;
    case 15:
      // Here the talk is hidden only if it exists and is visible, while the job is dropped either
      // way.
      if (SessionSlot(&THudState::wb_TalkForm) && SessionSlot(&THudState::wb_TalkForm)->Visible) HideTalk();
      FreeEscortJob();
      break;
    case 12:
    case 20:
    case 21: FreeEscortJob(); break;
    // The goods did not fit. An open shop is marked ready again, and a role in auto work mode 1
    // carries on with its work.
    case 39:
      if (SessionSlot(&TTradeState::wb_Store)) SessionSlot(&TTradeState::wb_Store)->FReady = true;
      if (role && role->FAutoWorkMode == 1) role->ContinueAutoWork(true);
      break;
    // Two automatic crafts can be running: the recipe window's is switched off here, the play
    // assistant's through CraftAnswer. Code 68 informs only the assistant.
    case 41:
      if (TFep_ComChooseForm2* recipes = SessionSlot(&TCraftingState::wb_ComChooseForm2)) recipes->FAutoCraftOn = false;
      CraftAnswer(code);
      break;
    case 58:
      if (role) {
        TRoleBagSection& tickets = role->Bag(3);
        for (int32_t i = 0; i < tickets.Used; ++i)
          if (tickets.Entries[static_cast<size_t>(i)].Item == kLotteryTicket) role->DeleteBagEntry(3, i);
      }
      break;
    // Being too far from the merchant ends the scene's current effect.
    case 62:
      if (wb_SceneCtrl) wb_SceneCtrl->PopEffect();
      break;
    case 68: CraftAnswer(code); break;
    case 79:
      // Money is unsigned, so a plain subtraction would wrap below the fee: 150 becomes 0, 500
      // becomes 300.
      if (role) role->FMoney = role->FMoney <= kWeddingFee ? 0 : role->FMoney - kWeddingFee;
      break;
    default: break;
  }
}

namespace {

// Sender numbers from here up are no players: exactly this one is the system, and the amount above
// it is the number of a service member.
constexpr uint32_t kSystemSender = 100'000'000;
constexpr uint8_t kAnswerState = 250, kMailboxFull = 255;

}  // namespace

// The order of the tests matters. State 250 is answered whatever the sender is, then the special
// senders are sorted out, and only a player's number reaches the mailbox-full test. The state
// therefore has a different meaning for each kind of sender.
void TMailState::OnMailArrived(TSessionContext&, TPayloadReader& r) {
  const uint32_t sender = r.U32("the sender");
  const uint8_t state = r.U8("the state");
  if (state == kAnswerState) {
    // The one-byte answer goes out at once, not through the request builder.
    if (wb_Commute) wb_Commute->SendMsg("$");
    return;
  }
  Twb_BirdButton* bird = Bird();
  if (sender == kSystemSender) return Notice("系统寄信给你");
  // Sender 100,000,007 is shown as GM7.
  if (sender > kSystemSender) return Notice("客服中心 GM" + std::to_string(sender - kSystemSender) + "寄信给你");
  // Without a sender there is no notice: the state alone turns the bird's waiting mark on or off.
  if (sender == 0) {
    if (bird) bird->SetMailWaiting(state != 0);
    return;
  }
  if (state == kMailboxFull) {
    // The sender is between 1 and 99,999,999 here, so the cast keeps its value. A player who is
    // not known gives no notice, and the bird stays as it was in both cases.
    if (const Twb_Player* p = KnownPlayer(static_cast<int32_t>(sender)))
      Notice(p->GetName() + "想寄信给你，但信箱已满");
    return;
  }
  if (bird) {
    bird->SetMailWaiting(true);
    // OnMailList clears the same field when it finds an unread entry.
    bird->FNoLetter = 0;
  }
}
