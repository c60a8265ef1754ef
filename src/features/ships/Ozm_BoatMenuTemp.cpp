/*
 * Builds, draws and tears down the strip that stands in for the control panel during a ride. The
 * constructor makes the child widgets and two separate pop-ups; Draw puts down the background
 * first, then the children, then the hover hints. Chat keys and channel choices are passed on to
 * the control panel, so the two stay in step. The session slot wb_BoatMenuTemp holds the menu, and
 * opening does nothing while the slot is filled.
 */
#include "features/ships/Ozm_BoatMenuTemp.h"

#include "engine/util/FrameClock.h"
#include "features/ships/Ozm_BuildStock.h"
#include "features/ships/Ozm_WorkerPop.h"
#include "features/ships/SeaMaps.h"
#include "hud/PanelStandIn.h"
#include "hud/ControlForm.h"
#include "hud/DlgButton.h"
#include "hud/Ozm_ChannelPop.h"
#include "hud/SelectTalkerForm.h"
#include "text/ChineseType.h"
#include "ui/AddButton.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "features/ships/ShipsState.h"
#include "hud/HudState.h"

namespace ride_menu {

constexpr uint16_t kValueColour = 0xFFE0, kHintColour = 2113;
constexpr int32_t kChatLength = 84;
// The sea-zone icon and the two gauges whose hints show, in screen pixels.
constexpr TRect kZoneIcon{502, 477, 520, 495};
constexpr TRect kPowerGauge{583, 581, 668, 594}, kDurabilityGauge{703, 581, 787, 594};

// Both edges count as inside: kZoneIcon, 502 to 520, answers for 19 pixel columns.
bool In(const TRect& R, int32_t X, int32_t Y) { return X >= R.Left && X <= R.Right && Y >= R.Top && Y <= R.Bottom; }

}  // namespace ride_menu

// X and Y count from the menu's top left corner. The order matters: the constructor turns the
// index into the Tag, and Draw places the hints of entries 0 to 5 differently from those of 6 and
// 7.
const std::array<TOzm_BoatMenuTemp::TIcon, 8> TOzm_BoatMenuTemp::kIcons = {{
    {137, 78, 36, "seaf61", "肉搏"},
    {177, 78, 36, "seaf62", "起锚"},
    {217, 78, 36, "seaf60", "扬帆"},
    {539, 78, 36, "seaf59", "援助"},
    {579, 78, 36, "seaf58", "分配"},
    {619, 78, 36, "seaf57", "用水手划"},
    {182, 36, 25, "seaf73", "修复"},
    {212, 36, 25, "seaf70", "登岸"},
}};

TOzm_BoatMenuTemp::TOzm_BoatMenuTemp() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(0);
  Picture = p.PictureNo("seaf37");
  FLabels = p.PictureNo("seaf45");
  FGauges = p.PictureNo(IsSimplifiedChinese(false) ? "seaf65" : "seaf44");
  FIcons = p.PictureNo("seaf63");
  FZoneIcon = p.PictureNo("seaf69");
  for (size_t i = 0; i < kIcons.size(); ++i) {
    auto* b = new Twb_AddButton(this);
    b->SetBounds(kIcons[i].X, kIcons[i].Y, kIcons[i].Size, kIcons[i].Size);
    SetButtonPicture(*b, kIcons[i].Picture);
    b->Tag = static_cast<int32_t>(i) + 1;
    b->SetHint(kIcons[i].Hint);
    FButtons[i] = b;
  }
  FEditor = new Twb_Editor(this);
  FEditor->SetBounds(232, 137, 336, 20);
  FEditor->SetMaxLength(ride_menu::kChatLength);
  FEditor->Visible = true;
  FEditor->Enabled = true;
  FEditor->OnEnter = [this](uint16_t&, TShiftState) { OnEditorEnter(); };
  FEditor->OnPageUp = [this](uint16_t&, TShiftState) { OnEditorPrev(); };
  FEditor->OnPageDown = [this](uint16_t&, TShiftState) { OnEditorNext(); };
  // The channel button takes the panel's list, channel and caption.
  FChannelButton = NewPanelChannelButton(this, false);
  FChannelButton->SetBounds(158, 137, 76, 20);
  // A step has only the panel to bring into line; SetChannel, which gets its index from elsewhere,
  // sets this button as well. The focus returns to the chat line so that typing can go on.
  FChannelButton->OnStep = [this](int32_t Index) {
    MirrorChannel(Index);
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(FEditor);
  };
  FChannelPopButton = new Twb_Button(this);
  FChannelPopButton->SetBounds(138, 136, 20, 20);
  SetButtonPicture(*FChannelPopButton, "btn001");
  FChannelPopButton->OnPress = [this](TShiftState, int) { OnChannelButton(); };
  // The pop-ups are not given the menu as a parent but registered with the handler as forms of
  // their own, so the destructor has to unregister and delete them itself.
  FChannelPop = new TOzm_ChannelPop(3);
  FWorkerPop = new TOzm_WorkerPop();
  FWorkerPop->FKind = 7;
  if (wb_MenuHandler) {
    wb_MenuHandler->AddForm(FChannelPop);
    wb_MenuHandler->AddForm(FWorkerPop);
  }
  Visible = true;
}

TOzm_BoatMenuTemp::~TOzm_BoatMenuTemp() {
  ForgetSessionSlot(&TShipsState::wb_BoatMenuTemp, this);
  for (Twb_GrBasic* pop : {static_cast<Twb_GrBasic*>(FChannelPop), static_cast<Twb_GrBasic*>(FWorkerPop)}) {
    if (wb_MenuHandler) {
      // The handler may still have this form as its open pop-up. Clearing that and removing the
      // form come before the delete, or the handler would keep a pointer to freed memory.
      if (wb_MenuHandler->Popup == pop) wb_MenuHandler->Popup = nullptr;
      wb_MenuHandler->RemoveForm(pop);
    }
    delete pop;
  }
  if (wb_GameSession) wb_GameSession->Release(this);
}

void TOzm_BoatMenuTemp::Focus() {
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}

void TOzm_BoatMenuTemp::Close() {
  DismissSessionWindow(this, &TShipsState::wb_BoatMenuTemp);
}

void TOzm_BoatMenuTemp::OnEditorEnter() { MirrorChatEnter(*FEditor); }
void TOzm_BoatMenuTemp::OnEditorPrev() { MirrorChatHistory(*FEditor, true); }
void TOzm_BoatMenuTemp::OnEditorNext() { MirrorChatHistory(*FEditor, false); }

void TOzm_BoatMenuTemp::OnChannelButton() {
  if (FChannelPop) FChannelPop->PopupAt(0, 0);
}

void TOzm_BoatMenuTemp::MirrorChannel(int32_t Index) {
  if (Twb_ControlForm* panel = wb_ControlForm) {
    panel->FChannel = Index;
    if (panel->FChannelButton) panel->FChannelButton->SetIndex(Index);
  }
}

void TOzm_BoatMenuTemp::SetChannel(int32_t Index) {
  if (Index < 0 || Index > 8) return;
  FChannelButton->SetIndex(Index);
  MirrorChannel(Index);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FEditor);
  // This follows the focus call for the chat line, so on channel 1 the other form's editor gets
  // the focus last.
  if (Index == 1 && SessionSlot(&THudState::wb_SelectTalkerForm)) SessionSlot(&THudState::wb_SelectTalkerForm)->FocusEditor();
}

void TOzm_BoatMenuTemp::Paint() {
  using namespace ride_menu;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // The strips lie below each other in FGauges, 16 rows apart and 14 high: for i = 2 the source is
  // rows 32 to 46, drawn at Left + 695, Top + 91.
  constexpr TPoint kStrips[4] = {{680, 45}, {687, 68}, {695, 91}, {699, 112}};
  for (int32_t i = 0; i < 4; ++i)
    p.DrawPictureRect(FGauges, Left + kStrips[i].X, Top + kStrips[i].Y, TRect{0, 16 * i, 101, 16 * i + 14}, true);
  p.DrawPictureRect(FLabels, Left + 358, Top + 33, TRect{0, 92, 75, 169}, true);
  p.DrawPictureRect(FLabels, Left + 712, Top + 142, TRect{74, 132, 143, 139}, true);
  p.DrawPictureRect(FLabels, Left + 592, Top + 142, TRect{74, 126, 143, 133}, true);
  constexpr int32_t kIconX[4] = {245, 267, 291, 480};
  for (int32_t i = 0; i < 4; ++i) p.DrawPictureRect(FIcons, Left + kIconX[i], Top + 35, TRect{0, 18 * i, 18, 18 * i + 18}, true);
  p.DrawPicture(FZoneIcon, Left + 504, Top + 35, true);
  constexpr struct {
    int32_t X, Y;
    const char* Text;
  } kValues[4] = {{723, 45, "100000"}, {727, 68, "1000"}, {736, 91, "5000"}, {740, 113, "0"}};
  for (const auto& v : kValues) p.DrawText(0, Left + v.X, Top + v.Y, 1, v.Text, 20, 148, 0, kValueColour, 0);
}

void TOzm_BoatMenuTemp::Draw(Twb_MenuHandler& Handler) {
  using namespace ride_menu;
  if (!Visible) return;
  Paint();
  const int32_t mx = Handler.MouseX, my = Handler.MouseY;
  if (In(kZoneIcon, mx, my)) {
    if (!FHoverStarted) {
      FHoverStarted = true;
      FHoverTime = wb_NowTime;
    }
    if (wb_NowTime - FHoverTime > kZoneHoverMs && FWorkerPop && !FWorkerPop->Visible) {
      FZoneName = GetSeaZoneName(CurrentMapNo());
      FWorkerPop->FTitle = FZoneName;
      FWorkerPop->PopupAt(0, 0);
    }
  }
  // The top 30 rows do not claim the mouse: with Top at 442, the menu takes the hover from y = 472
  // down to 600.
  if (mx >= Left && mx <= Left + Width && my >= Top + 30 && my <= Top + Height) Handler.Hover = this;
  DrawChildren(Handler);
  IWidgetPaint& p = WidgetPaint();
  // The hints are drawn after the children so that the buttons do not cover them.
  if (In(kPowerGauge, mx, my)) p.DrawText(0, 572, 561, 1, "动力值 3000/3000", 20, 300, 0, kHintColour, 0);
  if (In(kDurabilityGauge, mx, my)) p.DrawText(0, 647, 561, 1, "耐久度 25000/25000", 20, 300, 0, kHintColour, 0);
  for (size_t i = 0; i < kIcons.size(); ++i) {
    const TIcon& icon = kIcons[i];
    const int32_t x = Left + icon.X, y = Top + icon.Y;
    if (mx < x || mx > x + icon.Size || my < y || my > y + icon.Size) continue;
    // A large icon's hint starts inside the icon, a small one's just below it: icon 0 covers y 520
    // to 556 and has its hint at 522, icon 6 covers 478 to 503 and has it at 504.
    const int32_t hintY = i < 6 ? Top + 80 : Top + 62;
    p.DrawText(0, i < 6 ? x + 1 : x, hintY, 1, icon.Hint, 20, 148, 0, kHintColour, 0);
  }
}

void OpenRideShipMenu() {
  // A second call during a ride returns before it touches the panel, so the menu is neither made
  // twice nor given the focus again.
  if (!wb_GameSession || SessionSlot(&TShipsState::wb_BoatMenuTemp)) return;
  if (wb_ControlForm) wb_ControlForm->SetVisible(false);
  wb_GameSession->Open(&TShipsState::wb_BoatMenuTemp).Focus();
}

void CloseRideShipMenu() {
  if (TOzm_BoatMenuTemp* menu = SessionSlot(&TShipsState::wb_BoatMenuTemp)) menu->Close();
  // The panel is shown again even when no menu was open.
  if (wb_ControlForm) wb_ControlForm->SetVisible(true);
}
