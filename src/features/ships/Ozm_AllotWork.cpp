/*
 * Hands out ship posts to crew rows 2 to 7 and sends the result as a byte string. Opening derives
 * the full post list from the ship's part codes and copies it into the free list. The drop-down
 * shows that free list, and a click there goes to SetPost, which stores the text for the row
 * picked last and rebuilds the list. OK turns the row texts back into codes and sends them before
 * the window closes, because closing empties both lists.
 */
#include "features/ships/Ozm_AllotWork.h"

#include <algorithm>

#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/SeaMaps.h"
#include "features/ships/ShipTables.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "net/requests/ShipsRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/ships/ShipsState.h"
#include "hud/HudState.h"

namespace allot_work {

constexpr const char* kMast = "桅杆";
constexpr const char* kGunDeck = "炮舱";
constexpr const char* kRepairRoom = "修复室";
constexpr int32_t kMostOfAKind = 7;

bool InRect(int32_t X, int32_t Y, int32_t L, int32_t T, int32_t R, int32_t B) { return X >= L && X < R && Y >= T && Y < B; }

bool EndsWith(const std::string& Text, std::string_view Tail) {
  return Text.size() >= Tail.size() && Text.compare(Text.size() - Tail.size(), Tail.size(), Tail) == 0;
}

// Adds five bytes: the id, lowest byte first, then the post. Id 300 (0x12C) on post 12 gives 2C 01
// 00 00 0C.
void AppendRecord(std::string& Plan, int32_t Id, uint8_t Post) {
  const auto id = static_cast<uint32_t>(Id);
  for (int i = 0; i < 4; ++i) Plan.push_back(static_cast<char>((id >> (8 * i)) & 0xFF));
  Plan.push_back(static_cast<char>(Post));
}

}  // namespace allot_work


// ---- The drop-down ----

TOzm_AllotWorkPop::TOzm_AllotWorkPop(TOzm_AllotWork* Owner) : FOwner(Owner) {
  SetBounds(185, 127, 101, 199);
  Picture = WidgetPaint().PictureNo("wix001");
  CreateScroller();
  PageUpButton->SetBounds(85, 4, 15, 15);
  PageDownButton->SetBounds(85, 180, 15, 15);
  Thumb->SetBounds(88, 20, 10, 10);
}

void TOzm_AllotWorkPop::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, 80, 199}, true);
  p.DrawPictureRect(Picture, Left + 80, Top, TRect{119, 0, 140, 199}, true);
  p.DrawPictureRect(HighlightPicture, Left + 88, Top + 20, TRect{0, 0, 10, 150}, true);
  p.DrawPictureRect(HighlightPicture, Left + 88, Top + 170, TRect{0, 286, 10, 296}, true);
  const std::vector<std::string>& posts = FOwner->FFreePosts;
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : -1;
  const int32_t my = wb_MenuHandler ? wb_MenuHandler->MouseY : -1;
  for (int32_t r = 0; r < VisibleRows; ++r) {
    const int32_t index = TopRow + r;
    if (index < 0 || index >= static_cast<int32_t>(posts.size())) break;
    const std::string& post = posts[static_cast<size_t>(index)];
    const int32_t y = Top + 22 + 20 * r;
    const bool over = allot_work::InRect(mx, my, Left + 4, y, Left + 85, y + 16);
    p.DrawText(0, Left + 5, y, 1, post, 15, 128, over ? 0xF800 : 0, over ? 0x07E0 : 31, 0);
    if (over && allot_work::EndsWith(post, allot_work::kGunDeck)) {
      // Code 10 is gun deck 1, hence the 9 taken off. A text with code 0 asks for deck -9, for
      // which GunDeckName returns an empty name.
      const std::string name = TOzm_AllotWork::GunDeckName(TOzm_AllotWork::PostCode(post) - 9);
      p.DrawText(0, Left + 75, y, 1, name, 15, 128, 0xFFE0, 0x0841, 0);
    }
  }
}

// Turns the click into a list index. With Top at 100 and TopRow 2, a click at Y 165 falls in row 2
// (162 to 177) and picks entry 4. The gaps between rows pick nothing, and a click below the last
// post gives an index past the end, which SetPost turns away.
void TOzm_AllotWorkPop::MouseDown(TShiftState, int X, int Y) {
  for (int32_t r = 0; r < VisibleRows; ++r) {
    const int32_t top = Top + 22 + 20 * r;
    if (allot_work::InRect(X, Y, Left + 4, top, Left + 85, top + 16)) return FOwner->SetPost(TopRow + r);
  }
}

// ---- The window ----

TOzm_AllotWork::TOzm_AllotWork() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(230, 25, 330, 489);
  Picture = p.PictureNo("seaf07");
  FOkButton = new Twb_Button(this);
  FOkButton->SetBounds(80, 387, 64, 28);
  SetButtonPicture(*FOkButton, "seaf11");
  FOkButton->OnPress = [this](TShiftState, int) { OkClick(); };
  FResetButton = new Twb_Button(this);
  FResetButton->SetBounds(190, 387, 64, 28);
  SetButtonPicture(*FResetButton, "seaf12");
  FResetButton->OnPress = [this](TShiftState, int) { ResetClick(); };
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(306, 1, 23, 23);
  SetButtonPicture(*FCloseButton, "seaf08");
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  for (int32_t row = 2; row <= 7; ++row) {
    auto* pick = new Twb_Button(this);
    pick->SetBounds(264, 40 * row + 20, 17, 20);
    SetButtonPicture(*pick, "ivt005");
    pick->Tag = row;
    pick->OnPress = [this, row](TShiftState, int) { PickClick(row); };
    FPickButtons[static_cast<size_t>(row)] = pick;
  }
  FPop = new TOzm_AllotWorkPop(this);
  if (wb_MenuHandler) wb_MenuHandler->AddForm(FPop);
}

TOzm_AllotWork::~TOzm_AllotWork() {
  ForgetSessionWindow(this, &TShipsState::wb_AllotWork);
  // The drop-down is no child: it goes with the window.
  if (FPop) {
    if (wb_MenuHandler) wb_MenuHandler->Forget(FPop);
    delete FPop;
  }
}

bool TOzm_AllotWork::RowHoldsPlayer(int32_t Row) const {
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  return ctrl && Row >= 2 && Row <= 7 && ctrl->Crew(Row).Id != 0;
}

void TOzm_AllotWork::Create(uint8_t Mode) { FMode = Mode; }

std::string TOzm_AllotWork::PostText(uint8_t Post) {
  if (Post >= 1 && Post <= 5) return "第" + Numeral(Post) + allot_work::kMast;
  if (Post >= 10 && Post <= 16) return "第" + Numeral(Post - 9) + allot_work::kGunDeck;
  if (Post >= 20 && Post <= 26) return "第" + Numeral(Post - 19) + allot_work::kRepairRoom;
  return {};
}

// Reverses PostText: the prefix and the kind name are cut off and the numeral between them is
// looked up. The third gun deck leaves 3, and 3 plus 9 gives 12.
uint8_t TOzm_AllotWork::PostCode(const std::string& Text) {
  const std::string prefix = "第";
  if (Text.rfind(prefix, 0) != 0) return 0;
  for (const auto& [kind, offset] : {std::pair{allot_work::kMast, 0}, std::pair{allot_work::kGunDeck, 9}, std::pair{allot_work::kRepairRoom, 19}}) {
    if (!allot_work::EndsWith(Text, kind)) continue;
    const size_t length = Text.size() - prefix.size() - std::string_view(kind).size();
    const int32_t n = NumeralIndex(std::string_view(Text).substr(prefix.size(), length));
    // A numeral index of 0 has to stay 0; with the offset added it would come out as 9 or 19,
    // which callers take for a post.
    return n == 0 ? 0 : static_cast<uint8_t>(n + offset);
  }
  return 0;
}

// The tens of a part code are its kind: 1 mast, 2 gun deck, 5 repair room. Posts are numbered
// within a run of one kind, so 11, 12, 21, 51 give masts 1 and 2, gun deck 1 and repair room 1.
// Equal kinds must stand together, or the numbering starts again and texts repeat.
std::vector<std::string> TOzm_AllotWork::PostsOfParts(const std::vector<uint8_t>& PartCodes) {
  std::vector<std::string> posts;
  int32_t lastKind = -1, n = 0;
  for (uint8_t code : PartCodes) {
    const int32_t kind = code / 10;
    const char* name = kind == 1 ? allot_work::kMast : kind == 2 ? allot_work::kGunDeck : kind == 5 ? allot_work::kRepairRoom : nullptr;
    if (!name) continue;
    n = kind == lastKind ? n + 1 : 1;
    lastKind = kind;
    if (n > allot_work::kMostOfAKind) continue;
    posts.push_back("第" + Numeral(n) + name);
  }
  // BuildPlan knows stand-by by its last place in this list, so nothing may be added after it.
  posts.emplace_back(kStandBy);
  return posts;
}

std::string TOzm_AllotWork::GunDeckName(int32_t N) {
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  if (!ctrl || N < 1 || N > static_cast<int32_t>(ctrl->FGunParts.size())) return {};
  return ShipItemTable().GetPartName(ctrl->FGunParts[static_cast<size_t>(N - 1)]);
}

void TOzm_AllotWork::Open() {
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  FAllPosts = PostsOfParts(ctrl ? ctrl->FPartCodes : std::vector<uint8_t>{});
  FFreePosts = FAllPosts;
  // A row whose crew post has no text, such as code 0, keeps its entry as it was.
  for (int32_t row = 2; row <= 7; ++row)
    if (ctrl)
      if (std::string text = PostText(ctrl->Crew(row).Post); !text.empty()) FChosen[static_cast<size_t>(row)] = text;
  SetVisible(true);
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
  // Shown with the window: the close button of the sea and the rows with a player.
  FCloseButton->SetVisible(FMode == 2);
  for (int32_t row = 2; row <= 7; ++row) FPickButtons[static_cast<size_t>(row)]->SetVisible(RowHoldsPlayer(row));
}

void TOzm_AllotWork::PickClick(int32_t Row) {
  FPickedRow = static_cast<uint8_t>(Row);
  FPop->SetItemCount(static_cast<int32_t>(FFreePosts.size()));
  FPop->PopupAt(Left + 185, Top + 40 * Row + 40);
}

void TOzm_AllotWork::RestoreFreePosts() { FFreePosts = FAllPosts; }

// Starts again from the full list at each choice, so the post a row gives up becomes free. If row
// 2 goes from mast 1 to gun deck 1, mast 1 is offered again and gun deck 1 disappears.
void TOzm_AllotWork::SetPost(int32_t Index) {
  if (Index < 0 || Index >= static_cast<int32_t>(FFreePosts.size())) return;
  // Copied before the list is refilled, because Index counts in the shortened list the drop-down
  // was showing.
  FChosen[FPickedRow] = FFreePosts[static_cast<size_t>(Index)];
  RestoreFreePosts();
  // Stand-by may be chosen by many, every other post by one.
  for (int32_t row = 2; row <= 7; ++row) {
    const std::string& chosen = FChosen[static_cast<size_t>(row)];
    if (!RowHoldsPlayer(row) || chosen == kStandBy) continue;
    FFreePosts.erase(std::remove(FFreePosts.begin(), FFreePosts.end(), chosen), FFreePosts.end());
  }
  FPop->TopRow = 0;
  FPop->SetItemCount(static_cast<int32_t>(FFreePosts.size()));
  FPop->SyncThumb();
}

// BuildPlan treats the cleared rows as stand-by. With the free list full again, the captain's
// share starts from the first post of each kind.
void TOzm_AllotWork::ResetClick() {
  RestoreFreePosts();
  for (std::string& text : FChosen) text.clear();
}

// Walks the free list in its order and takes the first post of each kind; the records carry the
// ship id where a crew record has the player's. With mast 2, mast 3 and gun deck 1 free, ship 5
// gets posts 2 and 10 and no repair room.
std::string TOzm_AllotWork::BuildCaptainPosts() const {
  const TOzm_BoatManager* boats = wb_BoatManager;
  const int32_t ship = boats ? boats->FOwnShipId : SessionSlot(&THudState::wb_CtrlBoat) ? SessionSlot(&THudState::wb_CtrlBoat)->FShipId : 0;
  std::string plan;
  bool mast = false, gun = false, repair = false;
  for (const std::string& post : FFreePosts) {
    if (post == kStandBy) continue;
    const uint8_t code = PostCode(post);
    if (code == 0) continue;
    bool& taken = code <= 9 ? mast : code <= 19 ? gun : repair;
    if (taken) continue;
    taken = true;
    allot_work::AppendRecord(plan, ship, code);
  }
  return plan;
}

// Needs FAllPosts filled, so it has to run before Close. Rows on stand-by or without a text add no
// bytes.
std::string TOzm_AllotWork::BuildPlan() const {
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  std::string plan;
  for (int32_t row = 2; row <= 7 && ctrl; ++row) {
    if (!RowHoldsPlayer(row)) continue;
    std::string text = FChosen[static_cast<size_t>(row)];
    if (text.empty()) text = kStandBy;
    const auto at = std::find(FAllPosts.begin(), FAllPosts.end(), text);
    // Stand-by is the last entry and goes unlisted; a post the ship has no part for
    // is left out.
    if (at == FAllPosts.end() || at + 1 == FAllPosts.end()) continue;
    allot_work::AppendRecord(plan, ctrl->Crew(row).Id, PostCode(text));
  }
  return plan + BuildCaptainPosts();
}

void TOzm_AllotWork::OkClick() {
  // Sent in both modes and ahead of the question, so answering no to sailing does not hold the
  // plan back.
  if (Twb_MsgSender* rq = GameContext().Requests()) SendShipPostPlan(*rq, BuildPlan());
  if (FMode != 1) return Close();
  // The answer may come when the window is gone, so the callback compares the session slot with
  // the captured pointer before it uses the window.
  AskConfirm(0, "确定要出海吗？", [this](bool Ok, int32_t) {
    if (SessionSlot(&TShipsState::wb_AllotWork) == this) SailConfirmed(Ok);
  });
}

// The answer is sent whether it is yes or no. After Close no member is used, since dismissing may
// end the window.
void TOzm_AllotWork::SailConfirmed(bool Ok) {
  Close();
  GameContext().Send(SendShipSetSail, Ok);
}

void TOzm_AllotWork::Close() {
  if (wb_MenuHandler) {
    if (wb_MenuHandler->PopList == FPop) wb_MenuHandler->SetPopForm(nullptr);
    wb_MenuHandler->RemoveForm(FPop);
  }
  FPop->SetVisible(false);
  FFreePosts.clear();
  FAllPosts.clear();
  // Comes last, because the lines above still use FPop and the lists.
  DismissSessionWindow(this, &TShipsState::wb_AllotWork);
}

void TOzm_AllotWork::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const int32_t box = p.PictureNo("yes003");
  for (int32_t row = 2; row <= 7; ++row) {
    if (!RowHoldsPlayer(row)) continue;
    p.DrawPictureRect(box, Left + 185, Top + 40 * row + 15, TRect{0, 0, 70, 32}, true);
    p.DrawPictureRect(box, Left + 255, Top + 40 * row + 15, TRect{127, 0, 158, 32}, true);
    p.DrawText(0, Left + 194, Top + 40 * row + 23, 1, FChosen[static_cast<size_t>(row)], 20, 148, 0, 0xFFE0, 0);
  }
  p.DrawText(0, Left + 132, Top + 70, 1, "分配工作", 20, 148, 0, 0x0841, 0);
}

// The names go on after the base draw and before the children, so a button lies over a name where
// they overlap.
void TOzm_AllotWork::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Twb_GrBasic::Draw(Handler);
  IWidgetPaint& p = WidgetPaint();
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  for (int32_t row = 2; row <= 7 && ctrl; ++row)
    if (RowHoldsPlayer(row))
      p.DrawText(0, Left + 55, Top + 40 * row + 25, 1, ctrl->Crew(row).Name, 20, 448, 0, 31, 0);
  DrawChildren(Handler);
}

void OpenAllotWork(uint8_t Mode) {
  if (!wb_GameSession || SessionSlot(&TShipsState::wb_AllotWork)) return;
  TOzm_AllotWork& w = wb_GameSession->Open(&TShipsState::wb_AllotWork);
  w.Create(Mode);
  w.Open();
}

void OpenCrewPostsAtSea() {
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  bool crew = false;
  for (int32_t slot = 2; slot <= 7 && ctrl; ++slot) crew = crew || ctrl->Crew(slot).Id != 0;
  if (!crew) return note_form::Notice("没有船员可以分配工作", 0);
  OpenAllotWork(2);
}
