/*
 * Shows the war news as two parallel columns in a scrolling modal window. OpenOrgsNews passes the
 * payload to the window's Open, which decodes it, builds the rows from the player's own side of
 * the war, and resets the scroll position before showing itself. ScrollTop is the state that the
 * buttons, the track and the thumb all change; Paint and the hit test add it to a shown row to
 * reach the data. PlaceThumb and ThumbDragged convert between that row offset and the thumb's
 * pixels.
 */
#include "features/orgs/OrgsNews.h"

#include <algorithm>

#include "features/orgs/OrgWindowParts.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/FeatureHelpers.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollThumb.h"
#include "ui/WidgetPaint.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/orgs/OrgsState.h"

namespace {

// The offsets follow from the field widths: 30 names of 21 bytes end at 630, three parties of 23
// end at 699, and the four-byte time ends at 703.
constexpr size_t kNewsNameField = 21, kNewsPartyField = 23, kNewsPartiesAt = 630, kNewsEndAt = 699;
constexpr int32_t kNewsRowLeft = 80, kNewsRowRight = 504, kNewsRowTop = 110, kNewsRowPitch = 20;
constexpr int32_t kNewsRightColumn = 312, kNewsColumnWidth = 192;
constexpr uint16_t kNewsBlack = 0, kNewsYellow = 0xFFE0, kNewsWhite = 0xFFFF, kNewsRed = 0xF800;
constexpr const char* kNewsEndsAt = "，战争结束时间：";
constexpr const char* kNewsAllied = "结盟";

// A byte past the payload reads as 0, so an absent length byte means an empty text and an absent
// time byte adds nothing.
uint8_t NewsByte(std::string_view P, size_t At) { return At < P.size() ? static_cast<uint8_t>(P[At]) : 0; }

// A length-prefixed text in a field of Width bytes: the length byte is cut to the
// field, and the text to what the payload holds.
std::string NewsText(std::string_view P, size_t At, size_t Width) {
  const size_t n = std::min<size_t>(NewsByte(P, At), Width - 1);
  // Needed before the subtraction below, which would wrap if the payload ended before the text
  // began.
  if (At + 1 >= P.size()) return {};
  return std::string(P.substr(At + 1, std::min(n, P.size() - (At + 1))));
}

}  // namespace

TOrgsWarNews ReadOrgsWarNews(std::string_view P) {
  TOrgsWarNews n;
  for (size_t i = 0; i < n.Names.size(); ++i) n.Names[i] = NewsText(P, i * kNewsNameField, kNewsNameField);
  n.Declarer = NewsText(P, kNewsPartiesAt, kNewsPartyField);
  n.Target = NewsText(P, kNewsPartiesAt + kNewsPartyField, kNewsPartyField);
  n.AidTarget = NewsText(P, kNewsPartiesAt + 2 * kNewsPartyField, kNewsPartyField);
  // Lowest byte first. The top byte is widened to unsigned before its shift so that a set high bit
  // does not shift into a signed int's sign; such a time comes out negative and shows as no end
  // text.
  n.EndTime = static_cast<int32_t>(NewsByte(P, kNewsEndAt) | NewsByte(P, kNewsEndAt + 1) << 8 |
                                   NewsByte(P, kNewsEndAt + 2) << 16 |
                                   static_cast<uint32_t>(NewsByte(P, kNewsEndAt + 3)) << 24);
  return n;
}

std::string OrgsWarEndText(int32_t EndTime) {
  return EndTime <= 0 ? std::string() : GameTimeOfYearText(static_cast<uint32_t>(EndTime));
}

// Both columns are filled in pairs, so they have equal length and one row count serves for both.
// The war row appears only when the own organisation is the declarer, the target or the one asked
// for aid, tested in that order; otherwise the list starts with the names.
void BuildOrgsNewsRows(const TOrgsWarNews& N, const std::string& Own, std::vector<std::string>& Left,
                       std::vector<std::string>& Right) {
  Left.clear();
  Right.clear();
  const std::string t = kNewsEndsAt + OrgsWarEndText(N.EndTime);
  const bool aid = !N.AidTarget.empty();
  std::string left, right;
  // A player outside every organisation has no side in a war.
  if (!N.Declarer.empty() && !Own.empty()) {
    if (N.Declarer == Own) {
      left = N.Target + "(" + "被宣战" + ")";
      right = "本组织向" + N.Target + "宣战" + (aid ? "，而" + N.Target + "向" + N.AidTarget + "求援" : "") + t;
    } else if (N.Target == Own) {
      left = N.Declarer + "(" + "宣战" + ")";
      right = N.Declarer + "向" + "我方宣战" + (aid ? "，本组织向" + N.AidTarget + "求援" : "") + t;
    } else if (aid && N.AidTarget == Own) {
      left = N.Declarer + "(" + "求援" + ")";
      right = N.Declarer + "向" + N.Target + "宣战" + "，" + N.Target + "向" + "我方求援" + t;
    }
  }
  if (!right.empty()) {
    Left.push_back(left);
    Right.push_back(right);
    // 24 bytes make one drawn line of the right column.
    const size_t length = right.size();
    // The blank rows leave room for the lines the long text wraps onto: 60 bytes need three lines,
    // so two blanks follow. They are ordinary rows, counted and scrolled like the others.
    const int blanks = length >= 73 ? 3 : length >= 49 ? 2 : length >= 25 ? 1 : 0;
    for (int i = 0; i < blanks; ++i) {
      Left.emplace_back();
      Right.emplace_back();
    }
  }
  for (const std::string& name : N.Names) {
    if (name.empty()) continue;
    Left.push_back(name);
    Right.push_back(kNewsAllied);
  }
}

TOzm_OrgsNews::TOzm_OrgsNews() {
  SetBounds(105, 65, 599, 422);
  Picture = OrgPicture("alf001", false);
  TitlePicture = OrgPicture("alf004");
  FClose = OrgButton<Twb_CloseButton>(this, "cls002", false, 555, 27, 16, 16, [this] { CloseWindow(); });
  FUp = OrgButton<Twb_Button>(this, "scr007", false, 519, 87, 12, 12, [this] { ScrollUp(); });
  FDown = OrgButton<Twb_Button>(this, "scr008", false, 519, 316, 12, 12, [this] { ScrollDown(); });
  FThumb = AddScrollThumb(this, OrgPicture("scr005", false), 520, kThumbTop, 10, 10, 1, kThumbTop, kThumbBottom);
  FThumb->OnMove = [this] { ThumbDragged(); };
  // On release the thumb moves to the exact place of the row it selected, as a drag can end
  // between two rows.
  FThumb->OnRelease = [this](TShiftState, int) { PlaceThumb(); };
  SetVisible(false);
}

TOzm_OrgsNews::~TOzm_OrgsNews() {
  ForgetSessionWindow(this, &TOrgsState::wb_OrgsNews);
}

void TOzm_OrgsNews::Open(std::string_view Payload) {
  News = ReadOrgsWarNews(Payload);
  // Without a manager, a role or a matching organisation, the own name stays empty and no war row
  // is built.
  const Twb_Organization* own = SessionSlot(&TWorldState::wb_OrgManager) && GameContext().Role() ? SessionSlot(&TWorldState::wb_OrgManager)->Find(GameContext().Role()->GetOrgId()) : nullptr;
  BuildOrgsNewsRows(News, own ? own->Name : std::string(), NameColumn, StateColumn);
  RowCount = static_cast<int32_t>(NameColumn.size());
  VisibleCount = std::min(RowCount, kShownRows);
  ScrollTop = 0;
  // The thumb's place depends on RowCount and ScrollTop, so both are set before this call.
  PlaceThumb();
  ShowOrgWindowModal(this);
}

void TOzm_OrgsNews::ScrollUp() {
  if (ScrollTop >= 1) --ScrollTop;
  PlaceThumb();
}

void TOzm_OrgsNews::ScrollDown() {
  // With eleven rows or fewer the bound is zero or negative and nothing scrolls.
  if (ScrollTop < RowCount - kShownRows) ++ScrollTop;
  PlaceThumb();
}

void TOzm_OrgsNews::PlaceThumb() {
  const int32_t hidden = RowCount - kShownRows;
  // The test for hidden rows also prevents a division by zero. With 31 rows 20 are hidden, and
  // ScrollTop 5 puts the thumb at 100 + 205 * 5 / 20 = 151.
  FThumb->SetPos(hidden <= 0 ? kThumbTop : kThumbTop + (kThumbBottom - kThumbTop) * ScrollTop / hidden);
}

void TOzm_OrgsNews::ThumbDragged() {
  const int32_t hidden = RowCount - kShownRows;
  if (hidden <= 0) return;
  // The inverse of PlaceThumb, rounded down: with 20 hidden rows a thumb at 200 gives 20 * 100 /
  // 205 = row 9, and the release then moves it to 192.
  ScrollTop = std::clamp(hidden * (FThumb->Pos() - kThumbTop) / (kThumbBottom - kThumbTop), 0, hidden);
}

// Tells the place on screen, not whether a row of data is there, so MouseDown checks against
// RowCount itself. Rows are 20 pixels apart but react over 17, so a point in the gap between two
// gives -1.
int32_t TOzm_OrgsNews::RowAt(int32_t X, int32_t Y) const {
  if (X < Left + kNewsRowLeft || X > Left + kNewsRowRight) return -1;
  for (int32_t i = 0; i < kShownRows; ++i) {
    const int32_t top = Top + kNewsRowTop + kNewsRowPitch * i;
    if (Y >= top && Y <= top + 16) return i;
  }
  return -1;
}

void TOzm_OrgsNews::MouseDown(TShiftState, int X, int Y) {
  const int32_t row = RowAt(X, Y);
  if (row >= 0) {
    if (ScrollTop + row < RowCount) SelectedRow = ScrollTop + row;
    return;
  }
  // The thumb's track: a row up above the thumb, a row down below it.
  const int32_t trackX = Left + FThumb->Left;
  if (X >= trackX && X < trackX + 10 && Y >= Top + kThumbTop && Y < Top + kThumbBottom + 10) {
    // A press on the thumb itself matches neither branch and scrolls nothing.
    if (Y < Top + FThumb->Top) ScrollUp();
    else if (Y >= Top + FThumb->Top + 10) ScrollDown();
  }
}

void TOzm_OrgsNews::CloseWindow() {
  // Modality is given up before the window is dismissed, so the menu handler does not keep this
  // window as its modal owner.
  ReleaseOrgModal(this);
  NameColumn.clear();
  StateColumn.clear();
  DismissSessionWindow(this, &TOrgsState::wb_OrgsNews);
}

void TOzm_OrgsNews::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // Paint receives no handler, so the mouse position is stored here first for its hover test.
  FMouseX = Handler.MouseX;
  FMouseY = Handler.MouseY;
  Twb_Form::Draw(Handler);
}

void TOzm_OrgsNews::Paint() {
  IWidgetPaint& p = WidgetPaint();
  DrawOrgPicture(Picture, Left, Top);
  DrawOrgPicture(TitlePicture, Left + 121, Top + 26);
  p.DrawText(0, Left + 80, Top + 90, 1, "---------组织名称---------", 20, 300, kNewsBlack, kNewsYellow, 0);
  p.DrawText(0, Left + kNewsRightColumn, Top + 90, 1, "----------状态----------", 20, 300, kNewsBlack, kNewsYellow, 0);
  const int32_t hover = RowAt(FMouseX, FMouseY);
  for (int32_t i = 0; i < VisibleCount; ++i) {
    const int32_t k = ScrollTop + i;
    if (k >= RowCount) break;
    const int32_t y = Top + kNewsRowTop + kNewsRowPitch * i;
    const bool lit = hover == i;
    const uint16_t back = lit ? kNewsRed : kNewsBlack, front = lit ? kNewsYellow : kNewsWhite;
    const auto row = [&](uint16_t Back, uint16_t Front) {
      p.DrawText(0, Left + kNewsRowLeft, y, Back == 0 ? 1 : 0, NameColumn[static_cast<size_t>(k)], kNewsRowPitch,
                 kNewsColumnWidth, Back, Front, 0);
      p.DrawText(0, Left + kNewsRightColumn, y, Back == 0 ? 1 : 0, StateColumn[static_cast<size_t>(k)], kNewsRowPitch,
                 kNewsColumnWidth, Back, Front, 0);
    };
    row(back, front);
    // The selected row is drawn a second time in yellow with a transparent background, so a
    // selected row under the mouse keeps the red one from the first pass.
    if (k == SelectedRow) row(kNewsBlack, kNewsYellow);
  }
}

void OpenOrgsNews(std::string_view Payload) {
  // Without a game session the news is dropped, here without a log entry.
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TOrgsState::wb_OrgsNews).Open(Payload);
}
