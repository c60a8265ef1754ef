#include "hud/InfoForm2.h"

#include <algorithm>

#include "battle/DZ_Fight.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/util/NotBuilt.h"
#include "hud/InfoForm.h"
#include "hud/RandomPath.h"
#include "platform/SysUtils.h"
#include "ui/CloseButton.h"
#include "ui/FixedLabel.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Role.h"

using namespace infosheet;

namespace {
constexpr const char* kStatePictureKeys[8] = {"inf001", "inf002", "inf003", "inf008",
                                              "inf004", "inf005", "inf006", "inf009"};

std::string Num(int64_t v) { return IntToStr(v); }

void SetText(Twb_FixedLabel* l, const std::string& text) {
  if (l) l->SetCaption(text);
}
}  // namespace

Twb_FixedLabel* Twb_InfoForm2::AddSheetLabel(Twb_Form& sheet, int32_t page, int32_t left, int32_t top,
                                             int32_t width, const std::string& text, uint16_t colour, uint8_t align) {
  return static_cast<Twb_InfoForm2&>(sheet).AddLabel(page, left, top, width, text, colour, align);
}

Twb_FixedLabel* Twb_InfoForm2::AddLabel(int32_t page, int32_t left, int32_t top, int32_t width,
                                        const std::string& text, uint16_t colour, uint8_t align) {
  auto* l = new Twb_FixedLabel(this);
  l->SetBounds(left, top, width, 15);
  l->SetFontColor(colour);
  l->SetCaption(text);
  if (align != 0) l->SetAlignment(align);
  l->Visible = page == FPage;
  FPageLabels[static_cast<size_t>(page)].push_back(l);
  return l;
}

Twb_InfoForm2::Twb_InfoForm2() {
  SetBounds(150, 30, 523, 458);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("inf007");
  for (size_t i = 0; i < FStatePictures.size(); ++i) FStatePictures[i] = p.PictureNo(kStatePictureKeys[i]);
  MakeSheetFrame(*this, &Twb_InfoForm2::AddSheetLabel, FVitalLabels, FBackButton, FForwardButton, FCloseButton);
  FBackButton->OnPress = [this](TShiftState, int) { PageBack(); };
  FForwardButton->OnPress = [this](TShiftState, int) { PageForward(); };
  FCloseButton->OnPress = [this](TShiftState, int) {
    OnCloseClick();
    SetVisible(false);
  };

  struct TRow {
    const char* Caption;
    int32_t X, Y, W, VX, VW;
    uint8_t Align;
  };
  static constexpr TRow kPage1[16] = {
      {"饱食度", 217, 136, 48, 277, 32, 0},   {"饮水度", 217, 153, 48, 277, 32, 0},
      {"金钱", 217, 170, 32, 267, 80, 0},     {"臂力", 217, 187, 32, 267, 80, 0},
      {"胆识", 217, 204, 32, 267, 80, 0},     {"悟性", 217, 221, 32, 267, 80, 0},
      {"福缘", 217, 238, 32, 267, 80, 0},     {"定力", 300, 187, 32, 340, 72, 1},
      {"机敏", 300, 204, 32, 340, 72, 1},     {"根骨", 300, 221, 32, 340, 72, 1},
      {"名声", 300, 238, 32, 340, 72, 2},     {"组织", 217, 256, 64, 287, 128, 0},
      {"组织位阶", 217, 273, 64, 287, 128, 0}, {"组织头衔", 217, 290, 64, 287, 128, 0},
      {"江湖历练", 217, 307, 64, 287, 128, 0}, {"娱乐币", 217, 324, 64, 287, 128, 0},
  };
  for (size_t i = 0; i < 16; ++i) {
    const TRow& r = kPage1[i];
    AddLabel(1, r.X, r.Y, r.W, r.Caption, kYellow);
    FAttributes[i] = AddLabel(1, r.VX, r.Y, r.VW, "0", kWhite, r.Align);
  }

  AddLabel(2, 217, 136, 64, "修练点数", kYellow);
  FTrainingPoints = AddLabel(2, 320, 136, 80, "0", kWhite);

  AddLabel(3, 297, 136, 32, "等级", kYellow);
  AddLabel(3, 363, 136, 48, "熟练度", kYellow);
  const char* const trades[3] = {"交易之道", "经商之道", "炼金术"};
  for (int32_t r = 0; r < 3; ++r) {
    const int32_t y = 153 + 17 * r;
    AddLabel(3, 217, y, 64, trades[r], kYellow);
    FTradeRows[static_cast<size_t>(r)] = {AddLabel(3, 293, y, 32, "", kWhite, 2),
                                          AddLabel(3, 335, y, 88, "", kWhite, 2)};
  }
  AddLabel(3, 217, 204, 208, "-----------状态-----------", kYellow);
  FStatusLine = AddLabel(3, 217, 323, 224, "", kYellow);

  FWalker = std::make_unique<Twb_RandomPath>();
  FWalker->FSpeed = 0.004f;
  FWalker->Restart();
}

Twb_InfoForm2::~Twb_InfoForm2() = default;

void Twb_InfoForm2::Refresh() {
  Twb_Role* role = wb_Role1;
  if (!role) return;
  FillVitals(FVitalLabels, *role);

  const int64_t page1[11] = {role->FSatiety, role->FHydration, role->FMoney,     role->FArmStrength,
                             role->FCourage, role->FInsight,   role->FFortune,   role->FComposure,
                             role->FAgility, role->FConstitution, role->FFame};
  for (size_t i = 0; i < 11; ++i) SetText(FAttributes[i], Num(page1[i]));
  SetText(FTrainingPoints, Num(role->FTrainingPoints));

  const uint16_t o = role->GetOrgId();
  if (o == 0) {
    for (size_t k : {11, 12, 13}) SetText(FAttributes[k], "无");
  } else if (const Twb_Organization* org = wb_OrgManager ? wb_OrgManager->Find(o) : nullptr) {
    SetText(FAttributes[11], org->Name);
    SetText(FAttributes[12], RankText(org->GetPosition(static_cast<int32_t>(role->FId))));
    const std::string title = org->GetTitle(static_cast<int32_t>(role->FId));
    SetText(FAttributes[13], title.empty() ? "无" : title);
  }
  SetText(FAttributes[14], Num(role->FJianghuExp));
  SetText(FAttributes[15], Num(role->FPlayCoins));
  SetText(FTradeRows[0][0], Num(role->FTradingLevel));
  SetText(FTradeRows[0][1], Num(role->FTradingExp));
  SetText(FTradeRows[1][0], Num(role->FBusinessLevel));
  SetText(FTradeRows[1][1], Num(role->FBusinessExp));
  SetText(FTradeRows[2][0], Num(role->FAlchemyLevel));
  SetText(FTradeRows[2][1], Num(role->FAlchemyExp));

  FStatusCodes = StatusCodes(*role, FAntidoteText1, FAntidoteText2);
  FLastPage = 3;
  // One line: it ends on the last entry of the list.
  SetText(FStatusLine, FStatusCodes.empty()
                           ? std::string()
                           : StatusText(*role, FStatusCodes.back(), FAntidoteText1, FAntidoteText2));
  FBackButton->SetVisible(FPage != 0);
  FForwardButton->SetVisible(FPage != FLastPage);
  ShowPage();
}

void Twb_InfoForm2::ShowPage() {
  if (FPage < 0 || FPage >= kPages) return;
  for (int32_t p = 0; p < kPages; ++p)
    for (Twb_FixedLabel* l : FPageLabels[static_cast<size_t>(p)]) l->SetVisible(p == FPage);
}

void Twb_InfoForm2::PageBack() {
  FPage = std::max(FPage - 1, 0);
  FForwardButton->SetVisible(true);
  if (FPage == 0) FBackButton->SetVisible(false);
  ShowPage();
}

void Twb_InfoForm2::PageForward() {
  FPage = std::min(FPage + 1, FLastPage);
  FBackButton->SetVisible(true);
  if (FPage == FLastPage) FForwardButton->SetVisible(false);
  ShowPage();
}

void Twb_InfoForm2::OnCloseClick() {
  if (wb_DZ_Fight) NotBuilt("battle", "TDZ_Fight.ResetCommandState");
}

void Twb_InfoForm2::Paint() { PaintSheetBase(*this, FStatePictures, *FWalker); }

void Twb_InfoForm2::Draw(Twb_MenuHandler& handler) { DrawSheet(*this, handler); }
