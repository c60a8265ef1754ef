// The small choices of the shared dialog: the harbour menu, the second-hand ship, the
// month-fee months, the stored-value card bonuses, the pill and token event lists, the
// time and notice queries, the new-name prompt and the points exchange.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/tables/ItemTable.h"
#include "engine/tables/Role_SyncInfo.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/WireBytes.h"
#include "items/ChatAsks.h"
#include "items/ListPopAsks.h"
#include "items/ListPopKit.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/SeaRequests.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/CommandState.h"
#include "world/Role.h"

namespace {

// Sends one message given as byte values. Without a sender the message is dropped silently, so the
// handlers below need no check of their own before calling this. Values wider than a byte are
// masked or split by the callers.
void Raw(std::initializer_list<int> b) {
  if (wb_MsgSender) SendRawMsg(*wb_MsgSender, ByteString(b));
}

// Two bytes, low byte first: 37309 (0x91BD) becomes BD 91. Higher bits are cut off, so a value
// must fit 16 bits to arrive whole.
std::string U16(int32_t v) { return ByteString({v & 0xFF, (v >> 8) & 0xFF}); }

std::string Chosen(const std::string& goods) { return "确定选择「" + goods + "」"; }

// ---- Stored-value card bonus lists, by the builder's kind ----
struct TCardList {
  // The key CardList searches by; it also travels in FContext and in the confirmation's callback.
  uint8_t Kind;
  // Added to the 1-based row to make the confirmation tag and subtracted again on the answer. The
  // resulting ranges overlap between kinds (row 2 of kind 126 and base 68 of kind 128 are both
  // 68), so a tag alone does not identify the list.
  int32_t TagBase;
  // Rows are the lines shown and Goods the names quoted in the question. The two run in parallel:
  // entry i of one must describe entry i of the other, and both need the same length.
  std::vector<const char*> Rows;
  std::vector<const char*> Goods;
};

// Goods that come with each choice of kind 118. PickCardBonus puts this before the chosen goods,
// so the trailing comma is needed to join the two.
constexpr const char* kKind118Common = "记忆天书(空)3本,腊八粥1碗,全套七彩装备试用版1套,";

const std::vector<TCardList>& CardLists() {
  // Built on the first call and never changed afterwards, so the pointers CardList hands out stay
  // valid. The row order matters: the row number itself is sent as the bonus, so reordering or
  // inserting lines changes what a pick requests.
  static const std::vector<TCardList> lists{
      {104, 20, {"1.储值点数800点", "2.嬉戏岚霄72天"}, {"储值点数800点", "嬉戏岚霄72天"}},
      {109, 25, {"1.天王保命丹 15颗", "2.记忆天书(空) 5本"}, {"天王保命丹 15颗", "记忆天书(空) 5本"}},
      {115, 30, {"1.三黄宝腊丹+召唤灵符", "2.典藏百宝卷"}, {"三黄宝腊丹+召唤灵符", "典藏百宝卷"}},
      {118,
       40,
       {"4).(A)挪动时空仪 1 个", "   (B)内力不减丹7颗", "   (C)九转灵宝丸10颗", "   (D)订书器5个+许愿红蛋1颗"},
       {"挪动时空仪 1 个", "内力不减丹7颗", "九转灵宝丸10颗", "订书器5个+许愿红蛋1颗"}},
      {119, 35, {"1.火枪", "2.记忆天书(空)5本"}, {"火枪", "记忆天书(空)5本"}},
      {122,
       45,
       {"1.负重袋,20支替身娃娃,脱胎换骨丹", "2.负重袋,20支替身娃娃,易筋洗髓丹"},
       {"负重袋,20支替身娃娃,脱胎换骨丹", "负重袋,20支替身娃娃,易筋洗髓丹"}},
      {123,
       50,
       {"1.悟性丹", "2.福缘丹", "3.机敏丹", "4.定力丹", "5.胆识丹", "6.臂力丹", "7.根骨丹"},
       {"悟性丹", "福缘丹", "机敏丹", "定力丹", "胆识丹", "臂力丹", "根骨丹"}},
      {124, 60, {"1.日系护心镜", "2.月系护心镜", "3.星系护心镜"}, {"日系护心镜", "月系护心镜", "星系护心镜"}},
      {125, 65, {"1.订书器 7个", "2.内力不减丹 30个"}, {"订书器 7个", "内力不减丹 30个"}},
      {126, 66, {"1.聚宝盒", "2.乾坤袋", "3.百纳袋", "4.霹雳腰包"}, {"聚宝盒", "乾坤袋", "百纳袋", "霹雳腰包"}},
      {127,
       67,
       {"1.小孩招唤符+ 天王保命丹x10个", "2.小孩招唤符+ 三黄宝腊丹x10个", "3.小孩招唤符+ 内力不减丹x10个"},
       {"小孩招唤符+ 天王保命丹x10个", "小孩招唤符+ 三黄宝腊丹x10个", "小孩招唤符+ 内力不减丹x10个"}},
      {128,
       68,
       {"1.乾坤丹X 2 + 悟性丹X 1", "2.乾坤丹X 2 + 福缘丹X 1", "3.乾坤丹X 2 + 机敏丹X 1", "4.乾坤丹X 2 + 定力丹X 1",
        "5.乾坤丹X 2 + 胆识丹X 1", "6.乾坤丹X 2 + 臂力丹X 1", "7.乾坤丹X 2 + 根骨丹X 1"},
       {"乾坤丹X 2 + 悟性丹", "乾坤丹X 2 + 福缘丹", "乾坤丹X 2 + 机敏丹", "乾坤丹X 2 + 定力丹", "乾坤丹X 2 + 胆识丹",
        "乾坤丹X 2 + 臂力丹", "乾坤丹X 2 + 根骨丹"}},
      {129, 69, {"1.百纳袋", "2.聚宝盒", "3.霹雳腰包"}, {"百纳袋", "聚宝盒", "霹雳腰包"}},
      {130,
       70,
       {"1.《天王保命丹 20颗+50点数》", "2.《记忆天书(满) 10本+50点数》"},
       {"《天王保命丹 20颗+50点数》", "《记忆天书(满) 10本+50点数》"}},
      {131,
       71,
       {"1.《天王保命丹 40颗+50点数》", "2.《记忆天书(满) 20本+50点数》"},
       {"《天王保命丹 40颗+50点数》", "《记忆天书(满) 20本+50点数》"}},
      {132,
       72,
       {"1.属性丹", "2.百纳袋", "3.乾坤袋", "4.霹雳腰包", "5.聚宝盒", "6.乾坤丹"},
       {"属性丹", "百纳袋", "乾坤袋", "霹雳腰包", "聚宝盒", "乾坤丹"}},
      {133, 73, {"1.百纳袋", "2.聚宝盒", "3.霹雳腰包"}, {"百纳袋", "聚宝盒", "霹雳腰包"}},
      {136,
       30,
       {" 1.悟性丹", " 2.福缘丹", " 3.机敏丹", " 4.定力丹", " 5.胆识丹", " 6.臂力丹", " 7.根骨丹", " 8.百纳袋",
        " 9.负重袋", "10.乾坤袋", "11.乾坤丹"},
       {"悟性丹", "福缘丹", "机敏丹", "定力丹", "胆识丹", "臂力丹", "根骨丹", "百纳袋", "负重袋", "乾坤袋", "乾坤丹"}},
      {137,
       10,
       {"1.《学点金牌 20面+50点数》", "2.《实战金牌 20面+50点数》"},
       {"《学点金牌 20面+50点数》", "《实战金牌 20面+50点数》"}},
  };
  return lists;
}

// Null for a kind without a list, which the callers test. The first match wins, so a kind must
// appear only once in the table.
const TCardList* CardList(int32_t kind) {
  for (const TCardList& l : CardLists())
    if (l.Kind == kind) return &l;
  return nullptr;
}

// One below the first pill, so that the element can be added directly: element 1 is item 37309 and
// element 5 is 37313.
constexpr uint16_t kFirstPill = 37308;  // + element 1 .. 5

}  // namespace

// The default sends through the global sender, or does nothing without one. It can be replaced or
// emptied, which is why both callers test it before the call.
std::function<void(const std::string&, const std::string&, int)> TOzm_Form::FSendCardRecharge =
    [](const std::string& card, const std::string& password, int bonus) {
      if (wb_MsgSender) SendCardRecharge(*wb_MsgSender, card, password, bonus);
    };

// Data holds the card and the password joined by "@#@". Both are parked in FRowTexts, card at 0
// and password at 1, until the player has picked a row and confirmed it.
bool TOzm_Form::BuildCardBonusList(int32_t kind, const std::string& data) {
  const TCardList* l = CardList(kind);
  // Checked before Begin, so an unknown kind leaves the dialog as it was.
  if (!l) return false;
  listpop::Begin(*this, listpop::kAmuse, "请选择要储值的方式", false, 30, listpop::kBlue, listpop::kDark);
  FContext = kind;
  FOnChoose = [this](int32_t row) { PickCardBonus(row); };
  for (const char* row : l->Rows) AddOption(row);
  const size_t at = data.find("@#@");
  // For "A@#@B" the mark is at 1, giving "A" and, from 1 + 3, "B". Without the mark the whole
  // string becomes the card and an empty password is stored, so the two positions stay fixed.
  FRowTexts.push_back(data.substr(0, at));
  FRowTexts.push_back(at == std::string::npos ? std::string() : data.substr(at + 3));
  ShowList(1);
  return true;
}

void TOzm_Form::PickCardBonus(int32_t row) {
  // Copied for the callback: the dialog is shared, and another list may overwrite FContext before
  // the question is answered.
  const int32_t kind = FContext;
  const TCardList* l = CardList(kind);
  if (!l || row < 1 || static_cast<size_t>(row) > l->Goods.size()) return;
  const std::string goods =
      std::string(kind == 118 ? kKind118Common : "") + l->Goods[static_cast<size_t>(row - 1)];
  // Row 2 of kind 109 asks with tag 27; ConfirmCardBonus takes 25 off again and sends bonus 2.
  AskConfirm(row + l->TagBase, Chosen(goods), [this, kind](bool ok, int32_t tag) { ConfirmCardBonus(kind, ok, tag); });
}

void TOzm_Form::ConfirmCardBonus(int32_t kind, bool ok, int32_t tag) {
  const TCardList* l = CardList(kind);
  // A refusal ends here and leaves the card and password in FRowTexts.
  if (!ok || !l) return;
  const int32_t bonus = tag - l->TagBase;
  if (bonus < 0 || bonus > 255) return;
  // Read only when the answer comes, so nothing may refill FRowTexts while the question is open. A
  // missing entry is sent as an empty string.
  const std::string card = FRowTexts.empty() ? std::string() : FRowTexts[0];
  const std::string password = FRowTexts.size() < 2 ? std::string() : FRowTexts[1];
  if (FSendCardRecharge) FSendCardRecharge(card, password, bonus);
  // After a confirmed request the card data is dropped, except for kind 104, which keeps it.
  if (kind != 104) FRowTexts.clear();
}

// The card's time-or-points choice: with an edition flag only the points are offered.
void TOzm_Form::PickTopUpGift(int32_t row) {
  // The flag overrides the clicked row before the range check, so with it on any row asks about
  // the points.
  if (list_pop::AnyEditionFlag()) row = 2;
  if (row != 1 && row != 2) return;
  AskConfirm(row + 74, Chosen(row == 1 ? "畅游30天" : "储值点数"), [this](bool ok, int32_t tag) {
    if (!ok) return;
    const std::string card = FRowTexts.empty() ? std::string() : FRowTexts[0];
    const std::string password = FRowTexts.size() < 2 ? std::string() : FRowTexts[1];
    // Tag 75 (row 1) is the time: bonus 255 for a card longer than 10 bytes, otherwise 1. Tag 76
    // (row 2) is the points and sends 0.
    const int bonus = tag - 74 == 1 ? (card.size() > 10 ? 255 : 1) : 0;
    if (FSendCardRecharge) FSendCardRecharge(card, password, bonus);
  });
}

// ---- Shipyard and month fee ----
void TOzm_Form::PickShipyardAction(int32_t row) {
  if (!wb_MsgSender) return;
  if (row == 1) {
    FRowValues.push_back(156);
    SendSeaBoatMsg(*wb_MsgSender, 27, "");
  } else if (row == 2) {
    SendSeaBoatMsg(*wb_MsgSender, 66, "");
  }
}

void TOzm_Form::AskShipName() {
  // The offer is checked again before a name is asked for, because the ship may have been sold
  // while its details were showing.
  if (!list_pop::ShipStillOffered(FContext, FOfferedShip)) {
    AddNotice("船已售出", 0);
    CancelShip();
    return;
  }
  if (wb_TextInputForm) wb_TextInputForm->AskText("请为你买下的船取名",
                                                  [](bool ok, const std::string& text) { list_pop::BoughtShipNamed(ok, text); });
}

// The list is closed first because SetBounds and ShowList are ignored while the dialog is shown,
// so no further list could be set up in it.
void TOzm_Form::CancelShip() {
  CloseList();
  list_pop::ReturnToShipyard();
}

// Row 1 sends the single byte 02, row 2 the bytes 02 03; other rows send nothing.
void TOzm_Form::PickMonthsToConvert(int32_t row) {
  if (!wb_MsgSender) return;
  if (row == 1) SendControlData(*wb_MsgSender, ByteString({0x02}));
  else if (row == 2) SendControlData(*wb_MsgSender, ByteString({0x02, 0x03}));
}

// ---- Event lists, queries and notices ----
void TOzm_Form::PickPill(int32_t element) {
  if (element < 0) return;
  Raw({0x31, 0xAF, 0x01, element & 0xFF});
}

void TOzm_Form::PickPillToSwap(int32_t choice) {
  // Turns the row back into an element, since the list leaves out the carried one held in
  // FContext. With 3 carried the rows are 1, 2, 4, 5, so choice 3 becomes 4 and choice 2 stays 2.
  // With FContext 6 nothing was left out and each choice from 1 to 5 is the element itself.
  const int32_t element = choice + (choice >= FContext ? 1 : 0);
  if (element < 1 || element > 5) return;
  // Nothing is sent when the role already holds the pill asked for.
  if (wb_Role1 && wb_Role1->CheckItemCount(static_cast<uint16_t>(kFirstPill + element), 0, 1)) return;
  Raw({0x31, 0xAF, 0x07, element});
}

void TOzm_Form::PickPlayTimeQuery(int32_t row) {
  if (row == 1) Raw({0x31, 0x85});
  else if (row == 2) Raw({0x31, 0xB5});
}

void TOzm_Form::PickTokenQuery(int32_t choice) {
  if (choice > 0) Raw({0x31, 0xBD, choice & 0xFF});
}

// Only the fourth line of the notice reacts to a click.
void TOzm_Form::PickDeletionNotice(int32_t line) {
  if (line == 4) Raw({0x31, 0xC3});
}

void TOzm_Form::PickDeathNotice(int32_t choice) {
  if (choice != 1 && choice != 2) return;
  // Must come before the settings below, as it resets most of them. It works on this same dialog
  // because a pick closes the list before its handler runs; on a shown dialog it would be ignored.
  SetBounds(150, 120, 500, 400);
  FPicKey = "ash005";
  FSubTitle = "注:此公告只纪录最近期死亡资讯";
  // SetBounds keeps the subtitle's colour and left edge from the previous list, so both have to be
  // set here.
  FTitleColor = FSubTitleColor = 0xF800;
  FSubTitleLeft = 15;
  FBigTitle = true;
  FRowColor = kBlue;
  FRowLeft = 15;
  FHoverHighlight = false;
  OffsetScrollBar(0, 10);
  FTitle = std::string("死亡公告查询-") + (choice == 1 ? "被杀公告" : "杀人公告");
  for (const std::string& line : list_pop::DeathNotices(choice)) AddOption(line);
  ShowList(2);
}

void TOzm_Form::DrawTrueMartialHover(int32_t index) {
  static constexpr std::array<const char*, 7> kHints{
      "每1点增加角色物理攻1",        "每1点增加角色物理防1",    "每10点增加角色爆击率1%",
      "每10点增加角色闪避率1%",      "每10点增加角色反击率1%", "每10点增加自修所获得的熟练度+1",
      "每10点增加任一属性1点"};
  // This is a list index from 0, as hover handlers get it, not the 1-based row of the pick
  // handlers.
  if (index < 0 || index > 6) return;
  const std::string text = kHints[static_cast<size_t>(index)];
  WidgetPaint().DrawText(0, 333, 320, 1, text, 16, 10 * static_cast<int>(text.size()), 0, kBlue, 0);
}

void TOzm_Form::NewNameEntered(bool ok, const std::string& text, int32_t tag) {
  if (!ok) return;
  // A refused name only brings the notice; the prompt is not opened again from here.
  if (chat_asks::HasDirtyWord(text) || !TCommandState::HasNoBlanks(text)) {
    AddNotice("不正确的新名称", 0);
    return;
  }
  // The tag is the item number AskNewName passed in. It goes out low byte first, followed by the
  // name up to the end of the message.
  if (wb_MsgSender) SendRawMsg(*wb_MsgSender, ByteString({0x31, 0x3B}) + U16(tag) + text);
}

void TOzm_Form::AskNewName(uint16_t item) {
  if (wb_TextInputForm)
    wb_TextInputForm->AskTextWithTag("确定选择「更改名称」", item,
                                     [](bool ok, const std::string& text, int32_t tag) { NewNameEntered(ok, text, tag); });
}

// ---- Points exchange ----
void TOzm_Form::PickExchangeItem(int32_t index) {
  const int32_t count = ExchangeCount();
  if (count <= 0 || index < 1 || index > count || !wb_Role1) return;
  const ExchangeEntry& e = ExchangeList[static_cast<size_t>(index - 1)];
  const int64_t price = e.PointCost;
  const int64_t points = wb_Role1->FPlayCoins;
  // A price of zero or less is refused here too, which also keeps the division below from dividing
  // by zero.
  if (price <= 0 || points < price) {
    AddNotice("兑换点数不足", 0);
    return;
  }
  // The largest count is the smallest of three limits. With 1000 points at 30 each, 390 items held
  // and 45 load left at weight 5, they are 33, 10 and 9, so the prompt offers up to 9. Weightless
  // items skip the load limit. A full bag or an overloaded role gives zero or less and ends in the
  // notice.
  int64_t n = points / price;
  n = std::min<int64_t>(n, 400 - wb_Role1->CountHeldItems(false));
  const uint8_t weight = GetItemRecord(e.ItemNo).Weight;
  if (weight > 0) n = std::min<int64_t>(n, (wb_Role1->GetMaxLoad() - wb_Role1->GetLoad()) / weight);
  if (n <= 0) {
    AddNotice("空间或负重不足", 0);
    return;
  }
  if (wb_TextInputForm)
    wb_TextInputForm->AskNumberInRange("请输入要兑换的数量1.." + std::to_string(n), index, 0, static_cast<int32_t>(n),
                                       [](bool ok, int32_t number, int32_t tag) { ExchangeCountEntered(ok, number, tag); });
}

void TOzm_Form::ExchangeCountEntered(bool ok, int32_t count, int32_t index) {
  // Everything is checked again, because the table and the role's points may have changed while
  // the prompt was open.
  const int32_t records = ExchangeCount();
  if (!ok || records <= 0) return;
  if (count <= 0 || index < 1 || index > records) {
    AddNotice("物品信息有误", 0);
    return;
  }
  const ExchangeEntry& e = ExchangeList[static_cast<size_t>(index - 1)];
  // The product is taken in 64 bits, since count times price can exceed 32. The count is known to
  // be positive by now, so the cast keeps its value.
  if (!wb_Role1 || wb_Role1->FPlayCoins < static_cast<uint64_t>(count) * e.PointCost) {
    AddNotice("兑换点数不足", 0);
    return;
  }
  // A record that does not carry the entry's own item number means the item is not in the table,
  // and nothing is requested.
  if (GetItemRecord(e.ItemNo).Number != e.ItemNo) {
    AddNotice("物品信息有误", 0);
    return;
  }
  // Index and count take two bytes each, low byte first, so a count of 300 goes out as 2C 01. The
  // index is sent 1-based, as picked.
  Raw({0x31, 0xC5, index & 0xFF, (index >> 8) & 0xFF, count & 0xFF, (count >> 8) & 0xFF});
}

// ---- The lists the map's event services open ----
void TOzm_Form::OpenServiceChoice(int32_t service) {
  switch (service) {
    case 208: OpenConfessionMenu(); return;
    case 215:
      listpop::Begin(*this, {"add005", 280, 120, 238, 210}, "选择五行内丹", false, 0, listpop::kDark, kBlue);
      FOnChoose = [this](int32_t row) { PickPill(row); };
      for (int32_t e = 1; e <= 5; ++e) AddOption(GetItemRecord(static_cast<uint16_t>(kFirstPill + e)).NameText());
      ShowList(1);
      return;
    case 216: {
      // Slots 2 .. 6 of the waist pouch must be empty.
      if (wb_Role1) {
        for (size_t i = 1; i <= 5; ++i) {
          if (wb_Role1->FPouch[i].Item != 0) {
            AddNotice("请先卸下霹雳腰包上的东西", 0);
            return;
          }
        }
      }
      // 6 lies above every element, so no row is left out below and PickPillToSwap never shifts a
      // choice. The loop does not stop at a match: a role with pills 2 and 4 gets 4, and 2 stays
      // in the list.
      int32_t carried = 6;  // none: the rows are the elements in order
      for (int32_t e = 1; e <= 5; ++e)
        if (wb_Role1 && wb_Role1->CheckItemCount(static_cast<uint16_t>(kFirstPill + e), 0, 1)) carried = e;
      listpop::Begin(*this, {"add005", 280, 120, 238, 210}, "选择要转换的五行内丹", false, 0, listpop::kDark, kBlue);
      // PickPillToSwap needs this value to undo the gap the skipped pill leaves in the rows.
      FContext = carried;
      FOnChoose = [this](int32_t row) { PickPillToSwap(row); };
      for (int32_t e = 1; e <= 5; ++e)
        if (e != carried) AddOption(GetItemRecord(static_cast<uint16_t>(kFirstPill + e)).NameText());
      ShowList(1);
      return;
    }
    case 227:
      listpop::Begin(*this, listpop::kCwugon2, "请点选要查询的物品效用", false, 0, listpop::kDark, kBlue);
      // The row number is the query's last byte, so the two options below must keep their order.
      FOnChoose = [this](int32_t row) { PickTokenQuery(row); };
      AddOption("根骨令牌");
      AddOption("胆识令牌");
      ShowList(1);
      return;
    default: NotBuilt("items", "service choice list"); return;
  }
}
