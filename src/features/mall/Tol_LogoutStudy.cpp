/*
 * Lists the role's martial arts and asks the server to study the chosen one while the player is
 * offline. OpenLogoutStudyWindow opens the window and FillArtList copies the arts into FArts,
 * which the drawing, the mouse and the request share by index. The rules are applied on the click:
 * MouseDown keeps a selection only if CanStudyArt agrees, and Confirm relies on that. A failed
 * rule usually puts up a notice through Refuse.
 */
#include "features/mall/Tol_LogoutStudy.h"

#include <algorithm>

#include "battle/KFManager.h"
#include "engine/pictures/Rgb565.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/martial/DrillWugon.h"
#include "features/orgs/OrgWindowParts.h"
#include "net/requests/OtherRequests.h"
#include "scene/SceneLinks.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/Tol_Scroll.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/mall/MallState.h"

namespace {

constexpr uint16_t kPartnerArt = 2501;
// Carrying it spares the basic-art ratio and the experience rule.
constexpr uint16_t kStudyCharm = 40787;
// Shared by MouseDown and Draw, so that the row that lights up is the row a click selects.
constexpr int32_t kRowTop = 67, kRowStep = 20, kRowLeft = 10, kRowRight = 300;
constexpr uint16_t kHoverText = 0xFE04, kHoverBack = 0xF800, kHintBack = 0x0540;
constexpr const char* kBasicArtNames[15] = {"基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法",
                                            "基本内功", "基本刺术", "基本身法", "基本毒术", "基本医术",
                                            "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};
constexpr const char* kNoExperience = "实战经验不足";

// The arts a castrated character may no longer study by himself: (first, last).
constexpr std::pair<uint16_t, uint16_t> kCastratedArts[] = {
    {1001, 1002}, {1008, 1008}, {1011, 1011}, {1014, 1014}, {1017, 1019}, {1027, 1029}, {1033, 1033},
    {1040, 1040}, {1046, 1046}, {1101, 1102}, {1107, 1107}, {1110, 1110}, {1112, 1112}, {1114, 1114},
    {1121, 1121}, {1201, 1201}, {1504, 1504}, {1520, 1520}, {1702, 1702}, {2202, 2202}, {2206, 2206},
    {2212, 2212}, {2300, 2308}, {2606, 2606}, {2618, 2619}, {2702, 2702}, {3008, 3008}, {3101, 3101},
    {3107, 3107}, {3402, 3402}, {3406, 3409}, {3501, 3502}, {3800, 3800}, {3827, 3827}, {3842, 3842},
    {3848, 3848}, {3858, 3858}, {3891, 3891}, {4018, 4021}, {4023, 4028}, {4031, 4031}};

// A sect's row: its token item and the four arts its members may self-study.
struct TStudySect {
  // IsOwnSectArt searches the rows by sect number, so their order is free, but a second row for
  // the same sect would not be reached.
  uint16_t Sect;
  uint16_t Token;
  std::array<uint16_t, 4> Arts;
};
constexpr TStudySect kStudySects[16] = {
    {10, 58184, {1050, 1051, 1052, 1053}}, {11, 58185, {1125, 1126, 1127, 1128}},
    {12, 58186, {1213, 1214, 1215, 1216}}, {15, 58187, {1522, 1523, 1524, 1525}},
    {19, 58190, {1910, 1911, 1912, 1913}}, {23, 58188, {2310, 2311, 2312, 2313}},
    {25, 58189, {2513, 2514, 2515, 2516}}, {26, 58194, {2622, 2623, 2624, 2625}},
    {32, 58191, {3206, 3207, 3208, 3209}}, {33, 58193, {3309, 3310, 3311, 3312}},
    {36, 58192, {3612, 3613, 3614, 3615}}, {21, 64806, {2130, 2131, 2133, 1052}},
    {22, 64807, {2225, 2226, 2227, 1052}}, {27, 33542, {2727, 2728, 2729, 1052}},
    {14, 33617, {1424, 1425, 1426, 1052}}, {13, 33781, {1334, 1335, 1336, 1052}}};

bool Castrated(int32_t Art) {
  // Both ends of a range belong to it: 2304 falls in 2300 to 2308, and a single art is written
  // with equal ends.
  return std::any_of(std::begin(kCastratedArts), std::end(kCastratedArts),
                     [Art](const auto& r) { return Art >= r.first && Art <= r.second; });
}

// Kinds count from 1, so the caller must have ruled out 0 and anything beyond the array.
const TRoleBasicSkill& BasicOf(const Twb_Role& Role, int32_t Kind) { return Role.FBasicSkills[static_cast<size_t>(Kind - 1)]; }

// Gives back false so that a rule can show its notice and fail in one return statement.
bool Refuse(const std::string& Text) {
  AddNotice(Text, 0);
  return false;
}

}  // namespace

TTol_LogoutStudy::TTol_LogoutStudy() {
  SetBounds(230, 85, 290, 300);
  SetBorderWidth(8);
  LoadFrame2();
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("add011");
  FScroll = std::make_unique<TTol_Scroll2>(this, 1);
  FScroll->TrackPicture = p.PictureNo("scr004");
  FScroll->SetTrack(305, 64, 10, 172);
  FScroll->SetPageSize(kRows);
  FScroll->UpButton->SetBounds(296, 42, 12, 12);
  FScroll->DownButton->SetBounds(296, 232, 12, 12);
  FScroll->Thumb->SetBounds(297, 33, 10, 10);
  FScroll->Thumb->MinPos = 56;
  FScroll->Thumb->MaxPos = 222;
  FCloseButton = OrgButton<Twb_CloseButton>(this, "cls002", false, 294, 3, 16, 16, [this] { Close(); });
  FConfirmButton = OrgButton<Twb_Button>(this, "log011", false, 124, 260, 48, 20, [this] { Confirm(); });
  SetVisible(true);
}

TTol_LogoutStudy::~TTol_LogoutStudy() {
  ForgetSessionSlot(&TMallState::wb_TolLogoutStudy, this);
}

void TTol_LogoutStudy::FillArtList() {
  FArts.clear();
  if (const Twb_Role* role = GameContext().Role())
    for (const TRoleArtRecord& a : role->FArts) {
      if (a.ArtNo == 0 || a.ArtNo == kPartnerArt) continue;
      // The name is looked up once here and stored with the row; without the art manager it stays
      // empty and the row is listed all the same.
      const std::string name = wb_KFManager ? wb_KFManager->GetArtName(a.ArtNo, 0) : std::string();
      FArts.push_back({name, a.ArtNo, a.Level, a.Value3});
    }
  // The scroll range is the number of arts that do not fit; with kRows arts or fewer it is 0 and
  // the list stays put.
  FScroll->SetMax(std::max<int32_t>(static_cast<int32_t>(FArts.size()) - kRows, 0));
  ShowOrgWindowModal(this);
}

void TTol_LogoutStudy::Close() {
  if (FClosed) return;
  FClosed = true;
  FArts.clear();
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &TMallState::wb_TolLogoutStudy);
}

void TTol_LogoutStudy::Confirm() {
  // Without a valid selection the button does nothing and the window stays open.
  if (FSelected < 0 || FSelected >= static_cast<int32_t>(FArts.size())) return;
  if (Twb_Role* role = GameContext().Role()) {
    // One token from bag section 3 is used, the first found; the search ends there because using
    // an item may change the bag. The request below goes out with or without a token.
    const TRoleBagSection& bag = role->Bag(3);
    for (int32_t i = 0; i < bag.Used && i < TRoleBagSection::kEntries; ++i)
      if (bag.Entries[static_cast<size_t>(i)].Item == kStudyToken) {
        role->UseBagItem(3, i, 0);
        break;
      }
  }
  // Must come before Close, which clears the list that the selected index points into.
  SendRaw(std::string{'\x31', '\xA8'} + WordToBytes(FArts[static_cast<size_t>(FSelected)].Art));
  Close();
}

int32_t TTol_LogoutStudy::IndexOfRow(int32_t Row) const {
  // Position 3 and row 2 give index 5, or -1 when the list has just five arts. Rows fill from the
  // top, so callers can stop at the first -1.
  const int32_t index = FScroll->Position + Row;
  return Row >= FFirstRow && Row <= FLastRow && index < static_cast<int32_t>(FArts.size()) ? index : -1;
}

void TTol_LogoutStudy::MouseDown(TShiftState, int X, int Y) {
  // The old selection goes first, so a click beside the rows, or on an art that may not be
  // studied, leaves nothing selected.
  FSelected = -1;
  for (int32_t r = FFirstRow; r <= FLastRow; ++r) {
    const int32_t index = IndexOfRow(r);
    if (index < 0) break;
    const int32_t top = Top + kRowTop + kRowStep * r;
    if (X >= Left + kRowLeft && X < Left + kRowRight && Y >= top && Y < top + kRowStep) FSelected = index;
  }
  if (FSelected < 0) return;
  const TArtRow& row = FArts[static_cast<size_t>(FSelected)];
  // Levels above 255 are judged as 255, so the experience rule in CanStudyArt asks for at most 255
  // * 255 * 5 = 325,125.
  if (!CanStudyArt(row.Art, std::min<int32_t>(row.Level, 255))) FSelected = -1;
}

int32_t TTol_LogoutStudy::OnlineHours() {
  // A unit counts as 75 seconds, so 48 units make an hour and 47 still give 0. The product is
  // taken in 64 bits because a large unit count would overflow 32.
  return static_cast<int32_t>(uint64_t{scene_links::OnlineUnits()} * 75 / 3600);
}

bool TTol_LogoutStudy::IsOwnSectArt(int32_t Art) {
  const Twb_Role* role = GameContext().Role();
  // Without a role the sect is 0, which no row has, so the role is not dereferenced in the loop.
  const uint16_t sect = role ? role->GetSectId() : 0;
  for (const TStudySect& row : kStudySects)
    if (row.Sect == sect) {
      const bool listed = std::find(row.Arts.begin(), row.Arts.end(), Art) != row.Arts.end();
      // Membership is not enough: the art must be among the sect's four and the sect's token must
      // be carried. Failing either gives the same notice.
      if (listed && role->CheckItemCount(row.Token, 0, 1)) return true;
      break;
    }
  return Refuse("非自身门派武功");
}

bool TTol_LogoutStudy::CheckClassRequirements(uint8_t ArtClass, int32_t Art) {
  const Twb_Role* role = GameContext().Role();
  if (!role) return false;
  const uint32_t experience = role->FCombatExp;
  // The rules are tested in order and the first that fails gives the notice. Class 1 has its own
  // set; other classes use the one after this block.
  if (ArtClass == 1) {
    if (role->FEssenceMax < 888) return Refuse("精最大值不够喔");
    if (role->FVitalityMax < 8888) return Refuse("气最大值不够喔");
    if (role->FSpiritMax < 888) return Refuse("神最大值不够喔");
    if (experience < 10'000'000) return Refuse(kNoExperience);
    if (role->FSectSkill < 100) return Refuse("门派技能等级不足");
    for (int32_t kind : {6, 8, 14, 13})
      if (BasicOf(*role, kind).Level < 100) return Refuse(std::string(kBasicArtNames[kind - 1]) + "等级不足");
    return true;
  }
  // These two arts skip the remaining rules, including those on composure, agility and experience.
  if (Art == 3862 || Art == 3801) return true;
  if (Art == 3972 && OnlineHours() < 1500) return Refuse("你在线时间还不够喔！");
  if (role->FComposure < 20) return Refuse("定力不足");
  if (role->FAgility < 25) return Refuse("机敏不足");
  if (BasicOf(*role, 6).Level < 100) return Refuse("基本内功等级不足");
  if (experience < 10'000'000) return Refuse(kNoExperience);
  if (role->FJianghuExp < 27'000) return Refuse("江湖历练不足");
  return true;
}

bool TTol_LogoutStudy::CanStudyArt(int32_t Art, int32_t Level) {
  const Twb_Role* role = GameContext().Role();
  const TSC_KFManager* arts = wb_KFManager;
  if (Art == kPartnerArt || !role || !arts) return false;
  if (Castrated(Art) && role->FCastrated == 1) return Refuse("自宫者不能再自修此武功");
  // A class-1 or class-2 art that fails its own rules keeps its notice; the basic-art
  // rules below still decide.
  const uint8_t artClass = arts->GetArtClass(Art);
  // The order matters: each test runs only if the one before it passed, so a failure in the sect
  // test is not followed by notices about attributes.
  if (artClass == 1 && IsOwnSectArt(Art) && CheckClassRequirements(1, Art) &&
      TOzm_DrillWugon::CheckLevelCap(static_cast<uint16_t>(Art), static_cast<uint16_t>(Level)))
    return true;
  if (artClass == 2 && CheckClassRequirements(2, Art)) return true;
  const int32_t index = arts->FindArtAttrIndex(Art);
  if (index == -1) return false;
  std::vector<int32_t> basics;
  // Arts above 9999 belong to a single basic art, taken from their place in the attribute table;
  // the others may name several groups, where 0 means none.
  if (Art > 9999) {
    basics.push_back(index + 1);
  } else {
    for (uint8_t kind : arts->GetArtGroups(Art))
      if (kind != 0) basics.push_back(kind);
  }
  if (basics.empty()) return false;
  // The first basic art with a level or some experience is the one measured below, even if a later
  // one is higher. The range test must precede BasicOf, which does not check.
  const auto learned = std::find_if(basics.begin(), basics.end(), [role](int32_t kind) {
    if (kind < 1 || kind > 15) return false;
    const TRoleBasicSkill& s = BasicOf(*role, kind);
    return s.Level != 0 || s.Exp != 0;
  });
  if (learned == basics.end()) return Refuse("无符合的基本武功");
  const bool charm = role->CheckItemCount(kStudyCharm, 0, 1);
  // The basic art needs at least two thirds of the art's level: for level 90, 60 passes and 59
  // does not. From level 195 on the ratio is no longer asked.
  if (!charm && Level < 195 && Level / 3.0 > BasicOf(*role, *learned).Level / 2.0) return Refuse("基本武功等级不足");
  if (charm) return true;
  // Level 90 needs 90 * 90 * 5 = 40,500 combat experience; exactly that much is enough.
  if (uint64_t(Level) * uint64_t(Level) * 5 > role->FCombatExp) return Refuse(kNoExperience);
  return true;
}

void TTol_LogoutStudy::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const int32_t L = Left, T = Top, W = Width, H = Height;
  p.DrawPictureRect(Picture, L, T, TRect{0, 0, W - 10, H}, true);
  // The right edge of the picture is drawn again further out, so the background reaches 40 pixels
  // past Width. The close button and the scroll bar stand on that extra strip.
  p.DrawPictureRect(Picture, L + W - 60, T, TRect{W - 100, 0, W, H}, true);
  FScroll->Paint();
  // Covers the last ten pixels of the track with the end piece of its picture, so it has to follow
  // the scroll bar's own painting.
  p.DrawPictureRect(FScroll->TrackPicture, FScroll->TrackX, FScroll->TrackY + FScroll->TrackHeight - 10,
                    TRect{0, 286, FScroll->TrackWidth, 296}, true);
  p.DrawText(2, L + 125, T + 15, 1, "离线练功", 20, 128, 0, rgb565::kCyan, 0);
  p.DrawText(0, L + 10, T + 48, 1, "武功名称", 20, 96, 0, rgb565::kYellow, 0);
  p.DrawText(0, L + 170, T + 48, 1, "等级/熟练度", 20, 96, 0, rgb565::kYellow, 0);
  p.DrawText(0, L + 10, T + 250, 0, "※请选择一套武功", 20, 300, kHintBack, rgb565::kWhite, 0);
}

void TTol_LogoutStudy::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  HoverIfInside(handler);
  FMouseX = handler.MouseX, FMouseY = handler.MouseY;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  for (int32_t r = FFirstRow; r <= FLastRow; ++r) {
    const int32_t index = IndexOfRow(r);
    if (index < 0) break;
    const TArtRow& row = FArts[static_cast<size_t>(index)];
    const int32_t y = Top + kRowTop + kRowStep * r;
    // The row lights up only while this window itself holds the hover, not when one of its buttons
    // or another window has it.
    const bool under = handler.Hover == this && FMouseX >= Left + kRowLeft && FMouseX < Left + kRowRight &&
                       FMouseY >= y && FMouseY < y + kRowStep;
    // The colours under the mouse win over the red of the selected row.
    const uint16_t colour = under ? kHoverText : index == FSelected ? rgb565::kRed : rgb565::kWhite;
    const uint8_t plain = under ? 0 : 1;
    const uint16_t back = under ? kHoverBack : 0;
    p.DrawText(0, Left + 10, y, plain, row.Name, 20, 96, back, colour, 0);
    p.DrawText(0, Left + 170, y, plain, std::to_string(row.Level) + "/" + std::to_string(row.Proficiency), 20, 96,
               back, colour, 0);
  }
  // The buttons and the scroll bar come last so that they lie over the background and the rows.
  DrawChildren(handler);
}

void OpenLogoutStudyWindow() {
  if (!wb_GameSession) return;
  // The list is filled at opening and not refreshed while the window is up, so it shows the arts
  // as they were at that moment.
  wb_GameSession->Open(&TMallState::wb_TolLogoutStudy).FillArtList();
}
