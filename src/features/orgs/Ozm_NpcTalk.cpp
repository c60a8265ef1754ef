#include "features/orgs/Ozm_NpcTalk.h"

#include <cmath>

#include "battle/DZ.h"
#include "engine/pictures/Rgb565.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "hud/CommandForm.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

constexpr int32_t kLeft = 130, kTop = 70, kWidth = 591, kHeight = 375;
// Against the window's corner.
constexpr int32_t kFaceX = 50, kFaceY = 58, kFaceSize = 120, kFigureX = 110, kFigureY = 158;
constexpr int32_t kNameTop = 211, kNameCentre = 102, kNameLine = 20, kNameWrap = 200;
constexpr int32_t kTextX = 203, kTitleY = 46, kLinesY = 230, kLinePitch = 18, kLineHeight = 16, kWrap = 348;
constexpr int32_t kLineRight = 551, kHoverRight = 503;
// The figure stands still, facing the player.
constexpr int kFigureFrame = 0, kFigureDirection = 5, kFigureAction = 2;

const NpcRecord* RecordOf(int32_t Npc) {
  if (Npc <= 0 || Npc > 0xFFFF) return nullptr;
  const int index = FindNpcRecord(static_cast<uint16_t>(Npc));
  return index > 0 && index < NpcTableSize ? &NpcTable[static_cast<size_t>(index)] : nullptr;
}

void Text(int32_t X, int32_t Y, const std::string& S, int32_t Line, int32_t Wrap, uint16_t Colour) {
  WidgetPaint().DrawText(0, X, Y, 1, S, Line, Wrap, 0, Colour, 0);
}

bool InParty() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own && own->FGroup;
}

int32_t TalkNpc() { return wb_CommandForm ? wb_CommandForm->FPendingNpcCode : 0; }

}  // namespace

TOzm_NpcTalk::TOzm_NpcTalk(int32_t Kind) : FKind(Kind) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Picture = WidgetPaint().PictureNo("tlk002");
  if (Kind == 4 || (Kind >= 6 && Kind <= 40)) {
    FNextButton = new Twb_Button(this);
    FNextButton->Picture = WidgetPaint().PictureNo("arr202");
    FNextButton->SetBounds(490, 190, 36, 20);
    FNextButton->OnPress = [this](TShiftState, int) { NextClick(); };
  }
}

TOzm_NpcTalk::~TOzm_NpcTalk() {
  if (wb_NpcTalk == this) wb_NpcTalk = nullptr;
}

void TOzm_NpcTalk::OpenTalk(const std::string& Payload, int32_t Page) {
  FPayload = Payload;
  FPage = Page;
  switch (FKind) {
    case kSummitOffer:
      FTitle = "光明顶战役开战中，想加入吗？";
      FLines = {"1.加入光明顶战役", "2.观战", "3.取消"};
      break;
    case kSummitGreeting:
      FTitle = "这里是我们明教护坛五行旗的战场，机关重重，小心了...";
      FLines.clear();
      break;
    default:
      NotBuilt("features/orgs", "TOzm_NpcTalk kind " + std::to_string(FKind));
      break;
  }
  SetSpeaker(TalkNpc());
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TOzm_NpcTalk::SetSpeaker(int32_t Npc) {
  const NpcRecord* r = RecordOf(Npc);
  FPortrait = r && r->PortraitNo > 0 ? WidgetPaint().PictureNo("s" + std::to_string(r->PortraitNo)) : kNoPicture;
  FFigure = r ? r->Word25 : kNoPicture;
  SetSpeakerName(r ? r->NameText() : std::string());
}

void TOzm_NpcTalk::SetSpeakerName(const std::string& Name) {
  FNameY = Top + kNameTop;
  FNameX = Left + kNameCentre - static_cast<int32_t>(std::trunc(3.4 * static_cast<double>(Name.size())));
  FSpeakerName = Name;
}

void TOzm_NpcTalk::Close() {
  if (wb_MenuHandler) {
    wb_MenuHandler->SetModal(0, this);
    wb_MenuHandler->RemoveForm(this);
    wb_MenuHandler->FreeLater(this);
  }
  if (wb_NpcTalk == this) wb_NpcTalk = nullptr;
}

void TOzm_NpcTalk::NextClick() {
  if (FKind == kSummitGreeting) Close();
}

void TOzm_NpcTalk::MouseDown(TShiftState, int X, int Y) {
  for (int32_t i = 0; i < static_cast<int32_t>(FLines.size()); ++i) {
    const int32_t top = Top + kLinesY + kLinePitch * i;
    if (X >= Left + kTextX && X < Left + kLineRight && Y >= top && Y < top + kLineHeight) {
      FSelected = i + 1;
      break;
    }
  }
  Answer(FSelected);
}

void TOzm_NpcTalk::Answer(int32_t Line) {
  if (FKind != kSummitOffer || Line < 1 || Line > 4) return;
  TDZ* scene = wb_DZ;
  if (Line == 1) {
    if (InParty()) AddNotice("组队不能进入");
    else if (scene) scene->StartTrialFight();
  } else if (Line == 2) {
    if (scene) scene->WatchSummitBattle();
  }
  Close();
}

void TOzm_NpcTalk::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  if (FPortrait >= 0) {
    p.DrawPicture(FPortrait, Left + kFaceX, Top + kFaceY, false);
  } else if (FFigure >= 0 && wb_MainRole) {
    if (TDirectDrawSurface* back = GameBackBuffer()) {
      const TRect clip{Left + kFaceX, Top + kFaceY, Left + kFaceX + kFaceSize, Top + kFaceY + kFaceSize};
      wb_MainRole->DrawNpcSpriteInWindow(Left + kFigureX, Top + kFigureY, nullptr, static_cast<uint32_t>(FFigure),
                                         kFigureAction, kFigureDirection, kFigureFrame, *back, clip, 0);
    }
  }
  Text(FNameX, FNameY, FSpeakerName, kNameLine, kNameWrap, rgb565::kWhite);
  Text(Left + kTextX, Top + kTitleY, FTitle, kLinePitch, kWrap, rgb565::kWhite);
  for (size_t i = 0; i < FLines.size(); ++i)
    Text(Left + kTextX, Top + kLinesY + kLinePitch * static_cast<int32_t>(i), FLines[i], kLinePitch, kWrap,
         rgb565::kWhite);
}

void TOzm_NpcTalk::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Paint();
  const int32_t x = Handler.MouseX, y = Handler.MouseY;
  for (size_t i = 0; i < FLines.size(); ++i) {
    const int32_t top = Top + kLinesY + kLinePitch * static_cast<int32_t>(i);
    if (x >= Left + kTextX && x < Left + kHoverRight && y >= top && y < top + kLineHeight)
      Text(Left + kTextX, top, FLines[i], kLineHeight, kWrap, rgb565::kRed);
  }
  const TRect r = GetBoundsRect();
  if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) Handler.Hover = this;
  // The next button, over the window.
  for (int i = Children.Count() - 1; i >= 0; --i)
    if (Twb_GrBasic* c = Children.Get(i)) c->Draw(Handler);
}

bool OpenSummitTalk(int32_t Npc, bool SummitOn, bool CarriesToken) {
  if (!SummitOn && CarriesToken) return false;
  if (wb_CommandForm) wb_CommandForm->FPendingNpcCode = Npc;
  if (wb_NpcTalk) wb_NpcTalk->Close();
  wb_NpcTalk = new TOzm_NpcTalk(SummitOn ? TOzm_NpcTalk::kSummitOffer : TOzm_NpcTalk::kSummitGreeting);
  if (wb_MenuHandler) wb_MenuHandler->AddForm(wb_NpcTalk);
  wb_NpcTalk->OpenTalk(std::string(), 0);
  return true;
}
