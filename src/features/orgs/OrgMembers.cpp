/*
 * Shows three windows on an organisation's members and the free functions that open them through
 * the game session. The on-line list unpacks a binary payload into three parallel vectors, pages
 * through them by a first and last row index, and turns a click into a talk target. The expel
 * window takes a typed name and sends either an id or the name itself, or hands over to the member
 * list by raising FExpelListAwaited on the organisation manager before it asks for that list. Both
 * find a member by name in the player manager. Closing releases the modal hold first and dismisses
 * the session window last.
 */
#include "features/orgs/OrgMembers.h"

#include "engine/util/NotBuilt.h"
#include "features/orgs/OrgWindowParts.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/PartyRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/orgs/OrgsState.h"
#include "hud/HudState.h"

namespace {

constexpr uint16_t kMembersBlack = 0x0000, kMembersYellow = 0xFFE0, kMembersWhite = 0xFFFF;
constexpr uint16_t kMembersRed = 0xF800, kMembersGreen = 0x07E0;
// The rows' band: x from left + 60 to left + 400, rows 20 apart.
constexpr int32_t kOnlineRowLeft = 60, kOnlineRowRight = 400, kOnlineRowPitch = 20;
// The expel window's link to the whole member list, in screen coordinates.
constexpr int32_t kExpelLinkLeft = 350, kExpelLinkTop = 350, kExpelLinkRight = 542, kExpelLinkBottom = 362;

// Back also picks the fourth DrawText argument: 1 for a Back of 0, otherwise 0. A black background
// is therefore drawn in another mode than a coloured one, not just in another colour.
void MembersText(int32_t X, int32_t Y, const std::string& Text, int32_t Width, uint16_t Back, uint16_t Front) {
  WidgetPaint().DrawText(0, X, Y, Back == 0 ? 1 : 0, Text, 16, Width, Back, Front, 0);
}

// Gives null when there is no player manager, so callers test one pointer for both cases. The
// result belongs to the manager and must not be deleted.
const Twb_Player* PlayerNamed(const std::string& Name) {
  const Twb_PlayerManager* players = wb_PlayerManager;
  return players ? players->GetByIndex(players->IndexOfName(Name)) : nullptr;
}

}  // namespace

// ---- The members on line ----

Twb_OrgManOnLine::Twb_OrgManOnLine() {
  SetBounds(230, 65, 469, 370);
  Picture = IsSimplifiedChinese(false) ? OrgPicture("add025s", false) : OrgPicture("org031", false);
  FPrevious = OrgButton<Twb_Button>(this, "org032", false, 200, 300, 36, 20, [this] { PreviousPage(); });
  FNext = OrgButton<Twb_Button>(this, "org033", false, 240, 300, 36, 20, [this] { NextPage(); });
  FClose = OrgButton<Twb_CloseButton>(this, "cls002", false, 425, 28, 16, 16, [this] { CloseWindow(); });
  SetVisible(false);
}

Twb_OrgManOnLine::~Twb_OrgManOnLine() {
  ForgetSessionWindow(this, &TOrgsState::wb_OrgManOnLine);
}

// The strings are copied out of Payload, so its buffer has to last only for this call. Old rows
// are cleared first, since the parser only appends.
void Twb_OrgManOnLine::Open(std::string_view Payload) {
  Names.clear();
  Ranks.clear();
  Titles.clear();
  size_t at = 0;
  // Reads one length byte and then that many bytes, so a string holds 0 to 255 bytes. Both bounds
  // are checked before the copy, and on failure the read position stays where it was.
  const auto text8 = [&](std::string& Out) {
    if (at >= Payload.size()) return false;
    const size_t n = static_cast<uint8_t>(Payload[at]);
    if (at + 1 + n > Payload.size()) return false;
    Out.assign(Payload.substr(at + 1, n));
    at += 1 + n;
    return true;
  };
  // The three vectors grow only after a whole record has been read, which keeps their indices in
  // step. For example the bytes 2, 'A', 'B', 5, 0 give the name "AB", the rank "5" and an empty
  // title.
  while (at < Payload.size()) {
    std::string name, title;
    if (!text8(name) || at >= Payload.size()) break;
    const uint8_t rank = static_cast<uint8_t>(Payload[at++]);
    if (!text8(title)) break;
    Names.push_back(name);
    Ranks.push_back(std::to_string(rank));
    Titles.push_back(title);
  }
  const int32_t count = static_cast<int32_t>(Names.size());
  // Rounds up: 20 members give (20 + 8) / 9 = 3 pages, and an empty list gives 0.
  PageCount = (count + kPageRows - 1) / kPageRows;
  Page = 0;
  FirstRow = 0;
  // LastRow is inclusive, so an empty list gets -1 and the loop in Paint draws nothing.
  LastRow = count >= kPageRows ? kPageRows - 1 : count - 1;
  ShowOrgWindowModal(this);
  FPrevious->SetVisible(false);
  FNext->SetVisible(count > kPageRows);
}

// Derives the inclusive row range from Page. With 20 members, page 2 starts at row 18 and has 2
// left, so LastRow is 19 rather than 26. Both paging methods must change Page before they call
// this.
void Twb_OrgManOnLine::ShowPageRows() {
  const int32_t count = static_cast<int32_t>(Names.size());
  FirstRow = kPageRows * Page;
  LastRow = count - FirstRow < kPageRows ? count - 1 : FirstRow + kPageRows - 1;
}

void Twb_OrgManOnLine::PreviousPage() {
  if (Page <= 0) return;
  --Page;
  FNext->SetVisible(true);
  if (Page == 0) FPrevious->SetVisible(false);
  ShowPageRows();
}

void Twb_OrgManOnLine::NextPage() {
  // Written as Page + 1 so that a PageCount of 0 is refused as well.
  if (Page + 1 >= PageCount) return;
  ++Page;
  FPrevious->SetVisible(true);
  if (Page + 1 == PageCount) FNext->SetVisible(false);
  ShowPageRows();
}

// Each row takes 17 pixels of its 20, edges included; the 3 pixels between rows hit nothing. With
// Top at 65, row 0 covers y 170 to 186 and row 1 starts at 190. The result counts from the top of
// the page, so FirstRow must be added to reach a member. These tops have to agree with the y
// values in Paint.
int32_t Twb_OrgManOnLine::RowAt(int32_t X, int32_t Y) const {
  if (X < Left + kOnlineRowLeft || X > Left + kOnlineRowRight) return -1;
  for (int32_t i = 0; i < kPageRows; ++i) {
    const int32_t top = Top + 105 + kOnlineRowPitch * i;
    if (Y >= top && Y <= top + 16) return i;
  }
  return -1;
}

// Accepts the -1 of RowAt and ignores it, as it does a blank row below the last member. The
// records carry no id, so the name is looked up to get one; a member who is not found, or the
// player himself, leaves the window open.
void Twb_OrgManOnLine::PickRow(int32_t Row) {
  const int32_t k = FirstRow + Row;
  if (Row < 0 || k > LastRow || k >= static_cast<int32_t>(Names.size())) return;
  const Twb_Player* member = PlayerNamed(Names[static_cast<size_t>(k)]);
  if (!member || (GameContext().Role() && static_cast<uint32_t>(member->FId) == GameContext().Role()->FId)) return;
  if (SessionSlot(&THudState::wb_CtrlBoat)) {
    // The ship's control window takes the talk target while it shows.
    SessionSlot(&THudState::wb_CtrlBoat)->SetTalkTargetById(member->FId);
  } else if (wb_ControlForm && wb_ControlForm->Visible) {
    wb_ControlForm->SetTalkTarget(member->FId);
  }
  CloseWindow();
}

void Twb_OrgManOnLine::CloseWindow() {
  ReleaseOrgModal(this);
  Names.clear();
  Ranks.clear();
  Titles.clear();
  DismissSessionWindow(this, &TOrgsState::wb_OrgManOnLine);
}

// The mouse position is stored before the base class draws, because Paint takes its highlighted
// row from it.
void Twb_OrgManOnLine::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  FMouseX = Handler.MouseX;
  FMouseY = Handler.MouseY;
  Twb_Form::Draw(Handler);
}

void Twb_OrgManOnLine::Paint() {
  DrawOrgPicture(Picture, Left, Top);
  MembersText(Left + 125, Top + 85, "姓名", 114, kMembersBlack, kMembersYellow);
  MembersText(Left + 220, Top + 85, "位阶", 32, kMembersBlack, kMembersYellow);
  MembersText(Left + 315, Top + 85, "封号", 80, kMembersBlack, kMembersYellow);
  const int32_t hover = RowAt(FMouseX, FMouseY);
  for (int32_t k = FirstRow; k <= LastRow && k < static_cast<int32_t>(Names.size()); ++k) {
    // j counts from 1 because the headings take the line at Top + 85; row 0 of RowAt is j = 1, at
    // Top + 105.
    const int32_t j = k - FirstRow + 1;
    const int32_t y = Top + 85 + kOnlineRowPitch * j;
    const bool lit = hover == j - 1;
    const uint16_t back = lit ? kMembersRed : kMembersBlack, front = lit ? kMembersGreen : kMembersWhite;
    const size_t i = static_cast<size_t>(k);
    MembersText(Left + 60, y, Names[i], 144, back, front);
    MembersText(Left + 236, y, Ranks[i], 16, back, front);
    MembersText(Left + 270, y, Titles[i], 80, back, front);
  }
}

// The window stack hands on left presses only.
void Twb_OrgManOnLine::MouseDown(TShiftState, int X, int Y) {
  PickRow(RowAt(X, Y));
}

// ---- The member list ----

Tcs_OrgMemberForm::Tcs_OrgMemberForm() : Tcs_AirLightList("alf001") {
  // Moves the list but keeps the size it already has from its base class.
  SetBounds(90, 60, Width, Height);
  VisibleRows = kRows;
  SetVisible(false);
}

Tcs_OrgMemberForm::~Tcs_OrgMemberForm() {
  ForgetSessionWindow(this, &TOrgsState::wb_OrgMemberForm);
}

void Tcs_OrgMemberForm::Draw(Twb_MenuHandler& Handler) {
  // Claims the hover only when no other form holds it, and does so before the base class draws.
  // The right and bottom edges are outside.
  if (Visible && Handler.MouseX >= Left && Handler.MouseX < Left + Width && Handler.MouseY >= Top &&
      Handler.MouseY < Top + Height && !Handler.Hover)
    Handler.Hover = this;
  Tcs_AirLightList::Draw(Handler);
}

void Tcs_OrgMemberForm::Paint() {
  Tcs_AirLightList::Paint();
  // Six characters with a blank between each, in the large font.
  WidgetPaint().DrawText(2, Left + 184, Top + 40, 1, "组 织 成 员 名 单", 24, 24 * 17, kMembersBlack, kMembersYellow, 1);
}

// ---- The expel window ----

TQor_ExpelGang::TQor_ExpelGang() {
  SetBounds(300, 200, 238, 200);
  Picture = OrgPicture("add003", false);
  FName = new Twb_Editor(this);
  FName->SetBounds(30, 45, 140, 32);
  FName->Picture = OrgPicture("yes003", false);
  FName->SetFontColor(kMembersYellow);
  FName->SetMaxLength(16);
  // Enter in the name field does the same as the confirm button.
  FName->OnEnter = [this](uint16_t&, TShiftState) { Confirm(); };
  FName->SetVisible(true);
  FConfirm = OrgButton<Twb_Button>(this, "flw002", true, 30, 92, 48, 20, [this] { Confirm(); });
  FCancel = OrgButton<Twb_Button>(this, "flw003", true, 112, 92, 48, 20, [this] { CloseWindow(); });
  if (SessionSlot(&TWorldState::wb_OrgManager)) SessionSlot(&TWorldState::wb_OrgManager)->FExpelListAwaited = false;
  SetVisible(false);
}

TQor_ExpelGang::~TQor_ExpelGang() {
  ForgetSessionWindow(this, &TOrgsState::wb_ExpelGang);
}

void TQor_ExpelGang::Open() {
  ShowOrgWindowModal(this);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FName);
}

// A player found in the directory is sent by id with an empty name; one not found is sent as id 0
// with the name. The two refusals return without closing, so the name can be corrected.
void TQor_ExpelGang::Confirm() {
  const std::string name = FName->Text;
  if (name.empty()) return CloseWindow();
  const Twb_Player* p = PlayerNamed(name);
  if (!p) {
    // The name is kept on the manager before the request goes out, since this window is closed
    // right after.
    if (SessionSlot(&TWorldState::wb_OrgManager)) SessionSlot(&TWorldState::wb_OrgManager)->FExpelName = name;
    GameContext().Send(SendExpelMember, 0, name);
    return CloseWindow();
  }
  const uint16_t own = GameContext().Role() ? GameContext().Role()->GetOrgId() : 0;
  if (p->FOrgId != own) return note_form::Notice("此人不是帮内人", 0);
  const Twb_Organization* org = SessionSlot(&TWorldState::wb_OrgManager) ? SessionSlot(&TWorldState::wb_OrgManager)->Find(own) : nullptr;
  // GetPosition gives -1 for a member who holds no position; any other value is refused here.
  if (org && org->GetPosition(p->FId) != -1) return note_form::Notice("此人不是帮众", 0);
  if (Twb_MsgSender* rq = GameContext().Requests()) SendExpelMember(*rq, p->FId, std::string());
  CloseWindow();
}

void TQor_ExpelGang::CloseWindow() {
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &TOrgsState::wb_ExpelGang);
}

// Compares with fixed screen coordinates, edges included, and ignores Left and Top. If the window
// is moved, the kExpelLink constants must be moved with it.
bool TQor_ExpelGang::InLink(int32_t X, int32_t Y) {
  return X >= kExpelLinkLeft && X <= kExpelLinkRight && Y >= kExpelLinkTop && Y <= kExpelLinkBottom;
}

void TQor_ExpelGang::AskMemberList() {
  // The flag is raised before the request, so it is already set whenever the reply is handled.
  if (SessionSlot(&TWorldState::wb_OrgManager)) SessionSlot(&TWorldState::wb_OrgManager)->FExpelListAwaited = true;
  GameContext().Send(SendOrgAction);
  CloseWindow();
}

void TQor_ExpelGang::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  FMouseX = Handler.MouseX;
  FMouseY = Handler.MouseY;
  Twb_Form::Draw(Handler);
}

void TQor_ExpelGang::Paint() {
  DrawOrgPicture(Picture, Left, Top);
  MembersText(Left + 20, Top + 20, "请输入要开除的帮众名称", 264, 0, 31);
  const bool lit = InLink(FMouseX, FMouseY);
  // 2016 is 0x07E0, the same value as kMembersGreen, used as the background while the mouse is on
  // the link.
  MembersText(kExpelLinkLeft, kExpelLinkTop, "列出所有帮众名单", 192, lit ? 2016 : 0, lit ? 31 : kMembersRed);
}

void TQor_ExpelGang::MouseDown(TShiftState, int X, int Y) {
  if (InLink(X, Y)) AskMemberList();
}

// ---- Openers ----

void OpenOrgOnlineList(std::string_view Payload) {
  if (!wb_GameSession || SessionSlot(&TOrgsState::wb_OrgManOnLine)) return;
  wb_GameSession->Open(&TOrgsState::wb_OrgManOnLine).Open(Payload);
}

// Replaces the lines as a whole and goes back to the top, so a scroll position from a longer list
// cannot carry over to a shorter one.
void ShowOrgMemberList(const std::vector<std::string>& Lines) {
  if (!wb_GameSession) return;
  Tcs_OrgMemberForm& list = wb_GameSession->Open(&TOrgsState::wb_OrgMemberForm);
  list.Items = Lines;
  list.TopIndex = 0;
  list.Open(Tcs_AirLightList::kMembers);
}

void OpenExpelWindow() {
  if (!wb_GameSession) return;
  // A new opening forgets a member list asked for from an earlier one.
  if (SessionSlot(&TWorldState::wb_OrgManager)) SessionSlot(&TWorldState::wb_OrgManager)->FExpelListAwaited = false;
  wb_GameSession->Open(&TOrgsState::wb_ExpelGang).Open();
}
