#include "features/trade/Fep_ComChooseForm1.h"

#include <array>

#include "engine/util/Ranges.h"
#include "features/trade/Fep_ComChooseForm2.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {

struct TGroupRows {
  std::array<const char*, 6> Names;
  int Count;
};
// Row k of the drop-down picks entry k of the group; the second tiers share the rows.
constexpr TGroupRows kWeapons{{"刀", "剑", "杖", "枪", "鞭", "搏击武器"}, 6};
constexpr TGroupRows kArmour{{"帽", "衣", "披风", "护腕", "鞋"}, 5};
constexpr TGroupRows kJewellery{{"戒子", "项炼"}, 2};

struct TToolClass {
  const TGroupRows* Rows;
  uint8_t Group;
  uint8_t Class;
};

// The rows, group and default class of a crafting tool; null rows for a tool that
// makes no equipment.
TToolClass ClassOfTool(int32_t T) {
  if (T == 41002 || Within(T, 45236, 45238) || Within(T, 45291, 45293) || Within(T, 45343, 45345)) return {&kWeapons, 0, 11};
  if (T == 45006 || Within(T, 45230, 45232) || Within(T, 45285, 45287) || Within(T, 45337, 45339)) return {&kArmour, 1, 25};
  if (Within(T, 45245, 45247) || Within(T, 45299, 45301) || Within(T, 45351, 45353)) return {&kJewellery, 2, 23};
  if (T == 45415 || T == 45435) return {&kArmour, 4, 107};
  if (T == 45417 || T == 45437) return {&kWeapons, 3, 101};
  if (T == 45420 || T == 45440) return {&kJewellery, 5, 112};
  return {nullptr, 0, 0};
}

// The simplified-character set has its own button pictures.
std::string ButtonKey(const std::string& Key) { return IsSimplifiedChinese(false) ? Key + "s" : Key; }

}  // namespace

TFep_ComChooseForm1::TFep_ComChooseForm1() {
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("ivt002");
  SetBounds(350, 150, 215, 130);
  FOkButton = new Twb_Button(this);
  FOkButton->SetBounds(46, 93, 48, 20);
  FOkButton->Picture = p.PictureNo(ButtonKey("ivt003"));
  FOkButton->OnPress = [this](TShiftState, int) { Confirm(); };
  FCancelButton = new Twb_Button(this);
  FCancelButton->SetBounds(115, 93, 48, 20);
  FCancelButton->Picture = p.PictureNo(ButtonKey("ivt004"));
  FCancelButton->OnPress = [this](TShiftState, int) { Cancel(); };
}

TFep_ComChooseForm1::~TFep_ComChooseForm1() {
  if (wb_ComChooseForm1 == this) wb_ComChooseForm1 = nullptr;
}

void TFep_ComChooseForm1::FillClassList(int32_t Tool) {
  FRows.clear();
  const TToolClass c = ClassOfTool(Tool);
  if (!c.Rows) return;
  for (int i = 0; i < c.Rows->Count; ++i) FRows.emplace_back(c.Rows->Names[static_cast<size_t>(i)]);
  FGroup = c.Group;
  FClass = c.Class;
  FClassName = FRows.front();
}

void TFep_ComChooseForm1::Confirm() {
  OpenComChooseForm2(FClass);
  Leave();
}

void TFep_ComChooseForm1::Cancel() { Leave(); }

void TFep_ComChooseForm1::Leave() {
  if (wb_ComChooseForm1 == this) wb_ComChooseForm1 = nullptr;
  DismissForm(this);
}

void TFep_ComChooseForm1::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 44, Top + 51, 1, FClassName, 18, 98, 0, 0xFFFF, 0);
}

void OpenComChooseForm1(int32_t Tool) {
  if (!wb_ComChooseForm1) {
    wb_ComChooseForm1 = new TFep_ComChooseForm1();
    if (wb_MenuHandler) wb_MenuHandler->AddForm(wb_ComChooseForm1);
  }
  wb_ComChooseForm1->FillClassList(Tool);
  if (wb_MenuHandler) wb_MenuHandler->ShowLater(wb_ComChooseForm1);
}
