/*
 * Runs the client side of the famous-sect war: builds its requests, reads the match list and
 * drives three windows. The match choice holds the ten matches; its pop-up list reads them through
 * the session slot and writes the picked row back into the choice's Tag. The war window keeps
 * camps, places, battlefield and countdown, and its clicks mostly send a request rather than
 * change that state. Drawing does more than draw: it renews the modal state, sets the buttons for
 * the player's role and steps the countdown. Closing goes through famous::CloseWindow, which takes
 * a window from the session before dismissing it.
 */
#include "features/contests/FamousFight.h"

#include <algorithm>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/StrUtils.h"
#include "net/PayloadReader.h"
#include "net/requests/OtherRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"

namespace famous {

namespace {
// The value is hexadecimal, 49 in decimal, and leads each request built here.
constexpr char kFamous = '\x31';
// Appends byte by byte, so a zero byte stays part of the message. Joining camp 2 of match 3 gives
// the bytes 31 18 03 02 in hex.
std::string FamousRequest(std::initializer_list<uint8_t> Bytes) {
  std::string out(1, kFamous);
  for (uint8_t b : Bytes) out += static_cast<char>(b);
  return out;
}
// A limit in bytes, not characters: it holds fifteen two-byte GBK characters.
constexpr size_t kNameBytes = 30;
}  // namespace

std::string OpenWarRequest() { return FamousRequest({0x16}); }
std::string JoinMatchRequest(uint8_t Match) { return FamousRequest({0x17, Match}); }
std::string JoinCampRequest(uint8_t Match, uint8_t Camp) { return FamousRequest({0x18, Match, Camp}); }
std::string LeaveMatchRequest(uint8_t Match) { return FamousRequest({0x19, Match}); }
// The map number goes low byte first: 1750 is 0x06D6 and is sent as D6 06.
std::string FieldRequest(uint8_t Match, uint16_t Map) {
  return FamousRequest({0x1A, Match, static_cast<uint8_t>(Map & 0xFF), static_cast<uint8_t>(Map >> 8)});
}
// Dissolving and starting share the code 0x1B; only the last byte tells them apart.
std::string DissolveRequest(uint8_t Match) { return FamousRequest({0x1B, Match, 0x01}); }
std::string StartRequest(uint8_t Match) { return FamousRequest({0x1B, Match, 0x02}); }

// Runs on every drawn frame, so the modal state is set only when another window or another flag
// holds it, while the focus is taken each time.
void KeepModal(Twb_GrBasic* Window) {
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(Window);
  if (wb_MenuHandler->ModalOwner != Window || wb_MenuHandler->ModalFlags != 1) wb_MenuHandler->SetModal(1, Window);
}

// Modal state is ended only if this window owns it, so closing a pop-up leaves its parent's modal
// state alone. The session gives up its ownership before the form is dismissed, so that the window
// is not left with two owners.
void CloseWindow(Twb_GrBasic* Window) {
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == Window) wb_MenuHandler->SetModal(0, Window);
  if (wb_GameSession && wb_GameSession->Owns(Window)) wb_GameSession->Release(Window);
  DismissForm(Window);
}

// 125 seconds read as 2 minutes 5 seconds. The clamp comes first, because the remainder of a
// negative number would be negative too.
std::string CountdownText(int32_t Seconds) {
  const int32_t s = std::max(0, Seconds);
  return "离开战时间剩余:" + std::to_string(s / 60) + "分" + std::to_string(s % 60) + "秒";
}

std::string KnownName(int32_t Id) {
  const Twb_Man* man = ManOfId(Id);
  return man ? CutGbk(man->GetName(), kNameBytes) : std::string();
}

// Each entry is cut out as its own 9-byte slice: match, four bytes of opener id, three counts and
// the state. Entries may come in any order, and a second one for the same match replaces the
// first. The checks run before the slot is written.
void ReadMatches(TPayloadReader& r, std::array<TMatch, kMatches>& Matches) {
  Matches.fill(TMatch{});
  while (!r.AtEnd()) {
    TPayloadReader e = r.Sub(9, "a match entry");
    const uint8_t match = e.U8("the match");
    if (match < 1 || match > kMatches) e.Fail("the match", "outside 1..10");
    const int32_t opener = e.NonNegative32("the opener");
    // Added as an int so that 200 and 100 are seen as 300 and refused, where a byte would wrap to
    // 44.
    const int sum = e.U8("count A") + e.U8("count B") + e.U8("count C");
    if (sum > 255) e.Fail("the counts", "more than 255 in all");
    TMatch& m = Matches[static_cast<size_t>(match - 1)];
    m.OpenerId = opener;
    // The name is looked up once, while reading. An opener the character manager does not know
    // leaves it empty, and the windows then treat the match as not opened.
    m.OpenerName = KnownName(opener);
    m.Headcount = static_cast<uint8_t>(sum);
    m.State = e.U8("the state");
  }
}

}  // namespace famous

uint16_t FamousWarGold() {
  const TFamousFightState* s = SessionState<TFamousFightState>();
  return s ? s->FWarGold : 0;
}

// Without the feature's state the amount is dropped, and FamousWarGold reads 0.
void SetFamousWarGold(uint16_t Gold) {
  if (TFamousFightState* s = SessionState<TFamousFightState>()) s->FWarGold = Gold;
}

namespace {

using namespace famous;

// Colours are 16-bit values with five bits of red, six of green and five of blue: 0xFFE0 is full
// red and full green, which gives yellow.
constexpr uint16_t kPlainRow = 0x0841, kLitRow = 0x001F, kLitBack = 0x07E0, kRed = 0xF800, kWhite = 0xFFFF;
constexpr uint16_t kOrange = 0xFC00, kYellow = 0xFFE0, kBlue = 0x001F, kGreen = 0x07E0;
constexpr const char* kOptions[2] = {"1.『 开启』名门之战", "2.『 加入』已开启战役"};
constexpr const char* kFieldNames[2] = {"三叉林", "冰 原"};
constexpr const char* kCampLabels[3] = {"《阵营一》", "《阵营二》", "《阵营三》"};

// Style 0 plain, 1 outlined (glyphs a pixel wider, in 9-pixel steps).
void Text(int Size, int32_t X, int32_t Y, const std::string& S, int Line, int Wrap, uint16_t Back, uint16_t Fore,
          uint8_t Style = 0) {
  WidgetPaint().DrawText(Size, X, Y, 1, S, Line, Wrap, Back, Fore, Style);
}

// Counts bytes, not characters. The clickable width and the wrap width of the options both grow
// from it, so rewording kOptions changes the area that reacts.
int32_t Bytes(const char* S) { return static_cast<int32_t>(std::string(S).size()); }

// B picks the button class, so close buttons are made the same way. An empty Click leaves OnPress
// as the button had it. The handlers passed in capture their window, so a button must not be
// pressed after its window is gone.
template <class B = Twb_Button>
B* FamousButton(Twb_GrBasic* Owner, const char* Picture, int32_t X, int32_t Y, int32_t W, int32_t H,
                std::function<void()> Click) {
  auto* b = new B(Owner);
  SetButtonPicture(*b, Picture);
  b->SetBounds(X, Y, W, H);
  b->Visible = true;
  if (Click) b->OnPress = [Click](TShiftState, int) { Click(); };
  return b;
}

// The button object stays, so the stored pointers remain valid, and hiding it again on every frame
// does no harm. The old bounds are lost; showing it again would need them set anew.
void HideButton(Twb_Button* B) {
  if (!B) return;
  B->Visible = false;
  B->SetBounds(0, 0, 0, 0);
}

// All four edges count as inside, so a span from 12 to 28 is 17 pixels wide.
bool InFamousRect(int32_t X, int32_t Y, int32_t L, int32_t T, int32_t R, int32_t B) {
  return X >= L && X <= R && Y >= T && Y <= B;
}

}  // namespace

// ---- The match choice ----

Tqor_SelFamousFight_Num::Tqor_SelFamousFight_Num() {
  SetBounds(300, 160, 254, 240);
  SetBorderWidth(8);
  Picture = WidgetPaint().PictureNo("ash002");
  FRankButton = FamousButton(this, "new010", 210, 65, 18, 20, [this] { RankButtonClick(); });
  auto* close = FamousButton<Twb_CloseButton>(this, "cls002", 223, 5, 16, 16, [this] { Close(); });
  (void)close;
  ClosesItself = true;
  // Tag is the chosen match, so this preselects match 1 until the list writes another.
  Tag = 1;
}

Tqor_SelFamousFight_Num::~Tqor_SelFamousFight_Num() {
  ForgetSessionWindow(this, &TContestsState::wb_SelFamousFight);
}

void Tqor_SelFamousFight_Num::SetMatches(TPayloadReader& r) { ReadMatches(r, FMatches); }

// The slot is tested again after Open because it can still be empty, for instance without a game
// session.
void Tqor_SelFamousFight_Num::RankButtonClick() {
  if (!SessionSlot(&TContestsState::wb_FamousRankPop) && wb_GameSession) wb_GameSession->Open(&TContestsState::wb_FamousRankPop);
  if (SessionSlot(&TContestsState::wb_FamousRankPop)) SessionSlot(&TContestsState::wb_FamousRankPop)->PopupAt(0, 0);
}

// The bands are 18 pixels apart and 17 high: offsets 40 to 56 from Top are option 1, 58 to 74
// option 2, and row 57 between them hits neither.
int32_t Tqor_SelFamousFight_Num::OptionAt(int32_t X, int32_t Y) const {
  for (int32_t i = 0; i < 2; ++i)
    if (InFamousRect(X, Y, Left + 18, Top + 40 + 18 * i, Left + 10 * Bytes(kOptions[i]), Top + 56 + 18 * i)) return i + 1;
  return 0;
}

// The list goes first, since it takes its matches from this window and writes its pick into it.
void Tqor_SelFamousFight_Num::Close() {
  if (Tqor_RankPop* pop = SessionSlot(&TContestsState::wb_FamousRankPop)) famous::CloseWindow(pop);
  famous::CloseWindow(this);
}

void Tqor_SelFamousFight_Num::Paint() {
  IWidgetPaint& p = WidgetPaint();
  // A frame 110 pixels high: the picture's top 100 rows and its bottom ten.
  p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, 254, 100}, true);
  p.DrawPictureRect(Picture, Left, Top + 100, TRect{0, 230, 254, 240}, true);
}

void Tqor_SelFamousFight_Num::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  famous::KeepModal(this);
  Text(2, Left + 60, Top + 10, "名 门 之 战", 24, 220, 0, kOrange, 1);
  const int32_t hovered = OptionAt(handler.MouseX, handler.MouseY);
  // The clamp keeps the index within the array whatever Tag holds; match 10 is element 9.
  const TMatch& chosen = FMatches[static_cast<size_t>(std::clamp<int>(ChosenMatch(), 1, kMatches) - 1)];
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t y = Top + 40 + 18 * i, wrap = 12 * Bytes(kOptions[i]);
    if (hovered == i + 1) {
      Text(0, Left + 18, y, kOptions[i], 16, wrap, kLitBack, kLitRow);
      if (i == 1 && !chosen.OpenerName.empty())
        Text(0, Left + 30, Top + 80, "开启人:" + chosen.OpenerName, 16, 250, 0, kRed);
    } else {
      Text(0, Left + 18, y, kOptions[i], 16, wrap, 0, kPlainRow);
      // Drawn by an option that is not hovered. At most one option lies under the mouse, so the
      // match number shows on every frame.
      Text(0, Left + 195, Top + 60, "场次:" + std::to_string(ChosenMatch()), 15, 80, 0, kBlue);
    }
  }
  HoverIfInside(handler);
  DrawChildren(handler);
}

// Opening a war closes the window at once. Joining first needs an opened match; otherwise the
// notice appears and the window stays for another pick.
void Tqor_SelFamousFight_Num::MouseDown(TShiftState, int x, int y) {
  const int32_t option = OptionAt(x, y);
  if (option == 1) {
    SendRaw(OpenWarRequest());
    return Close();
  }
  if (option != 2) return;
  const uint8_t match = ChosenMatch();
  // The range test must come before the array access, because match 0 would index before the first
  // element.
  if (match < 1 || match > kMatches || FMatches[match - 1].OpenerName.empty())
    return AddNotice("尚未有人开启名门之战！");
  SendRaw(JoinMatchRequest(match));
  Close();
}

// ---- The match list ----

Tqor_RankPop::Tqor_RankPop() {
  SetBounds(310, 266, 40, 220);
  Picture = WidgetPaint().PictureNo("new011");
  // Draw returns at once while this is false, so a new list stays unseen until it is popped up.
  Visible = false;
}

Tqor_RankPop::~Tqor_RankPop() {
  ForgetSessionWindow(this, &TContestsState::wb_FamousRankPop);
}

// Rows are 20 pixels apart but only 16 high: row 3 covers offsets 44 to 59 from Top, and 60 to 63
// hit nothing.
int32_t Tqor_RankPop::RowAt(int32_t X, int32_t Y) const {
  for (int32_t n = 1; n <= kMatches; ++n)
    if (InFamousRect(X, Y, Left + 12, Top + 4 + 20 * (n - 1), Left + 28, Top + 19 + 20 * (n - 1))) return n;
  return 0;
}

void Tqor_RankPop::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, false); }

void Tqor_RankPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const Tqor_SelFamousFight_Num* choice = SessionSlot(&TContestsState::wb_SelFamousFight);
  const int32_t under = RowAt(handler.MouseX, handler.MouseY);
  // The row under the mouse wins over the chosen match; with neither, 0 lights no row.
  const int32_t lit = under != 0 ? under : choice ? choice->ChosenMatch() : 0;
  for (int32_t n = 1; n <= kMatches; ++n) {
    const int32_t y = Top + 4 + 20 * (n - 1);
    // The leading space lines the single digits up with 10.
    const std::string label = n < 10 ? " " + std::to_string(n) : std::to_string(n);
    if (n == lit) WidgetPaint().DrawText(0, Left + 12, y, 0, label, 15, 20, kRed, kGreen, 0);
    else Text(0, Left + 12, y, label, 15, 20, 0, kPlainRow);
    // Without the match choice there is no match data, so only the numbers are drawn.
    if (!choice) continue;
    const TMatch& m = choice->FMatches[static_cast<size_t>(n - 1)];
    if (m.OpenerName.empty()) continue;
    const std::string status = m.State == 1 ? std::string("《") + "该场次已开战" + "》"
                                            : "《人数：" + std::to_string(m.Headcount) + "》" + m.OpenerName;
    WidgetPaint().DrawText(0, Left + 43, y, 0, status, 20, 300, kRed, kYellow, 0);
  }
  HoverIfInside(handler);
  DrawChildren(handler);
}

void Tqor_RankPop::MouseDown(TShiftState, int x, int y) {
  const int32_t row = RowAt(x, y);
  Tqor_SelFamousFight_Num* choice = SessionSlot(&TContestsState::wb_SelFamousFight);
  if (row == 0 || !choice) return;
  if (choice->FMatches[static_cast<size_t>(row - 1)].State == 1) return AddNotice("该场次已开战");
  // This is the whole hand-over of the pick: the choice window reads its Tag on its next frame and
  // when joining.
  choice->Tag = row;
  // The next press on the match button makes a new list.
  famous::CloseWindow(this);
}

bool IsFamousRankPop(const Twb_GrBasic* Popup) { return Popup && dynamic_cast<const Tqor_RankPop*>(Popup); }

// ---- The war window ----

Tqor_FamousFight::Tqor_FamousFight() {
  // The window draws over 800 x 500 pixels; its area is all of it, so that the close,
  // join and leave buttons right and below of 500 x 400 can be pressed.
  SetBounds(0, 0, 800, 500);
  Picture = WidgetPaint().PictureNo("ash005");
  // Starts without size or click handler; Paint places it once a camp is chosen.
  FMarker = FamousButton(this, "seaf75", 0, 0, 0, 0, nullptr);
  FCloseButton = FamousButton<Twb_CloseButton>(this, "cls002", 765, 10, 16, 16, [this] { Close(); });
  // Shares its rectangle with the start button. Paint hides one of the two by role, so they do not
  // compete for a press.
  FJoinButton = FamousButton(this, "amuse04", 300, 450, 48, 20, [this] { JoinClick(); });
  FLeaveButton = FamousButton(this, "amuse06", 480, 450, 48, 20, [this] { Close(); });
  FStartButton = FamousButton(this, "amuse07", 300, 450, 48, 20, [this] { StartClick(); });
  FFieldUp = FamousButton(this, "seaf25", 137, 428, 10, 11, [this] { FieldUpClick(); });
  FFieldDown = FamousButton(this, "seaf26", 137, 465, 10, 11, [this] { FieldDownClick(); });
  for (uint8_t i = 1; i <= kCamps; ++i) {
    // The camp number is captured by value, so each button keeps its own; the buttons sit at
    // heights 130, 237 and 344.
    Twb_Button* b = FamousButton(this, "seaf74", 15, 107 * i + 23, 29, 29, [this, i] { ChooseCamp(i); });
    b->SetCursor(8);
    FCampButtons[i - 1] = b;
  }
  ClosesItself = true;
  // Starting both clocks at the current time keeps the first Tick from seeing a huge gap and
  // taking off a second at once.
  FBlinkAt = FCountdownAt = wb_NowTime;
}

Tqor_FamousFight::~Tqor_FamousFight() {
  ForgetSessionWindow(this, &TContestsState::wb_FamousFight);
}

// An opener id of 0 means none is known yet, so it must not match a role whose id is 0.
bool Tqor_FamousFight::IsOpener() const { return GameContext().Role() && FOpenerId != 0 && static_cast<int32_t>(GameContext().Role()->FId) == FOpenerId; }

void Tqor_FamousFight::Activate() { famous::KeepModal(this); }

// An Id of 0 marks an empty place, so callers need a nonzero id. Places already holding the id are
// not looked for: whoever moves a player has to call Remove first.
bool Tqor_FamousFight::Place(int32_t Id, uint8_t Camp) {
  if (Camp < 1 || Camp > kCamps) return false;
  for (TCampPlace& p : FPlaces[Camp - 1])
    if (p.Id == 0) {
      p = TCampPlace{Id, KnownName(Id)};
      return true;
    }
  return false;
}

// Sweeps all camps rather than stopping at the first hit, so a repeated id is cleared everywhere;
// the first non-empty name is returned. Id 0 is refused because it would match the empty places.
std::string Tqor_FamousFight::Remove(int32_t Id) {
  std::string name;
  for (auto& camp : FPlaces)
    for (TCampPlace& p : camp)
      if (p.Id == Id && Id != 0) {
        if (name.empty()) name = p.Name;
        p = TCampPlace{};
      }
  return name;
}

void Tqor_FamousFight::OwnJoined(uint8_t Camp) {
  for (uint8_t i = 1; i <= kCamps; ++i)
    if (i != Camp) HideButton(FCampButtons[i - 1]);
  HideButton(FJoinButton);
}

void Tqor_FamousFight::JoinClick() { SendRaw(JoinCampRequest(FMatch, FCamp)); }

void Tqor_FamousFight::StartClick() {
  if (!IsOpener()) return;
  // Starts at index 1 to skip camp 1, the opener's own; a single player in camp 2 or 3 is enough
  // to start.
  for (size_t c = 1; c < kCamps; ++c)
    for (const TCampPlace& p : FPlaces[c])
      if (p.Id != 0) {
        SendRaw(StartRequest(FMatch));
        // Dismiss and not Close: for the opener, Close would send the request that dissolves the
        // match just started.
        return Dismiss();
      }
  AddNotice("其他阵营人数不足");
}

// Only asks for the change; FField is left as it is here. Nothing is sent if the first field is
// already set or the player is not the opener.
void Tqor_FamousFight::FieldUpClick() {
  if (FField != 1 && IsOpener()) SendRaw(FieldRequest(FMatch, kFirstFieldMap));
}

void Tqor_FamousFight::FieldDownClick() {
  if (FField != 2 && IsOpener()) SendRaw(FieldRequest(FMatch, kSecondFieldMap));
}

// The opener has to be tested first: Paint gives the opener camp 1, so the second test would hold
// as well. A player without a camp leaves without a message.
void Tqor_FamousFight::Close() {
  if (IsOpener()) SendRaw(DissolveRequest(FMatch));
  else if (FCamp != 0) SendRaw(LeaveMatchRequest(FMatch));
  Dismiss();
}

void Tqor_FamousFight::Dismiss() { famous::CloseWindow(this); }

// Takes off at most one second per call and restarts from Now, so a gap of 3500 lowers the count
// by one. The unsigned difference stays right when the clock wraps, and the count stops at 0.
void Tqor_FamousFight::Tick(uint32_t Now) {
  if (FCountdown > 0 && Now - FCountdownAt > 1000) {
    --FCountdown;
    FCountdownAt = Now;
  }
}

// Settles the player's role on each frame before drawing. FOpenerId should be set before the first
// call: until it names the player, the start and field buttons are hidden, and nothing in this
// class shows them again.
void Tqor_FamousFight::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const uint32_t now = wb_NowTime;
  // The roles: the opener keeps camp 1 and gets the start and the battlefield.
  if (IsOpener()) {
    FCamp = 1;
    HideButton(FJoinButton);
    HideButton(FCampButtons[1]);
    HideButton(FCampButtons[2]);
  } else {
    HideButton(FStartButton);
    HideButton(FFieldUp);
    HideButton(FFieldDown);
  }
  // The backdrop stretched to 800 x 500 from its corners.
  constexpr int32_t W = 500, H = 400;
  p.DrawPicture(Picture, Left, Top, false);
  // Source columns 100 to 500 land on 400 to 800, and source rows 200 to 400 on 300 to 500; each
  // later piece overdraws the overlap.
  p.DrawPictureRect(Picture, Left + 400, Top, TRect{W - 400, 0, W, H}, false);
  p.DrawPictureRect(Picture, Left, Top + 300, TRect{0, 200, W, H}, false);
  p.DrawPictureRect(Picture, Left + 400, Top + 300, TRect{W - 400, 200, W, H}, false);
  p.DrawPicture(p.PictureNo("bullet01"), 0, 0, true);
  p.DrawPicture(p.PictureNo("bullet02"), 767, 0, true);
  p.DrawPicture(p.PictureNo("bullet03"), 0, 464, true);
  p.DrawPicture(p.PictureNo("bullet04"), 767, 464, true);
  p.DrawPicture(p.PictureNo("god001"), 45, 130, true);
  p.DrawPicture(p.PictureNo("god002"), 45, 230, true);
  p.DrawPicture(p.PictureNo("god003"), 45, 336, true);
  const std::string titleTail = IsSimplifiedChinese(false) ? "s" : "";
  for (int32_t i = 1; i <= 4; ++i)
    p.DrawPicture(p.PictureNo("Famous" + std::to_string(i) + titleTail), 130 * i + 30, 30, true);
  const int32_t plate = p.PictureNo("market06");
  for (int32_t j = 0; j < 3; ++j)
    for (int32_t k = 0; k < 2; ++k)
      for (int32_t l = 0; l < 4; ++l) p.DrawPicture(plate, Left + 80 + 180 * l, Top + 135 + 40 * k + 105 * j, true);
  for (int32_t j = 1; j <= kCamps; ++j)
    for (int32_t k = 1; k <= kPlaces; ++k) {
      const std::string& name = FPlaces[static_cast<size_t>(j - 1)][static_cast<size_t>(k - 1)].Name;
      // A taken place whose name is unknown draws no text, though it still counts as taken in
      // Place and StartClick.
      if (name.empty()) continue;
      // Places 1 to 4 form the upper row and 5 to 8 the lower. Place 6 of camp 2 lands at Left +
      // 270, Top + 289.
      const int32_t x = k <= 4 ? Left + 180 * k - 90 : Left + 180 * (k - 4) - 90;
      const int32_t y = Top + 106 * j + (k <= 4 ? 37 : 77);
      Text(2, x, y, name, 24, 200, 0, kRed, 1);
    }
  if (FCamp != 0) {
    FMarker->SetBounds(20, 107 * FCamp + 29, 18, 18);
  } else {
    Text(0, 80, 106, "请选择欲加入阵营", 16, 260, kRed, kWhite);
    // The labels show for 2000, stay away until 3000 has passed, and then the cycle starts again.
    if (now - FBlinkAt <= 2000)
      for (int32_t j = 1; j <= kCamps; ++j) Text(0, 5, 105 * j + 60, kCampLabels[j - 1], 16, 300, kLitBack, kLitRow);
    if (now - FBlinkAt > 3000) FBlinkAt = now;
  }
  // The countdown moves only while the window is painted; stepping it here lets the text below
  // show the new value.
  Tick(now);
  const bool low = FCountdown < 60;
  Text(0, 550, 450, CountdownText(FCountdown), 16, 360, low ? kRed : kLitBack, low ? kWhite : kLitRow);
  // The test also guards the kFieldNames index; with any other value no battlefield is drawn.
  if (FField == 1 || FField == 2) {
    Text(0, Left + 150, Top + 435, "战场名称:", 16, 200, 0, kBlue);
    Text(0, Left + 170, Top + 455, kFieldNames[FField - 1], 16, 200, 0, kOrange, 1);
    p.DrawPicture(p.PictureNo(FField == 1 ? "Scene1750" : "Scene1751"), Left + 40, Top + 418, true);
  }
}

// Paint has to come before DrawChildren, because it hides buttons and moves the marker that are
// drawn there.
void Tqor_FamousFight::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  Activate();
  HoverIfInside(handler);
  DrawChildren(handler);
}

void HoverFamousCampButton(const Twb_GrBasic* Button) {
  Tqor_FamousFight* w = SessionSlot(&TContestsState::wb_FamousFight);
  if (!w || w->FCamp == 0) return;
  const auto& camps = w->FCampButtons;
  if (std::find(camps.begin(), camps.end(), Button) == camps.end()) return;
  // Resetting all three first takes cursor 0 away from a camp that was chosen earlier.
  for (Twb_Button* b : camps) b->SetCursor(8);
  Twb_Button* chosen = camps[w->FCamp - 1];
  if (chosen == Button) chosen->SetCursor(0);
}
