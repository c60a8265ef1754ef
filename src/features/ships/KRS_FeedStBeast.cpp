/*
 * Drives the sea beast's window, the window that feeds it and the prompt for the reward per
 * feeding unit. The beast window is opened hidden, and ReadSeaBeastState fills and shows it when
 * the state arrives. Its feed button opens the feeding window, where a clicked item leads to a
 * quantity prompt and then to a request. Each window sits in its own session slot, which its
 * destructor clears, and Close marks it closed before dismissing it. Most coordinates are offsets
 * from the window, but the beast's sprite and the feed button's hit area use screen positions.
 */
#include "features/ships/KRS_FeedStBeast.h"

#include <cstdio>

#include "engine/tables/ItemTable.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/orgs/OrgWindowParts.h"
#include "features/orgs/OrgsState.h"
#include "features/orgs/Workshop.h"
#include "features/orgs/WorkshopRules.h"
#include "features/ships/Sea_Build.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/MainRole.h"
#include "world/NPCManager.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"
#include "world/WorldState.h"

namespace {

constexpr uint16_t kSeaBeastRed = 0xF800, kSeaBeastButtonText = 65028, kSeaBeastScale = 21;
constexpr uint16_t kSeaRewardText = 0xFFE0, kSeaRewardPrompt = 31;
constexpr uint8_t kSeaFeedSub = 5, kSeaRewardSub = 7;
constexpr uint32_t kSeaBeastFramePeriod = 110;
constexpr uint8_t kSeaBeastFrames = 10;
constexpr int32_t kSeaPromptLimit = 5, kSeaPromptDefaultLimit = 16;

// The beast's sprite and its screen position by level.
struct TSeaBeastSprite {
  uint32_t Code;
  int32_t X, Y;
};
// Indexed by level, from 0 through the top level, so a level must be checked against kTopLevel
// before it is used here.
constexpr TSeaBeastSprite kSeaBeastSprites[TKRS_FeedStBeast::kTopLevel + 1] = {
    {44091, 330, 265}, {44086, 316, 245}, {44082, 330, 242}, {44088, 316, 233}, {44079, 330, 230}, {44090, 370, 280}};

// Where the texts, the button and the bar lie in the window, by layout.
struct TSeaBeastPlaces {
  TPoint Titles[3];
  TPoint Button, ButtonText, Scale, BarFrame, BarFill;
  TRect BarArea;  // the hover area of the bar
  int32_t HoverDrop;
};
// The small layout serves levels 0 to 3 and the large one level 4. The top level has nothing left
// to feed, so it needs title places only.
constexpr TSeaBeastPlaces kSmallBeast = {{{310, 80}, {310, 110}, {310, 140}}, {335, 215}, {345, 217}, {204, 246},
                                         {204, 260}, {210, 266}, {210, 266, 440, 292}, 5};
constexpr TSeaBeastPlaces kLargeBeast = {{{370, 80}, {370, 110}, {370, 140}}, {405, 253}, {415, 255}, {264, 316},
                                         {264, 330}, {270, 336}, {270, 326, 500, 352}, 15};
constexpr TPoint kTopBeastTitles[3] = {{390, 130}, {390, 160}, {390, 190}};

// All four edges count as inside, so a rectangle whose right edge lies left of its left edge holds
// no point.
bool SeaInside(const TRect& R, int32_t X, int32_t Y) {
  return X >= R.Left && X <= R.Right && Y >= R.Top && Y <= R.Bottom;
}

// Puts the low byte first: 300 in two bytes becomes 2C 01. Bytes may be at most 4, as a larger
// shift would exceed the width of V.
std::string LittleEndian(uint32_t V, int Bytes) {
  std::string out;
  for (int i = 0; i < Bytes; ++i) out += static_cast<char>((V >> (8 * i)) & 0xFF);
  return out;
}

void LargeText(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour) {
  WidgetPaint().DrawText(2, X, Y, 1, Text, 24, 200, 0, Colour, 0);
}

}  // namespace

// ---- The beast window ----

TKRS_FeedStBeast::TKRS_FeedStBeast() {
  IWidgetPaint& p = WidgetPaint();
  SetBorderWidth(8);
  FButtonPicture = p.PictureNo("lote01");
  FBarFrame = p.PictureNo("gstove1");
  FBarFill = p.PictureNo("gstove2");
  FClose = OrgButton<Twb_CloseButton>(this, "seaf08", false, 456, 9, 23, 23, [this] { Close(); });
  FLevel = 0;
  // The close button must exist by now, because LayOut moves it and changes its picture.
  LayOut();
  FFrameTime = wb_NowTime;
  SetVisible(false);
}

TKRS_FeedStBeast::~TKRS_FeedStBeast() {
  ForgetSessionSlot(&TShipsState::wb_FeedStBeast, this);
}

// The level is stored first because both the layout and the bar depend on it. The layout is redone
// each time, as a new level may need the other window size.
void TKRS_FeedStBeast::ReadState(uint8_t Level, int32_t Fed) {
  FLevel = Level;
  FFed = Fed;
  LayOut();
  FBar = BarLength(FLevel, FFed);
}

void TKRS_FeedStBeast::LayOut() {
  IWidgetPaint& p = WidgetPaint();
  // Level 4 and the top level share the larger frame. A level past the top changes nothing and
  // keeps the previous bounds and picture.
  if (FLevel <= 3) {
    SetBounds(185, 105, 489, 331);
    FBackground = p.PictureNo("seaf09");
    FClose->SetBounds(456, 9, 23, 23);
    SetButtonPicture(*FClose, "seaf08");
  } else if (FLevel <= kTopLevel) {
    SetBounds(180, 70, 522, 397);
    FBackground = p.PictureNo("market01");
    FClose->SetBounds(490, 16, 16, 16);
    SetButtonPicture(*FClose, "cls002");
  }
}

int32_t TKRS_FeedStBeast::BarLength(int32_t Level, int32_t Fed) {
  // The tables stop at the top level: a level past it has no bar.
  if (Level < 0 || Level >= kTopLevel) return 0;
  // The share is cut to whole percent before it is scaled, so the bar grows in steps of one
  // percent of its full length. The 64-bit product keeps a large fed amount from overflowing when
  // it is multiplied by 100.
  const int64_t bar = static_cast<int64_t>(Fed) * 100 / kThresholds[static_cast<size_t>(Level)] * kFullBar / 100;
  return bar < 0 || bar > 255 ? 0 : static_cast<int32_t>(bar);
}

TRect TKRS_FeedStBeast::FeedButtonArea(int32_t Level) {
  // These are screen positions tied to the bounds set in LayOut: 185 + 335 = 520 and 105 + 215 =
  // 320 give the small layout's button corner. Moving the window or the button means changing them
  // too.
  if (Level >= 0 && Level <= 3) return {520, 320, 606, 350};
  if (Level == 4) return {585, 313, 671, 343};
  // An inverted rectangle, which no point can hit: the top level has no feed button.
  return {0, 0, -1, -1};
}

void TKRS_FeedStBeast::DrawBeast() {
  // At most one frame is added per draw, however late the draw comes, and the frame runs from 0 to
  // 9 before it wraps.
  if (wb_NowTime - FFrameTime > kSeaBeastFramePeriod) {
    FFrame = static_cast<uint8_t>(FFrame + 1);
    if (FFrame >= kSeaBeastFrames) FFrame = 0;
    FFrameTime = wb_NowTime;
  }
  if (FLevel > kTopLevel) return;
  // The table's position is passed on without Left and Top, so the sprite does not follow the
  // window's corner.
  const TSeaBeastSprite& s = kSeaBeastSprites[FLevel];
  if (TDirectDrawSurface* back = GameBackBuffer(); back && wb_MainRole)
    wb_MainRole->DrawNpcSpriteInWindow(s.X, s.Y, nullptr, s.Code, 3, 4, FFrame, *back, TRect{}, 0);
}

void TKRS_FeedStBeast::DrawTexts() {
  const std::string lines[3] = {"海上总坛", "蛟龙圣兽", "等级" + std::string("：") + std::to_string(FLevel) + "级"};
  // The top level ends here: it has no threshold to reach, so the button, the scale and the bar
  // are left out.
  if (FLevel == kTopLevel) {
    for (int i = 0; i < 3; ++i) LargeText(Left + kTopBeastTitles[i].X, Top + kTopBeastTitles[i].Y, lines[i], kSeaBeastRed);
    return;
  }
  if (FLevel > kTopLevel) return;
  const TSeaBeastPlaces& at = FLevel == 4 ? kLargeBeast : kSmallBeast;
  for (int i = 0; i < 3; ++i) LargeText(Left + at.Titles[i].X, Top + at.Titles[i].Y, lines[i], kSeaBeastRed);
  IWidgetPaint& p = WidgetPaint();
  // The source rectangle picks the piece of the picture that starts 86 pixels in and is 86 wide
  // and 30 high.
  p.DrawPictureRect(FButtonPicture, Left + at.Button.X, Top + at.Button.Y, TRect{86, 0, 172, 30}, true);
  LargeText(Left + at.ButtonText.X, Top + at.ButtonText.Y, "喂 养", kSeaBeastButtonText);
  char scale[48];
  // The zero is padded to 2 characters on the left and the threshold to 27 on the right, giving a
  // line of 29 that puts the two numbers at opposite ends of the scale.
  std::snprintf(scale, sizeof scale, "%-2s%27s", "0", std::to_string(kThresholds[FLevel]).c_str());
  p.DrawText(0, Left + at.Scale.X, Top + at.Scale.Y, 1, scale, 16, 232, 0, kSeaBeastScale, 0);
  p.DrawPicture(FBarFrame, Left + at.BarFrame.X, Top + at.BarFrame.Y, true);
  // The fill is cropped, not stretched: FBar is the number of picture columns shown.
  if (FBar > 0) p.DrawPictureRect(FBarFill, Left + at.BarFill.X, Top + at.BarFill.Y, TRect{0, 0, FBar, 26}, true);
}

void TKRS_FeedStBeast::ShowForm() { ShowOrgWindowModal(this); }

void TKRS_FeedStBeast::Close() {
  // Once set, the flag turns further calls into nothing, and Draw and MouseDown ignore the window
  // from then on.
  if (FClosed) return;
  FClosed = true;
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &TShipsState::wb_FeedStBeast);
}

void TKRS_FeedStBeast::Paint() { WidgetPaint().DrawPicture(FBackground, Left, Top, true); }

void TKRS_FeedStBeast::Draw(Twb_MenuHandler& Handler) {
  if (!Visible || FClosed) return;
  Paint();
  DrawTexts();
  DrawBeast();
  // Only levels with a bar show the fed amount, and only while the mouse is over the bar's area,
  // which is shifted here from window to screen positions.
  if (FLevel <= 4) {
    const TSeaBeastPlaces& at = FLevel == 4 ? kLargeBeast : kSmallBeast;
    const TRect bar{Left + at.BarArea.Left, Top + at.BarArea.Top, Left + at.BarArea.Right, Top + at.BarArea.Bottom};
    if (SeaInside(bar, Handler.MouseX, Handler.MouseY))
      WidgetPaint().DrawText(0, bar.Left + 105, bar.Top + at.HoverDrop, 1, std::to_string(FFed), 16, 232, 0,
                             kSeaBeastScale, 0);
  }
  HoverIfInside(Handler);
  FClose->Draw(Handler);
}

void TKRS_FeedStBeast::MouseDown(TShiftState, int X, int Y) {
  if (FClosed || !SeaInside(FeedButtonArea(FLevel), X, Y)) return;
  // Without a session the feeding window cannot be opened, so the beast window stays up instead of
  // closing with nothing in its place.
  if (!wb_GameSession) return;
  TKRS_FeedStBeastForm& form = wb_GameSession->Open(&TShipsState::wb_FeedStBeastForm);
  form.ShowForm();
  Close();
}

void OpenSeaBeastWindow() {
  // A second call while the window is in its slot does nothing. The constructor leaves the window
  // hidden until its state has been read.
  if (!SessionSlot(&TShipsState::wb_FeedStBeast) && wb_GameSession) wb_GameSession->Open(&TShipsState::wb_FeedStBeast);
}

uint8_t SeaBeastLevel() { return SessionValue(&TWorldState::wb_SeaBeastLevel); }

// The level and the value are kept even when no beast window is open. The fed amount is passed
// only to an open window, which is shown after it has taken the state and so never appears with
// the starting level.
void ReadSeaBeastState(uint8_t Level, int32_t Fed, int32_t Value) {
  SessionValue(&TWorldState::wb_SeaBeastLevel) = Level;
  if (TOrgsState* s = OrgsState()) s->FSeaBeastValue = Value;
  if (TKRS_FeedStBeast* w = SessionSlot(&TShipsState::wb_FeedStBeast)) {
    w->ReadState(Level, Fed);
    w->ShowForm();
  }
}

// ---- The feeding window ----

TKRS_FeedStBeastForm::TKRS_FeedStBeastForm() {
  SetBounds(232, 38, 335, 436);
  FBackground = WidgetPaint().PictureNo("seaf01");
  FClose = OrgButton<Twb_Button>(this, "seaf08", false, 304, 9, 23, 23, [this] { Close(); });
  FClose2 = OrgButton<Twb_Button>(this, "seaf12", false, 221, 338, 64, 28, [this] { Close(); });
  FGrid = WorkshopStrip(*this);
  // A click picks the fodder; nothing is dragged out of the list.
  FGrid->Locked = 1;
  FGrid->OnCellUp = [this](uint16_t Item, uint16_t, uint8_t, uint8_t, uint16_t, int32_t) { OnItemClick(Item); };
  SetVisible(false);
}

TKRS_FeedStBeastForm::~TKRS_FeedStBeastForm() {
  ForgetSessionSlot(&TShipsState::wb_FeedStBeastForm, this);
}

// The id ranges include both ends and are tested first. An item outside them, such as 59097,
// counts only if its first effect says so.
bool TKRS_FeedStBeastForm::IsFeedItem(uint16_t Item) {
  if ((Item >= 59001 && Item <= 59096) || (Item >= 59301 && Item <= 59396) || (Item >= 59501 && Item <= 59530) ||
      (Item >= 61101 && Item <= 61130))
    return true;
  // Holy-beast food carries its beast's kind, 8001..8004, as its first effect.
  const uint32_t feeds = GetItemRecord(Item).Effects[0].Code;
  return feeds >= 8001 && feeds <= 8004;
}

// The strip is emptied and rebuilt from the fourth bag section, so repeated calls do not pile up
// items. Without a role it is left empty.
void TKRS_FeedStBeastForm::FillGrid() {
  const Twb_Role* role = GameContext().Role();
  const int32_t used = role ? UsedOf(role->Bag(4)) : 0;
  // Only the fourth tab gets room, as many places as the section has used entries. That is enough
  // even if each entry is fodder.
  ResetWorkshopStrip(*FGrid, {0, 0, 0, static_cast<size_t>(used)});
  if (!role) return;
  const TRoleBagSection& bag = role->Bag(4);
  for (int32_t i = 0; i < used; ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    // Emptied entries may lie within the used part, so item 0 is skipped before its record is
    // looked up.
    if (e.Item != 0 && IsFeedItem(e.Item)) FGrid->PutItem(4, e.Item, e.Value, e.Wear, e.State);
  }
}

// The feeding window steps aside while the prompt is up. The item and the held count are stored
// because the answer comes through OnQuantity, which receives only the number.
void TKRS_FeedStBeastForm::OnItemClick(uint16_t Item) {
  SetVisible(false);
  FHeld = GameContext().Role() ? GameContext().Role()->CountBagItem(Item) : 0;
  FItem = Item;
  Twb_TextInputForm* prompt = wb_TextInputForm;
  if (!prompt) return;
  // The prompt is not this window's own, so the shorter limit set here has to be put back in
  // OnQuantity.
  if (prompt->Editor) prompt->Editor->SetMaxLength(kSeaPromptLimit);
  prompt->AskNumber("请输入要喂养「" + GetItemRecord(Item).NameText() + "」" + "物品的数量" + "(1.." +
                        std::to_string(FHeld) + ")",
                    0, [this](bool Ok, int32_t Quantity) { OnQuantity(Ok, Quantity); });
}

void TKRS_FeedStBeastForm::OnQuantity(bool Ok, int32_t Quantity) {
  // The limit is restored before any return below, so every answer gives the prompt back with its
  // default length.
  if (Twb_TextInputForm* prompt = wb_TextInputForm; prompt && prompt->Editor)
    prompt->Editor->SetMaxLength(kSeaPromptDefaultLimit);
  // With 12 held, 1 to 12 pass, while 0 and 13 give the notice and bring the feeding window back.
  // This check comes before the one for OK, so a cancelled answer with no valid number also
  // returns to the window.
  if (Quantity <= 0 || Quantity > FHeld) {
    AddNotice("请输入正确数量", 0);
    return ShowForm();
  }
  if (!Ok) return;
  // Four bytes go out, the item and then the quantity, each low byte first: item 59001 with
  // quantity 3 is 79 E6 03 00.
  SendSeaBaseRequest(kSeaFeedSub, LittleEndian(FItem, 2) + LittleEndian(static_cast<uint32_t>(Quantity), 2));
  Close();
}

void TKRS_FeedStBeastForm::ShowForm() {
  // The fodder lies on the fourth tab: it shows first.
  FillGrid();
  // The tab is chosen by what it holds, so the strip has to be filled before this call.
  ShowFirstFilledTab(*FGrid);
  ShowOrgWindowModal(this);
}

void TKRS_FeedStBeastForm::Close() {
  if (FClosed) return;
  FClosed = true;
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &TShipsState::wb_FeedStBeastForm);
}

void TKRS_FeedStBeastForm::Paint() { WidgetPaint().DrawPicture(FBackground, Left, Top, true); }

void TKRS_FeedStBeastForm::Draw(Twb_MenuHandler& Handler) {
  if (!Visible || FClosed) return;
  // The strip is refilled on every draw, so a change in the bag shows without the window being
  // reopened.
  FillGrid();
  Paint();
  WidgetPaint().DrawText(2, Left + 119, Top + 48, 1, "圣兽喂养", 24, 180, 0, kSeaBeastScale, 0);
  // The window claims the hover over what lies beneath, then its parts over it.
  HoverIfInside(Handler);
  DrawWorkshopGrid(*FGrid, Handler);
  FClose->Draw(Handler);
  FClose2->Draw(Handler);
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
}

// ---- The reward per feeding unit ----

TKRS_RewardFeedForm::TKRS_RewardFeedForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  FBackground = p.PictureNo("add004");
  FEditor = new Twb_Editor(this);
  FEditor->SetBounds(18, 45, 140, 32);
  // Five characters are needed for the highest amount, 10000, but they also admit numbers up to
  // 99999, so the check in OkClick is still needed.
  FEditor->SetMaxLength(5);
  FEditor->Picture = p.PictureNo("yes003");
  FEditor->SetFontColor(kSeaRewardText);
  FEditor->SetBackColor(0);
  // Enter takes the same path as the OK button, so both apply the same checks.
  FEditor->OnEnter = [this](uint16_t&, TShiftState) { OkClick(); };
  FEditor->SetVisible(true);
  FOk = OrgButton<Twb_Button>(this, "flw002", true, 30, 102, 48, 20, [this] { OkClick(); });
  FCancel = OrgButton<Twb_Button>(this, "flw003", true, 112, 102, 48, 20, [this] { Close(); });
  SetVisible(false);
}

TKRS_RewardFeedForm::~TKRS_RewardFeedForm() {
  ForgetSessionSlot(&TShipsState::wb_RewardFeedForm, this);
}

// Only the ASCII digits pass: an empty text, a sign, a space or a decimal point makes the answer
// false.
bool TKRS_RewardFeedForm::IsDigits(const std::string& Text) {
  if (Text.empty()) return false;
  for (const char c : Text)
    if (c < '0' || c > '9') return false;
  return true;
}

void TKRS_RewardFeedForm::OkClick() {
  if (FClosed) return;
  int32_t amount = 0;
  // Each outcome treats the window differently. An empty or non-numeric text closes it with a
  // notice, zero leaves it open without a word, and too large an amount clears the editor and
  // shows the window again for another try.
  switch (workshop::FeedAmountStep(FEditor->Text, amount)) {
    case workshop::TAmountStep::Empty:
    case workshop::TAmountStep::NotDigits:
      AddNotice("别闹了！", 0);
      return Close();
    case workshop::TAmountStep::Zero: return;
    case workshop::TAmountStep::Send:
      // The amount takes four bytes, low byte first, so 10000 goes out as 10 27 00 00.
      SendSeaBaseRequest(kSeaRewardSub, LittleEndian(static_cast<uint32_t>(amount), 4));
      return Close();
    case workshop::TAmountStep::TooLarge:
      AddNotice("喂养单位值不可大于 1 万", 2);
      FEditor->SetText(std::string());
      return ShowForm();
  }
}

void TKRS_RewardFeedForm::ShowForm() {
  ShowOrgWindowModal(this);
  // Focus goes to the editor after the window is up, so the player can type at once, also when the
  // window returns after too large an amount.
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FEditor);
}

void TKRS_RewardFeedForm::Close() {
  if (FClosed) return;
  FClosed = true;
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &TShipsState::wb_RewardFeedForm);
}

void TKRS_RewardFeedForm::Paint() {
  WidgetPaint().DrawPicture(FBackground, Left, Top, true);
  WidgetPaint().DrawText(0, Left + 20, Top + 20, 1, "请输入一单位喂养金额", 16, 240, 0, kSeaRewardPrompt, 0);
}

void TKRS_RewardFeedForm::Draw(Twb_MenuHandler& Handler) {
  if (!Visible || FClosed) return;
  Paint();
  HoverIfInside(Handler);
  // The parts come after the window's own hover claim so that they can take the hover over it. The
  // casts give the list one common element type.
  for (Twb_GrBasic* c : {static_cast<Twb_GrBasic*>(FEditor), static_cast<Twb_GrBasic*>(FOk),
                         static_cast<Twb_GrBasic*>(FCancel)})
    c->Draw(Handler);
}

void OpenSeaFeedReward() {
  // Only position 1 may go on. A missing organisation manager is refused with the same notice, and
  // the slot check below keeps a second prompt from opening.
  if (!SessionSlot(&TWorldState::wb_OrgManager) || SessionSlot(&TWorldState::wb_OrgManager)->GetOwnPosition() != 1) return AddNotice("您不是帮主,无法使用此指令", 0);
  if (SessionSlot(&TShipsState::wb_RewardFeedForm) || !wb_GameSession) return;
  wb_GameSession->Open(&TShipsState::wb_RewardFeedForm).ShowForm();
}
