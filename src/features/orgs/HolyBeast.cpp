/*
 * Shows the holy beast of the headquarters on the player's map and sends the leader's and the
 * player's feeding requests. Server messages write the shared beast records; the beast window
 * copies one record when it is built, while the feeding window reads the record and the bag afresh
 * on every draw. A click on the feeding button swaps the first window for the second, where a
 * right click leads through the shared number prompt to the request. The window for the amount per
 * unit stands apart from that path. The three windows live in session slots, and each closes once
 * only, giving up its modal hold before it is dismissed.
 */
#include "features/orgs/HolyBeast.h"

#include <string>

#include "engine/tables/ItemTable.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/orgs/Headquarters.h"
#include "features/orgs/OrgWindowParts.h"
#include "features/orgs/Workshop.h"
#include "net/PayloadReader.h"
#include "net/requests/OrgRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/BeastRecords.h"
#include "world/MainRole.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/orgs/OrgsState.h"

namespace {

// 16-bit colours with five bits of red, six of green and five of blue: 2016 is 0x07E0, all the
// green bits, and 31 is 0x001F, all the blue ones.
constexpr uint16_t kBeastRed = 0xF800, kBeastGold = 0xFE04, kBeastGreen = 2016, kBeastBlue = 31;
constexpr uint16_t kBeastAmountText = 0xFFE0;
// The feeding button and the bar, in screen coordinates.
constexpr TRect kBeastFeedButton{400, 400, 486, 430};
// Doubles as the hover area. Inside counts both edges, so rows 346 to 371 are 26, the height of
// the strip cut from the bar picture.
constexpr TRect kBeastBarArea{406, 346, 634, 371};
constexpr int32_t kBeastFrames = 10;
// The number prompt is shared with other callers, so the short limit holds only while the feeding
// amount is asked and OnAmount sets the default again.
constexpr int32_t kBeastPromptLimit = 5, kBeastPromptDefaultLimit = 16;

void BeastModal(Twb_GrBasic* Window) {
  if (Twb_MenuHandler* h = wb_MenuHandler) {
    h->SetFocus(Window);
    h->SetModal(1, Window);
  }
}

// All four edges belong to the rectangle: for the feeding button both x = 400 and x = 486 hit.
bool Inside(const TRect& R, int32_t X, int32_t Y) { return X >= R.Left && X <= R.Right && Y >= R.Top && Y <= R.Bottom; }

int32_t BeastMap() { return wb_SceneState ? wb_SceneState->FMapNo : 0; }

}  // namespace

// ---- The beast window ----

Tqor_NewHoly::Tqor_NewHoly() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(160, 60, 522, 397);
  SetBorderWidth(8);
  Picture = p.PictureNo("market01");
  FFramePicture = p.PictureNo("gstove1");
  FBarPicture = p.PictureNo("gstove2");
  FButtonPicture = p.PictureNo("lote01");
  FCloseButton = OrgButton<Twb_CloseButton>(this, "cls002", false, 470, 10, 16, 16, [this] { Close(); });
  // Only a land headquarters has a beast to copy.
  const int32_t hq = HeadquartersOfMap(BeastMap());
  // Without a record the fields keep their zeros, and Sprite 0 makes Draw leave the beast out.
  if (const TBeastRecord* r = BeastRecordOfHeadquarters(hq)) {
    HqNumber = static_cast<uint8_t>(hq);
    Series = r->State;
    Level = r->Level;
    Experience = r->Experience;
    Sprite = r->Figure;
  }
  LastFrameTime = wb_NowTime;
}

Tqor_NewHoly::~Tqor_NewHoly() {
  ForgetSessionSlot(&TOrgsState::wb_NewHoly, this);
}

void Tqor_NewHoly::Open() {
  SetVisible(true);
  BeastModal(this);
}

void Tqor_NewHoly::Close() {
  // The flag turns a second call into nothing and also stops Draw, which would otherwise claim the
  // modal hold again after its release.
  if (FClosed) return;
  FClosed = true;
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &TOrgsState::wb_NewHoly);
}

void Tqor_NewHoly::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void Tqor_NewHoly::Draw(Twb_MenuHandler& handler) {
  if (!Visible || FClosed) return;
  Twb_GrBasic::Draw(handler);
  // Claimed again on every drawn frame, so focus and the modal hold return to this window if
  // something else took them in between.
  BeastModal(this);
  FrameDelay = workshop::FrameDelay(Sprite);
  // At most one step per draw, and only when more than the delay has passed: with a delay of 100,
  // a difference of 100 waits and 101 steps. Restarting from the current time means a long pause
  // is not caught up by a burst of frames. After frame 9 comes (9 + 1) % 10 = 0.
  if (wb_NowTime - LastFrameTime > FrameDelay) {
    FrameIndex = static_cast<uint8_t>((FrameIndex + 1) % kBeastFrames);
    LastFrameTime = wb_NowTime;
  }
  const int32_t bar = workshop::ExperienceBarWidth(Level, Experience);
  const int32_t shown = workshop::ShownExperience(Level, Experience);
  IWidgetPaint& p = WidgetPaint();
  const auto large = [&p, this](int32_t y, const std::string& text) {
    p.DrawText(2, Left + 280, Top + y, 1, text, 24, 200, 0, kBeastRed, 0);
  };
  large(70, HeadquartersName(HqNumber));
  large(100, workshop::BeastName(HqNumber));
  large(130, "等级：" + workshop::LevelNumeral(Level) + "级");
  p.DrawPictureRect(FButtonPicture, kBeastFeedButton.Left, kBeastFeedButton.Top, TRect{86, 0, 172, 30}, true);
  p.DrawText(2, 410, 402, 1, "喂 养", 24, 150, 0, kBeastGold, 1);
  p.DrawPicture(FFramePicture, 400, 340, true);
  // Cuts the left part of the bar picture at the computed width, so the bar grows to the right
  // without being stretched.
  if (bar > 0) p.DrawPictureRect(FBarPicture, kBeastBarArea.Left, kBeastBarArea.Top, TRect{0, 0, bar, 26}, true);
  p.DrawText(0, 486, 326, 1, "Exp:" + std::to_string(shown), 16, 200, 0, kBeastGreen, 0);
  // A record without a sprite draws no beast; a sprite of no listed place stands at
  // the screen's corner.
  if (TDirectDrawSurface* back = GameBackBuffer(); back && wb_MainRole && Sprite > 0) {
    const workshop::TSpot at = workshop::SpritePosition(Sprite);
    wb_MainRole->DrawNpcSpriteInWindow(at.X, at.Y, nullptr, static_cast<uint32_t>(Sprite), 3, 4, FrameIndex, *back,
                                       TRect{}, 0);
  }
  if (Inside(kBeastBarArea, handler.MouseX, handler.MouseY))
    p.DrawText(0, 406, 380, 1, workshop::ScaleText(Level), 16, 300, 0, kBeastBlue, 0);
  FCloseButton->Draw(handler);
}

// The click is compared in screen coordinates, like the constants, so the button does not follow
// the window if its bounds change.
void Tqor_NewHoly::MouseDown(TShiftState, int x, int y) {
  if (!Inside(kBeastFeedButton, x, y)) return;
  if (!SessionSlot(&TOrgsState::wb_HolyGrowItem) && wb_GameSession) {
    Tqor_HolyGrowItem& grow = wb_GameSession->Open(&TOrgsState::wb_HolyGrowItem);
    grow.SetVisible(true);
  }
  // Close gives up this window's modal hold, so the feeding window takes focus and hold only
  // afterwards. From here on nothing reads a member of this window; the next step goes through the
  // session slot.
  Close();
  if (SessionSlot(&TOrgsState::wb_HolyGrowItem)) BeastModal(SessionSlot(&TOrgsState::wb_HolyGrowItem));
}

void OpenHolyBeastWindow() {
  if (SessionSlot(&TOrgsState::wb_NewHoly) || !wb_GameSession) return;
  wb_GameSession->Open(&TOrgsState::wb_NewHoly).Open();
}

void CloseHolyBeastWindow() {
  if (Tqor_NewHoly* w = SessionSlot(&TOrgsState::wb_NewHoly)) w->Close();
}

// ---- The feeding window ----

Tqor_HolyGrowItem::Tqor_HolyGrowItem() {
  SetBounds(277, 24, 483, 363);
  Picture = WidgetPaint().PictureNo("psn001");
  FCloseButton = OrgButton<Twb_Button>(this, "advskl01", false, 200, 385, 70, 30, [this] { Close(); });
  FGrid = WorkshopStrip(*this);
  // Only the item and its value are passed on, because AskAmount counts the bag entries that match
  // these two.
  FGrid->OnCellRightDown = [this](uint16_t item, uint16_t value, uint8_t, uint8_t, uint16_t, int32_t) {
    AskAmount(item, value);
  };
  SetVisible(true);
  // The items lie on the fourth tab: it shows first.
  FillFeedingItems();
  ShowFirstFilledTab(*FGrid);
}

Tqor_HolyGrowItem::~Tqor_HolyGrowItem() {
  ForgetSessionSlot(&TOrgsState::wb_HolyGrowItem, this);
}

void Tqor_HolyGrowItem::FillFeedingItems() {
  const Twb_Role* role = GameContext().Role();
  const TBeastRecord* beast = BeastRecordOfHeadquarters(HeadquartersOfMap(BeastMap()));
  // Runs before the early return, so that a missing role or beast leaves an empty strip instead of
  // old items. The used size of bag section 4 is an upper bound for the fourth tab, as the filter
  // below only drops entries.
  ResetWorkshopStrip(*FGrid, {1, 1, 1, role ? static_cast<size_t>(UsedOf(role->Bag(4))) : 1});
  if (!role || !beast) return;
  const TRoleBagSection& bag = role->Bag(4);
  for (int32_t i = 0; i < UsedOf(bag); ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    if (e.Item == 0) continue;
    // The code of the item's first effect decides which beasts eat it. It is matched with the live
    // record's series, not with the copy the beast window held.
    const auto feeding = static_cast<int32_t>(GetItemRecord(e.Item).Effects[0].Code);
    if (workshop::FeedsBeast(feeding, beast->State)) FGrid->PutItem(4, e.Item, e.Value, e.Wear, e.State);
  }
}

void Tqor_HolyGrowItem::AskAmount(uint16_t Item, uint16_t Value) {
  Twb_TextInputForm* prompt = wb_TextInputForm;
  const Twb_Role* role = GameContext().Role();
  if (!prompt || !role) return;
  MaxAmount = 0;
  const TRoleBagSection& bag = role->Bag(4);
  for (int32_t i = 0; i < UsedOf(bag); ++i) {
    const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
    // Each bag entry counts as one piece: three entries with the same item and value give a prompt
    // of 1..3. Wear and state are not compared.
    if (e.Item == Item && e.Value == Value) ++MaxAmount;
  }
  if (prompt->Editor) prompt->Editor->SetMaxLength(kBeastPromptLimit);
  ChosenItem = Item;
  // While this is set, Draw returns early, so the window is hidden and does not take the modal
  // hold back from the prompt.
  AskingAmount = true;
  prompt->AskNumber("请输入要喂养「" + GetItemRecord(Item).NameText() + "」物品的数量(1.." + std::to_string(MaxAmount) + ")", 0,
                    [this](bool ok, int32_t amount) { OnAmount(ok, amount); });
}

void Tqor_HolyGrowItem::OnAmount(bool Ok, int32_t Amount) {
  // Done before any return, so the prompt gets its usual limit back whichever way the question
  // ends.
  if (Twb_TextInputForm* prompt = wb_TextInputForm; prompt && prompt->Editor)
    prompt->Editor->SetMaxLength(kBeastPromptDefaultLimit);
  AskingAmount = false;
  // With three matching entries, 1 to 3 pass while 0 and 4 bring the notice. The window stays open
  // then, and with AskingAmount cleared its list is drawn again.
  if (Amount <= 0 || Amount > MaxAmount) return AddNotice("请输入正确数量", 0);
  if (!Ok) return;
  if (Twb_MsgSender* s = GameContext().Requests()) SendBeastFeed(*s, ChosenItem, static_cast<uint16_t>(Amount));
  Close();
}

void Tqor_HolyGrowItem::Close() {
  if (FClosed) return;
  FClosed = true;
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &TOrgsState::wb_HolyGrowItem);
}

void Tqor_HolyGrowItem::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void Tqor_HolyGrowItem::Draw(Twb_MenuHandler& handler) {
  if (!Visible || AskingAmount || FClosed) return;
  // Refilled on every draw, so the list follows changes of the bag and of the beast's record. It
  // has to come before the grid is drawn.
  FillFeedingItems();
  Twb_GrBasic::Draw(handler);
  IWidgetPaint& p = WidgetPaint();
  p.DrawPictureRect(Picture, 374, 344, TRect{100, 34, 260, 130}, true);
  DrawWorkshopGrid(*FGrid, handler);
  p.DrawText(2, Left + 132, Top + 58, 1, "圣兽喂养", 18, 180, 0, kBeastGold, 0);
  FCloseButton->Draw(handler);
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
}

// ---- The feeding amount per unit ----

TInputEditForm::TInputEditForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Picture = WidgetPaint().PictureNo("add004");
  FEditor = new Twb_Editor(this);
  FEditor->SetBounds(18, 45, 140, 32);
  // Five characters are enough for 10000, the bound named in the notice, but also admit 99999,
  // which is why Confirm has a case for too large an amount.
  FEditor->SetMaxLength(5);
  FEditor->Picture = WidgetPaint().PictureNo("yes003");
  FEditor->SetFontColor(kBeastAmountText);
  FEditor->SetBackColor(0);
  FEditor->CaretPicture = OrgPicture("crt002", false);
  FEditor->OnEnter = [this](uint16_t&, TShiftState) { Confirm(); };
  FEditor->SetVisible(true);
  FConfirmButton = OrgButton<Twb_Button>(this, "flw002", true, 30, 102, 48, 20, [this] { Confirm(); });
  FCancelButton = OrgButton<Twb_Button>(this, "flw003", true, 112, 102, 48, 20, [this] { Close(); });
}

TInputEditForm::~TInputEditForm() {
  ForgetSessionSlot(&TOrgsState::wb_InputEditForm, this);
}

void TInputEditForm::Open() {
  ShowOrgWindowModal(this);
  // Set after the window is shown, so that the keys go to the editor without a click.
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FEditor);
}

void TInputEditForm::Confirm() {
  int32_t amount = 0;
  // Keeps the window open for another try: the text is cleared on request and the focus returns to
  // the editor.
  const auto again = [this](bool empty) {
    if (empty) FEditor->SetText(std::string());
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(FEditor);
  };
  switch (workshop::FeedAmountStep(FEditor->Text, amount)) {
    case workshop::TAmountStep::Empty:
      AddNotice("请输入正确数字", 2);
      return again(false);
    case workshop::TAmountStep::NotDigits: return again(true);
    case workshop::TAmountStep::Zero: return;
    case workshop::TAmountStep::Send:
      if (Twb_MsgSender* s = GameContext().Requests()) SendBeastFeedUnit(*s, static_cast<uint32_t>(amount));
      return Close();
    case workshop::TAmountStep::TooLarge:
      AddNotice("喂养单位值不可大于 1 万", 2);
      return again(true);
  }
}

void TInputEditForm::Close() {
  if (FClosed) return;
  FClosed = true;
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &TOrgsState::wb_InputEditForm);
}

void TInputEditForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void TInputEditForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  WidgetPaint().DrawText(0, Left + 20, Top + 20, 1, "请输入一单位喂养金额", 16, 240, 0, kBeastBlue, 0);
  // The window claims the hover over whatever lies beneath, then its parts over it.
  handler.Hover = this;
  for (Twb_GrBasic* c : {static_cast<Twb_GrBasic*>(FEditor), static_cast<Twb_GrBasic*>(FConfirmButton),
                          static_cast<Twb_GrBasic*>(FCancelButton)})
    c->Draw(handler);
}

void OpenFeedUnitWindow(int32_t Headquarters) {
  if (SessionSlot(&TOrgsState::wb_InputEditForm) || !wb_GameSession) return;
  const TBeastRecord* beast = BeastRecordOfHeadquarters(Headquarters);
  // State holds the series byte from the server; 0 stands for a beast not yet upgraded.
  if (!beast || beast->State == 0) return;
  wb_GameSession->Open(&TOrgsState::wb_InputEditForm).Open();
}

// ---- The beast records ----

// Triples of headquarters 1..8, level and series; the figure follows them. Another
// headquarters number is a fault: the rest of the message goes.
void TOrgsState::OnBeastRecords(TSessionContext&, TPayloadReader& r) {
  // One or two bytes left at the end are ignored.
  while (r.Left() >= 3) {
    const uint8_t slot = r.U8("the headquarters");
    const uint8_t level = r.U8("the level");
    const uint8_t series = r.U8("the series");
    TBeastRecord* b = BeastRecordOfHeadquarters(slot);
    // Fail must not return, since b is dereferenced next. Triples stored before the bad one stay.
    if (!b) r.Fail("the headquarters", "not 1..8");
    b->State = series;
    b->Level = level;
    // The message carries no figure: it is worked out from the triple and the figure held so far.
    b->Figure = workshop::BeastFigure(slot, series, level, b->Figure);
  }
}

// Pairs of slot and experience.
void TOrgsState::OnBeastExperience(TSessionContext&, TPayloadReader& r) {
  // A pair takes five bytes, one for the slot and four for the value; a 12-byte message gives two
  // pairs and leaves two bytes unread.
  while (r.Left() >= 5) {
    const uint8_t slot = r.U8("the slot");
    const int32_t experience = r.I32("the experience");
    // An unknown slot is skipped and reading goes on, unlike in the records message.
    if (TBeastRecord* b = BeastRecordOfHeadquarters(slot)) b->Experience = experience;
  }
}
