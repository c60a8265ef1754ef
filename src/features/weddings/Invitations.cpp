/*
 * Draws and drives three windows: one sends invitation cards, one lists the names with their
 * results, one shows a card received. The send window holds a copy of the role's friend names; its
 * drop-down reads that same copy and hands back a row, which fills the editor for SendOne, while
 * the friend link sends to the list without the editor. Server messages fill the other two windows
 * through OpenSent, AddFailed and Open. Each window sits in a slot of TWeddingsState, which Close
 * and the destructor both deal with, so Close comes last in the methods that call it.
 */
#include "features/weddings/Invitations.h"

#include <algorithm>
#include <utility>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "features/weddings/WeddingWindow.h"
#include "net/requests/HomeRequests.h"
#include "text/ChineseOrder.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollThumb.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/weddings/WeddingsState.h"

using namespace weddings;

namespace {

// The link's place is relative to the window. OnFriendLink and Draw both use it, so the text and
// its click area move together.
constexpr uint16_t kLinkColour = 21, kPromptColour = 0x0841, kRowColour = 31, kHoverText = 2016;
constexpr int32_t kLinkX = 43, kLinkY = 70, kLinkW = 115, kLinkH = 16;
// The results thumb runs along the track between these tops.
constexpr int32_t kThumbTop = 78, kThumbBottom = 300;

// Counts bag entries that hold the card, in section 3 alone: three such entries give 3. Without a
// role the answer is 0.
int32_t CardsCarried() {
  const Twb_Role* role = GameContext().Role();
  if (!role) return 0;
  const TRoleBagSection& bag = role->Bag(3);
  int32_t n = 0;
  for (int32_t pos = 0; pos < UsedOf(bag); ++pos)
    if (bag.Entries[static_cast<size_t>(pos)].Item == kInvitationCard) ++n;
  return n;
}

Twb_Button* AddInvitationButton(Twb_GrBasic* parent, const char* key, int32_t x, int32_t y, int32_t w, int32_t h) {
  auto* b = new Twb_Button(parent);
  SetButtonPicture(*b, key);
  b->SetBounds(x, y, w, h);
  return b;
}

}  // namespace

// ---- The friend drop-down ----

TOzm_InvitPop::TOzm_InvitPop(TOzm_SendInvitation* Owner) : FOwner(Owner) {
  SetBounds(90, 50, 140, 199);
  Picture = WidgetPaint().PictureNo("wix001");
  CreateScroller();
}

// The names are read from the owner at each paint, so the drop-down must leave the menu handler
// before its owner goes. Rows are 20 apart but 16 high: the row k = 2 starts at Top + 62, and the
// gap below it neither lights up nor takes a click.
void TOzm_InvitPop::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPictureRect(HighlightPicture, Left + 125, Top + 20, TRect{0, 0, 10, 150}, true);
  const std::vector<std::string>& names = FOwner->FFriends;
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : -1;
  const int32_t my = wb_MenuHandler ? wb_MenuHandler->MouseY : -1;
  for (int32_t k = 0; k < VisibleRows; ++k) {
    const int32_t index = TopRow + k;
    if (index < 0 || index >= static_cast<int32_t>(names.size())) break;
    const int32_t y = Top + 22 + 20 * k;
    const bool hover = Inside(mx, my, Left + 4, y, 128, 16);
    p.DrawText(0, Left + 5, y, hover ? 0 : 1, names[static_cast<size_t>(index)], 15, 128, hover ? rgb565::kRed : 0,
               hover ? kHoverText : kRowColour, 0);
  }
}

// Tests the same rectangles as Paint. With TopRow 3, a click at Top + 70 falls in k = 2 and picks
// row 5. A click below the last name still passes its row on; PickFriend turns it down.
void TOzm_InvitPop::MouseDown(TShiftState, int x, int y) {
  for (int32_t k = 0; k < VisibleRows; ++k)
    if (Inside(x, y, Left + 4, Top + 22 + 20 * k, 128, 16)) return FOwner->PickFriend(TopRow + k);
}

// ---- Sending cards ----

TOzm_SendInvitation::TOzm_SendInvitation() {
  SetBounds(300, 170, 254, 240);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("ash002");
  FEditor = new Twb_Editor(this);
  FEditor->SetBounds(48, 114, 136, 20);
  FEditor->SetFontColor(rgb565::kYellow);
  FEditor->CaretPicture = p.PictureNo("crt007");
  FEditor->SetMaxLength(kNameBytes);
  FEditor->OnEnter = [this](uint16_t&, TShiftState) { SendOne(); };
  FListButton = AddInvitationButton(this, "ivt005", 189, 114, 17, 20);
  // Close sets FPop to null, hence the test before use.
  FListButton->OnPress = [this](TShiftState, int) {
    if (FPop) FPop->PopupAt(Left + 50, Top + 134);
  };
  FOkButton = AddInvitationButton(this, "yes001", 58, 172, 48, 20);
  FOkButton->OnPress = [this](TShiftState, int) { SendOne(); };
  FCancelButton = AddInvitationButton(this, "yes002", 145, 172, 48, 20);
  FCancelButton->OnPress = [this](TShiftState, int) { Close(); };
  FFriends = RoleFriendNames();
  // The drop-down is registered with the menu handler as a form of its own, so this window must
  // also unregister and free it, in Close or in the destructor.
  FPop = new TOzm_InvitPop(this);
  if (wb_MenuHandler) wb_MenuHandler->AddForm(FPop);
  FPop->SetItemCount(static_cast<int32_t>(FFriends.size()));
}

TOzm_SendInvitation::~TOzm_SendInvitation() {
  // Emptying FPop first keeps the drop-down from being freed twice: after Close has handed it
  // over, this finds null and does nothing.
  if (TOzm_InvitPop* pop = std::exchange(FPop, nullptr)) {
    if (wb_MenuHandler) wb_MenuHandler->RemoveForm(pop);
    delete pop;
  }
  ForgetSessionSlot(&TWeddingsState::wb_SendInvitation, this);
}

// Reads the friends again, since they may have changed since the window was made. The drop-down's
// item count has to follow FFriends each time, or its scrolling would not match the names.
void TOzm_SendInvitation::Open() {
  FFriends = RoleFriendNames();
  if (FPop) FPop->SetItemCount(static_cast<int32_t>(FFriends.size()));
  FEditor->SetText(std::string());
  ShowWindow(*this, true);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FEditor);
}

// Only fills the editor; nothing is sent until OK or Enter. The list's own entry stays
// unconverted.
void TOzm_SendInvitation::PickFriend(int32_t Row) {
  if (Row < 0 || Row >= static_cast<int32_t>(FFriends.size())) return;
  const std::string& name = FFriends[static_cast<size_t>(Row)];
  FEditor->SetText(IsSimplifiedChinese(false) ? Big5ToGB(name) : name);
}

// A blank name gives a notice and the player's own name is passed over silently; both leave the
// window open. Any other name closes it, even when there is no request sender and nothing goes
// out.
void TOzm_SendInvitation::SendOne() {
  const std::string text = FEditor->Text;
  if (Blank(text)) return WeddingNotice("姓名不能空白");
  if (text == OwnName()) return;
  if (Twb_MsgSender* rq = GameContext().Requests()) SendInvitationCards(*rq, {text});
  Close();
}

void TOzm_SendInvitation::SendToFriends() {
  if (Twb_MsgSender* rq = GameContext().Requests())
    SendInvitationCards(*rq, FriendInvitations(FFriends, CardsCarried()));
  Close();
}

// Runs from button presses and the editor's Enter, so the drop-down is taken out of the handler,
// hidden and freed later instead of being deleted in the middle of an input event. Only without a
// handler is it deleted on the spot.
void TOzm_SendInvitation::Close() {
  if (TOzm_InvitPop* pop = std::exchange(FPop, nullptr)) {
    if (wb_MenuHandler) {
      wb_MenuHandler->RemoveForm(pop);
      pop->SetVisible(false);
      wb_MenuHandler->FreeLater(pop);
    } else {
      delete pop;
    }
  }
  DismissSessionWindow(this, &TWeddingsState::wb_SendInvitation);
}

bool TOzm_SendInvitation::OnFriendLink(int x, int y) const {
  return Inside(x, y, Left + kLinkX, Top + kLinkY, kLinkW, kLinkH);
}

void TOzm_SendInvitation::MouseDown(TShiftState, int x, int y) {
  if (OnFriendLink(x, y)) SendToFriends();
}

void TOzm_SendInvitation::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // The name field is put together from one picture: 130 pixels from its left, then columns 118 to
  // 158 placed at 43 + 130 = 173. The result is 170 wide and reaches behind the list button.
  const int frame = p.PictureNo("yes003");
  p.DrawPictureRect(frame, Left + 43, Top + 108, TRect{0, 0, 130, 32}, true);
  p.DrawPictureRect(frame, Left + 173, Top + 108, TRect{118, 0, 158, 32}, true);
  p.DrawText(0, Left + 46, Top + 25, 1, "请输入收喜帖人的名字", 20, 180, 0, kPromptColour, 0);
}

// The link is drawn here because its colours depend on the handler's mouse position. The children
// come last so that they lie over the background.
void TOzm_SendInvitation::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (OnFriendLink(handler.MouseX, handler.MouseY))
    WidgetPaint().DrawText(0, Left + kLinkX, Top + kLinkY, 0, "(从好友名单寄出)", 20, 128, kLinkColour, rgb565::kWhite, 0);
  else
    WidgetPaint().DrawText(0, Left + kLinkX, Top + kLinkY, 1, "(从好友名单寄出)", 20, 128, 0, kLinkColour, 0);
  HoverIfInside(handler);
  DrawChildren(handler);
}

// ---- The results ----

TOzm_RcvInvit::TOzm_RcvInvit() {
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  LoadFrame2();
  Picture = WidgetPaint().PictureNo("add010");
  FCloseButton = AddInvitationButton(this, "cls002", 223, 5, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FUpButton = AddInvitationButton(this, "scr007", 230, 60, 12, 12);
  FUpButton->OnPress = [this](TShiftState, int) { ScrollBy(-1); };
  FDownButton = AddInvitationButton(this, "scr008", 230, 318, 12, 12);
  FDownButton->OnPress = [this](TShiftState, int) { ScrollBy(1); };
  FThumb = AddScrollThumb(this, WidgetPaint().PictureNo("scr005"), 231, kThumbTop, 10, 10, 1, kThumbTop, kThumbBottom);
  // During a drag the first row follows the thumb; on release the thumb is set to the exact place
  // of that row.
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this](TShiftState, int) { UpdateThumb(); };
}

TOzm_RcvInvit::~TOzm_RcvInvit() {
  ForgetSessionSlot(&TWeddingsState::wb_RcvInvit, this);
}

// FNames and FResults run in parallel and must keep equal lengths, as Draw reads both with one
// index. Every name starts as a success; failures arrive separately through AddFailed.
void TOzm_RcvInvit::OpenSent(const std::vector<std::string>& Names) {
  FNames = Names;
  FResults.assign(Names.size(), "成功");
  FFirstRow = 0;
  FSelected = -1;
  UpdateThumb();
  ShowWindow(*this, true);
}

// Names are added at the end, so FFirstRow and FSelected keep pointing at the same entries.
void TOzm_RcvInvit::AddFailed(const std::vector<std::string>& Names) {
  for (const std::string& n : Names) {
    FNames.push_back(n);
    FResults.emplace_back("失败");
  }
  UpdateThumb();
}

void TOzm_RcvInvit::ScrollBy(int32_t Rows) {
  // With 15 names the last first row is 15 - 12 = 3, so scrolling down from 3 stays there. The
  // lower bound of 0 matters for short lists: std::clamp needs its upper limit not below its lower
  // one.
  const int32_t most = std::max<int32_t>(0, static_cast<int32_t>(FNames.size()) - kRows);
  FFirstRow = std::clamp(FFirstRow + Rows, 0, most);
  UpdateThumb();
}

// A list that fits in the 12 rows does not scroll. The thumb is not placed again here, as that
// would pull it away from the mouse during the drag.
void TOzm_RcvInvit::ThumbMoved() {
  const int32_t count = static_cast<int32_t>(FNames.size());
  if (count > kRows) FFirstRow = FThumb->RowOfThumb(count - kRows, FFirstRow);
}

void TOzm_RcvInvit::UpdateThumb() {
  FThumb->PlaceForRow(FFirstRow, static_cast<int32_t>(FNames.size()) - kRows);
}

int32_t TOzm_RcvInvit::ShownRows() const { return std::min<int32_t>(static_cast<int32_t>(FNames.size()), kRows); }

void TOzm_RcvInvit::Close() {
  DismissSessionWindow(this, &TWeddingsState::wb_RcvInvit);
}

// FSelected is an index into the list, not a screen row, so the mark stays with its name while
// scrolling. With FFirstRow 3, a click on the third visible row selects 5.
void TOzm_RcvInvit::MouseDown(TShiftState, int x, int y) {
  for (int32_t k = 0; k < ShownRows(); ++k)
    if (Inside(x, y, Left + 10, Top + 80 + 21 * k, 214, 16)) FSelected = FFirstRow + k;
}

void TOzm_RcvInvit::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const int track = p.PictureNo("scr004");
  p.DrawPicture(track, Left + 239, Top + 85, true);
  p.DrawPicture(track, Left + 239, Top + 125, true);
  p.DrawText(2, Left + 22, Top + 15, 1, "成功收到喜帖名单", 20, 224, 0, 0x07FF, 0);
  p.DrawText(0, Left + 64, Top + 50, 1, "姓名", 20, 64, 0, rgb565::kYellow, 0);
}

void TOzm_RcvInvit::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  for (int32_t k = 0; k < ShownRows(); ++k) {
    const int32_t index = FFirstRow + k;
    if (index >= static_cast<int32_t>(FNames.size())) break;
    const int32_t y = Top + 80 + 21 * k;
    const bool hover = Inside(handler.MouseX, handler.MouseY, Left + 10, y, 214, 16);
    // The selected row changes only its text colour; the red background belongs to the row under
    // the mouse.
    const uint16_t text = hover || index == FSelected ? rgb565::kYellow : rgb565::kWhite;
    const uint16_t back = hover ? rgb565::kRed : 0;
    p.DrawText(0, Left + 18, y, hover ? 0 : 1, FNames[static_cast<size_t>(index)], 20, 128, back, text, 0);
    p.DrawText(0, Left + 170, y, hover ? 0 : 1, FResults[static_cast<size_t>(index)], 20, 48, back, text, 0);
  }
  HoverIfInside(handler);
  DrawChildren(handler);
}

// ---- The card ----

TOzm_ReadInvit::TOzm_ReadInvit() {
  SetBounds(150, 110, 504, 261);
  Picture = PictureOf("mag011", true);
}

TOzm_ReadInvit::~TOzm_ReadInvit() {
  ForgetSessionSlot(&TWeddingsState::wb_ReadInvit, this);
}

// Works out all the texts once, so that Paint only draws them. The gift names are cleared first,
// and a gift with item 0 is an empty place that gets no name.
void TOzm_ReadInvit::Open(const std::string& Payload) {
  FRecord = ReadWeddingRecord(Payload);
  const uint32_t t = FRecord.Time;
  FMonth = std::to_string(MonthOf(t));
  FDay = std::to_string(DayOf(t));
  std::tie(FFirstPeriod, FLastPeriod) = SlotPeriodsOf(t);
  FGiftNames.clear();
  if (!FRecord.Host.empty())
    for (const TWeddingGiftWire& g : FRecord.Gifts)
      if (g.Item != 0) FGiftNames.push_back(KnownItemName(g.Item));
  // Centres the host's name in 128 pixels at 8 per byte: a name of 6 bytes starts (128 - 48) / 2 =
  // 40 in. Above 16 bytes the offset turns negative and the name starts further left.
  FNameOffset = (128 - 8 * static_cast<int32_t>(FRecord.Host.size())) / 2;
  // The window already fills its session slot here, though it has not been shown. It must be
  // closed, because OnInvitationCard ignores a new card while that slot is filled.
  if (t == 0 && FRecord.Host.empty()) {
    WeddingNotice("婚礼已经结束");
    return Close();
  }
  ShowWindow(*this, true);
}

void TOzm_ReadInvit::Close() {
  DismissSessionWindow(this, &TWeddingsState::wb_ReadInvit);
}

void TOzm_ReadInvit::MouseDown(TShiftState, int, int) { Close(); }

void TOzm_ReadInvit::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const uint16_t w = rgb565::kWhite;
  p.DrawText(0, Left + 43 + FNameOffset, Top + 93, 1, FRecord.Host, 20, 128, 0, w, 0);
  p.DrawText(0, Left + 223, Top + 93, 1, FMonth, 20, 20, 0, w, 0);
  p.DrawText(0, Left + 270, Top + 93, 1, FDay, 20, 20, 0, w, 0);
  p.DrawText(0, Left + 322, Top + 93, 1, FFirstPeriod, 20, 20, 0, w, 0);
  p.DrawText(0, Left + 389, Top + 93, 1, FLastPeriod, 20, 20, 0, w, 0);
  p.DrawText(0, Left + 43, Top + 132, 1, "    京  ", 20, 100, 0, w, 0);
  std::string gifts;
  // The separator goes before each name but the first, so a single gift stands alone and no gifts
  // give an empty line.
  for (const std::string& g : FGiftNames) gifts += (gifts.empty() ? "" : "，") + g;
  p.DrawText(0, Left + 143, Top + 200, 1, gifts, 20, 300, 0, w, 0);
}
