/*
 * Turns a crafting tool into an equipment class and hands that class to the recipe window.
 * OpenComChooseForm1 gets the session's window, has FillClassList look the tool up in ClassOfTool,
 * and queues the window for display. A press in the drop-down reaches PickRow, which changes the
 * class that Confirm passes to OpenComChooseForm2. The recipe table ensured in the constructor is
 * shared with that second window, so Confirm leaves it alone while Cancel frees it.
 */
#include "features/crafting/Fep_ComChooseForm1.h"

#include <array>

#include "engine/tables/Fep_ComPos.h"
#include "engine/util/Ranges.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/crafting/CraftingState.h"

namespace {

// Count says how many of the six names are filled. The rest are null pointers, so a loop over
// Names must stop at Count.
struct TCraftGroupRows {
  std::array<const char*, 6> Names;
  int Count;
};
// Row k of the drop-down picks entry k of the group; the second tiers share the rows.
constexpr TCraftGroupRows kCraftWeapons{{"刀", "剑", "杖", "枪", "鞭", "搏击武器"}, 6};
// The order must match kCraftClasses[1] and kCraftClasses[4]: row 2, 披风, gives class 20 in the
// first tier and 109 in the second.
constexpr TCraftGroupRows kCraftArmour{{"帽", "衣", "披风", "护腕", "鞋"}, 5};
constexpr TCraftGroupRows kCraftJewellery{{"戒子", "项炼"}, 2};

// The class codes of each group in row order.
constexpr uint8_t kCraftClasses[6][6] = {{11, 12, 13, 14, 15, 18},       {25, 27, 20, 22, 26},
                                         {23, 24},                       {101, 102, 103, 104, 105, 106},
                                         {107, 108, 109, 110, 111},      {112, 113}};

struct TToolClass {
  const TCraftGroupRows* Rows;
  uint8_t Group;
  uint8_t Class;
  bool ShowsSmithing;
};

// The rows, group and default class of a crafting tool; null rows for a tool that
// makes no equipment. The weapon tools show the smithing skill's level.
TToolClass ClassOfTool(int32_t T) {
  // Tool 45292 lies in 45291..45293 and gives group 0 with class 11. The default class in each of
  // these rows is the first entry of its group in kCraftClasses, which keeps it in step with the
  // label FillClassList takes from the first row.
  if (T == 41002 || Within(T, 45236, 45238) || Within(T, 45291, 45293) || Within(T, 45343, 45345)) return {&kCraftWeapons, 0, 11, true};
  if (T == 45006 || Within(T, 45230, 45232) || Within(T, 45285, 45287) || Within(T, 45337, 45339)) return {&kCraftArmour, 1, 25, false};
  if (Within(T, 45245, 45247) || Within(T, 45299, 45301) || Within(T, 45351, 45353)) return {&kCraftJewellery, 2, 23, false};
  if (T == 45415 || T == 45435) return {&kCraftArmour, 4, 107, false};
  if (T == 45417 || T == 45437) return {&kCraftWeapons, 3, 101, true};
  if (T == 45420 || T == 45440) return {&kCraftJewellery, 5, 112, false};
  return {nullptr, 0, 0, false};
}

// The simplified-character set has its own button pictures.
std::string ClassButtonKey(const std::string& Key) { return IsSimplifiedChinese(false) ? Key + "s" : Key; }

}  // namespace

TFep_ListBox2::TFep_ListBox2(TFep_ComChooseForm1* Owner) : Twb_ListBox(Owner), FOwner(Owner) {
  AutoSize = 0;
  CellHeight = 18;
}

void TFep_ListBox2::Paint() { WidgetPaint().DrawPicture(Picture, ScreenOrigin().X, ScreenOrigin().Y, true); }

// A closed list returns before it touches Handler.Hover, so it cannot catch the mouse over the
// buttons it would cover when open.
void TFep_ListBox2::Draw(Twb_MenuHandler& Handler) {
  if (!Visible || !FOwner->FListOpen) return;
  Paint();
  const TPoint o = ScreenOrigin();
  for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
    const TRect row = RowRect(i, o);
    uint16_t text = 0x0000, second = 0xF800;
    if (i == Selected) text = 0x001F, second = 0xFFE0;
    else if (row.Contains(Handler.MouseX, Handler.MouseY)) text = 0xF800, second = 0x07E0;
    WidgetPaint().DrawText(0, row.Left, row.Top, 1, Items[static_cast<size_t>(i)], CellHeight, Width, second, text, 0);
  }
  if (TRect{o.X, o.Y, o.X + Width, o.Y + Height}.Contains(Handler.MouseX, Handler.MouseY)) Handler.Hover = this;
}

// The base class handles the press first because PickRow needs the row it leaves in Selected; -1
// means no row and picks nothing.
void TFep_ListBox2::MouseDown(TShiftState Shift, int X, int Y) {
  Twb_ListBox::MouseDown(Shift, X, Y);
  if (Selected >= 0) FOwner->PickRow(Selected);
}

TFep_ComChooseForm1::TFep_ComChooseForm1() {
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("ivt002");
  SetBounds(350, 150, 215, 130);
  FClassList = new TFep_ListBox2(this);
  FClassList->SetBounds(41, 72, 98, 100);
  FClassList->Picture = p.PictureNo("ivt006");
  FOkButton = new Twb_Button(this);
  FOkButton->SetBounds(46, 93, 48, 20);
  SetButtonPicture(*FOkButton, ClassButtonKey("ivt003"));
  FOkButton->OnPress = [this](TShiftState, int) { Confirm(); };
  FCancelButton = new Twb_Button(this);
  FCancelButton->SetBounds(115, 93, 48, 20);
  SetButtonPicture(*FCancelButton, ClassButtonKey("ivt004"));
  FCancelButton->OnPress = [this](TShiftState, int) { Cancel(); };
  FListButton = new Twb_Button(this);
  FListButton->SetBounds(148, 50, 17, 20);
  SetButtonPicture(*FListButton, "ivt005");
  FListButton->OnPress = [this](TShiftState, int) { ToggleClassList(); };
  if (!wb_ComPos) EnsureComPos();
}

TFep_ComChooseForm1::~TFep_ComChooseForm1() {
  ForgetSessionWindow(this, &TCraftingState::wb_ComChooseForm1);
}

// Tool 45415 gives five rows, group 4, class 107 and the label 帽. The early return for a tool
// without rows also keeps FRows.front() from being called on an empty vector.
void TFep_ComChooseForm1::FillClassList(int32_t Tool) {
  FRows.clear();
  FClassList->Clear();
  FClassList->Selected = -1;
  const TToolClass c = ClassOfTool(Tool);
  if (!c.Rows) return;
  for (int i = 0; i < c.Rows->Count; ++i) {
    FRows.emplace_back(c.Rows->Names[static_cast<size_t>(i)]);
    FClassList->AddItem(FRows.back());
  }
  FGroup = c.Group;
  FClass = c.Class;
  FClassName = FRows.front();
  if (c.ShowsSmithing && GameContext().Role()) GameContext().Role()->FToolKind = 8;
}

// FRows holds the current group's rows, so the bound check also keeps Row inside kCraftClasses. In
// group 0, row 5 gives class 18.
void TFep_ComChooseForm1::PickRow(int32_t Row) {
  if (Row < 0 || Row >= static_cast<int32_t>(FRows.size())) return;
  FClass = kCraftClasses[FGroup][Row];
  FClassName = FRows[static_cast<size_t>(Row)];
  FListOpen = false;
}

// FToolKind is not reset here, so the value set by FillClassList carries over to the recipe
// window.
void TFep_ComChooseForm1::Confirm() {
  OpenComChooseForm2(FClass);
  Leave();
}

// A ShortcutSlot of 255 means the cursor has no item-bar slot to give back. After Leave the code
// touches the role and the cursor, not this window's own fields.
void TFep_ComChooseForm1::Cancel() {
  FreeComPos();
  FListOpen = false;
  Leave();
  if (GameContext().Role()) {
    if (wb_Cursor && wb_Cursor->ShortcutSlot != 255) GameContext().Role()->BindShortcutItem(wb_Cursor->ShortcutSlot);
    GameContext().Role()->FToolKind = 0;
  }
}

void TFep_ComChooseForm1::Leave() {
  DismissSessionWindow(this, &TCraftingState::wb_ComChooseForm1);
}

void TFep_ComChooseForm1::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 44, Top + 51, 1, FClassName, 18, 98, 0, 0xFFFF, 0);
}

// The rows are filled before the window is queued, so its first frame already shows the right
// class.
void OpenComChooseForm1(int32_t Tool) {
  if (!OpenSessionWindow(&TCraftingState::wb_ComChooseForm1)) return;
  SessionSlot(&TCraftingState::wb_ComChooseForm1)->FillClassList(Tool);
  if (wb_MenuHandler) wb_MenuHandler->ShowLater(SessionSlot(&TCraftingState::wb_ComChooseForm1));
}
