// The list kinds of the sect, ship, child, medicine and account features
// (BuildOzmListPop), grouped by the server message that asks for them; group 255 holds
// the lists the client opens by itself.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "items/ListPopKit.h"
#include "items/ListPops.h"
#include "platform/Clock.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollBar.h"
#include "items/ListPopAsks.h"
#include "items/Ozm_TextInputForm.h"

using namespace listpop;

namespace {

// Looks wb_OzmForm up when the row is picked, not when the list is built, so a dialog gone by then
// is skipped. FOnChoose and FOnRightChoose hand over rows counted from 1, FOnHover an index
// counted from 0.
#define HANDLER(name) [](int32_t row) { if (wb_OzmForm) wb_OzmForm->name(row); }

// Call it after ShowList, which hides OK and Cancel again. The button keeps its own width and
// height.
void PlaceButton(Twb_Button* b, int32_t x, int32_t y, std::function<void()> press) {
  b->SetBounds(x, y, b->Width, b->Height);
  b->SetVisible(true);
  b->OnPress = [press = std::move(press)](TShiftState, int) { press(); };
}

// The handler is told the row's position, counted from 1, and not its text, so the order given
// here must match what the handler expects.
void FixedRows(TOzm_Form& f, std::initializer_list<const char*> rows) {
  for (const char* row : rows) f.AddOption(row);
}

// Three lists of names in cyan over yellow heads on "add010".
void NameListHead(TOzm_Form& f, const char* title, int32_t headLeft, int32_t rowLeft) {
  Begin(f, kAdd010, title, true, rowLeft, kCyan, kWhite);
  SubTitle(f, "姓名", kYellow, headLeft);
}

// "yyyy/m/d , hh:mm:ss" of a day number; refused when it is no date.
std::string DateTimeText(double when) {
  // NaN compares false with both limits, so isfinite has to catch it; the range test alone would
  // let it through.
  if (!std::isfinite(when) || when < -657'434.0 || when > 2'958'465.0) throw TListRefused("not a date");
  const TDateTimeParts d = DecodeDateTime(when);
  return Num(d.Year) + "/" + Num(d.Month) + "/" + Num(d.Day) + " , " + Pad("%02lld", d.Hour) + ":" +
         Pad("%02lld", d.Minute) + ":" + Pad("%02lld", d.Second);
}

// The storehouse look shared by the sect storehouse and the medicine box.
void StorehouseLook(TOzm_Form& f, int32_t left) {
  Begin(f, {"get003", left, 85, 411, 368}, "按右键可输入数量", false, 45, 0xFE04, kWhite);
  f.FTitleTop = 22;
  f.FCloseOnChoose = false;
  f.FCloseOnRightChoose = false;
  Twb_ScrollBar* bar = f.ScrollBar;
  bar->SetBounds(361, 70, bar->Width, 281);
  bar->TrackLength = std::max(bar->Height - 56, 0);
  // The arrows and thumb against the bar, which now stands at x 361.
  f.SetScrollUpButton(362 - 361, 0, "", 0, 0);
  // Counts from the bar's Top of 70, so the bar has to be placed first: 70 + 243 puts the lower
  // limit of the list at 313. OffsetScrollBar(-2, -28) then lifts the upper limit from 70 to 42,
  // and ShowList divides the space between the two into lines.
  f.SetScrollDownButton(362 - 361, 313 - 70, "", 0, 0);
  f.SetScrollThumb(362 - 361, 0, "", 0, 0);
  f.OffsetScrollBar(-2, -28);
  f.FOnHover = HANDLER(ShowRowItemInfoAt);
}

// No count is read: name and amount pairs follow until the payload ends. The printf widths of 16
// and 9 count bytes, as the dialog does when it measures a row at 8 pixels a byte, so a longer
// name pushes its amount to the right.
void Group115(TOzm_Form& f, TPayloadReader& r) {
  NameListHead(f, "悬赏名单", 48, 10);
  FootTitle(f, "累积悬赏金额", kYellow, 128);
  f.FHoverHighlight = false;
  while (!r.AtEnd()) {
    const std::string name = r.Text8("name");
    const int32_t amount = r.I32("amount");
    f.AddOption(Pad("%-16s", name) + "  " + Pad("%9s", Num(amount)));
  }
  f.ShowList(2);
}

void Group121Or144(TOzm_Form& f, TPayloadReader& r, uint8_t group) {
  NameListHead(f, group == 121 ? "GM上线人员" : "观看新手导师名单", 64, 26);
  if (group == 121)
    f.FHoverHighlight = false;
  else
    f.FOnChoose = HANDLER(PickTalkTarget);
  while (!r.AtEnd()) {
    const std::string name = r.Text8("name");
    int32_t id = 0;
    // The lookup must run first because it fills id. The name has been read already, so a skipped
    // entry leaves the reader at the next one. Known ids 100 and 300 are listed, 99 and 301 are
    // not.
    if (group == 121 && !(list_pop::KnownPlayerByName(name, id) && id >= 100 && id <= 300)) continue;
    f.AddOption(name);
  }
  f.ShowList(2);
}

void Group181(TOzm_Form& f, uint8_t kind, TPayloadReader& r) {
  if (kind != 107) return;
  const uint8_t ship = r.U8("ship kind");
  static constexpr std::array<const char*, 8> kShips{"小艇", "快艇",       "虎级战船", "龙级战船",
                                                     "楼船", "铁甲大战船", "幽灵快艇", "爆炸船"};
  // Guards the table index below, where kind 1 takes the first name and 8 the last. It throws
  // before Begin has touched the dialog.
  if (ship < 1 || ship > kShips.size()) throw TListRefused("ship kind " + Num(ship) + " outside its table");
  const std::string shipName = r.Text8("ship name");
  Begin(f, {"seaf06", 350, 45, 335, 436}, Pad("%-14s", kShips[ship - 1u]) + shipName, false, 46, kCyan, kWhite);
  f.FTitleTop = 46;
  SubTitle(f, "船上装备", kYellow, 48);
  FootTitle(f, "耐久度", kYellow, 232);
  f.FHoverHighlight = false;
  // Shortens the bar that SetBounds derived from the dialog's height: 436 - 87 gives 349, less 40
  // is 309, and the track becomes 309 - 56 = 253.
  f.ScrollBar->SetBounds(297, 140, f.ScrollBar->Width, f.ScrollBar->Height - 40);
  f.ScrollBar->TrackLength = std::max(f.ScrollBar->Height - 56, 0);
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(3, "equipment");
    rec.Skip(1, "unused");
    const uint8_t code = rec.U8("equipment code");
    const uint8_t durability = rec.U8("durability");
    f.AddOption(Pad("%-25s", list_pop::ShipEquipName(code)) + Pad("%4s", Num(durability)));
  }
  // What the purchase checks against the shipyard's row.
  f.FContext = ship;
  f.FOfferedShip = shipName;
  f.ShowList(2);
  f.CloseButton->SetVisible(false);
  PlaceButton(f.OKButton, 80, 385, [] { if (wb_OzmForm) wb_OzmForm->AskShipName(); });
  PlaceButton(f.CancelButton, 200, 385, [] { if (wb_OzmForm) wb_OzmForm->CancelShip(); });
}

void Group185(TOzm_Form& f, uint8_t kind, TPayloadReader& r) {
  if (kind != 46 && kind != 47) return;
  // Drops a mode left by an earlier request, so that a later name prompt of group 255, kind 107,
  // does not ask that request's question.
  list_pop::SetPendingNameInputMode(0);
  Begin(f, kLote06, kind == 46 ? "门派成员名单" : "门派见习生名单", true, 30, kDark, kWhite);
  f.FTitleTop = 24;
  SubTitle(f, std::string("姓名            师承师父            ") + "位阶封号", kYellow, 64, 55);
  if (kind == 46) {
    f.FOnChoose = HANDLER(PickTalkTargetTrimmed);
  } else {
    f.FCloseOnChoose = false;
    f.FOnChoose = HANDLER(PickApprenticeToExpel);
  }
  while (!r.AtEnd()) {
    const int32_t id = r.NonNegative32("character id");
    const std::string master = r.Text8("master");
    const uint8_t member = r.U8("membership");
    std::string name, rank;
    // The whole record is read before either test, so skipping an entry does not shift the next.
    // Kind 47 keeps membership 0 alone, while kind 46 lists all known members and marks those with
    // membership 0.
    if (!list_pop::KnownPlayerById(id, name, rank)) continue;
    if (kind == 47 && member != 0) continue;
    std::string row = Pad("%-20s", name) + Pad("%-20s", master) + rank;
    if (kind == 46 && member == 0) row += "(见习生)";
    f.AddOption(row);
    // Pushed only for rows that were added, so FRowValues[row - 1] is the id of the picked row.
    if (kind == 47) f.FRowValues.push_back(id);
  }
  f.ShowList(2);
}

void SectRoster(TOzm_Form& f, TPayloadReader& r) {
  Begin(f, kCwugon2, "门派人员清单", true, 30, kDark, kBlue);
  f.FTitleTop = 24;
  SubTitle(f, std::string("姓名          ") + "位阶封号", kBlue, 64, 55);
  FootTitle(f, "(※见习生)", kWhite, 176, 72);
  f.FOnChoose = HANDLER(PickTalkTargetTrimmed);
  f.FOnHover = HANDLER(DrawOnlineMark);
  // The count is passed over because the loop ends with the payload. Of a member's 27 bytes 16 + 8
  // + 1 are read; the slice takes the other two out of the way.
  r.Skip(2, "count");
  for (int32_t n = 1; !r.AtEnd(); ++n) {
    TPayloadReader rec = r.Sub(27, "member");
    const std::string name = rec.ShortText(16, "name");
    const std::string rank = rec.ShortText(8, "rank title");
    const uint8_t member = rec.U8("membership");
    f.AddOption(Pad("%-18s", name) + rank + (member == 0 ? "(※)" : ""));
    int32_t id = 0;
    // FRowValues does not run parallel to the rows here: it collects the numbers of the rows whose
    // player is known. With three members and the second unknown it holds 1 and 3, so n has to
    // count the unknown ones too.
    if (list_pop::KnownPlayerByName(name, id)) f.FRowValues.push_back(n);
  }
  f.ShowList(2);
}

void SectStorehouse(TOzm_Form& f, TPayloadReader& r) {
  StorehouseLook(f, 340);
  // Without the right to manage the store no pick handler is set: the list can be read and
  // hovered, but a click starts nothing.
  if (list_pop::ManagesSectStore()) {
    f.FOnChoose = HANDLER(TakeSectItem);
    f.FOnRightChoose = HANDLER(AskSectItemCount);
  }
  struct TEntry {
    std::string Key;
    uint16_t Item, Second;
    uint8_t Third;
    uint16_t Amount;
  };
  const uint16_t count = r.U16("count");
  std::vector<TEntry> entries;
  for (uint16_t i = 0; i < count; ++i) {
    TPayloadReader rec = r.Sub(7, "stored item");
    TEntry e{};
    e.Item = rec.U16("item");
    e.Second = rec.U16("second value");
    e.Third = rec.U8("third value");
    e.Amount = rec.U16("amount");
    // Zero padding to the widest value makes text order equal number order: 65535 needs five
    // digits and 255 three. Item 7 with the values 12 and 3 and the amount 40 becomes
    // "000070001200300040", which sorts before item 10; equal items follow by second value, third
    // value and amount.
    e.Key = Pad("%.5lld", e.Item) + Pad("%.5lld", e.Second) + Pad("%.3lld", e.Third) + Pad("%.5lld", e.Amount);
    entries.push_back(std::move(e));
  }
  std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) { return a.Key < b.Key; });
  for (const TEntry& e : entries) {
    f.AddOption(Pad("%-20s", ItemName(e.Item)) + "X " + Num(e.Amount));
    // Joined without padding, as in "7@12@3". The amount goes into FRowValues at the same index,
    // so a handler finds both by the row.
    f.FRowTexts.push_back(Num(e.Item) + "@" + Num(e.Second) + "@" + Num(e.Third));
    f.FRowValues.push_back(e.Amount);
  }
  f.ShowList(2);
}

void Pardon(TOzm_Form& f, TPayloadReader& r) {
  Begin(f, kSghost, "请选择要特赦的人", true, 15, kDark, kWhite);
  SubTitle(f, "姓名           处罚项目          尚余时间", kYellow, 64);
  f.FCloseOnChoose = false;
  f.FOnChoose = HANDLER(PickPardon);
  static constexpr std::array<const char*, 3> kPenalties{"关监狱", "无法学习武功", "无法使用门频"};
  r.Skip(2, "count");
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(23, "punished member");
    const int32_t id = rec.I32("character id");
    const std::string name = rec.ShortText(16, "name");
    const uint8_t penalty = rec.U8("penalty");
    const uint8_t minutes = rec.U8("minutes");
    // A penalty without a text shows none (not the row before's).
    const std::string text = penalty >= 1 && penalty <= 3 ? kPenalties[penalty - 1u] : "";
    f.AddOption(Pad("%-20s", name) + Pad("%-20s", text) + Pad("%-4s", Num(minutes)) + "分");
    f.FRowValues.push_back(id);
  }
  f.ShowList(2);
}

void WarningBlackList(TOzm_Form& f, TPayloadReader& r) {
  Begin(f, kSghost, "门派警告黑名单", true, 15, kDark, kWhite);
  f.FTitleTop = 20;
  SubTitle(f, "姓名           警告函数量        同意开除票数 /", kYellow, 64, 50);
  FootTitle(f, "      师辈们本日最高上线人数", kYellow, 250, 70);
  f.FCloseOnChoose = false;
  f.FOnChoose = HANDLER(PickExpelVote);
  // Read once from the head and repeated behind the slash in each row: 3 votes with a highest of
  // 12 show as "3/12".
  const uint16_t highest = r.U16("highest on line");
  r.Skip(2, "unused");
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(25, "warned member");
    const int32_t id = rec.I32("character id");
    const std::string name = rec.ShortText(16, "name");
    const uint8_t letters = rec.U8("warning letters");
    const uint16_t votes = rec.U16("votes");
    const uint8_t voted = rec.U8("voted");
    f.AddOption(Pad("%-20s", name) + "       " + Pad("%-13s", Num(letters)) + Pad("%6s", Num(votes)) + "/" +
                Num(highest));
    f.FRowValues.push_back(id);
    f.FRowTexts.push_back(voted != 0 ? "1" : "0");
  }
  f.ShowList(2);
}

void PunishmentList(TOzm_Form& f, TPayloadReader& r) {
  Begin(f, kSghost, "将被处罚的名单", true, 20, kDark, kWhite);
  SubTitle(f, "姓名            处罚项目", kYellow, 68);
  f.FHoverHighlight = false;
  f.ScrollBar->SetBounds(475, 70, f.ScrollBar->Width, 269);
  f.ScrollBar->TrackLength = std::max(f.ScrollBar->Height - 56, 0);
  static constexpr std::array<const char*, 5> kFlags{"PK 值", "同门相残", "不准吃荤", "煞气", "善恶值"};
  r.Skip(2, "count");
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(22, "member");
    rec.Skip(4, "character id");
    const std::string name = rec.ShortText(16, "name");
    const uint8_t flags = rec.U8("flags");
    std::string texts;
    // Bit n selects text n: flags 5, bits 0 and 2, give "PK 值,不准吃荤". Bits 5 to 7 have no text and
    // are ignored, and flags 0 leave the name alone on its row.
    for (size_t bit = 0; bit < kFlags.size(); ++bit) {
      if (!(flags & (1u << bit))) continue;
      if (!texts.empty()) texts += ",";
      texts += kFlags[bit];
    }
    f.AddOption(Pad("%-18s", name) + texts);
  }
  f.ShowList(2);
  f.CloseButton->SetVisible(false);
  PlaceButton(f.OKButton, 170, 330, [] { if (wb_OzmForm) wb_OzmForm->ConfirmPunishList(); });
  PlaceButton(f.CancelButton, 290, 330, [] { if (wb_OzmForm) wb_OzmForm->CloseList(); });
}

void Group191(TOzm_Form& f, uint8_t kind, TPayloadReader& r) {
  switch (kind) {
    case 8: SectRoster(f, r); break;
    case 17: SectStorehouse(f, r); break;
    case 24: Pardon(f, r); break;
    case 43: WarningBlackList(f, r); break;
    case 49: PunishmentList(f, r); break;
    case 63: {
      // Both numbers are read before Begin, so a payload too short for them fails while the dialog
      // is still unchanged.
      const double start = r.F64("start");
      const double due = r.F64("due");
      Begin(f, {"cwugon7", 300, 180, 264, 180}, "", false, 15, kBlue, kBlue);
      f.FHoverHighlight = false;
      // The empty string is a spacer row and counts in the line height: ShowList gives (180 - 110)
      // / 5 = 14 pixels a row. SetTextTop has to come after it because the layout sets the text
      // top itself.
      for (const std::string& row : {std::string("怀孕开始的时间："), DateTimeText(start), std::string(),
                                     std::string("预产期："), DateTimeText(due)})
        f.AddOption(row);
      f.ShowList(1);
      f.SetTextTop(20);
      break;
    }
    case 64: {
      Begin(f, {"cwugon1", 290, 130, 274, 184}, "设定监护人", true, 0, kDark, kBlue);
      f.FOnChoose = HANDLER(PickChildGuardian);
      FixedRows(f, {"1.父亲", "2.母亲", "3.系统"});
      f.ShowList(1);
      f.CloseButton->SetVisible(false);
      break;
    }
    default: break;
  }
}

// Group 255, kind 107: the name prompt with the sect's names in its list.
void AskNameWithList(TPayloadReader& r) {
  // A prompt that is already open stays as it is and the new names are dropped, so text being
  // typed is not lost.
  if (wb_OzmTextInputForm) return;
  auto* form = new TOzm_TextInputForm(TOzm_TextInputForm::kNoList);
  wb_OzmTextInputForm = form;
  if (form->Editor) form->Editor->SetMaxLength(16);
  if (wb_MenuHandler) wb_MenuHandler->AddForm(form);
  // The mode was stored earlier and is copied into the answer's lambda by value, because it is
  // cleared below while the answer may come later. Modes 1 to 4 take prompts 0 to 3; with another
  // mode the window opens without a question.
  const int mode = list_pop::PendingNameInputMode();
  static constexpr std::array<const char*, 4> kPrompts{"请输入要警告门派人员的名字", "请输入要取消警告门派人员的名字",
                                                       "请输入门派弟子的姓名", "请输入继位者的名字"};
  if (mode >= 1 && mode <= 4)
    form->AskText(kPrompts[static_cast<size_t>(mode - 1)],
                  [mode](bool ok, const std::string& text) { list_pop::NameInputAnswered(mode, ok, text); });
  try {
    r.Skip(2, "count");
    while (!r.AtEnd()) {
      TPayloadReader rec = r.Sub(27, "member");
      form->Entries.push_back(rec.ShortText(16, "name"));
    }
  } catch (const TPayloadError& e) {
    // The prompt stays; the names read so far are offered.
    LogRefused("group 255 kind 107 names", e.what());
  }
  // The mode serves one prompt; left standing, it would be taken for the next one.
  list_pop::SetPendingNameInputMode(0);
}

// Gets the raw data beside the reader because kinds 117, 134 and 135 split it as text at "@#@",
// and the default case passes it on whole.
void Group255(TOzm_Form& f, uint8_t kind, const std::string& data, TPayloadReader& r) {
  switch (kind) {
    case 100:
      Begin(f, kAdd004, "", false, 0, kBlue, kBlue);
      f.FOnChoose = HANDLER(PickDeathNotice);
      FixedRows(f, {"被杀公告", "杀人公告"});
      f.ShowList(1);
      // Both setters must follow ShowList, whose layout works out its own line height and text top
      // and would overwrite them.
      f.SetLineHeight(30);
      f.SetTextTop(50);
      break;
    case 101:
      Begin(f, kAdd010, "线上好友", true, 15, kCyan, kWhite);
      SubTitle(f, "姓名", kYellow, 64);
      f.FOnChoose = HANDLER(PickTalkTargetTrimmed);
      for (const std::string& name : list_pop::FriendNames()) {
        int32_t id = 0;
        f.AddOption(Pad("%-16s", name) + (list_pop::KnownPlayerByName(name, id) ? std::string(" ") + "上线中" : ""));
      }
      f.ShowList(2);
      break;
    case 102:
      Begin(f, kCwugon1, "使用药箱", true, 89, kGreen, kBlue);
      f.FOnChoose = HANDLER(PickMedicineBoxAction);
      FixedRows(f, {"1.存放药材", "2.提领药材"});
      f.ShowList(1);
      break;
    case 103: {
      StorehouseLook(f, 280);
      f.FOnChoose = HANDLER(TakeMedicine);
      f.FOnRightChoose = HANDLER(AskMedicineCount);
      // Replaces the hover handler that StorehouseLook has just set, so it must come after that
      // call.
      f.FOnHover = HANDLER(ShowRowItemInfoB);
      std::vector<std::pair<std::string, TUiItemCount>> entries;
      // Entries with item number 0 are left out. The key sorts by item and then by count: item 12
      // with count 5 gives "0001200005".
      for (const TUiItemCount& e : list_pop::MedicineBox())
        if (e.ItemNo != 0) entries.emplace_back(Pad("%.5lld", e.ItemNo) + Pad("%.5lld", e.Count), e);
      std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      for (const auto& [key, e] : entries) {
        f.AddOption(Pad("%-12s", ItemName(e.ItemNo)) + "x " + Num(e.Count));
        f.FRowValues.push_back(e.ItemNo);
        f.FRowValues2.push_back(e.Count);
      }
      f.ShowList(2);
      break;
    }
    case 105:
      Begin(f, kCwugon1, "", false, 0, kBlue, kBlue);
      f.FOnChoose = HANDLER(PickShipyardAction);
      FixedRows(f, {"卖    船", "买    船"});
      f.ShowList(1);
      f.SetTextTop(67);
      break;
    case 106:
      Begin(f, kCwugon1, "门派物品", true, 0, kDark, kBlue);
      f.FOnChoose = HANDLER(PickSectStoreAction);
      f.AddOption("1.存入门派物品");
      // The wording depends on the right to manage the store, the position does not:
      // PickSectStoreAction gets row 2 in both cases.
      f.AddOption(list_pop::ManagesSectStore() ? "2.提领门派物品" : "2.查看门派物品");
      f.ShowList(1);
      break;
    case 107: AskNameWithList(r); break;
    case 108:
      Begin(f, kCwugon2, "！警告！", true, 30, kRed, kBlue);
      f.FHoverHighlight = false;
      // The notice is wrapped by hand, four points over seven rows. No row handler is set and the
      // close button is hidden below, which leaves OK to close it.
      FixedRows(f, {"1.自动连线将储存您的帐号及密", "  码，若因此发生任何问题，本", "  公司概不负责！",
                    "2.使用自动连线上线后角色发生", "  任何问题，本公司概不负责！", "3.只有系统断线时才会自动连线！",
                    "4.只有开采系技能才会自动连线！"});
      f.ShowList(1);
      f.SetLineHeight(25);
      f.CloseButton->SetVisible(false);
      PlaceButton(f.OKButton, 120, 280, [] { if (wb_OzmForm) wb_OzmForm->CloseModal(); });
      break;
    case 110:
      Begin(f, {"Child02", 280, 100, 290, 340}, "产婆功能", true, 0, kPink, kBlue);
      f.FOnChoose = HANDLER(PickMidwifeService);
      FixedRows(f, {"接生", "育婴中心", "取消怀孕状态", "查询预产期", "小孩送给系统"});
      f.ShowList(1);
      break;
    case 111:
      Begin(f, {"lote04", 270, 40, 317, 449}, "购买物品", true, 25, kCyan, kWhite);
      SubTitle(f, "物品名称         购买数量", kYellow, 64);
      f.FCloseOnChoose = false;
      f.FOnChoose = HANDLER(AskChildBuyCount);
      f.FOnHover = HANDLER(ShowRowItemInfoAt);
      // Nothing fills the child's shopping list: the window opens without rows.
      f.ShowList(2);
      PlaceButton(f.OKButton, 75, 415, [] { if (wb_OzmForm) wb_OzmForm->SendChildPurchase(); });
      PlaceButton(f.CancelButton, 195, 415, [] { if (wb_OzmForm) wb_OzmForm->ResetChildPurchase(); });
      // The reset of the bounds zeroes FContext, so the load is stored after Begin. Both values
      // are those at the moment the window opens.
      f.FContext = list_pop::ChildCarriedLoad();
      f.FContext2 = list_pop::ChildCarriedItems();
      break;
    case 112:
      Begin(f, {"Child02", 280, 100, 290, 340}, "选择技能", true, 0, kGreen, kBlue);
      f.FOnChoose = HANDLER(PickChildWork);
      FixedRows(f, {"伐木", "采矿", "农夫", "捕鱼", "停止工作"});
      f.ShowList(1);
      break;
    case 113:
      Begin(f, {"add003", 290, 150, 238, 200}, "战斗辅助", true, 0, kDark, kBlue);
      f.FOnChoose = HANDLER(PickChildBattleAid);
      FixedRows(f, {"设定捡取物品", "设定补气值", "设定补内力值"});
      f.ShowList(1);
      break;
    case 114:
      Begin(f, kAdd003, "请选择要转的月数", false, 0, kDark, kBlue);
      f.FOnChoose = HANDLER(PickMonthsToConvert);
      FixedRows(f, {"1 个月", "3 个月"});
      f.ShowList(1);
      break;
    case 116:
      Begin(f, kAdd003, "育婴中心", true, 0, kPink, kBlue);
      f.FOnChoose = HANDLER(PickNurseryAction);
      FixedRows(f, {"探视未成年小孩", "接回小孩", "寄放小孩"});
      f.ShowList(1);
      break;
    case 117: {
      Begin(f, kCwugon2, "接回小孩", true, 45, kPink, kBlue);
      f.FOnChoose = HANDLER(PickChildToFetch);
      // Expects three head characters, then number, value and name joined by "@#@" for each child.
      // The head is dropped unread; shorter data is refused here because substr(3) would throw
      // std::out_of_range.
      if (data.size() < 3) throw TListRefused("child list shorter than its head");
      std::string rest = data.substr(3);
      // Cuts the text up to the next separator off rest and tells whether there was one.
      // "5@#@1@#@A" gives "5" and "1" with true, then "A" with false and an empty rest, which ends
      // the loop.
      const auto take = [&rest]() {
        const size_t at = rest.find("@#@");
        std::string text = rest.substr(0, at);
        rest = at == std::string::npos ? std::string() : rest.substr(at + 3);
        return std::make_pair(text, at != std::string::npos);
      };
      while (!rest.empty()) {
        const auto [number, more1] = take();
        const int32_t child = Decimal(number);
        if (child < 0 || child > 65535) throw TListRefused("child number " + number + " outside 0 .. 65535");
        if (!more1) throw TListRefused("child entry without its value and name");
        const auto [value, more2] = take();
        const int32_t v = Decimal(value);
        if (!more2) throw TListRefused("child entry without its name");
        // The last name may end with the data, so a missing separator after it is no error.
        const auto [name, more3] = take();
        (void)more3;
        f.FRowTexts.push_back(Num(child));
        f.FRowValues.push_back(v);
        f.AddOption(name);
      }
      f.ShowList(1);
      break;
    }
    case 120:
      Begin(f, kAdd003, "设定资源归放处", true, 0, 0x0015, kBlue);
      f.FOnChoose = HANDLER(PickResourceDestination);
      FixedRows(f, {"小孩身上", "钱庄", "保险箱"});
      f.ShowList(1);
      break;
    case 121:
      Begin(f, kCwugon1, "百纳袋", true, 89, kGreen, kBlue);
      f.FOnChoose = HANDLER(PickBagAction);
      FixedRows(f, {"1.存放物品", "2.取出物品"});
      f.ShowList(1);
      break;
    case 134:
    case 135: {
      Begin(f, kAmuse, "请选择要储值的方式", false, 30, kBlue, kDark);
      f.FOnChoose = HANDLER(PickTopUpGift);
      // With an edition flag set, row 1 is what row 2 is otherwise, so the row number alone does
      // not tell the choice.
      if (list_pop::AnyEditionFlag()) {
        f.AddOption("1.『储值点数』");
      } else {
        f.AddOption("1.『畅游30天』");
        f.AddOption("2.『储值点数』");
      }
      // Splits at the first separator alone: "a@#@b@#@c" gives "a" and "b@#@c", and data without
      // one gives itself and an empty text. The two texts belong to the list as a whole, not to
      // rows 1 and 2.
      const size_t at = data.find("@#@");
      f.FRowTexts.push_back(data.substr(0, at));
      f.FRowTexts.push_back(at == std::string::npos ? std::string() : data.substr(at + 3));
      f.ShowList(1);
      break;
    }
    case 138:
      Begin(f, kAdd004, "", false, 0, kBlue, kBlue);
      f.FOnChoose = HANDLER(PickPlayTimeQuery);
      FixedRows(f, {"查询防沉迷系统累积时间", "查询离线自修剩余时间  "});
      f.ShowList(1);
      f.SetLineHeight(30);
      f.SetTextTop(50);
      break;
    default: f.BuildCardBonusList(kind, data); break;
  }
}

}  // namespace

// The list is put together inside Build, under a label such as "group 191 kind 8". Groups 115, 121
// and 144 ignore Kind, and a group without a case leaves the dialog as Build hands it over.
void BuildOzmListPop(uint8_t Group, uint8_t Kind, const std::string& Data) {
  Build("group " + Num(Group) + " kind " + Num(Kind), [&](TOzm_Form& f) {
    TPayloadReader r(Data, Group);
    switch (Group) {
      case 115: Group115(f, r); break;
      case 121:
      case 144: Group121Or144(f, r, Group); break;
      case 181: Group181(f, Kind, r); break;
      case 185: Group185(f, Kind, r); break;
      case 191: Group191(f, Kind, r); break;
      case 255: Group255(f, Kind, Data, r); break;
      default: break;
    }
  });
}
