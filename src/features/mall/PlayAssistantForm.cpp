/*
 * Builds the assistant's window and runs the automatic rest and item use of its first page. The
 * constructor creates the controls, then a table ties each stored key to one control, and loading
 * and saving both walk that table. Settings are read on the first permitted ToggleVisible, because
 * the file is named after the character; until then nothing is saved. Tick then compares the
 * role's values with the edits and uses items through UseItemOf, which also keeps the count labels
 * and check boxes in step with the bag. Time marks taken from wb_NowTime pace the repeated
 * actions.
 */
#include "features/mall/PlayAssistantForm.h"

#include <charconv>
#include <cstdio>

#include "battle/DZ_Fight.h"
#include "engine/Folders.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/PlugIn_Common.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/mall/PlayAssistantWidgets.h"
#include "features/mall/topup/BatchTopUpForm.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "text/LocaleText.h"
#include "ui/CheckBox.h"
#include "ui/CloseButton.h"
#include "ui/DropList.h"
#include "ui/Editor.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/TabStrip.h"
#include "ui/TreeList.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/SessionContext.h"

TForm3* Form3 = nullptr;

namespace {

// The item lists of the auto-use page, in list order.
const std::vector<uint16_t> kLifeItems{31011, 31165, 31906, 31908, 31909, 31910};
// A list position is what the settings file stores, so inserting or reordering entries changes
// what a saved choice means: a stored Item_InPower of 2 selects 31032 here. New items belong at
// the end.
const std::vector<uint16_t> kInnerPowerItems{31094, 31165, 31032, 31035, 31037, 31039, 31158, 31159, 31160, 31101};
const std::vector<uint16_t> kKillAuraItems{31122, 31123, 31124, 31139, 31140, 58400};
const std::vector<uint16_t> kJingItems{31165, 31909, 31101};
const std::vector<uint16_t> kShenItems{31165, 31909};
const std::vector<uint16_t> kTimedItems{28254, 28196};

// Bag kinds of the use requests: 1 bag section 3, 3 section 3 then 4.
constexpr int kRecoveryBagKind = 1;
constexpr int kTimedBagKind = 3;

// Runs before the page attaches its OnChange handlers, so selecting the first entry cannot trigger
// a count that would clear a check box.
void FillItemList(Twb_DropList* list, const std::vector<uint16_t>& items) {
  for (uint16_t item : items) list->AddItem(LocalText(KnownItemName(item)));
  list->SetItemIndex(0);
}




Twb_DropList* AddList(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width) {
  auto* list = new Twb_DropList(parent);
  list->SetBounds(left, top, width, 18);
  return list;
}

// Matches by control identity. The null test has to come first: a ComboBox member that is not
// built yet is null too and would match a null argument.
const std::vector<uint16_t>* ItemsOf(const TForm3& f, const Twb_DropList* list) {
  if (!list) return nullptr;
  if (list == f.ComboBox1) return &kLifeItems;
  if (list == f.ComboBox2) return &kInnerPowerItems;
  if (list == f.ComboBox3) return &kKillAuraItems;
  if (list == f.ComboBox4) return &kJingItems;
  if (list == f.ComboBox5) return &kShenItems;
  if (list == f.ComboBox6 || list == f.ComboBox7) return &kTimedItems;
  return nullptr;
}

// The bound is inclusive: a mark of 1000 with an interval of 300 has elapsed from 1300 on. An
// interval of 0 has elapsed at once, so an empty detection field means a check on every tick.
bool Elapsed(uint32_t mark, int64_t interval) { return static_cast<int64_t>(wb_NowTime - mark) >= interval; }

// Below a fifth of the maximum (a maximum of 0 counts as below).
bool BelowFifth(int64_t value, int64_t maximum) { return maximum <= 0 || value * 5 < maximum; }
}  // namespace

TForm3::TForm3() {
  Form3 = this;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  TitleOffset = kToolTitleHeight;
  Visible = false;
  Enabled = true;
  // The table is owned by this window; wb_PlugInCommon only borrows it, and the destructor
  // withdraws that pointer before the table is freed.
  FMoveTable = std::make_unique<TPlugIn_Common>();
  wb_PlugInCommon = FMoveTable.get();
  CloseBox = AddToolCloseBox(*this);
  CloseBox->OnPress = [this](TShiftState, int) { FormClose(); };
  PageControl1 = new Twb_TabStrip(this, 0, 8, 553, 409);
  TabSheet1 = PageControl1->AddPage(LocalText("自动加药"));
  TabSheet2 = PageControl1->AddPage(LocalText("移动地图"));
  ts1 = PageControl1->AddPage(LocalText("自动合成"));
  TabSheet3 = PageControl1->AddPage(LocalText("战斗一"));
  TabSheet4 = PageControl1->AddPage(LocalText("热键一"));
  TabSheet5 = PageControl1->AddPage(LocalText("小游戏/自修/猜谜"));
  PageControl1->SetActive(0);
  // Only the tabs are hidden. The hotkey and switch builders below still run, so their controls
  // exist for the methods that use them.
  for (Twb_Panel* hidden : {TabSheet3, TabSheet4, TabSheet5}) PageControl1->SetTabShown(hidden->Tag, false);
  FRepaintMark = wb_NowTime;
  SetCaptions();
  BuildAutoUsePage();
  BuildMovePage();
  BuildCraftPage();
  BuildHotkeyPage();
  BuildSwitchPages();
  // Has to stay last: the table copies the control pointers, and copied before the pages are built
  // they would be null. SaveSettings would then fall through to a null List.
  BuildSettingsTable();
}

// Both globals are cleared only if they still point to this window's objects, so destroying an
// older window leaves a newer one's pointers in place.
TForm3::~TForm3() {
  if (wb_PlugInCommon == FMoveTable.get()) wb_PlugInCommon = nullptr;
  if (Form3 == this) Form3 = nullptr;
}

void TForm3::SetCaptions() {
  Caption = LocalText("内挂");
  N1 = AssistantLabel(this, 4, 420, "指令");
  N3 = new TPlugInButton(this, 40, 418, 80, LocalText("批量冲卡"));
  N3->SetVisible(false);
  N1->OnMouseEnter = [this](int32_t, int32_t) { N3->SetVisible(true); };
  N3->OnClick = [this] {
    N3->SetVisible(false);
    if (Form4) Form4->FormShow();
  };
}

void TForm3::Paint() { PaintToolWindow(*this); }

// Showing does not give focus; ToggleVisible does that through the menu handler.
void TForm3::SetVisible(bool value) {
  Visible = value;
  if (!value) Focused = false;
}

void TForm3::BuildAutoUsePage() {
  Twb_Panel* page = TabSheet1;
  GroupBox1 = new Twb_Panel(page, 15, 16, 514, 263, LocalText("战斗内自动"));
  Twb_Panel* g = GroupBox1;
  AssistantLabel(g, 10, 22, "设定侦测速度");
  // The texts given here double as the defaults of the settings: LoadSettings passes the control's
  // current value for a key that the file lacks, so a new character starts with 300.
  Edit1 = AssistantEdit(g, 110, 20, 50, "300", true);
  AssistantLabel(g, 165, 22, "毫秒(1秒=1000毫秒，请勿设太低，以免影响游戏逻辑效率)");
  CheckBox1 = AssistantCheck(g, 10, 50, "自动休", 70);
  AssistantLabel(g, 85, 50, "血低于");
  Edit2 = AssistantEdit(g, 135, 48, 50, "0", true);
  AssistantLabel(g, 190, 50, "休");
  AssistantLabel(g, 215, 50, "直到血多于");
  Edit3 = AssistantEdit(g, 300, 48, 50, "0", true);
  AssistantLabel(g, 355, 50, "停");
  struct TRow {
    Twb_CheckBox** Check;
    Twb_DropList** List;
    Twb_Label** Count;
    const char* Below;
    Twb_Editor** Edit;
  };
  // The rows hold the addresses of the members, so the loop can create the controls and store them
  // under the names that the use methods and the settings table rely on. The five rows lie at y 78
  // to 190 in steps of 28, which leaves 218 for the escape row.
  const TRow rows[] = {{&CheckBox2, &ComboBox1, &lbl1, "血低于", &Edit4},
                       {&CheckBox3, &ComboBox2, &lbl2, "内低于", &Edit5},
                       {&CheckBox4, &ComboBox3, &lbl3, "杀气低于", &Edit6},
                       {&CheckBox5, &ComboBox4, &lbl4, "精低于", &Edit7},
                       {&CheckBox6, &ComboBox5, &lbl5, "神低于", &Edit8}};
  int32_t y = 78;
  for (const TRow& row : rows) {
    *row.Check = AssistantCheck(g, 10, y, "自动使用", 80);
    *row.List = AddList(g, 95, y - 1, 130);
    *row.Count = AssistantLabel(g, 235, y, "数量:0");
    AssistantLabel(g, 310, y, row.Below);
    *row.Edit = AssistantEdit(g, 380, y - 2, 50, "", true);
    AssistantLabel(g, 435, y, "使用");
    y += 28;
  }
  // The escape row is kept in the settings only.
  CheckBox7 = AssistantCheck(g, 10, y, "自动逃离", 80);
  Twb_Label* escapeBelow = AssistantLabel(g, 95, y, "血低于");
  Edit9 = AssistantEdit(g, 160, y - 2, 50, "", true);
  Twb_Label* escapeEnd = AssistantLabel(g, 215, y, "逃离");
  for (Twb_GrBasic* w : std::initializer_list<Twb_GrBasic*>{CheckBox7, escapeBelow, Edit9, escapeEnd})
    w->SetVisible(false);
  // The control parameters are references to the members; the lambda fills them in, so it must run
  // before the lists are filled and the handlers attached.
  const auto timedRow = [&](int32_t top, Twb_CheckBox*& check, Twb_Editor*& edit, Twb_DropList*& list,
                            Twb_Label*& count, TPlugInButton*& button, const char* seconds) {
    check = AssistantCheck(page, 15, top, "每隔几秒自动使用物品", 170);
    edit = AssistantEdit(page, 190, top - 2, 50, "60", true);
    AssistantLabel(page, 245, top, seconds);
    list = AddList(page, 270, top - 1, 100);
    count = AssistantLabel(page, 380, top, "数量:0");
    button = new TPlugInButton(page, 450, top - 2, 80, LocalText("使用物品"));
  };
  timedRow(292, CheckBox8, Edit10, ComboBox6, lbl6, Button1, "秒");
  timedRow(320, CheckBox9, Edit11, ComboBox7, lbl7, Button2, "秒");
  AssistantLabel(page, 15, 350, "可使用的物品有:宝典,秘本,残张，XX之心，正露丸，寒冰丹.....");
  FillItemList(ComboBox1, kLifeItems);
  FillItemList(ComboBox2, kInnerPowerItems);
  FillItemList(ComboBox3, kKillAuraItems);
  FillItemList(ComboBox4, kJingItems);
  FillItemList(ComboBox5, kShenItems);
  FillItemList(ComboBox6, kTimedItems);
  FillItemList(ComboBox7, kTimedItems);
  // With false a handler only recounts: choosing another item updates its label and clears the
  // row's check box when the bag holds none of it, but uses nothing.
  ComboBox1->OnChange = [this] { UseLifeItem(false); };
  ComboBox2->OnChange = [this] { UseInnerPowerItem(false); };
  ComboBox3->OnChange = [this] { UseKillAuraItem(false); };
  ComboBox4->OnChange = [this] { UseJingItem(false); };
  ComboBox5->OnChange = [this] { UseShenItem(false); };
  ComboBox6->OnChange = [this] { UseTimedItem1(false); };
  ComboBox7->OnChange = [this] { UseTimedItem2(false); };
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
}

void TForm3::BuildSettingsTable() {
  // Each row sets exactly one of the three pointers, and loading and saving branch on which one it
  // is. The keys are the file format, so renaming one drops its stored value. Mind the wording:
  // Value_Spirit_Low is Edit7, compared with FEssence, while Value_God_Low is Edit8, compared with
  // FSpirit.
  FSettings = {{"RunTime_Medicine", Edit1, nullptr, nullptr},   {"Check_Rest", nullptr, CheckBox1, nullptr},
               {"Value_Rest_Low", Edit2, nullptr, nullptr},     {"Value_Rest_High", Edit3, nullptr, nullptr},
               {"Check_Life", nullptr, CheckBox2, nullptr},     {"Item_Life", nullptr, nullptr, ComboBox1},
               {"Value_Life_Low", Edit4, nullptr, nullptr},     {"Check_InPower", nullptr, CheckBox3, nullptr},
               {"Item_InPower", nullptr, nullptr, ComboBox2},   {"Value_InPower_Low", Edit5, nullptr, nullptr},
               {"Check_Kill", nullptr, CheckBox4, nullptr},     {"Item_Kill", nullptr, nullptr, ComboBox3},
               {"Value_Kill_Low", Edit6, nullptr, nullptr},     {"Check_Spirit", nullptr, CheckBox5, nullptr},
               {"Item_Spirit", nullptr, nullptr, ComboBox4},    {"Value_Spirit_Low", Edit7, nullptr, nullptr},
               {"Check_God", nullptr, CheckBox6, nullptr},      {"Item_God", nullptr, nullptr, ComboBox5},
               {"Value_God_Low", Edit8, nullptr, nullptr},      {"Check_Escape", nullptr, CheckBox7, nullptr},
               {"Value_Escape_Low", Edit9, nullptr, nullptr},   {"Check_UseItm1", nullptr, CheckBox8, nullptr},
               {"Time_UseItm1", Edit10, nullptr, nullptr},      {"Item_UseItm1", nullptr, nullptr, ComboBox6},
               {"Check_UseItm2", nullptr, CheckBox9, nullptr},  {"Time_UseItm2", Edit11, nullptr, nullptr},
               {"Item_UseItm2", nullptr, nullptr, ComboBox7}};
}

// ---- Opening and the settings ----

bool TForm3::Permitted() const { return GameContext().Role() && GameContext().Role()->FAssistantValue != 0; }

void TForm3::ToggleVisible(bool show) {
  if (!Permitted()) {
    if (show) AddNotice("内挂功能暂时未开放", 0);
    return;
  }
  // Needs the role, which Permitted has just confirmed. Clearing the flag makes SettingsRead true
  // and so enables saving. ResetState follows the loading because it counts the items that the
  // loaded lists select and clears the boxes of those not in the bag.
  if (FFirstActivation) {
    FFirstActivation = false;
    LoadSettings();
    ResetState();
  }
  // True flips the window rather than showing it, so a second call hides it. That path bypasses
  // FormClose; the settings are then written by the close box or by SaveAtExit.
  if (show) SetVisible(!Visible);
  // A window of its own over the game's screen: shown, it is the active one, in front of
  // the panel's buttons and every window the game stage opened since it was made.
  if (Visible && wb_MenuHandler) wb_MenuHandler->SetFocus(this);
  FillStudyArts();
}

std::string TForm3::SettingsFileName() const {
  // The longest name, with a ten-digit id, takes 29 characters and the terminator, so 48 is
  // enough. Without a role the id is 0.
  char name[48];
  std::snprintf(name, sizeof name, "mainpic\\PlugIn_%u.ini", GameContext().Role() ? GameContext().Role()->FId : 0u);
  return wb_DataFolder + name;
}

void TForm3::LoadSettings() {
  const TIniFile ini(SettingsFileName());
  for (const TSetting& s : FSettings) {
    if (s.Edit) {
      // An edit goes through EditValue, so one built empty shows "0" after loading if its key is
      // missing. A threshold of 0 is not above a value of 0 or more, so the row stays idle just as
      // with an empty field.
      s.Edit->SetText(std::to_string(ini.ReadInteger("AutoUse", s.Key, EditValue(s.Edit))));
    } else if (s.Check) {
      // Only a stored 1 has an effect; with another value the box stays as it was built.
      if (ini.ReadInteger("AutoUse", s.Key, s.Check->Checked ? 1 : 0) == 1) s.Check->SetChecked(true);
    } else if (s.List) {
      s.List->SetItemIndex(ini.ReadInteger("AutoUse", s.Key, s.List->ItemIndex()));
    }
  }
}

bool TForm3::SaveSettings() {
  const std::string file = SettingsFileName();
  // A missing folder is made, so that the settings are not lost.
  ForceDirectories(ExtractFilePath(file));
  TIniFile ini(file);
  bool saved = true;
  for (const TSetting& s : FSettings) {
    const int value = s.Edit ? EditValue(s.Edit) : s.Check ? (s.Check->Checked ? 1 : 0) : s.List->ItemIndex();
    // The write stands before the && so that the remaining keys are still written after one has
    // failed; with the operands swapped, the first failure would skip the rest.
    saved = ini.WriteInteger("AutoUse", s.Key, value) && saved;
  }
  return saved;
}

// Saving before the settings were read would overwrite the character's file with the built-in
// defaults, hence the SettingsRead test. A failed save is reported here, whereas SaveAtExit
// ignores the result.
void TForm3::FormClose() {
  SetVisible(false);
  // Closing the window is how the player keeps the settings.
  if (SettingsRead() && !SaveSettings()) ShowSaveFailed("内挂设定");
}

void TForm3::SaveAtExit() {
  if (SettingsRead()) SaveSettings();
}

void TForm3::ResetState() {
  RefreshItemCounts();
  ShowMaterialCount();
  FCraftMark = wb_NowTime;
}

// Visibility is not tested, so item use, crafting and the top-up window go on while the assistant
// is hidden. Losing the permission stops them all.
void TForm3::Tick() {
  if (!Permitted()) return;
  AutoUseTick();
  TreeUnlockTick();
  ShowOwnPlace();
  AutoCraftTick();
  if (Form4) Form4->Tick();
}

void TForm3::RepaintTick() {
  if (!Visible || !Elapsed(FRepaintMark, kRepaintMs)) return;
  FRepaintMark = wb_NowTime;
}

int32_t TForm3::EditValue(const Twb_Editor* edit) {
  if (!edit || edit->Text.empty()) return 0;
  int32_t value = 0;
  const char* first = edit->Text.data();
  const char* last = first + edit->Text.size();
  // The whole text must be a number that fits: "-5" gives -5, while "12a", "+5", " 5" and
  // "3000000000" give 0.
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last ? value : 0;
}

void TForm3::ShowCount(Twb_Label* label, int32_t count) {
  if (!label) return;
  label->SetFontColor(count > 0 ? kCountColor : kNoCountColor);
  label->SetCaption(LocalText("数量:") + std::to_string(count > 0 ? count : 0));
}

// ---- Automatic rest and item use ----

uint16_t TForm3::SelectedItemNumber(const Twb_DropList* list) const {
  const std::vector<uint16_t>* items = ItemsOf(*this, list);
  const int32_t at = list ? list->ItemIndex() : -1;
  // An index of -1 or one past the end, which a settings file may contain, gives 0, and callers
  // treat 0 as no item.
  return items && at >= 0 && at < static_cast<int32_t>(items->size()) ? (*items)[static_cast<size_t>(at)] : 0;
}

// Uses at most one item per call, and none when use is false. The label shows the count less the
// one just used, without counting the bag again. A count of 0 clears the row's box, so using the
// last item ends the automatic use. An unknown item or a missing role also counts as 0 and clears
// it.
void TForm3::UseItemOf(Twb_DropList* list, Twb_Label* label, Twb_CheckBox* toggle, int kind, bool use) {
  const uint16_t item = SelectedItemNumber(list);
  int32_t count = 0;
  if (item >= 1 && GameContext().Role()) {
    count = GameContext().Role()->CountBagItem(item);
    if (use && count > 0) {
      GameContext().Role()->UseFirstBagItem(kind, item);
      --count;
    }
  }
  ShowCount(label, count);
  if (count == 0) toggle->SetChecked(false);
}

void TForm3::UseLifeItem(bool use) { UseItemOf(ComboBox1, lbl1, CheckBox2, kRecoveryBagKind, use); }
void TForm3::UseInnerPowerItem(bool use) { UseItemOf(ComboBox2, lbl2, CheckBox3, kRecoveryBagKind, use); }
void TForm3::UseKillAuraItem(bool use) { UseItemOf(ComboBox3, lbl3, CheckBox4, kRecoveryBagKind, use); }
void TForm3::UseJingItem(bool use) { UseItemOf(ComboBox4, lbl4, CheckBox5, kRecoveryBagKind, use); }
void TForm3::UseShenItem(bool use) { UseItemOf(ComboBox5, lbl5, CheckBox6, kRecoveryBagKind, use); }
void TForm3::UseTimedItem1(bool use) { UseItemOf(ComboBox6, lbl6, CheckBox8, kTimedBagKind, use); }
void TForm3::UseTimedItem2(bool use) { UseItemOf(ComboBox7, lbl7, CheckBox9, kTimedBagKind, use); }

void TForm3::RefreshItemCounts() {
  UseLifeItem(false);
  UseInnerPowerItem(false);
  UseKillAuraItem(false);
  UseJingItem(false);
  UseShenItem(false);
  UseTimedItem1(false);
  UseTimedItem2(false);
  // Restarting the marks makes the first use wait a full interval: with 60 in a timed row, nothing
  // is used in the first minute after the settings are read.
  FDetectMark = FTimed1Mark = FTimed2Mark = FRestMark = wb_NowTime;
}

bool TForm3::RestAllowed() const {
  const TDZ_Fight* f = wb_DZ_Fight;
  // Rest is refused only when all the conditions hold together; without a battle object the answer
  // is true.
  return !(f && f->FBattleKind == 12 && f->FStage == 3 && f->FMapId == 100 && CurrentMapNo() == kArenaMap);
}

// The threshold part needs a battle with units and runs at the pace of Edit1. The two timed uses
// stand outside that condition and so work without a battle as well.
void TForm3::AutoUseTick() {
  TDZ_Fight* f = wb_DZ_Fight;
  Twb_Role* role = GameContext().Role();
  if (f && f->FUnitCount > 0 && role && Elapsed(FDetectMark, EditValue(Edit1))) {
    FDetectMark = wb_NowTime;
    if (CheckBox1->Checked && !Edit3->Text.empty() && !Edit2->Text.empty() && RestAllowed()) {
      // Emptying the field switches rest off from the next check on, since the condition above
      // requires both texts. With a maximum of 800, an entry of 900 is removed.
      if (EditValue(Edit3) > role->FVitalityMax) Edit3->SetText("");
      if (EditValue(Edit2) > role->FVitality) {
        // Unticks rest for good, so the player has to tick it again. The limit is strict: 19 of
        // 100 is below a fifth, 20 of 100 is not.
        if (BelowFifth(role->FEssence, role->FEssenceMax) || BelowFifth(role->FSpirit, role->FSpiritMax)) {
          CheckBox1->SetChecked(false);
        } else if (Elapsed(FRestMark, kRestGapMs)) {
          // A second gate on top of the detection interval. With checks every 300 ms, a rest at 0
          // is skipped at 300 and repeated at 600.
          FRestMark = wb_NowTime;
          // RunSelectedCommand gets no command number, so the command is placed in the shared
          // command state first, replacing whatever was selected or hovered there.
          f->FCmdState.Selection[0] = 9;
          f->FCmdState.HoverCommand = 9;
          f->RunSelectedCommand(false);
        }
      }
    }
    // Strictly below: a threshold of 500 triggers at 499 but not at 500. The five rows are tested
    // independently, so one pass can use an item for several of them.
    const auto below = [](Twb_CheckBox* on, const Twb_Editor* edit, int64_t value) {
      return on->Checked && !edit->Text.empty() && EditValue(edit) > value;
    };
    if (below(CheckBox2, Edit4, role->FVitality)) UseLifeItem(true);
    if (below(CheckBox3, Edit5, role->FInnerForce)) UseInnerPowerItem(true);
    if (below(CheckBox4, Edit6, role->FEvilAura)) UseKillAuraItem(true);
    if (below(CheckBox5, Edit7, role->FEssence)) UseJingItem(true);
    if (below(CheckBox6, Edit8, role->FSpirit)) UseShenItem(true);
  }
  // An interval whose milliseconds pass a signed 32-bit value leaves its use idle.
  const auto timed = [](const Twb_Editor* edit, uint32_t& mark) {
    // Multiplied in 64 bits, so the product cannot overflow before the test: 2147483 seconds still
    // pass, 2147484 do not.
    const int64_t ms = static_cast<int64_t>(EditValue(edit)) * 1000;
    if (ms > INT32_MAX || !Elapsed(mark, ms)) return false;
    mark = wb_NowTime;
    return true;
  };
  // The interval is tested first, so its mark moves on even while the box is clear; a box ticked
  // midway waits for the end of the running interval. An empty field reads as 0 and elapses on
  // every tick, and the last test is what keeps it from using items.
  if (timed(Edit10, FTimed1Mark) && CheckBox8->Checked && !Edit10->Text.empty()) UseTimedItem1(true);
  if (timed(Edit11, FTimed2Mark) && CheckBox9->Checked && !Edit11->Text.empty()) UseTimedItem2(true);
}

// The manual use ignores the row's check box and leaves its time mark alone, so the automatic
// interval runs on unchanged. With nothing in the bag it returns before touching the label.
void TForm3::TimedUseClick(Twb_DropList* list, Twb_Label* label) {
  const uint16_t item = SelectedItemNumber(list);
  if (item == 0 || !GameContext().Role()) return;
  const int32_t count = GameContext().Role()->CountBagItem(item);
  if (count <= 0) return;
  GameContext().Role()->UseFirstBagItem(kTimedBagKind, item);
  ShowCount(label, count - 1);
}

void TForm3::Button1Click() { TimedUseClick(ComboBox6, lbl6); }
void TForm3::Button2Click() { TimedUseClick(ComboBox7, lbl7); }

