// The child window's list pages: the resources the child keeps while working
// (kind 7), the items it picks up in battle (kind 8) and the play assistant's
// resource filter (kind 9, local settings only). Each shows a scrolled list of item
// names with a mark per line.
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "features/children/ChildWindowLink.h"
#include "features/children/Ozm_ChildMenu.h"
#include "items/ListPops.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/SeaRequests.h"
#include "platform/SysUtils.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollBar.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Ozm_ChildManager.h"
#include "world/session/SessionContext.h"
#include "features/children/ChildrenState.h"

namespace {

using TItemSpan = std::pair<uint16_t, uint16_t>;

// Each list has a switch request and a list request: 25 and 18 for kept resources, 26 and 19 for
// battle pickups. The switch carries 1 to take everything or 2 to use the list.
constexpr uint8_t kKeepSwitchSubCode = 25, kKeepListSubCode = 18, kPickSwitchSubCode = 26, kPickListSubCode = 19;
constexpr uint16_t kDim = 2113;
// Window-relative geometry shared by LineAt and PaintListPage, so a drawn line and its click area
// stay together.
constexpr int kLineTop = 140, kLineLeft = 30, kLineRight = 222, kListLineHeight = 20;

// Expands inclusive spans in the order given, so {44151, 44156} yields six numbers. The order
// matters: a position in the result is also the position of the item's mark and, for the filter,
// of its stored flag. The counter is wider than the item number, so a span ending at 65535 would
// still finish.
std::vector<uint16_t> Items(std::initializer_list<TItemSpan> Ranges) {
  std::vector<uint16_t> out;
  for (auto [first, last] : Ranges)
    for (uint32_t i = first; i <= last; ++i) out.push_back(static_cast<uint16_t>(i));
  return out;
}

// The shown items of the four work tabs; the filter's fourth tab has more.
std::vector<uint16_t> ShownItems(int Kind, int Tab) {
  // Inserting or reordering numbers here shifts the meaning of the filter flags already stored,
  // because those are kept by position. A tab must also stay within its 50 flags; the longest, tab
  // 3, has 32 items.
  switch (Tab) {
    case 1: return Items({{44151, 44156}, {44169, 44169}});
    case 2: return Items({{44001, 44007}, {44023, 44023}, {44026, 44026}, {44022, 44022}, {44035, 44035}});
    case 3: return Items({{44206, 44210}, {44212, 44217}, {44223, 44225}, {44230, 44230}, {55701, 55717}});
    default:
      // Kind 9 gets 23 items here and kind 7 gets 18: the filter adds 44057 to 44060 and 58249.
      if (Kind == 9) return Items({{44051, 44067}, {58249, 58249}, {28197, 28198}, {40937, 40939}});
      return Items({{44051, 44056}, {44061, 44067}, {28197, 28198}, {40937, 40939}});
  }
}

// The filter's items that are not shown but whose flags are kept with the rest.
std::vector<uint16_t> HiddenItems(int Tab) {
  // These follow the shown items in the filter's item and mark lists, so they have marks but no
  // line to click. The longest list has 31 entries, within the 100 flags a tab has in the second
  // table.
  switch (Tab) {
    case 1: return Items({{61724, 61744}, {36041, 36050}});
    case 2: return Items({{61745, 61765}, {36011, 36020}});
    case 3: return Items({{59601, 59607}, {59634, 59640}, {59667, 59673}});
    default: return Items({{59501, 59507}});
  }
}

// The ninety items a child may pick up in battle, repeats included.
constexpr uint16_t kPickupItems[] = {
    33002, 31002, 27075, 20027, 27072, 24020, 12055, 12050, 12049, 14015, 33001, 31004, 31001, 13001, 29001,
    32002, 31005, 31008, 28006, 28001, 12002, 34001, 32007, 11007, 40001, 24022, 14017, 12003, 11004, 27071,
    11005, 11008, 31004, 11063, 11006, 12001, 22024, 15012, 11003, 11002, 34006, 11001, 23001, 13002, 31006,
    12006, 15017, 12004, 11065, 12005, 11066, 12052, 26033, 27073, 25022, 20026, 28007, 41014, 27070, 12053,
    11067, 32010, 28005, 13023, 13021, 14016, 15019, 12054, 25024, 23027, 22027, 27074, 26031, 26032, 18012,
    23026, 18011, 25023, 27077, 22025, 14018, 15018, 11062, 24021, 13022, 27076, 27077, 28048, 12008, 12054};
static_assert(sizeof(kPickupItems) / sizeof(kPickupItems[0]) == 90);

// Where the filter's flags of a tab's shown and hidden items start in the settings.
size_t ShownFlagsAt(int Tab) { return 50 * static_cast<size_t>(Tab - 1); }
// The two offsets belong to different tables: ChildKeepFlags(false) holds the shown flags and
// ChildKeepFlags(true) the hidden ones. Tab 3 starts at 100 in the first and at 200 in the second.
size_t HiddenFlagsAt(int Tab) { return 100 * static_cast<size_t>(Tab - 1); }

// Produces the same ten values twice, as request bytes and in Out. Missing entries become 0, which
// readers of the list treat as an empty slot, and entries after the tenth are dropped.
std::string TenValues(const std::vector<uint16_t>& Marked, std::array<uint16_t, 10>& Out) {
  Out.fill(0);
  std::string data;
  for (size_t i = 0; i < Out.size(); ++i) {
    Out[i] = i < Marked.size() ? Marked[i] : 0;
    data += wb_req::U16(Out[i]);
  }
  return data;
}

void SendSwitch(uint8_t SubCode, uint8_t Value) {
  GameContext().Send(SendChildMsg, SubCode, wb_req::U8(Value));
}

// The right and bottom edges are outside, so areas that touch never both claim a click.
bool Inside(int X, int Y, int L, int T, int R, int B) { return X >= L && X < R && Y >= T && Y < B; }

}  // namespace

void TOzm_ChildMenu::BuildListPage() {
  IWidgetPaint& p = WidgetPaint();
  ListBar = new Twb_ScrollBar(this);
  ListBar->SetBounds(287, 120, 25, 265);
  ListBar->SetLook({.Up = "scr001", .Down = "scr002", .Thumb = "scr003", .ArrowWidth = 18, .ArrowHeight = 20,
                    .TrackWidth = 25, .ThumbWidth = 24, .ThumbHeight = 20});
  ListBar->Picture = p.PictureNo("vscrBG1");
  // The track is the bar's height less its two 20-pixel arrows, which leaves 225.
  ListBar->TrackLength = 265 - 40;
  ListBar->SetParams(0, 0, 0);
  OKButton = new Twb_Button(this);
  OKButton->SetBounds(70, 390, 56, 30);
  SetButtonPicture(*OKButton, "Buy002");
  // Kind is read when the button is pressed, so one button serves all three list pages.
  OKButton->OnPress = [this](TShiftState, int) {
    if (Kind == 7) OnKeepConfirm();
    else if (Kind == 8) OnPickupConfirm();
    else OnAssistConfirm();
  };
  CancelButton = new Twb_Button(this);
  CancelButton->SetBounds(190, 390, 56, 30);
  SetButtonPicture(*CancelButton, "Buy003");
  CancelButton->OnPress = [this](TShiftState, int) { CancelList(); };
}

// Kind 8 has a single list, kept in slot 0 whatever Tab says. The other kinds map tabs 1 to 4 to
// slots 0 to 3.
std::vector<uint16_t>& TOzm_ChildMenu::TabItems() { return FTabItems[static_cast<size_t>(Kind == 8 ? 0 : Tab - 1)]; }
std::vector<uint8_t>& TOzm_ChildMenu::TabMarks() { return FTabMarks[static_cast<size_t>(Kind == 8 ? 0 : Tab - 1)]; }

// A line outside the mark list counts as unmarked, so painting needs no check of its own.
bool TOzm_ChildMenu::LineMarked(int Line) const {
  const size_t t = static_cast<size_t>(Kind == 8 ? 0 : Tab - 1);
  return Line >= 0 && static_cast<size_t>(Line) < FTabMarks[t].size() && FTabMarks[t][static_cast<size_t>(Line)] != 0;
}

// Rebuilds the visible names from the current items without touching any mark. Hidden items sit
// behind the shown ones, so line n is also entry n of TabItems and TabMarks. Call it after any
// change of the items or the tab.
void TOzm_ChildMenu::ShowLines() {
  const std::vector<uint16_t>& items = TabItems();
  const size_t shown = Kind == 8 ? items.size() : FTabShown[static_cast<size_t>(Tab - 1)];
  FLines.clear();
  for (size_t i = 0; i < shown && i < items.size(); ++i) FLines.push_back(ItemName(items[i]));
  // The scroll range is the number of lines that don't fit on one page, or 0 when all fit.
  if (ListBar) ListBar->SetParams(0, std::max(static_cast<int>(FLines.size()) - kListLines, 0), 0);
}

void TOzm_ChildMenu::FillResourceLists() {
  // The lists are loaded once; later calls only refresh the lines, so marks that aren't confirmed
  // yet survive.
  if (!FTabsFilled) {
    FTabsFilled = true;
    FMarkCount = 0;
    const TOwnChildDetails* d = SessionSlot(&TWorldState::wb_ChildManager) ? &SessionSlot(&TWorldState::wb_ChildManager)->FOwn : nullptr;
    for (int t = 1; t <= 4; ++t) {
      const size_t i = static_cast<size_t>(t - 1);
      FTabItems[i] = ShownItems(Kind, t);
      FTabShown[i] = FTabItems[i].size();
      FTabMarks[i].assign(FTabItems[i].size(), 0);
      // The filter takes its marks from the stored flags, the shown part first and then the hidden
      // part, the same split OnAssistConfirm uses to write them back. These marks aren't added to
      // FMarkCount, since the filter has no limit and its page draws no count.
      if (Kind == 9) {
        const std::vector<uint16_t> hidden = HiddenItems(t);
        FTabItems[i].insert(FTabItems[i].end(), hidden.begin(), hidden.end());
        const uint8_t* a = ChildKeepFlags(false) + ShownFlagsAt(t);
        const uint8_t* b = ChildKeepFlags(true) + HiddenFlagsAt(t);
        for (size_t n = 0; n < FTabShown[i]; ++n) FTabMarks[i][n] = a[n] != 0 ? 1 : 0;
        for (size_t n = 0; n < hidden.size(); ++n) FTabMarks[i].push_back(b[n] != 0 ? 1 : 0);
      } else if (d) {
        // Marks the items found among the child's kept resources. Without a child manager there
        // are no details and the lines stay unmarked.
        for (size_t n = 0; n < FTabItems[i].size(); ++n)
          for (uint16_t kept : d->SkillResources)
            if (kept != 0 && kept == FTabItems[i][n]) FTabMarks[i][n] = 1;
      }
    }
    // Zeros are empty slots and don't count toward the limit.
    if (Kind == 7 && d)
      FMarkCount = static_cast<int>(std::count_if(d->SkillResources.begin(), d->SkillResources.end(),
                                                  [](uint16_t v) { return v != 0; }));
  }
  ShowLines();
}

// Starts from the fixed ninety items on each call and then applies the child's stored pickups, so
// earlier unconfirmed marks and added lines are lost.
void TOzm_ChildMenu::FillPickupList() {
  std::vector<uint16_t>& items = FTabItems[0];
  std::vector<uint8_t>& marks = FTabMarks[0];
  items.assign(std::begin(kPickupItems), std::end(kPickupItems));
  marks.assign(items.size(), 0);
  if (SessionSlot(&TWorldState::wb_ChildManager))
    for (uint16_t item : SessionSlot(&TWorldState::wb_ChildManager)->FOwn.BattlePickUps) {
      if (item == 0) continue;
      // An item marks its first line; one the list lacks goes on top, marked.
      auto it = std::find(items.begin(), items.end(), item);
      // Items and marks get the new entry at the same place, or all later marks would belong to
      // the wrong item.
      if (it == items.end()) {
        items.insert(items.begin(), item);
        marks.insert(marks.begin(), 1);
      } else {
        // Only the first line of a repeated item is marked: 27077 appears twice in the fixed list,
        // and marking both would use two of the ten places.
        marks[static_cast<size_t>(it - items.begin())] = 1;
      }
    }
  // Counting the marks rather than the stored values keeps a value that is stored twice from
  // counting twice.
  FMarkCount = static_cast<int>(std::count(marks.begin(), marks.end(), 1));
  ShowLines();
}

// A name with no match is ignored silently. A match goes on top unmarked, so the player must still
// click its line, and the limit is checked then. Item and mark are inserted together to keep both
// lists aligned.
void TOzm_ChildMenu::AddPickupByName(const std::string& Name) {
  const int index = FindItemIndexByName(Name);
  if (index <= 0) return;
  FTabItems[0].insert(FTabItems[0].begin(), ItemTable[static_cast<size_t>(index)].Number);
  FTabMarks[0].insert(FTabMarks[0].begin(), 0);
  ShowLines();
}

// Switching tabs keeps the marks of the tab being left, since each tab has its own list and only
// the visible names are rebuilt.
void TOzm_ChildMenu::SelectTab(int T) {
  if (T < 1 || T > 4 || Kind == 8) return;
  Tab = T;
  ShowLines();
}

void TOzm_ChildMenu::ToggleLine(int Line) {
  std::vector<uint8_t>& marks = TabMarks();
  // The check against FLines keeps the filter's hidden entries, which have marks but no line, from
  // being toggled.
  if (Line < 0 || static_cast<size_t>(Line) >= FLines.size() || static_cast<size_t>(Line) >= marks.size()) return;
  uint8_t& m = marks[static_cast<size_t>(Line)];
  // Unmarking comes before the limit check, so a full list can still be changed.
  if (m != 0) {
    m = 0;
    --FMarkCount;
    return;
  }
  // Marks of every tab count together; the filter has no limit.
  if (Kind != 9 && FMarkCount >= kMarkLimit) {
    AddNotice("最多只能设定10项");
    return;
  }
  m = 1;
  ++FMarkCount;
}

// Gathers marked items slot by slot in list order, sends them and returns exactly what was sent
// for the caller to store. Marks on 44152 in tab 1 and 44001 in tab 2 give 44152, 44001 and eight
// zeros; no marks give ten zeros.
std::array<uint16_t, 10> TOzm_ChildMenu::SendMarked(size_t Tabs, uint8_t SwitchSubCode, uint8_t ListSubCode) const {
  std::vector<uint16_t> marked;
  for (size_t t = 0; t < Tabs; ++t)
    for (size_t n = 0; n < FTabItems[t].size() && n < FTabMarks[t].size(); ++n)
      if (FTabMarks[t][n] != 0) marked.push_back(FTabItems[t][n]);
  std::array<uint16_t, 10> values{};
  const std::string data = TenValues(marked, values);
  // The switch "the list below", then the list.
  SendSwitch(SwitchSubCode, 2);
  GameContext().Send(SendChildMsg, ListSubCode, data);
  return values;
}

// Collects from all four tabs, not just the visible one. The local copy is updated at once,
// without waiting for an answer, so the page shows the new choice when it is next filled.
void TOzm_ChildMenu::OnKeepConfirm() {
  const std::array<uint16_t, 10> values = SendMarked(4, kKeepSwitchSubCode, kKeepListSubCode);
  if (SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->FOwn.SkillResources = values;
  Close();
}

// Reads slot 0 alone, where the pickup list lives.
void TOzm_ChildMenu::OnPickupConfirm() {
  const std::array<uint16_t, 10> values = SendMarked(1, kPickSwitchSubCode, kPickListSubCode);
  if (SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->FOwn.BattlePickUps = values;
  Close();
}

// Sends nothing: the marks go back into the local flag tables.
void TOzm_ChildMenu::OnAssistConfirm() {
  for (int t = 1; t <= 4; ++t) {
    const size_t i = static_cast<size_t>(t - 1);
    uint8_t* a = ChildKeepFlags(false) + ShownFlagsAt(t);
    uint8_t* b = ChildKeepFlags(true) + HiddenFlagsAt(t);
    for (size_t n = 0; n < FTabMarks[i].size(); ++n) {
      // Undoes the joining of shown and hidden items. Tab 1 shows 7 items, so mark 6 is the last
      // shown flag and mark 7 becomes hidden flag 0.
      if (n < FTabShown[i]) a[n] = FTabMarks[i][n];
      else b[n - FTabShown[i]] = FTabMarks[i][n];
    }
  }
  // Runs after the loop, when the flags of all four tabs are in place.
  RebuildChildDiscardList();
  AddNotice("设定技能要保留的资源 完成");
  Close();
}

// Clears marks but leaves the window open and stores or sends nothing; that takes the OK button.
void TOzm_ChildMenu::CancelList() {
  if (Kind == 8) {
    std::fill(FTabMarks[0].begin(), FTabMarks[0].end(), 0);
    FMarkCount = 0;
    return;
  }
  std::vector<uint8_t>& marks = TabMarks();
  // Only this tab's marks are subtracted, because FMarkCount covers the other tabs too. It must
  // happen before the fill, which wipes what is being counted.
  FMarkCount -= static_cast<int>(std::count(marks.begin(), marks.end(), 1));
  std::fill(marks.begin(), marks.end(), 0);
}

int TOzm_ChildMenu::LineAt(int X, int Y) const {
  if (!Inside(X, Y, kLineLeft, kLineTop, kLineRight, kLineTop + kListLineHeight * kListLines)) return -1;
  const int line = (ListBar ? ListBar->Position : 0) + (Y - kLineTop) / kListLineHeight;
  return line < static_cast<int>(FLines.size()) ? line : -1;
}

void TOzm_ChildMenu::MouseDown(TShiftState, int X, int Y) {
  // Kinds below 7 have no list lines here.
  if (Kind < 7) return;
  const TPoint o = ParentOrigin();
  const int x = X - o.X - Left, y = Y - o.Y - Top;
  if (Kind == 7) {
    for (int t = 0; t < 5; ++t) {
      // These areas repeat the text positions in PaintListPage, at 50, 95, 140, 185 and 230, so
      // both must change together. The fifth is no tab but the "keep all" command.
      if (!Inside(x, y, 50 + 45 * t, 44, 82 + 45 * t, 60)) continue;
      if (t == 4) {
        if (wb_OKCancelForm)
          wb_OKCancelForm->Confirm(0, "确定小孩做技能时，开采系所获得的资源全部保留", [](bool ok, int32_t) {
            if (!ok) return;
            SendSwitch(kKeepSwitchSubCode, 1);
            // The window is looked up again when the answer arrives, because it may have been
            // closed while the question was open.
            if (SessionSlot(&TChildrenState::wb_ChildMenu)) SessionSlot(&TChildrenState::wb_ChildMenu)->Close();
          });
      } else {
        SelectTab(t + 1);
      }
      return;
    }
    if (Inside(x, y, 46, 75, 174, 91)) {
      BuildOzmListPop(255, 120, "");
      return;
    }
  } else if (Kind == 9) {
    for (int t = 0; t < 4; ++t)
      if (Inside(x, y, 50 + 55 * t, 44, 82 + 55 * t, 60)) {
        SelectTab(t + 1);
        return;
      }
  } else {
    if (Inside(x, y, 180, 44, 244, 64)) {
      if (wb_OKCancelForm)
        wb_OKCancelForm->Confirm(0, "是否设定小孩在战斗中，捡取所有掉落的物品", [](bool ok, int32_t) {
          if (!ok) return;
          SendSwitch(kPickSwitchSubCode, 1);
          if (SessionSlot(&TChildrenState::wb_ChildMenu)) SessionSlot(&TChildrenState::wb_ChildMenu)->Close();
        });
      return;
    }
    if (Inside(x, y, 180, 100, 276, 116)) {
      if (wb_TextInputForm)
        wb_TextInputForm->AskText("请输入物品名称", [](bool ok, const std::string& name) {
          if (ok && SessionSlot(&TChildrenState::wb_ChildMenu)) SessionSlot(&TChildrenState::wb_ChildMenu)->AddPickupByName(name);
        });
      return;
    }
  }
  // Reached only when no tab or command was hit.
  const int line = LineAt(x, y);
  if (line >= 0) ToggleLine(line);
}

void TOzm_ChildMenu::PaintListPage(int X, int Y) {
  IWidgetPaint& p = WidgetPaint();
  if (Kind == 7) {
    static const char* const kTabs[5] = {"伐木", "采矿", "农夫", "捕鱼", "全留"};
    for (int t = 0; t < 5; ++t) p.DrawText(0, X + 50 + 45 * t, Y + 44, 1, kTabs[t], 16, 600, 0, rgb565::kWhite, 0);
    p.DrawText(0, X + 46, Y + 75, 1, "[设定资源归放处]", 16, 600, 0, rgb565::kWhite, 0);
    p.DrawText(0, X + 46, Y + 95, 1, "(设定做技能时获得资源的筛选)", 16, 600, 0, kDim, 0);
    p.DrawText(0, X + 46, Y + 115, 1, "共已设定   项(最多10项)", 16, 600, 0, kDim, 0);
    // The number is drawn separately into the gap left in the text above.
    p.DrawText(0, X + 110, Y + 115, 1, Format("%2d", FMarkCount), 16, 600, 0, kDim, 0);
  } else if (Kind == 8) {
    p.DrawText(0, X + 70, Y + 44, 1, "设定捡取物品", 16, 600, 31, rgb565::kWhite, 0);
    p.DrawText(0, X + 180, Y + 44, 1, "全部捡取", 16, 600, 0, rgb565::kWhite, 0);
    p.DrawText(0, X + 180, Y + 100, 1, "输入物品名称", 16, 600, 0, rgb565::kWhite, 0);
  } else {
    static const char* const kTabs[4] = {"伐木", "采矿", "农夫", "捕鱼"};
    for (int t = 0; t < 4; ++t) p.DrawText(0, X + 50 + 55 * t, Y + 44, 1, kTabs[t], 16, 600, 0, rgb565::kWhite, 0);
    p.DrawText(0, X + 46, Y + 75, 1, "(设定做技能时获得资源的筛选)", 16, 600, 0, kDim, 0);
    p.DrawText(0, X + 46, Y + 95, 1, "(黑方块->保留,白方块->舍弃)", 16, 600, 0, rgb565::kWhite, 0);
  }
  const int first = ListBar ? ListBar->Position : 0;
  // No line is -1, so nothing is highlighted unless the mouse is over a line.
  int hovered = -1;
  if (wb_MenuHandler)
    hovered = LineAt(wb_MenuHandler->MouseX - X, wb_MenuHandler->MouseY - Y);
  const int box = p.PictureNo("Skl007");
  for (int i = 0; i < kListLines; ++i) {
    const int line = first + i;
    if (line >= static_cast<int>(FLines.size())) break;
    const int y = Y + kLineTop + kListLineHeight * i;
    const bool marked = LineMarked(line);
    // One picture holds both boxes side by side: the left 11 pixels mean marked, the next 12
    // unmarked.
    p.DrawPictureRect(box, X + kLineLeft + 10, y + 2, marked ? TRect{0, 0, 11, 12} : TRect{11, 0, 23, 12}, true);
    const bool hover = line == hovered;
    p.DrawText(0, X + 70, y, 1, FLines[static_cast<size_t>(line)], 16, 600, hover ? 2016 : 0, hover ? rgb565::kRed : rgb565::kYellow,
               0);
  }
}
