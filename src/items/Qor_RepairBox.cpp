/*
 * Runs two modal windows: a box that picks bag pieces for repair, and a greeting card with a
 * randomly chosen text. In the repair box, ShowBox derives the kind by which FillList gathers
 * candidates, so it has to run first; FillPage then copies one page of them for painting. Clicks
 * change the full list rather than the page copy and then refill the page, so selections survive
 * paging. SendRepair packs the selected entries into one message and closes the box. Both windows
 * guard closing with a flag and give up their session slot before they are dismissed.
 */
#include "items/Qor_RepairBox.h"

#include <algorithm>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "net/Commute.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "items/ItemsState.h"

namespace {

constexpr size_t kNameBytes = 20;

// The four-character titles start at 250 and the five-character ones at 210, so a longer title
// begins further left. Cut to 16 bits, 0xFFFF00 is drawn as 0xFF00, while 0xFC00 stays as it is.
struct TBoxLook {
  uint16_t Item;
  const char* Title;
  int32_t TitleLeft;
  uint32_t Colour;  // drawn with its low 16 bits
};
constexpr TBoxLook kBoxes[] = {
    {48030, "日 光 宝 盒", 250, 0xFC00},       {48031, "月 光 宝 盒", 250, 0xFFFFFF},
    {48032, "星 光 宝 盒", 250, 0xFFFF00},     {48041, "冰 系 修 复 盒", 210, 0xFFFFFF},
    {58536, "日 光 修 复 包", 210, 0xFC00},    {58537, "月 影 修 复 包", 210, 0xFFFFFF},
    {58538, "星 河 修 复 包", 210, 0xFFFF00},
};

const TBoxLook* LookOf(uint16_t Item) {
  for (const TBoxLook& b : kBoxes)
    if (b.Item == Item) return &b;
  return nullptr;
}

// FillList looks for a kind and the kind plus one, so both numbers of each pair are listed. Zero,
// which KindOf gives for other items, is not among them.
bool KnownKind(int32_t K) {
  return K == 2101 || K == 2102 || K == 2201 || K == 2202 || K == 2301 || K == 2302 || K == 2501 || K == 2502;
}

}  // namespace

// ---- The repair box ----

Tqor_RepairBox::Tqor_RepairBox() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(90, 60, 640, 414);
  Picture = p.PictureNo("market02");
  FCloseButton = new Twb_CloseButton(this);
  SetButtonPicture(*FCloseButton, "cls002");
  FCloseButton->SetBounds(600, 20, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { CloseBox(); };
  FPageUpButton = new Twb_Button(this);
  SetButtonPicture(*FPageUpButton, "pad018");
  FPageUpButton->SetBounds(400, 105, 17, 20);
  FPageUpButton->OnPress = [this](TShiftState, int) { PageUp(); };
  FPageDownButton = new Twb_Button(this);
  SetButtonPicture(*FPageDownButton, "pad019");
  FPageDownButton->SetBounds(400, 352, 17, 20);
  FPageDownButton->OnPress = [this](TShiftState, int) { PageDown(); };
  FOKButton = new Twb_Button(this);
  SetButtonPicture(*FOKButton, "saf001");
  FOKButton->SetBounds(475, 350, 56, 30);
  FOKButton->OnPress = [this](TShiftState, int) { SendRepair(); };
}

int32_t Tqor_RepairBox::KindOf(uint16_t BoxItem) {
  // One step of the item number moves the kind by 100: 48030 gives 4803000 - 4800899 = 2101, 48031
  // gives 2201 and 48032 gives 2301. The next line maps 58536..58538 to the same three kinds.
  if (BoxItem >= 48030 && BoxItem <= 48032) return BoxItem * 100 - 4800899;
  if (BoxItem >= 58536 && BoxItem <= 58538) return BoxItem * 100 - 5851499;
  if (BoxItem == 48041) return 2501;
  return 0;
}

std::pair<std::string, uint16_t> Tqor_RepairBox::ConditionWord(uint8_t C, uint8_t N) {
  const int32_t c5 = 5 * C;
  // Equality is tested first, otherwise a full piece would get the second word. Comparing 5 * C
  // with multiples of N makes steps of a fifth without dividing: with N = 150, C = 120 gives 600
  // >= 600 and the second word, C = 119 gives 595 and the third.
  if (C == N) return {"极佳", rgb565::kCyan};
  if (c5 >= 4 * N) return {"佳", rgb565::kCyan};
  if (c5 >= 3 * N) return {"良好", rgb565::kGreen};
  if (c5 >= 2 * N) return {"普通", rgb565::kWhite};
  if (c5 >= N) return {"不佳", rgb565::kYellow};
  return {"快坏了", rgb565::kRed};
}

void Tqor_RepairBox::ShowBox(uint16_t ItemNo, uint8_t UsesLeft) {
  FBoxItemNo = ItemNo;
  FUsesLeft = UsesLeft;
  FRepairKind = KindOf(ItemNo);
  if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
}

void Tqor_RepairBox::FillList() {
  // With an unknown kind the earlier entries, counts and page stay as they were.
  if (!KnownKind(FRepairKind)) return;
  // The blank entry lets pieces count from 1 like the rows do. FEntryCount includes it, hence the
  // - 1 where pieces are counted.
  FEntries.assign(1, TEntry{});
  if (const Twb_Role* role = wb_Role1) {
    for (int section = 1; section <= 2; ++section) {
      const int32_t kind = FRepairKind + (section - 1);
      const TRoleBagSection& bag = role->Bag(section);
      const int32_t used = std::clamp(bag.Used, 0, TRoleBagSection::kEntries);
      for (int32_t i = 0; i < used; ++i) {
        const TRoleBagEntry& b = bag.Entries[static_cast<size_t>(i)];
        if (b.Item == 0) continue;
        const ItemRecord& rec = GetItemRecord(b.Item);
        // Box 48030 takes pieces with code 2101 from section 1 and 2102 from section 2.
        if (static_cast<int64_t>(rec.Effects[2].Code) != kind) continue;
        TEntry e;
        e.Item = b.Item;
        e.Value = b.Value;
        e.Tag = b.Wear;
        e.Name = rec.NameText().substr(0, kNameBytes);
        e.Full = rec.FullValue;
        // A record without a stack size has no rate to speak of.
        e.Percent = rec.FullValue ? b.Wear * 100 / rec.FullValue : 0;
        e.Rate = IntToStr(e.Percent) + "％";
        FEntries.push_back(std::move(e));
      }
    }
  }
  FEntryCount = static_cast<int32_t>(FEntries.size());
  const int32_t n = FEntryCount - 1;
  // Rounds up: 23 pieces give (23 + 9) / 10 = 3 pages. An empty list still has one page, which
  // keeps FPage = 1 in range.
  FPageCount = std::max(1, (n + kRows - 1) / kRows);
  FPage = 1;
  FillPage();
}

void Tqor_RepairBox::FillPage() {
  FPageRows.fill(TEntry{});
  const int32_t n = FEntryCount - 1;
  // On page 2 this is 11, so rows 1..10 show entries 11..20; with 13 pieces only rows 1..3 are
  // filled and the others stay blank.
  const int32_t first = (FPage - 1) * kRows + 1;
  for (int32_t i = 1; i <= kRows && first + i - 1 <= n; ++i) FPageRows[static_cast<size_t>(i)] = FEntries[static_cast<size_t>(first + i - 1)];
  // Counted over the whole list, because the limit on uses holds for all pages together.
  FSelectedCount = static_cast<int32_t>(
      std::count_if(FEntries.begin(), FEntries.end(), [](const TEntry& e) { return e.Item != 0 && e.Selected == 1; }));
}

void Tqor_RepairBox::PageUp() {
  FPage = std::max(1, FPage - 1);
  FillPage();
}

void Tqor_RepairBox::PageDown() {
  FPage = std::min(FPageCount, FPage + 1);
  FillPage();
}

int32_t Tqor_RepairBox::RowAt(int32_t X, int32_t Y) const {
  for (int32_t i = 1; i <= kRows; ++i) {
    // The bands are 27 high and leave out their lower edge, so neighbouring rows share no point:
    // Top + 126 is row 1 and Top + 127 is row 2.
    const int32_t top = Top + 100 + 27 * (i - 1);
    if (X >= Left + 100 && X < Left + 390 && Y >= top && Y < top + 27) return i;
  }
  return 0;
}

void Tqor_RepairBox::ClickRow(int32_t Row) {
  if (Row < 1 || Row > kRows || FPageRows[static_cast<size_t>(Row)].Item == 0) return;
  const auto at = static_cast<size_t>((FPage - 1) * kRows + Row);
  if (at >= FEntries.size()) return;
  TEntry& e = FEntries[at];
  // The limit and the full-rate test apply only when selecting, so a selected piece can be
  // released at the limit too. With 3 uses and 3 selected, 3 < 4 refuses a fourth.
  if (!e.Selected) {
    if (FUsesLeft < FSelectedCount + 1) {
      AddNotice("修复数量已达上限");
      return;
    }
    // The rate is cut to a whole percent, so 199 of 200 counts as 99 and can still be picked.
    if (e.Percent == 100) {
      AddNotice("此物品良率完整,无须修复");
      return;
    }
  }
  e.Selected = e.Selected ? 0 : 1;
  FillPage();
}

void Tqor_RepairBox::MouseDown(TShiftState, int x, int y) { ClickRow(RowAt(x, y)); }

void Tqor_RepairBox::SendRepair() {
  if (FSelectedCount <= 0) return;
  // A seven-byte head, then five bytes for each piece, with 16-bit values low byte first: item
  // 48030 (0xBB9E) goes out as 9E BB. No piece count is written; two pieces make 17 bytes.
  std::string m{static_cast<char>(0x9B), static_cast<char>(0x1D), static_cast<char>(FBoxItemNo & 0xFF),
                static_cast<char>(FBoxItemNo >> 8), 0, 0, static_cast<char>(FUsesLeft)};
  for (const TEntry& e : FEntries) {
    if (e.Item == 0 || !e.Selected) continue;
    m += std::string{static_cast<char>(e.Item & 0xFF), static_cast<char>(e.Item >> 8),
                     static_cast<char>(e.Value & 0xFF), static_cast<char>(e.Value >> 8), static_cast<char>(e.Tag)};
  }
  if (wb_Commute) wb_Commute->SendMsg(m);
  CloseBox();
}

void Tqor_RepairBox::CloseBox() {
  if (FClosed) return;
  FClosed = true;
  ForgetSessionSlot(&TItemsState::wb_RepairBox, this);
  DismissForm(this);
}

void Tqor_RepairBox::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPicture(p.PictureNo("market04"), Left + 100, Top + 100, true);
  p.DrawText(0, Left + 95, Top + 80, 1, "↓点选", 30, 250, 0, rgb565::kRed, 0);
  p.DrawText(0, Left + 165, Top + 80, 1, "物品", 30, 250, 0, rgb565::kRed, 0);
  p.DrawText(0, Left + 288, Top + 80, 1, "良率", 30, 250, 0, rgb565::kRed, 0);
  p.DrawText(0, Left + 345, Top + 80, 1, "状况", 30, 250, 0, rgb565::kRed, 0);
  const TBoxLook* look = LookOf(FBoxItemNo);
  if (!look) return;
  p.DrawText(2, Left + look->TitleLeft, Top + 40, 1, look->Title, 30, 250, 0, static_cast<uint16_t>(look->Colour), 0);
  p.DrawText(0, Left + 400, Top + 50, 1, "剩余使用次数:" + IntToStr(FUsesLeft), 30, 250, 0, rgb565::kGreen, 0);
  // Zero means the list was not filled yet, one that it holds only the blank entry.
  if (FEntryCount <= 1) return;
  const int mark = p.PictureNo("seaf75");
  for (int32_t i = 1; i <= kRows; ++i) {
    const TEntry& r = FPageRows[static_cast<size_t>(i)];
    if (r.Item == 0) continue;
    // Eight below the top of the band that RowAt tests; the two must move together or clicks miss
    // the drawn rows.
    const int32_t y = Top + 108 + 27 * (i - 1);
    p.DrawText(0, Left + 135, y, 1, r.Name, 30, 250, 0, rgb565::kWhite, 0);
    p.DrawText(0, Left + 288, y, 1, r.Rate, 30, 250, 0, rgb565::kWhite, 0);
    if (r.Selected) p.DrawPicture(mark, Left + 105, y, true);
    const auto [word, colour] = ConditionWord(r.Tag, r.Full);
    p.DrawText(0, Left + 332, y, 1, word, 30, 250, 0, colour, 0);
  }
}

void Tqor_RepairBox::Draw(Twb_MenuHandler& handler) {
  // ShowBox takes focus and the modal lock again on each draw, so a closed box has to stop here or
  // it would take them back.
  if (!Visible || FClosed) return;
  ShowBox(FBoxItemNo, FUsesLeft);
  Twb_Form::Draw(handler);
}

// ---- The greeting card ----

// Seven line slots a greeting; an empty slot stays a blank line.
const std::array<std::array<const char*, TQor_ReadBeatifyCard::kLines>, TQor_ReadBeatifyCard::kGreetings>
    TQor_ReadBeatifyCard::kGreetingLines{{
        {"新春到来万象新，", "江湖路上再相逢，", "", "愿君新年万事如意！", "", "", ""},
        {"爆竹声声辞旧岁，", "梅花朵朵迎新春，", "海角天涯同此时，", "愿与君共闯江湖，", "", "祝君新年快乐！", ""},
        {"一元复始春光好，", "江湖再见故人来，", "刀光剑影同欢笑，", "岁岁年年共此情，", "", "恭贺新禧！", ""},
        {"瑞雪纷飞兆丰年，", "江湖儿女聚一堂，", "今朝与君同举杯，", "明日江湖再相见，", "", "愿君身体安康，",
         "新年大吉！"},
        {"红灯高挂映春色，", "烟花绽放庆佳节，", "千里江山同贺岁，", "万家灯火共团圆，", "愿君福星高照，", "",
         "万事顺心！"},
        {"春风送暖入屠苏，", "好运随君走四方，", "", "愿君岁岁平安，", "年年有余！", "", ""},
    }};

TQor_ReadBeatifyCard::TQor_ReadBeatifyCard() {
  SetBounds(250, 140, 376, 251);
  Picture = WidgetPaint().PictureNo("Beatify");
  // Chosen once here and not in Paint, so the text stays the same through repaints.
  FVariant = static_cast<uint8_t>(Random(kGreetings) + 1);
}

void TQor_ReadBeatifyCard::ShowCard() {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

bool OpenGreetingCardReader() {
  if (SessionSlot(&TItemsState::wb_ReadBeatifyCard)) return false;
  TQor_ReadBeatifyCard* w = OpenSessionWindow(&TItemsState::wb_ReadBeatifyCard);
  if (!w) return false;
  w->ShowCard();
  return true;
}

void TQor_ReadBeatifyCard::Close() {
  if (FClosed) return;
  FClosed = true;
  ForgetSessionSlot(&TItemsState::wb_ReadBeatifyCard, this);
  DismissForm(this);
}

void TQor_ReadBeatifyCard::MouseDown(TShiftState, int, int) { Close(); }

void TQor_ReadBeatifyCard::Paint() {
  if (!Visible) return;
  constexpr uint16_t kInk = 0xFFF2;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const auto& lines = kGreetingLines[static_cast<size_t>(std::clamp<int>(FVariant, 1, kGreetings) - 1)];
  for (int32_t line = 1; line <= kLines; ++line)
    if (*lines[static_cast<size_t>(line - 1)])
      p.DrawText(1, Left + 55, Top + 18 + 22 * line, 1, lines[static_cast<size_t>(line - 1)], 22, 400, 0, kInk, 0);
  p.DrawText(1, Left + 230, Top + 200, 1, "岚霄星侣传敬贺", 22, 200, 0, kInk, 0);
}
