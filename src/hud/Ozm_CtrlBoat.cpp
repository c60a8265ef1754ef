// The ship control window itself: its layout, drawing, chat line and life cycle.
#include "hud/Ozm_CtrlBoat.h"

#include <functional>
#include <string>

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "hud/ControlForm.h"
#include "hud/DlgButton.h"
#include "hud/PanelStandIn.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_ChannelPop.h"
#include "hud/SelectTalkerForm.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/GameEvents.h"
#include "hud/HudState.h"
#include "world/WorldState.h"

const std::array<const char*, TOzm_CtrlBoat::kCommands> TOzm_CtrlBoat::kCommandHints = {
    "肉搏", "停泊", "收帆", "援助", "分配", "用水手划", "修复", "登岸"};
// Entry i names the supply counted at FSupplies[i + 1]. Shell kinds start after provisions and
// sailors, so kind k is entry k + 1: kind 1 is entry 2, "雷火弹".
const std::array<const char*, 8> TOzm_CtrlBoat::kSupplyNames = {"粮食",   "水手",   "雷火弹", "迅雷弹",
                                                                "火鸟弹", "天弓弹", "火炎弹", "霹雳弹"};

namespace ctrl_boat_window {

constexpr uint16_t kShipHintBack = 0xFFE0, kShipHintFont = 0x0841;
// 442 + 158 = 600, the row at which the strip ends.
constexpr int32_t kShipPanelTop = 442, kShipPanelHeight = 158;
// The five post icons' hover squares and where their names show.
constexpr int32_t kShipPostIconX[5] = {245, 267, 289, 480, 502};
constexpr int32_t kShipPostNameX[5] = {244, 267, 291, 480, 504};
const char* const kShipPostNames[5] = {"桅杆", "炮台", "修复室", "待命人员", "位置"};

// X and Y count from the window's corner. DrawHints repeats these positions as plain numbers for
// its hover areas and covers, so a button moved here has to be moved there too.
struct TShipButtonSpec {
  const char* Key;
  int32_t X, Y, W, H;
};
constexpr TShipButtonSpec kShipCommandSpecs[TOzm_CtrlBoat::kCommands] = {
    {"seaf61", 137, 78, 36, 36}, {"seaf62", 177, 78, 36, 36}, {"seaf60", 217, 78, 36, 36}, {"seaf59", 539, 78, 36, 36},
    {"seaf58", 579, 78, 36, 36}, {"seaf57", 619, 78, 36, 36}, {"seaf73", 182, 36, 25, 25}, {"seaf70", 212, 36, 25, 25}};
// Confirm, cancel, turn left, turn right; then fire, load, previous and next shell.
constexpr TShipButtonSpec kShipSailSpecs[4] = {
    {"seaf52", 284, 109, 19, 19}, {"seaf54", 489, 112, 19, 19}, {"seaf50", 309, 88, 19, 19}, {"seaf51", 463, 89, 19, 19}};
constexpr TShipButtonSpec kShipGunSpecs[4] = {
    {"seaf47", 68, 69, 35, 17}, {"seaf76", 6, 69, 35, 17}, {"seaf48", 8, 110, 20, 17}, {"seaf49", 69, 110, 20, 17}};

// The picture key is passed apart from the spec so that a caller can keep the place and size but
// swap the picture, as the fire button does for simplified Chinese.
Twb_Button* ShipButton(TOzm_CtrlBoat* Parent, const TShipButtonSpec& S, const std::string& Key) {
  auto* b = new Twb_Button(Parent);
  b->SetBounds(S.X, S.Y, S.W, S.H);
  SetButtonPicture(*b, Key);
  b->Visible = true;
  b->Enabled = true;
  return b;
}

// All four edges count, so R and B are the last pixels inside: an 18 pixel icon at 245 is tested
// from 245 to 262.
bool ShipInside(int32_t X, int32_t Y, int32_t L, int32_t T, int32_t R, int32_t B) {
  return X >= L && X <= R && Y >= T && Y <= B;
}

void ShipHintText(int32_t X, int32_t Y, const std::string& Text, int32_t Width) {
  WidgetPaint().DrawText(0, X, Y, 0, Text, 20, Width, kShipHintBack, kShipHintFont, 0);
}

// The 76 by 76 compass cell of a direction: 1 to 8 in the first row, 9 to 16 in the
// second.
TRect ShipCompassCell(int32_t Direction) {
  // Direction 10 gives column 1 and row 1, the cell from (76, 76) to (152, 152). A direction of 0
  // would give a negative column, which is why PaintCompass checks its ranges before calling.
  const int32_t col = (Direction - 1) % 8, row = (Direction - 1) / 8;
  return TRect{col * 76, row * 76, col * 76 + 76, row * 76 + 76};
}

// The rule behind a button or key is the ships' module's; without it the window
// reports what it reached.
template <class E>
void ShipRule(const std::string& What, E Event) {
  if (!RaiseGameEvent(Event)) NotBuilt("features/ships", "the ship command: " + What);
}

}  // namespace ctrl_boat_window

using namespace ctrl_boat_window;

TOzm_CtrlBoat::TOzm_CtrlBoat() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(0, kShipPanelTop, 800, kShipPanelHeight);
  SetBorderWidth(0);
  UpdateShellIcon();
  Picture = p.PictureNo("seaf37");
  for (int i = 0; i < kCommands; ++i) {
    Twb_Button* b = ShipButton(this, kShipCommandSpecs[i], kShipCommandSpecs[i].Key);
    // Buttons are numbered from 1 for CommandClick and the ship rules, while the arrays count from
    // 0; the captured i is a copy, so each button keeps its own number.
    b->Tag = i + 1;
    b->Hint = i == 1 ? "起锚" : i == 2 ? "扬帆" : kCommandHints[static_cast<size_t>(i)];
    b->OnPress = [this, i](TShiftState, int) { CommandClick(i + 1); };
    FCmdButtons[static_cast<size_t>(i)] = b;
  }
  FAnchorHint = FCmdButtons[1]->Hint;

  FChatEdit = new Twb_Editor(this);
  FChatEdit->SetBounds(232, 137, 336, 20);
  FChatEdit->SetMaxLength(84);
  FChatEdit->Visible = true;
  FChatEdit->Enabled = true;
  FChatEdit->OnEnter = [this](uint16_t&, TShiftState) { ChatEnter(); };
  FChatEdit->OnUp = [this](uint16_t&, TShiftState) { ChatPrevLine(); };
  FChatEdit->OnDown = [this](uint16_t&, TShiftState) { ChatNextLine(); };

  // The channel button takes over the panel's list, channel and caption.
  FChannelButton = NewPanelChannelButton(this, SessionValue(&TWorldState::wb_GMFlag) != 0);
  FChannelButton->SetBounds(158, 137, 76, 20);
  // Stepping the channel here also writes it to the control panel, because both windows speak
  // through one channel. The focus then returns to the chat line so that typing can go on.
  FChannelButton->OnStep = [this](int32_t Index) {
    if (wb_ControlForm) {
      wb_ControlForm->FChannel = Index;
      if (wb_ControlForm->FChannelButton) wb_ControlForm->FChannelButton->SetIndex(Index);
    }
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(FChatEdit);
  };
  FChannelPopButton = ShipButton(this, {"btn001", 138, 136, 20, 20}, "btn001");
  FChannelPopButton->OnPress = [this](TShiftState, int) { ShowChannelPop(); };
  // Kind 2 makes the pop-up hand its picks to this window's SelectChannel. It goes on the window
  // stack as a form of its own, so the destructor has to take it off and delete it.
  FChannelPop = new TOzm_ChannelPop(2);
  if (wb_MenuHandler) wb_MenuHandler->AddForm(FChannelPop);

  // The sail and gun buttons go to the ship rules.
  const std::array<std::function<void()>, 4> sailActs = {
      [this] { ShipRule("confirm sail", TShipSailConfirmed{this}); },
      [this] { ShipRule("cancel sail", TShipSailCancelled{this}); },
      [this] { ShipRule("turn sail left", TShipSailTurned{this, -1}); },
      [this] { ShipRule("turn sail right", TShipSailTurned{this, 1}); }};
  // The entries of sailActs stand in the order of kShipSailSpecs. Each handler copies its action,
  // because the array is gone once the constructor returns and a reference into it would dangle.
  for (size_t i = 0; i < 4; ++i) {
    FSailButtons[i] = ShipButton(this, kShipSailSpecs[i], kShipSailSpecs[i].Key);
    FSailButtons[i]->OnPress = [act = sailActs[i]](TShiftState, int) { act(); };
  }
  const std::array<std::function<void()>, 4> gunActs = {
      [this] { ShipRule("aim", TShipGunAimed{this}); }, [this] { ShipRule("load gun", TShipGunLoaded{this}); },
      [this] { ShipRule("previous shell kind", TShipShellKindStepped{this, -1}); },
      [this] { ShipRule("next shell kind", TShipShellKindStepped{this, 1}); }};
  const bool simplified = IsSimplifiedChinese(false);
  for (size_t i = 0; i < 4; ++i) {
    // Only the first gun button has a separate picture for simplified Chinese.
    const std::string key = i == 0 && simplified ? std::string("seaf47s") : std::string(kShipGunSpecs[i].Key);
    FGunButtons[i] = ShipButton(this, kShipGunSpecs[i], key);
    // Nobody holds a gun post yet; SetVisible shows these buttons once FOnGun is set.
    FGunButtons[i]->Visible = false;
    FGunButtons[i]->OnPress = [act = gunActs[i]](TShiftState, int) { act(); };
  }

  FFiringEdit = new Twb_Editor(this);
  FFiringEdit->SetBounds(81, 39, 40, 18);
  FFiringEdit->SetFontColor(0xFFE0);
  FFiringEdit->SetNumeric(1);
  FFiringEdit->SetMaxLength(2);
  // The same value as the default of FFiringValue, and within the 15 to 85 that the W and S keys
  // keep to.
  FFiringEdit->SetText("45");
  FFiringEdit->Visible = true;
  FFiringEdit->Enabled = true;

  FWindSector = 0;
  FSailDir = FCurrentDir = FProposedDir = 5;
  // Starting from the current time makes the first animation step wait its full interval; a stamp
  // of 0 would normally look long overdue.
  FWindStamp = FBlinkStamp = FFlashStamp = wb_NowTime;
  // Hidden until the voyage starts or a guest boards.
  Visible = false;
}

TOzm_CtrlBoat::~TOzm_CtrlBoat() {
  // The slot is cleared first, so that nothing reached during the teardown finds a half-destroyed
  // window through it.
  ForgetSessionSlot(&THudState::wb_CtrlBoat, this);
  if (wb_MenuHandler) {
    // The handler's popup pointer and stack entry must both go before the delete below, or they
    // would point to freed memory.
    if (wb_MenuHandler->Popup == FChannelPop) wb_MenuHandler->Popup = nullptr;
    wb_MenuHandler->RemoveForm(FChannelPop);
  }
  delete FChannelPop;
  // Freed by another hand than the session's: the session lets go of it.
  if (wb_GameSession) wb_GameSession->Release(this);
}

// ---- Life cycle ----

void TOzm_CtrlBoat::Close() {
  UnbindCrew();
  if (Twb_Man* own = OwnMan()) own->FOnShipId = 0;
  if (wb_ControlForm) wb_ControlForm->SetVisible(true);
  // From here on a lookup through the slot no longer finds this window, although the object itself
  // still lives.
  ForgetSessionSlot(&THudState::wb_CtrlBoat, this);
  SetVisible(false);
  // Close may run inside this window's own message handling: the window leaves the
  // stack now and is freed after the dispatch (DismissForm's free queue).
  if (wb_GameSession && wb_GameSession->Owns(this)) {
    // Ownership leaves the session before the window is queued for freeing, so that it is not
    // freed by both. A window the session does not own is only taken off the stack below and stays
    // its owner's to delete.
    wb_GameSession->Release(this);
    DismissForm(this);
  } else if (wb_MenuHandler) {
    wb_MenuHandler->RemoveForm(this);
  }
}

// The gun buttons are set after the base call so that this result stands. FOnGun is read at the
// time of the call, so it has to be up to date before the window is shown.
void TOzm_CtrlBoat::SetVisible(bool Value) {
  Twb_Form::SetVisible(Value);
  for (Twb_Button* b : FGunButtons)
    if (b) b->Visible = Value && FOnGun;
}

// The window must be visible before BringToFront, which does nothing for a hidden one.
void TOzm_CtrlBoat::ShowInPlaceOfPanel() {
  SetVisible(true);
  if (wb_ControlForm) wb_ControlForm->SetVisible(false);
  BringToFront();
}

void TOzm_CtrlBoat::BringToFront() {
  // The focus raises the window and shows it: a captain's window stays hidden (and
  // last on the stack, so above the map) until the voyage starts.
  if (wb_MenuHandler && Visible) wb_MenuHandler->SetFocus(this);
}

// The field and the button's hint are written together; DrawHints reads the button's, so changing
// FAnchorHint alone would not show.
void TOzm_CtrlBoat::SetAnchorHint(bool UnderWay) {
  FAnchorHint = UnderWay ? kCommandHints[1] : "起锚";
  if (FCmdButtons[1]) FCmdButtons[1]->Hint = FAnchorHint;
}

// ---- Chat line ----

void TOzm_CtrlBoat::ChatEnter() {
  if (FChatEdit) MirrorChatEnter(*FChatEdit);
}

void TOzm_CtrlBoat::ChatPrevLine() {
  if (FChatEdit) MirrorChatHistory(*FChatEdit, true);
}

void TOzm_CtrlBoat::ChatNextLine() {
  if (FChatEdit) MirrorChatHistory(*FChatEdit, false);
}

void TOzm_CtrlBoat::ShowChannelPop() {
  if (FChannelPop) FChannelPop->PopupAt(0, 0);
}

// Nine channels are accepted, 0 to 8; any other index changes nothing. The index goes to this
// window's button, the panel's channel and the panel's button, the same places OnStep keeps equal.
void TOzm_CtrlBoat::SetChannel(int32_t Index) {
  if (Index < 0 || Index > 8) return;
  if (FChannelButton) FChannelButton->SetIndex(Index);
  if (Twb_ControlForm* panel = wb_ControlForm) {
    panel->FChannel = Index;
    if (panel->FChannelButton) panel->FChannelButton->SetIndex(Index);
  }
  if (wb_MenuHandler && FChatEdit) wb_MenuHandler->SetFocus(FChatEdit);
}

void TOzm_CtrlBoat::SelectChannel(int32_t Index) {
  if (Index < 0 || Index > 8) return;
  SetChannel(Index);
  // SetChannel has just given the focus to the chat line, so this has to come after it; in the
  // other order the chat line would take the focus back from the whisper target's editor.
  if (Index == 1 && SessionSlot(&THudState::wb_SelectTalkerForm)) SessionSlot(&THudState::wb_SelectTalkerForm)->FocusEditor();
}

// An id that KnownPlayer does not find leaves target, log and channel as they were. SetChannel is
// used rather than SelectChannel because the target is already known and need not be asked for.
void TOzm_CtrlBoat::SetTalkTargetById(int32_t Id) {
  const Twb_Player* p = KnownPlayer(Id);
  if (!p) return;
  if (wb_ControlForm) wb_ControlForm->FTalkTargetId = p->FId;
  if (wb_NoteForm) wb_NoteForm->AddChatLine("交谈对象设为 " + p->GetName(), 3, true, -1);
  SetChannel(1);
}

void TOzm_CtrlBoat::SetTalkTargetByName(const std::string& Name) {
  const Twb_PlayerManager* players = wb_PlayerManager;
  const Twb_Player* p = players ? players->GetByIndex(players->IndexOfName(Name)) : nullptr;
  if (!p) return note_form::Notice(Name + " 不在游戏中");
  SetTalkTargetById(p->FId);
}

// ---- Commands ----

void TOzm_CtrlBoat::CommandClick(int32_t Button) {
  // The range test also protects the index into kCommandHints below, which is used only for the
  // text of the report.
  if (Button < 1 || Button > kCommands) return;
  ShipRule(std::string("command ") + std::to_string(Button) + " (" + kCommandHints[static_cast<size_t>(Button - 1)] + ")",
           TShipCommandPressed{this, Button});
}

// Wrapping is meant for single steps: 16 + 1 becomes 1 and 1 - 1 becomes 16. FSailDir keeps the
// direction as turned, FProposedDir what the wind makes of it. The pending flag starts the
// blinking of the confirm button and shows the proposed direction on the compass.
void TOzm_CtrlBoat::StepSail(int32_t Step) {
  int32_t dir = FSailDir + Step;
  if (dir < 1) dir = 16;
  if (dir > 16) dir = 1;
  FSailDir = static_cast<uint8_t>(dir);
  FProposedDir = AdjustSailToWind(FSailDir);
  FSailPending = true;
}

int32_t TOzm_CtrlBoat::FiringEditValue() const {
  if (!FFiringEdit) return 0;
  int32_t v = 0;
  for (const char ch : FFiringEdit->Text) {
    if (ch < '0' || ch > '9') return 0;
    v = v * 10 + (ch - '0');
    // Stopping above 1000 keeps a long text from overflowing the number: "123456" returns 1234.
    // One character that is no digit makes the whole result 0.
    if (v > 1000) return v;
  }
  return v;
}

void TOzm_CtrlBoat::SetFiringEditValue(int32_t Value) {
  if (FFiringEdit) FFiringEdit->SetText(std::to_string(Value));
}

// Only the window itself counts: while one of its editors holds the focus this is false.
bool TOzm_CtrlBoat::HasFocus() const { return wb_MenuHandler && wb_MenuHandler->Focus == this; }

// The keys handled in the switch and the function keys return early and leave the focus alone. So
// the window keeps the focus while the player steers with A and D, whereas W, S, C and unassigned
// keys end by moving it to the chat line.
void TOzm_CtrlBoat::KeyDown(uint16_t& Key, TShiftState) {
  const bool focused = HasFocus();
  switch (Key) {
    case 'A':
    case 'D':
      // Steering by keys only while the window holds the focus (not while typing).
      if (focused) StepSail(Key == 'A' ? -1 : 1);
      return;
    case 13: ShipRule("confirm sail", TShipSailConfirmed{this}); return;
    case 32: ShipRule("aim", TShipGunAimed{this}); return;
    default: break;
  }
  // F1 to F6 have the codes 112 to 117 and become commands 1 to 6; commands 7 and 8 have no key
  // here.
  if (Key >= 112 && Key <= 117) return CommandClick(Key - 111);
  // W and S step the firing value, then go on like any other key.
  if (Key == 'W' || Key == 'S') {
    // An empty text reads as 0, so without this test W would write 1 into an empty field.
    const bool filled = FFiringEdit && !FFiringEdit->Text.empty();
    const int32_t v = FiringEditValue();
    // The limits stop only the step that leads further out: at 85 W does nothing, while a typed 90
    // can still be lowered to 89 with S.
    if (filled && Key == 'W' && v < 85) SetFiringEditValue(v + 1);
    if (filled && Key == 'S' && v > 15) SetFiringEditValue(v - 1);
  }
  if (Key == 'C') ShipRule("load gun", TShipGunLoaded{this});
  if (focused && wb_MenuHandler && FChatEdit) wb_MenuHandler->SetFocus(FChatEdit);
}

// ---- Drawing ----

int32_t TOzm_CtrlBoat::GaugeWidth(int64_t Value, int64_t Maximum) {
  if (Maximum <= 0) return 0;
  // Multiplying first keeps the fraction: 30 of 100 is 2070 / 100 = 20 pixels, where dividing
  // first would give 0. The 64-bit arguments leave room for the product.
  return static_cast<int32_t>(69 * Value / Maximum);
}

int32_t TOzm_CtrlBoat::ReloadWidth(uint32_t Now) const {
  if (FReloadMs == 0) return 0;
  // Unsigned subtraction gives the right span even when the clock has wrapped past its maximum.
  // With a length of 3000 ms, 1000 ms passed fill 69 * 1000 / 3000 = 23 pixels; a finished bar
  // stays at 69.
  const uint32_t passed = Now - FReloadStart;
  return passed >= FReloadMs ? 69 : static_cast<int32_t>(uint64_t{69} * passed / FReloadMs);
}

// Paint drives this, so the frames advance only while the window is drawn. Each stamp is set to
// Now rather than moved on by the interval, so a long pause yields one step and not a burst.
void TOzm_CtrlBoat::TickAnimations(uint32_t Now) {
  if (Now - FWindStamp > 350) {
    // The wind frame runs 1, 2, 3, 1 and the arrow frame 1, 2, 3, 4, 1; neither reaches 0, which
    // the cell arithmetic could not take.
    FWindFrame = static_cast<uint8_t>(FWindFrame % 3 + 1);
    FArrowFrame = static_cast<uint8_t>(FArrowFrame % 4 + 1);
    FWindStamp = Now;
  }
  if (FFlashOn && Now - FFlashStamp > FFlashPeriod) {
    FFlashStamp = Now;
    ++FFlashStep;
    // The new period applies to the step just reached: cell 3 stays for 150 ms and cell 4 for 250
    // ms. The step after that ends the flash and restores 0 and 100 for the next shot.
    if (FFlashStep == 3) FFlashPeriod = 150;
    if (FFlashStep == 4) FFlashPeriod = 250;
    if (FFlashStep > 4) {
      FFlashStep = 0;
      FFlashPeriod = 100;
      FFlashOn = false;
    }
  }
  if (FSailPending && Now - FBlinkStamp > 200) {
    FBlinkStamp = Now;
    FBlink = FBlink == 1 ? 2 : 1;
    if (FSailButtons[0]) FSailButtons[0]->Picture = WidgetPaint().PictureNo(FBlink == 1 ? "seaf52" : "seaf53");
  }
}

void TOzm_CtrlBoat::PaintCompass(int32_t X, int32_t Y) {
  IWidgetPaint& p = WidgetPaint();
  // Away from the mast a single cover picture replaces the whole compass, so wind and sail
  // directions stay hidden.
  if (!FOnMast) {
    p.DrawPictureRect(p.PictureNo("seaf45"), X, Y, TRect{0, 92, 75, 169}, true);
    return;
  }
  p.DrawPictureRect(p.PictureNo("seaf38"), X, Y, ShipCompassCell(FWindFrame), true);
  if (FShipFrame >= 1 && FShipFrame <= 8) p.DrawPictureRect(p.PictureNo("seaf39"), X, Y, ShipCompassCell(FShipFrame), true);
  // Sail directions mean something only with the sails set; the proposed one appears on top of the
  // current one until it is settled.
  if (FSailsFurled == 0) {
    if (FCurrentDir >= 1 && FCurrentDir <= 16)
      p.DrawPictureRect(p.PictureNo("seaf40"), X, Y, ShipCompassCell(FCurrentDir), true);
    if (FSailPending && FProposedDir >= 1 && FProposedDir <= 16)
      p.DrawPictureRect(p.PictureNo("seaf41"), X, Y, ShipCompassCell(FProposedDir), true);
  }
  // Sector 8 stands for no known wind and draws no arrow. In this sheet the row is the sector and
  // the column the animation frame: sector 3 with frame 2 is the cell at (76, 228).
  if (FWindSector <= 7) {
    const int32_t col = FArrowFrame - 1, row = FWindSector;
    p.DrawPictureRect(p.PictureNo("seaf42"), X, Y, TRect{col * 76, row * 76, col * 76 + 76, row * 76 + 76}, true);
  }
}

void TOzm_CtrlBoat::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const int32_t x0 = Left, y0 = Top;
  // Runs before any drawing so that this paint already shows the frames that are due.
  TickAnimations(wb_NowTime);
  p.DrawPicture(Picture, x0, y0, true);
  const int frame = p.PictureNo("seaf77");
  p.DrawPicture(frame, x0 + 556, y0 + 36, true);
  p.DrawPicture(frame, x0 + 586, y0 + 36, true);
  PaintCompass(x0 + 358, y0 + 33);

  const int labels = p.PictureNo(IsSimplifiedChinese(false) ? "seaf65" : "seaf44");
  // The five labels lie in one sheet, 16 pixels apart and 14 high. The four on the right belong to
  // the figures drawn at the end, the fifth to the left side of the strip.
  p.DrawPictureRect(labels, x0 + 680, y0 + 45, TRect{0, 0, 101, 14}, true);
  p.DrawPictureRect(labels, x0 + 687, y0 + 68, TRect{0, 16, 101, 30}, true);
  p.DrawPictureRect(labels, x0 + 695, y0 + 91, TRect{0, 32, 101, 46}, true);
  p.DrawPictureRect(labels, x0 + 699, y0 + 112, TRect{0, 48, 101, 62}, true);
  p.DrawPictureRect(labels, x0 + 23, y0 + 39, TRect{0, 64, 102, 78}, true);

  const int icons = p.PictureNo("seaf63");
  constexpr int32_t kIconX[4] = {245, 267, 291, 480};
  for (int32_t i = 0; i < 4; ++i) p.DrawPictureRect(icons, x0 + kIconX[i], y0 + 35, TRect{0, 18 * i, 18, 18 * i + 18}, true);
  p.DrawPicture(p.PictureNo("seaf69"), x0 + 504, y0 + 35, true);

  const int gauges = p.PictureNo("seaf45");
  if (FMaxDurability > 0) {
    const int32_t w = GaugeWidth(FDurability, FMaxDurability);
    p.DrawPictureRect(gauges, x0 + 712, y0 + 142, TRect{74, 132, 74 + w, 139}, true);
  }
  // Called before the bar below reads FPower; the hint drawn after Paint shows the same number.
  CalcPower();
  if (FMaxPower > 0) {
    const int32_t w = GaugeWidth(FPower, FMaxPower);
    p.DrawPictureRect(gauges, x0 + 592, y0 + 142, TRect{74, 126, 74 + w, 133}, true);
  }
  if (const int32_t w = ReloadWidth(wb_NowTime); FReloadMs > 0)
    p.DrawPictureRect(gauges, x0 + 19, y0 + 142, TRect{74, 138, 74 + w, 145}, true);
  if (FHasShells) p.DrawPictureRect(gauges, x0 + 36, y0 + 109, FShellIconRect, true);

  const int sails = p.PictureNo("seaf56");
  constexpr int32_t kSailX[4] = {182, 213, 557, 588};
  for (size_t m = 0; m < 4; ++m) {
    const uint8_t f = FMasts[m].Value;
    // A mast without a holder or with frame 0 shows no sail. Frames 1 to 16 lie eight to a row in
    // cells of 22 by 23, so frame 9 is the cell at (0, 23).
    if (FMasts[m].Id == 0 || f == 0 || f > 16) continue;
    const int32_t col = (f - 1) % 8, row = (f - 1) / 8;
    p.DrawPictureRect(sails, x0 + kSailX[m], y0 + 37, TRect{col * 22, row * 23, col * 22 + 22, row * 23 + 23}, true);
  }
  if (FFlashOn && FFlashStep >= 1 && FFlashStep <= 4) {
    const int32_t col = FFlashStep - 1;
    // The place is given in screen coordinates, not from the window's corner: 377 lies above the
    // strip's top at 442, so the flash rises over the map.
    p.DrawPictureRect(p.PictureNo("seaf43"), 120, 377, TRect{col * 86, 0, col * 86 + 86, 83}, true);
  }
  // The order food, shells, sailors, extra matches the label rows drawn above at nearly the same
  // heights.
  const int32_t figures[4] = {FShownFood, FShownShells, FShownSailors, FShownExtra};
  constexpr TPoint kFigureAt[4] = {{723, 45}, {727, 68}, {736, 91}, {740, 113}};
  for (size_t i = 0; i < 4; ++i)
    p.DrawText(0, x0 + kFigureAt[i].X, y0 + kFigureAt[i].Y, 1, std::to_string(figures[i]), 20, 148, 0, 0xFFE0, 0);
}

void TOzm_CtrlBoat::Draw(Twb_MenuHandler& Handler) {
  // The shots in flight are drawn with this window, hidden or not, over the sea (not in
  // a battle nor in the sea-base editor).
  if (const uint8_t kind = CurrentSceneKind(); kind != 2 && kind != 12) RaiseGameEvent(TShipEffectsDrawn{TShipEffectsLayer::Shots});
  if (!Visible) return;
  Paint();
  const int32_t mx = Handler.MouseX - Left, my = Handler.MouseY - Top;
  // The strip's top 30 pixels are the map's.
  if (ShipInside(mx, my, 0, 30, Width - 1, Height - 1)) Handler.Hover = this;
  DrawChildren(Handler);
  // The hints come after the children so that they lie over the buttons. DrawHints also paints the
  // covers that hide the sail buttons from anyone not on a mast, which would vanish under the
  // buttons if it ran earlier.
  DrawHints(Handler);
  HoverPostIcons(Handler);
}

void TOzm_CtrlBoat::HoverPostIcons(const Twb_MenuHandler& Handler) {
  // The mouse on a post icon picks the crew pop-up's kind; resting there more than
  // 400 ms pops it up, once while it shows.
  const int32_t mx = Handler.MouseX - Left, my = Handler.MouseY - Top;
  TShipCrewPopShownAsked pop;
  // When nobody answers the question the pop-up counts as not shown.
  const bool shown = RaiseGameEvent(pop) && pop.Shown;
  for (size_t i = 0; i < 5; ++i) {
    if (!ShipInside(mx, my, kShipPostIconX[i], 35, kShipPostIconX[i] + 17, 52)) continue;
    if (!FHovering) {
      FHovering = true;
      FHoverStamp = wb_NowTime;
    }
    // With the mouse arriving at 1000 ms, 1401 is the first time that asks for the pop-up. The
    // reset after the loop then clears FHovering, so the wait starts afresh. The timer is shared:
    // moving to another icon within the wait does not restart it.
    const bool popUp = wb_NowTime - FHoverStamp > 400 && !shown;
    // The event is raised on every frame over an icon, but a missing handler is reported only when
    // a pop-up was due, so plain hovering stays quiet.
    if (!RaiseGameEvent(TShipCrewIconHovered{this, static_cast<uint8_t>(i + 1), popUp}) && popUp)
      NotBuilt("features/ships", "the crew pop-up");
    break;
  }
  if (FHovering && wb_NowTime - FHoverStamp > 400 && !shown) FHovering = false;
}

void TOzm_CtrlBoat::DrawHints(const Twb_MenuHandler& Handler) {
  IWidgetPaint& p = WidgetPaint();
  const int32_t x0 = Left, y0 = Top;
  const int32_t mx = Handler.MouseX - x0, my = Handler.MouseY - y0;
  for (size_t i = 0; i < 5; ++i)
    if (ShipInside(mx, my, kShipPostIconX[i], 35, kShipPostIconX[i] + 17, 52))
      ShipHintText(x0 + kShipPostNameX[i], y0 + 55, kShipPostNames[i], 148);
  if (ShipInside(mx, my, 583, 139, 668, 152))
    ShipHintText(x0 + 572, y0 + 119, "动力值 " + std::to_string(FPower) + "/" + std::to_string(FMaxPower), 300);
  if (ShipInside(mx, my, 703, 139, 787, 152))
    ShipHintText(x0 + 647, y0 + 119, "耐久度 " + std::to_string(FDurability) + "/" + std::to_string(FMaxDurability), 300);
  if (ShipInside(mx, my, 37, 110, 60, 131) && FShellKind >= 1 && FShellKind <= 6)
    ShipHintText(x0 + 26, y0 + 90, kSupplyNames[FShellKind + 1], 148);
  if (FOnGun) {
    if (ShipInside(mx, my, 77, 40, 123, 52)) ShipHintText(x0 + 126, y0 + 40, "按W→加,按S→减", 148);
    if (ShipInside(mx, my, 7, 69, 40, 84)) ShipHintText(x0 + 45, y0 + 69, "快键按'C'", 148);
    if (ShipInside(mx, my, 68, 69, 100, 84)) ShipHintText(x0 + 105, y0 + 69, "快键按空白键", 148);
  } else {
    // Without a gun post this picture of 103 by 66 covers the corner where the gun buttons have
    // their places.
    p.DrawPictureRect(p.PictureNo("seaf45"), x0, y0 + 65, TRect{0, 168, 103, 234}, true);
  }
  if (FOnMast) {
    if (ShipInside(mx, my, 307, 87, 327, 108)) ShipHintText(x0 + 332, y0 + 87, "快键按'A'", 148);
    if (ShipInside(mx, my, 462, 89, 482, 110)) ShipHintText(x0 + 486, y0 + 89, "快键按'D'", 148);
    if (ShipInside(mx, my, 282, 110, 302, 129)) ShipHintText(x0 + 306, y0 + 110, "快键按Enter", 148);
  } else {
    const int cover = p.PictureNo("seaf75"), grey = p.PictureNo("seaf71");
    // The covers lie exactly on the four sail buttons and use the coordinates of kShipSailSpecs.
    p.DrawPicture(cover, x0 + 309, y0 + 88, true);
    p.DrawPicture(cover, x0 + 463, y0 + 89, true);
    p.DrawPicture(grey, x0 + 284, y0 + 109, true);
    p.DrawPicture(grey, x0 + 489, y0 + 112, true);
  }
  for (int32_t j = 1; j <= kCommands; ++j) {
    const Twb_Button* b = FCmdButtons[static_cast<size_t>(j - 1)];
    if (!b) continue;
    int32_t l, t, r, bt, tx, ty;
    // The areas follow kShipCommandSpecs in three groups: 1 to 3 left, 4 to 6 right, 7 and 8 small
    // ones above. Button 5 gives l = 539 + 40 = 579 and its hint stands at 580, 80.
    if (j <= 3) {
      l = 137 + 40 * (j - 1), t = 78, r = l + 36, bt = 114, tx = l + 1, ty = 80;
    } else if (j <= 6) {
      l = 539 + 40 * (j - 4), t = 78, r = l + 36, bt = 114, tx = l + 1, ty = 80;
    } else {
      l = 182 + 30 * (j - 7), t = 36, r = l + 25, bt = 61, tx = l, ty = 62;
    }
    // The text is read from the button at each draw, so a hint changed by SetAnchorHint shows at
    // once.
    if (ShipInside(mx, my, l, t, r, bt)) ShipHintText(x0 + tx, y0 + ty, b->Hint, 148);
  }
}
