/*
 * Builds a paged sheet once, then refills and leafs through it. The constructor has the infosheet
 * helpers lay out the frame and shared rows and adds its own labels; Refresh copies the values of
 * wb_Role1 into them. FPage is the state the arrows and Refresh share: it decides which labels and
 * which arrows show. Painting goes through the same helpers, which draw straight from the role and
 * not from the labels.
 */
#include "hud/InfoForm2.h"

#include <algorithm>

#include "battle/DZ_Fight.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/Rgb565.h"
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

// MakeSheetFrame has to come first: it sets the parent and sizes the page lists that AddLabel
// indexes without a check.
Twb_InfoForm2::Twb_InfoForm2() {
  MakeSheetFrame(*this, kPages, FPageLabels, FStatePictures, FVitalLabels, FBackButton, FForwardButton,
                 FCloseButton, {[this] { PageBack(); }, [this] { PageForward(); }, [this] { OnCloseClick(); }});

  // Page 1: the rows both sheets share, then the organisation, experience and coins.
  MakeAttributeRows(FPageLabels, FAttributes);
  // MakeAttributeRows filled values 0..10, so these take 11..15; the last one, i = 4, sits at y =
  // 256 + 68 = 324.
  const char* const more[5] = {"组织", "组织位阶", "组织头衔", "江湖历练", "娱乐币"};
  for (int32_t i = 0; i < 5; ++i) {
    AddLabel(1, 217, 256 + 17 * i, 64, more[i], rgb565::kYellow);
    FAttributes[static_cast<size_t>(11 + i)] = AddLabel(1, 287, 256 + 17 * i, 128, "0", rgb565::kWhite);
  }

  AddLabel(2, 217, 136, 64, "修练点数", rgb565::kYellow);
  FTrainingPoints = AddLabel(2, 320, 136, 80, "0", rgb565::kWhite);

  AddLabel(3, 297, 136, 32, "等级", rgb565::kYellow);
  AddLabel(3, 363, 136, 48, "熟练度", rgb565::kYellow);
  const char* const trades[3] = {"交易之道", "经商之道", "炼金术"};
  for (int32_t r = 0; r < 3; ++r) {
    const int32_t y = 153 + 17 * r;
    AddLabel(3, 217, y, 64, trades[r], rgb565::kYellow);
    FTradeRows[static_cast<size_t>(r)] = {AddLabel(3, 293, y, 32, "", rgb565::kWhite, 2),
                                          AddLabel(3, 335, y, 88, "", rgb565::kWhite, 2)};
  }
  AddLabel(3, 217, 204, 208, "-----------状态-----------", rgb565::kYellow);
  FStatusLine = AddLabel(3, 217, 323, 224, "", rgb565::kYellow);

  FWalker = std::make_unique<Twb_RandomPath>();
  FWalker->FSpeed = 0.004f;
  FWalker->Restart();
}

// Defined here because the header only forward-declares Twb_RandomPath, and unique_ptr needs the
// complete type to delete it.
Twb_InfoForm2::~Twb_InfoForm2() = default;

// Without a role the old captions stay. FPage is kept, so a reopened sheet shows the page last
// viewed, and both arrows are set again to match it.
void Twb_InfoForm2::Refresh() {
  Twb_Role* role = wb_Role1;
  if (!role) return;
  FillVitals(FVitalLabels, *role);

  FillAttributeRows(FAttributes, *role);
  SetText(FTrainingPoints, Num(role->FTrainingPoints));

  FillOrganisation(*role, FAttributes[11], FAttributes[12], FAttributes[13]);
  SetText(FAttributes[14], Num(role->FJianghuExp));
  SetText(FAttributes[15], Num(role->FPlayCoins));
  SetText(FTradeRows[0][0], Num(role->FTradingLevel));
  SetText(FTradeRows[0][1], Num(role->FTradingExp));
  SetText(FTradeRows[1][0], Num(role->FBusinessLevel));
  SetText(FTradeRows[1][1], Num(role->FBusinessExp));
  SetText(FTradeRows[2][0], Num(role->FAlchemyLevel));
  SetText(FTradeRows[2][1], Num(role->FAlchemyExp));

  // The order of this list decides what the status line shows: with counters 2 and 5 set it is {2,
  // 5}, and the text of 5 appears.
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
  FPageLabels.Show(FPage);
}

void Twb_InfoForm2::PageBack() {
  FPage = std::max(FPage - 1, 0);
  FForwardButton->SetVisible(true);
  if (FPage == 0) FBackButton->SetVisible(false);
  ShowPage();
}

// Stops at FLastPage; any step forward leaves a page behind it, so the back arrow can be shown
// unconditionally.
void Twb_InfoForm2::PageForward() {
  FPage = std::min(FPage + 1, FLastPage);
  FBackButton->SetVisible(true);
  if (FPage == FLastPage) FForwardButton->SetVisible(false);
  ShowPage();
}

// Runs from the close button's handler, which hides the sheet itself afterwards.
void Twb_InfoForm2::OnCloseClick() {
  if (TDZ_Fight* fight = wb_DZ_Fight) fight->ResetCommandState();
}

void Twb_InfoForm2::Paint() { PaintSheetBase(*this, FStatePictures, *FWalker); }

void Twb_InfoForm2::Draw(Twb_MenuHandler& handler) { DrawSheet(*this, handler); }
