/*
 * Runs a window with two states, told apart by FShowing: a list of topics to pick from, and one
 * picture drawn to the back buffer. A press on a cell stores FTopic; the OK button calls
 * ShowTopic, which looks up a picture number by a key built from topic, page and script. While
 * FShowing holds, either mouse button leads to Advance, which turns the page or returns to the
 * list. Painting and hit testing share InfoCellOf, so they agree.
 */
#include "shell/NewInfoForm.h"

#include "engine/pictures/CachePicDB.h"
#include "engine/util/BackBuffer.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "shell/ShellState.h"

namespace {
const char* const kTopicLabels[Twb_NewInfoForm::kTopics] = {"注意事项", "新手说明", "门派介绍", "武功介面", "装备介面",
                                                           "指令介面", "系统介面", "学习武功", "生活技能", "安全交易",
                                                           "商店买卖", "物品拍卖", "组织说明"};

// Two columns filled row by row, relative to the client origin: k = 5 is odd, so x = 130, and 5 /
// 2 = 2 gives y = 65.
TRect InfoCellOf(int k) {
  const int x = k % 2 == 0 ? 30 : 130, y = 25 + 20 * (k / 2);
  return TRect{x, y, x + 64, y + 16};
}
}  // namespace

Twb_NewInfoForm::Twb_NewInfoForm() {
  SetBounds(290, 180, 238, 210);
  SetBorderWidth(8);
  LoadFrame3();
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("add005");
  FOkButton = new Twb_Button(this);
  FOkButton->SetBounds(50, 165, 48, 20);
  SetButtonPicture(*FOkButton, "yes001");
  FOkButton->OnPress = [this](TShiftState, int) { ShowTopic(); };
  FCancelButton = new Twb_ModalButton(this);
  FCancelButton->SetBounds(135, 165, 48, 20);
  SetButtonPicture(*FCancelButton, "yes002");
}

void Twb_NewInfoForm::Open() {
  if (wb_MenuHandler) wb_MenuHandler->ShowLater(this);
}

void OpenNewInfoForm() {
  if (!wb_MenuHandler) return;
  if (Twb_NewInfoForm* w = OpenSessionWindow(&TShellState::wb_NewInfoForm)) w->Open();
}

// Topics count from 0 and keys from 1: topic 0 gives n001_1, topic 9 gives n010_1, and topic 2 on
// page 1 gives n003_2. The page matters for topic 2 alone.
std::string Twb_NewInfoForm::TopicKey(int32_t topic, int32_t page, bool simplified) {
  std::string key;
  if (topic >= 9)
    key = "n0" + std::to_string(topic + 1) + "_1";
  else if (topic == 2)
    key = "n003_" + std::to_string(page + 1);
  else
    key = "n00" + std::to_string(topic + 1) + "_1";
  // Replaced before the suffix is added, so the simplified key is n201s.
  if (key == "n002_1") key = "n201";
  return simplified ? key + "s" : key;
}

void Twb_NewInfoForm::LoadTopicPicture() {
  FPictureNo = wb_CachePicDB ? wb_CachePicDB->GetNewinfoNo(TopicKey(FTopic, FPage, IsSimplifiedChinese(false))) : -1;
}

void Twb_NewInfoForm::ShowTopic() {
  FShowing = true;
  LoadTopicPicture();
}

void Twb_NewInfoForm::Advance() {
  if (FTopic == 2) {
    // The test sees the page before the increment: 0 and 1 move on and load the next picture,
    // while 2 closes the view and resets the page for the next showing.
    if (FPage++ == 2) {
      FShowing = false;
      FPage = 0;
    } else {
      LoadTopicPicture();
    }
    return;
  }
  FShowing = false;
}

int32_t Twb_NewInfoForm::TopicAt(int x, int y) const {
  const TPoint o = GetClientOrigin();
  for (int k = 0; k < kTopics; ++k)
    if (InfoCellOf(k).Contains(x - o.X, y - o.Y)) return k;
  return -1;
}

void Twb_NewInfoForm::MouseDown(TShiftState, int x, int y) {
  if (FShowing) {
    Advance();
    return;
  }
  const int32_t k = TopicAt(x, y);
  if (k >= 0) FTopic = k;
}

void Twb_NewInfoForm::RightMouseDown(TShiftState, int, int) {
  if (FShowing) Advance();
}

void Twb_NewInfoForm::Paint() {
  if (FShowing) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const TPoint o = GetClientOrigin();
  for (int k = 0; k < kTopics; ++k) {
    const TRect c = InfoCellOf(k);
    const bool hover = k == FHoverTopic;
    p.DrawText(0, o.X + c.Left, o.Y + c.Top, 1, kTopicLabels[k], 18, 128, hover ? 0x07E0 : 0,
               hover ? 0x001F : (k == FTopic ? 0xF800 : 0x0841), 0);
  }
}

void Twb_NewInfoForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  FHoverTopic = FShowing ? -1 : TopicAt(handler.MouseX, handler.MouseY);
  if (!FShowing) {
    Twb_Form::Draw(handler);
    return;
  }
  // The topic picture covers the screen and takes every press; a picture the archives
  // do not hold shows nothing over the map.
  handler.Hover = this;
  if (FPictureNo >= 0 && wb_CachePicDB)
    if (TDirectDrawSurface* back = GameBackBuffer()) wb_CachePicDB->DrawNewinfo(FPictureNo, *back);
}
