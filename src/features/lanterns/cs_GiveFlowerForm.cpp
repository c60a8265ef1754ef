/*
 * Carries one flower gift from the item used to the server. OpenForItem keeps the item number and
 * clears the memo, which the player fills by typing or through PickLine from the pop-up. Choosing
 * a recipient sets PickMode, hides the window and leaves a callback; OnMapPick and OnNameEntered
 * go on only when PickMode still names their own route. Both rebuild Message from the memo before
 * Send, so hiding must leave the memo, ItemNumber and PickMode untouched. The callbacks reach the
 * window through its session slot, which is empty once the window is gone.
 */
#include "features/lanterns/cs_GiveFlowerForm.h"

#include <algorithm>

#include "features/lanterns/LanternLinks.h"
#include "features/lanterns/LanternRules.h"
#include "features/lanterns/LanternTexts.h"
#include "features/lanterns/cs_AirLightForm.h"
#include "features/lanterns/Cs_TextInputForm.h"
#include "net/requests/ChatRequests.h"
#include "net/requests/HomeRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/PictureButton.h"
#include "ui/FixedLabel.h"
#include "ui/MemoScroll.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollThumb.h"
#include "ui/WidgetPaint.h"
#include "ui/cs_GeneralMemo.h"
#include "world/session/SessionContext.h"
#include "features/lanterns/LanternsState.h"

namespace {
constexpr uint16_t kFlowerHintColour = 0xF800;
constexpr uint16_t kFlowerRowText = 0xF800, kFlowerLitText = 0x07E0, kFlowerLitShade = 0xF800;
// The flower request's fixed fields after the item.
constexpr int kFlowerZero = 0, kFlowerKind = 200;
constexpr int32_t kLoveLineRows = static_cast<int32_t>(lantern_texts::kLoveLineCount);

int32_t FlowerPicture(const std::string& Key) { return WidgetPaint().PictureNo(Key); }

Twb_Button* FlowerButton(Twb_GrBasic* Parent, const std::string& Key, int32_t X, int32_t Y, int32_t W, int32_t H,
                         std::function<void()> Act) {
  return AddPictureButton(Parent, FlowerPicture(Key), X, Y, W, H, std::move(Act));
}
Twb_ScrollButton* FlowerThumb(Twb_GrBasic* Parent, int32_t X, int32_t Top, int32_t Bottom) {
  return AddScrollThumb(Parent, FlowerPicture("scr005"), X, Top, 10, 10, 1, Top, Bottom);
}
}  // namespace

// Only the flag changes here, before the memo handles the press as usual; this call does not hide
// the pop-up itself.
void Tcs_Memo::MouseDown(TShiftState Shift, int X, int Y) {
  FOwner.LineListOpen = false;
  Tcs_GeneralMemo::MouseDown(Shift, X, Y);
}

// ---- The stock love lines ----

Tcs_ListBoxForm::Tcs_ListBoxForm(Tcs_GiveFlowerForm& Owner) : FOwner(Owner) {
  SetBounds(218, 241, 452, 95);
  Picture = FlowerPicture("lvr007");
  FlowerButton(this, "lvr008", 433, 6, 12, 12, [this] { ScrollUp(); });
  FlowerButton(this, "lvr009", 433, 77, 12, 12, [this] { ScrollDown(); });
  Thumb = FlowerThumb(this, 435, kThumbTop, kThumbBottom);
  // A drag only turns the thumb's place into TopLine. Releasing it runs PlaceThumb, which snaps
  // the thumb to the exact place of the line it stopped at.
  Thumb->OnMove = [this] {
    TopLine = ListFirstFromThumb(Thumb->Pos(), kLoveLineRows, kRows, kThumbTop, kThumbBottom);
  };
  Thumb->OnRelease = [this](TShiftState, int) { PlaceThumb(); };
}

void Tcs_ListBoxForm::PlaceThumb() {
  Thumb->SetPos(ListThumbPos(TopLine, kLoveLineRows, kRows, kThumbTop, kThumbBottom));
}

int32_t Tcs_ListBoxForm::RowAt(int32_t X, int32_t Y) const {
  for (int32_t r = 0; r < kRows; ++r) {
    const int32_t line = TopLine + r;
    if (line >= kLoveLineRows) break;
    const int32_t shown =
        static_cast<int32_t>(std::min(lantern_texts::kLoveLines[static_cast<size_t>(line)].size(), kShownBytes));
    const int32_t top = Top + kRowTop + kRowPitch * r;
    if (X >= Left + 20 && X < Left + 20 + 12 * shown && Y >= top && Y < top + kRowPitch) return r;
  }
  return -1;
}

void Tcs_ListBoxForm::ScrollUp() {
  if (TopLine > 0) --TopLine;
  PlaceThumb();
}

// The last first line is the line count less three, which keeps all three rows filled at the end
// of the list.
void Tcs_ListBoxForm::ScrollDown() {
  if (TopLine < kLoveLineRows - kRows) ++TopLine;
  PlaceThumb();
}

// Paint gets no handler, so the mouse place is kept here first for it to find the row to light.
void Tcs_ListBoxForm::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  FMouseX = Handler.MouseX;
  FMouseY = Handler.MouseY;
  Twb_PopForm::Draw(Handler);
}

void Tcs_ListBoxForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  if (Picture >= 0) p.DrawPicture(Picture, Left, Top, true);
  const int32_t hover = RowAt(FMouseX, FMouseY);
  for (int32_t r = 0; r < kRows && TopLine + r < kLoveLineRows; ++r) {
    const std::string text =
        lantern_rules::CutText(lantern_texts::kLoveLines[static_cast<size_t>(TopLine + r)], kShownBytes);
    const bool lit = r == hover;
    p.DrawText(0, Left + 9, Top + kRowTop + kRowPitch * r, lit ? 0 : 1, text, kRowPitch, 0, lit ? kFlowerLitShade : 0,
               lit ? kFlowerLitText : kFlowerRowText, 0);
  }
}

void Tcs_ListBoxForm::MouseDown(TShiftState, int X, int Y) {
  const int32_t r = RowAt(X, Y);
  if (r >= 0) FOwner.PickLine(TopLine + r);
}

// ---- The window ----

Tcs_GiveFlowerForm::Tcs_GiveFlowerForm() {
  SetBounds(100, 160, 613, 237);
  // Simplified Chinese takes the "s" pictures for the background and the two recipient buttons;
  // the other buttons share one picture in both scripts.
  const bool simplified = IsSimplifiedChinese(false);
  const std::string s = simplified ? "s" : "";
  Picture = FlowerPicture("lvr001" + s);
  FlowerButton(this, "cls002", 576, 21, 16, 16, [this] { Close(); });
  HintLabel = new Twb_FixedLabel(this);
  HintLabel->SetBounds(122, 63, 440, 16);
  HintLabel->SetFontColor(kFlowerHintColour);
  HintLabel->SetCaption(kHint);
  HintLabel->SetVisible(true);
  FlowerButton(this, "lvr006", 569, 60, 16, 20, [this] { ToggleLineList(); });
  Memo = new Tcs_Memo(*this, this);
  Memo->SetBounds(30, 90, 540, 100);
  Memo->PageRows = 4;
  Memo->SetVisible(true);
  FlowerButton(this, "lvr004", 573, 90, 13, 13, [this] { MemoLineUpClick(); });
  FlowerButton(this, "lvr005", 573, 162, 13, 13, [this] { MemoLineDownClick(); });
  MemoThumb = FlowerThumb(this, 574, kMemoThumbTop, kMemoThumbBottom);
  MemoThumb->OnMove = [this] { MemoFollowThumb(*Memo, MemoThumb->Pos(), kMemoThumbTop, kMemoThumbBottom); };
  MemoThumb->OnRelease = [this](TShiftState, int) { PlaceMemoThumb(); };
  PickOnMapButton = FlowerButton(this, "lvr002" + s, 184, 184, 90, 25, [this] { PickRecipientOnMap(); });
  TypeNameButton = FlowerButton(this, "lvr003" + s, 358, 184, 90, 25, [this] { AskRecipientName(); });
}

// LineList is freed only after this body has run, so the menu handler has to let go of the pop-up
// first or it would keep a pointer to a freed form.
Tcs_GiveFlowerForm::~Tcs_GiveFlowerForm() {
  if (LineList && wb_MenuHandler) wb_MenuHandler->RemoveForm(LineList.get());
  ForgetSessionSlot(&TLanternsState::wb_GiveFlowerForm, this);
}

void Tcs_GiveFlowerForm::OpenForItem(uint16_t Item) {
  ItemNumber = Item;
  ClearAndFocus();
}

void Tcs_GiveFlowerForm::ClearAndFocus() {
  HintLabel->SetCaption(kHint);
  Memo->Clear();
  PlaceMemoThumb();
  // Without a menu handler there is no stack or focus to manage, so the window is simply shown.
  // With one, the form is added only if it is not already on the stack, because a closed window is
  // kept and opened again.
  if (!wb_MenuHandler) return SetVisible(true);
  if (!wb_MenuHandler->OnStack(this)) wb_MenuHandler->AddForm(this);
  // Focusing the memo shows the window at once; a queued show would take the focus
  // back to the window.
  wb_MenuHandler->CancelHide(this);
  wb_MenuHandler->SetFocus(Memo);
}

// The pop-up is made at its first opening and then reused. A hide still queued from an earlier
// click is cancelled before the show is queued, so that it cannot take the list away again.
void Tcs_GiveFlowerForm::ToggleLineList() {
  LineListOpen = !LineListOpen;
  if (!LineListOpen) {
    if (LineList && wb_MenuHandler) wb_MenuHandler->HideLater(LineList.get());
    return;
  }
  if (!LineList) {
    LineList = std::make_unique<Tcs_ListBoxForm>(*this);
    if (wb_MenuHandler) wb_MenuHandler->AddForm(LineList.get());
  }
  if (!wb_MenuHandler) return LineList->SetVisible(true);
  wb_MenuHandler->CancelHide(LineList.get());
  wb_MenuHandler->ShowLater(LineList.get());
}

// A line number outside the stock is ignored. The hint shows at most 52 bytes of the line, while
// the memo gets all of it and a space, ready for more typing. Nothing is sent or built yet: the
// player can still edit the text until a recipient is chosen.
void Tcs_GiveFlowerForm::PickLine(int32_t Line) {
  if (Line < 0 || Line >= kLoveLineRows) return;
  const std::string line(lantern_texts::kLoveLines[static_cast<size_t>(Line)]);
  LineListOpen = false;
  HintLabel->SetCaption(lantern_rules::CutText(line, Tcs_ListBoxForm::kShownBytes));
  Memo->Clear();
  Memo->SetText(line + " ");
  PlaceMemoThumb();
  if (LineList && wb_MenuHandler) wb_MenuHandler->HideLater(LineList.get());
}

void Tcs_GiveFlowerForm::MemoLineUpClick() {
  MemoLineUp(*Memo);
  PlaceMemoThumb();
}

void Tcs_GiveFlowerForm::MemoLineDownClick() {
  MemoLineDown(*Memo);
  PlaceMemoThumb();
}

void Tcs_GiveFlowerForm::PlaceMemoThumb() {
  // The constructor makes the memo before its thumb, so a call through FirstLineChanged in between
  // would find no thumb to move.
  if (MemoThumb) MemoThumb->SetPos(MemoThumbPos(*Memo, kMemoThumbTop, kMemoThumbBottom));
}

// The pop-up goes with the window, and a show still in the queue is dropped so that it cannot
// bring the window back after the hide.
void Tcs_GiveFlowerForm::HideWindow() {
  if (!wb_MenuHandler) return SetVisible(false);
  if (LineList) wb_MenuHandler->HideLater(LineList.get());
  wb_MenuHandler->CancelShow(this);
  wb_MenuHandler->HideLater(this);
}

void Tcs_GiveFlowerForm::PickRecipientOnMap() {
  PickMode = 1;
  HideWindow();
  // The callback captures nothing and asks the slot when the click comes, since the window may
  // have been freed while the player was choosing.
  lantern_links::ArmMapPick([] {
    if (SessionSlot(&TLanternsState::wb_GiveFlowerForm)) SessionSlot(&TLanternsState::wb_GiveFlowerForm)->OnMapPick();
  });
}

// A click that hits no character gives a notice and returns before the cursor is reset. PickMode
// stays 1 then, so a later pick callback would still be accepted.
void Tcs_GiveFlowerForm::OnMapPick() {
  if (PickMode != 1) return;
  int32_t id = 0;
  std::string name;
  if (!lantern_links::HoveredCharacter(id, name) || id <= 0) return lantern_links::Notice("欲送花请点选玩家!");
  BuildMessage();
  Send(id, name);
  lantern_links::ResetCursor();
}

void Tcs_GiveFlowerForm::AskRecipientName() {
  PickMode = 2;
  HideWindow();
  if (wb_NameInputForm)
    wb_NameInputForm->Ask("请输入收花的玩家姓名(可点选下拉按钮使用玩家名单)", Tcs_TextInputForm::kFriends,
                          [](bool ok, const std::string& name) {
                            if (SessionSlot(&TLanternsState::wb_GiveFlowerForm)) SessionSlot(&TLanternsState::wb_GiveFlowerForm)->OnNameEntered(ok, name);
                          });
}

// The message is rebuilt even when the prompt was cancelled, but it goes no further unless the
// typed route is still the current one. A name without a positive player id ends in a notice and
// nothing is sent.
void Tcs_GiveFlowerForm::OnNameEntered(bool Ok, const std::string& Name) {
  BuildMessage();
  if (PickMode != 2 || !Ok) return;
  const int32_t id = lantern_links::KnownPlayerId(Name);
  if (id <= 0) return lantern_links::Notice("无此玩家或玩家未上线，所以无法送花");
  Send(id, Name);
}

void Tcs_GiveFlowerForm::BuildMessage() { Message = lantern_rules::FlowerMessage(MemoLines(*Memo)); }

// Message must be built before this. The request carries the recipient and the item, the note puts
// the id bytes ahead of the text, and the own log's echo uses the name instead. All three follow
// at once, with no wait for the server's answer.
void Tcs_GiveFlowerForm::Send(int32_t Id, const std::string& Name) {
  GameContext().Send(SendFlowers, Id, ItemNumber, kFlowerZero, kFlowerKind);
  lantern_links::SendNote(lantern_links::kLoveChannel, lantern_rules::IdBytes(Id) + Message);
  lantern_links::EchoLine(lantern_rules::FlowerEcho(lantern_links::OwnName(), Name, Message));
}

void Tcs_GiveFlowerForm::Close() {
  // The window stays made until the stay in the world ends; the next flower clears
  // and shows it again, which is all a fresh window would do.
  LineListOpen = false;
  // Mode 0 matches neither route, so a map click or a typed name that arrives after closing sends
  // nothing.
  PickMode = 0;
  HideWindow();
}

void Tcs_GiveFlowerForm::Paint() {
  if (Picture >= 0) WidgetPaint().DrawPicture(Picture, Left, Top, true);
}

// A press on the window's own background clears the toggle just as one in the memo does.
void Tcs_GiveFlowerForm::MouseDown(TShiftState, int, int) { LineListOpen = false; }
