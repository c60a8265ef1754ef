#include "features/contests/qor_Pop_5.h"

#include <string>

#include "engine/util/NotBuilt.h"
#include "features/contests/ContestQueryState.h"
#include "features/contests/WugonRaceForm.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/OtherRequests.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"

namespace {
constexpr const char* kHeroBoardRows[3] = {"查询英雄榜《盟主》", "查询英雄榜《霸主》", "查询英雄榜《少主》"};
constexpr const char* kPrizeRows[3] = {"兑换《武林盟主》奖项", "兑换《武林霸主》奖项", "兑换《武林少主》奖项"};
constexpr const char* kHeroBoardTitles[3] = {"查询历届英雄", "查询本届赛程", "兑换武林盟主奖项"};
constexpr uint16_t kPopRowText = 0x0841, kPopRowHoverText = 0x001F, kPopRowHoverBack = 0x07E0, kPopTitle = 0x001F;
// The hero-board history (kind 4, edition 0 and the group) and the prize exchange
// (kind 5 and the group).
constexpr int kHeroHistoryKind = 4, kPrizeExchangeKind = 5;

const char* PopRowText(int32_t Mode, int32_t Row) {
  if (Row < 1 || Row > 3) return "";
  return Mode == 2 ? kPrizeRows[Row - 1] : kHeroBoardRows[Row - 1];
}

int32_t PopRowRight(int32_t Left, const char* Text) { return Left + 12 * static_cast<int32_t>(std::string(Text).size()); }
}  // namespace

Tqor_Pop_5::Tqor_Pop_5() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("ash002");
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(223, 5, 16, 16);
  close->Picture = p.PictureNo("cls002");
  close->Visible = true;
  close->OnPress = [this](TShiftState, int) { Close(); };
  ClosesItself = true;
}

Tqor_Pop_5::~Tqor_Pop_5() {
  if (wb_Pop5 == this) wb_Pop5 = nullptr;
}

void Tqor_Pop_5::OpenPage(int32_t page, int32_t sub) {
  FPage = page;
  FSub = sub;
  if (!HeroBoardMode()) NotBuilt("features/contests", "the conference pop-up's mode " + std::to_string(sub));
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  if (HeroBoardMode() && wb_MenuHandler->ModalOwner != this) wb_MenuHandler->SetModal(1, this);
}

void Tqor_Pop_5::Close() {
  if (wb_MenuHandler) {
    if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, this);
    wb_MenuHandler->RemoveForm(this);
    wb_MenuHandler->FreeLater(this);
  }
  if (wb_Pop5 == this) wb_Pop5 = nullptr;
}

int32_t Tqor_Pop_5::RowAt(int32_t X, int32_t Y) const {
  if (!HeroBoardMode()) return 0;
  for (int32_t r = 1; r <= FPage && r <= 3; ++r) {
    const int32_t top = Top + 42 + 25 * (r - 1), bottom = Top + 61 + 25 * (r - 1);
    if (X >= Left + 18 && X <= PopRowRight(Left, PopRowText(FSub, r)) && Y >= top && Y <= bottom) return r;
  }
  return 0;
}

void Tqor_Pop_5::Paint() {
  IWidgetPaint& p = WidgetPaint();
  // The top 100 rows of the picture and its rows 160..239 below them.
  p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, 254, 100}, true);
  p.DrawPictureRect(Picture, Left, Top + 100, TRect{0, 160, 254, 240}, true);
}

void Tqor_Pop_5::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (HeroBoardMode()) {
    IWidgetPaint& p = WidgetPaint();
    p.DrawText(0, Left + 60, Top + 20, 1, kHeroBoardTitles[FSub], 12, FSub == 2 ? 192 : 144, 0, kPopTitle, 0);
    for (int32_t r = 1; r <= FPage && r <= 3; ++r) {
      const std::string text = PopRowText(FSub, r);
      const int32_t y = Top + 45 + 25 * (r - 1);
      const bool lit = handler.MouseX >= Left + 18 && handler.MouseX <= PopRowRight(Left, text.c_str()) &&
                       handler.MouseY >= y && handler.MouseY <= Top + 61 + 25 * (r - 1);
      p.DrawText(0, Left + 18, y, 1, text, 16, 12 * static_cast<int32_t>(text.size()), lit ? kPopRowHoverBack : 0,
                 lit ? kPopRowHoverText : kPopRowText, 0);
    }
  }
  TPoint at;
  if (MouseInside(handler, at)) handler.Hover = this;
  for (int i = Children.Count() - 1; i >= 0; --i)
    if (Twb_GrBasic* c = Children.Get(i)) c->Draw(handler);
}

void Tqor_Pop_5::MouseDown(TShiftState, int x, int y) {
  const int32_t row = RowAt(x, y);
  if (row == 0) return;
  const auto group = static_cast<uint8_t>(row);
  switch (FSub) {
    case 0:
      SetContestHeroBoardGroup(group);
      if (wb_MsgSender) SendRaceMsg(*wb_MsgSender, kHeroHistoryKind, std::string{0, 0, char(group)});
      break;
    case 1:
      if (wb_GameSession) wb_GameSession->Open(wb_WugonRaceForm).OpenForGroup(group);
      else NotBuilt("features/contests", "the contest query window outside the world");
      break;
    case 2:
      if (wb_MsgSender) SendRaceMsg(*wb_MsgSender, kPrizeExchangeKind, std::string(1, char(group)));
      break;
    default: return;
  }
  Close();
}

Tqor_Pop_5& ConferencePopUp() {
  if (!wb_Pop5) {
    wb_Pop5 = new Tqor_Pop_5();
    if (wb_MenuHandler) wb_MenuHandler->AddForm(wb_Pop5);
  }
  return *wb_Pop5;
}

void OpenConferencePage(int32_t Rows, int32_t Mode) { ConferencePopUp().OpenPage(Rows, Mode); }
