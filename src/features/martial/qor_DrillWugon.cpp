/*
 * Takes an allotment from the used item to the request sent to the server. Open sets the kind,
 * which asks for the cap table, and fills the list with the role's arts; a click on a row works
 * out the largest allowed number and asks for it in the shared input form. OnNumberEntered books
 * the number in FAllot and takes it off FRemaining, and OkClick packs the bookings into one
 * message that OnConfirm sends. The input and confirm forms answer later, so their callbacks look
 * the window up in its session slot again.
 */
#include "features/martial/qor_DrillWugon.h"

#include <algorithm>
#include <utility>

#include "battle/KFManager.h"
#include "engine/pictures/Rgb565.h"
#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/martial/MartialDraw.h"
#include "features/martial/MartialListControls.h"
#include "net/Commute.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/FightState.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"

namespace {

using martial_draw::RightNumber;
using martial_draw::Text;

// The input length the shared editor gets back after a prompt, since MouseDown sets it to the
// kind's own length.
constexpr int32_t kPlainLength = 16;

struct TArtRange {
  uint16_t Low, High;
};
// Both ends belong to a range, so a single art has Low equal to High; {4018, 4021} bars four arts.
constexpr TArtRange kCastrationBarred[] = {
    {1001, 1002}, {1008, 1008}, {1011, 1011}, {1014, 1014}, {1017, 1019}, {1027, 1029}, {1033, 1033},
    {1040, 1040}, {1046, 1046}, {1101, 1102}, {1107, 1107}, {1110, 1110}, {1112, 1112}, {1114, 1114},
    {1121, 1121}, {1201, 1201}, {1504, 1504}, {1520, 1520}, {1702, 1702}, {2202, 2202}, {2206, 2206},
    {2212, 2212}, {2300, 2308}, {2606, 2606}, {2618, 2619}, {2702, 2702}, {3008, 3008}, {3101, 3101},
    {3107, 3107}, {3402, 3402}, {3406, 3409}, {3501, 3502}, {3800, 3800}, {3827, 3827}, {3842, 3842},
    {3848, 3848}, {3858, 3858}, {3891, 3891}, {4018, 4021}, {4023, 4028}, {4031, 4031}};

// The arts kinds 9 and 10 admit; every other kind admits all.
constexpr uint16_t kKind9Arts[] = {1040, 1107, 1209, 1210, 1521, 1909, 2202, 2309, 2605, 2618,
                                   2620, 3205, 3308, 3607, 3800, 3843, 3869, 3874, 3898};
constexpr uint16_t kKind10Arts[] = {1001, 1102, 1201, 1501, 1900, 2202, 2301, 2501,
                                    2602, 3201, 3301, 3603, 3805, 3843, 3864};

// Fill asks this for each art, so an art that is not admitted never becomes a row. Art 1040, for
// instance, is listed for kind 9 but left out for kind 10.
bool Admits(uint8_t kind, uint16_t art) {
  auto in = [art](const auto& list) { return std::find(std::begin(list), std::end(list), art) != std::end(list); };
  if (kind == 9) return in(kKind9Arts);
  if (kind == 10) return in(kKind10Arts);
  return true;
}

}  // namespace

bool IsCastrationBarredArt(uint16_t Art) {
  return std::any_of(std::begin(kCastrationBarred), std::end(kCastrationBarred),
                     [Art](const TArtRange& r) { return Art >= r.Low && Art <= r.High; });
}

// The position of a row is the kind number, and other code tests kinds 0, 8, 9 and 10 by number,
// so the order must stay. PromptLength is the digit count of the budget: 2'500'000 needs 7. A
// larger budget needs a longer prompt.
const std::array<Tqor_DrillWugon::TKindRow, Tqor_DrillWugon::kKinds> Tqor_DrillWugon::kKindRows = {{
    {58495, "武技天书", 10'000, 0x0E, 5, "使用「武技天书(满)」"},
    {63554, "武学全书", 2'500'000, 0x5C, 7, "使用「武学全书(满)」"},
    {63576, "武学秘本", 400'000, 0x5E, 6, "使用「武学秘本(满)」"},
    {28285, "武曲周天丹(小)", 50'000, 0x9E, 5, "使用「武曲周天丹(小)」"},
    {28286, "武曲周天丹(中)", 500'000, 0x9F, 6, "使用「武曲周天丹(中)」"},
    {28287, "武曲周天丹(大)", 2'000'000, 0xA0, 7, "使用「武曲周天丹(大)」"},
    {28288, "武曲周天丹(特大)", 5'000'000, 0xA1, 7, "使用「武曲周天丹(特大)」"},
    {28309, "使用「究极周天丹」", 500'000, 0xA7, 6, "使用「究极周天丹」"},
    {28344, "使用「独尊周天丹」", 6'500, 0xC4, 4, "使用「独尊周天丹」"},
    {37849, "使用「百家武学秘本」", 2'000'000, 0xC6, 7, "使用「百家武学秘本」"},
    {28348, "使用「旷世内功丹」", 5'000'000, 0xC7, 7, "使用「旷世内功丹」"},
}};

// The result is the position in kKindRows, so item 28309 gives 7. Test for -1 before passing it to
// Open: as a uint8_t it becomes 255, which SetKind ignores while the list is still filled.
int32_t Tqor_DrillWugon::KindOfItem(uint16_t Item) {
  for (size_t k = 0; k < kKindRows.size(); ++k)
    if (kKindRows[k].Item == Item) return static_cast<int32_t>(k);
  return -1;
}

Tqor_DrillWugon::Tqor_DrillWugon() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(230, 85, 290, 300);
  SetBorderWidth(8);
  Picture = p.PictureNo("add011");
  FTrackPicture = p.PictureNo("scr004");
  martial_draw::MakeListControls(*this, 337, 344);
  FOkButton = new Twb_Button(this);
  SetButtonPicture(*FOkButton, IsSimplifiedChinese(false) ? "log011s" : "log011");
  FOkButton->SetBounds(290, 260, 48, 20);
  FOkButton->OnPress = [this](TShiftState, int) { OkClick(); };
}

Tqor_DrillWugon::~Tqor_DrillWugon() {
  ForgetSessionSlot(&TMartialState::wb_QorDrillWugon, this);
}

// The kind must be set before the list is filled, because Fill filters the arts by FKind.
Tqor_DrillWugon* Tqor_DrillWugon::Open(uint8_t Kind) {
  if (!OpenSessionWindow(&TMartialState::wb_QorDrillWugon)) return nullptr;
  SessionSlot(&TMartialState::wb_QorDrillWugon)->SetKind(Kind);
  SessionSlot(&TMartialState::wb_QorDrillWugon)->Fill();
  return SessionSlot(&TMartialState::wb_QorDrillWugon);
}

// An unknown kind leaves the budget and the old kind untouched and sends nothing, which also keeps
// FKind a valid index into kKindRows.
void Tqor_DrillWugon::SetKind(uint8_t Kind) {
  if (Kind >= kKinds) return;
  FRemaining = kKindRows[Kind].Budget;
  if (wb_Commute) wb_Commute->SendMsg(std::string{'\x31', '\x10'});
  FKind = Kind;
}

// The four lists run in parallel: one index means the same art in each, so they are cleared and
// extended together. Without a role they stay empty and the window shows no rows.
void Tqor_DrillWugon::Fill() {
  FNames.clear(), FArts.clear(), FLevels.clear(), FValues.clear();
  if (const Twb_Role* role = GameContext().Role())
    for (const TRoleArtRecord& a : role->FArts) {
      if (a.ArtNo == 0 || !Admits(FKind, a.ArtNo)) continue;
      // Without the art manager the name is empty, but an entry is still pushed so that the lists
      // keep the same length.
      FNames.push_back(wb_KFManager ? wb_KFManager->GetArtName(a.ArtNo, 0) : std::string());
      FArts.push_back(a.ArtNo);
      FLevels.push_back(a.Level);
      FValues.push_back(a.Value3);
    }
  FCount = static_cast<int32_t>(FArts.size());
  FVisibleRows = std::min(FCount, kRows);
  if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
}

void Tqor_DrillWugon::Close() {
  FNames.clear(), FArts.clear(), FLevels.clear(), FValues.clear();
  FCount = FVisibleRows = 0;
  ForgetSessionSlot(&TMartialState::wb_QorDrillWugon, this);
  DismissForm(this);
}

// With a level cap of 100, level 50 returns the value cap, level 99 returns it with LastLevel set,
// and level 100 gives -1. An art without an entry also gives -1, which is why nothing can be
// picked before the table arrives. Unused entries hold art 0, which Fill never lists.
int32_t Tqor_DrillWugon::LookupCap(uint16_t Art, uint16_t Level, bool& LastLevel) const {
  LastLevel = false;
  for (const TCap& c : FCaps) {
    if (c.Art != Art) continue;
    if (Level >= c.LevelCap) return -1;
    LastLevel = c.LevelCap == Level + 1;
    // A cap beyond 31 bits would read as "no room left".
    return static_cast<int32_t>(std::min<uint32_t>(c.ValueCap, 0x7FFF'FFFF));
  }
  return -1;
}

// Only the entries received are overwritten; a shorter table leaves those behind it as they were.
void Tqor_DrillWugon::SetCaps(const std::vector<TCap>& Caps) {
  const size_t n = std::min(Caps.size(), kSlots);
  std::copy_n(Caps.begin(), n, FCaps.begin());
}

// Gives the points of a row back to the budget and empties its slot. An empty slot returns 0
// points, so a second call changes nothing, and a row of -1 is ignored.
void Tqor_DrillWugon::UndoAllot(int32_t Row) {
  if (Row < 0 || Row >= static_cast<int32_t>(kSlots)) return;
  TAllot& a = FAllot[static_cast<size_t>(Row)];
  FRemaining += a.Points;
  a = {};
}

// Picks a row and asks for its points. The selection is dropped first, so a click that is refused
// early or hits no row leaves nothing selected.
void Tqor_DrillWugon::MouseDown(TShiftState, int X, int Y) {
  FSelected = -1;
  if (wb_SceneState && wb_SceneState->FSceneKind == kBattleScene) return AddNotice("战斗中不得执行本指令");
  const Twb_Role* role = GameContext().Role();
  if (!role) return;
  if (role->FStatus[Twb_Role::kFaintStatus] > kPracticeFaintLimit) return AddNotice("昏迷中......");
  const int32_t rx = X - Left, ry = Y - Top;
  // The visible row becomes a list index by adding the scroll offset: with FOffset 3, the second
  // visible row is entry 4.
  for (int32_t r = 0; r < FVisibleRows && FSelected < 0; ++r)
    if (rx >= 10 && rx <= 282 && ry >= martial_draw::kDrillRowTop + martial_draw::kDrillRowStep * r && ry <= martial_draw::kDrillRowTop + martial_draw::kDrillRowHeight + martial_draw::kDrillRowStep * r)
      FSelected = r + FOffset;
  if (FSelected < 0 || FSelected >= FCount) {
    FSelected = -1;
    return;
  }
  const auto row = static_cast<size_t>(FSelected);
  const uint16_t art = FArts[row];
  if (role->FCastrated == 1 && IsCastrationBarredArt(art)) return AddNotice("自宫者不能再自修此武功");
  FMaxInput = 0;
  // The old booking is returned before the budget is tested. Otherwise a player who had spent
  // every point could not pick a row again to change it. It also means that picking a row and then
  // cancelling leaves that art with no points.
  UndoAllot(FSelected);
  if (FRemaining <= 0) return AddNotice("已无剩余点数！");
  bool last = false;
  const int32_t cap = LookupCap(art, FLevels[row], last);
  if (cap < 0) return AddNotice("该武功等级已达上限..");
  FMaxInput = FRemaining;
  // On the last level before the cap, with the own art level at 190 or more, the limit follows the
  // room left instead of the budget. With a cap of 5000 and a value of 4200 the room is 800: kind
  // 0 may enter 800 / 100 + 1 = 9, kinds 1 to 8 may enter 801. Kinds 9 and 10 keep the whole
  // budget as their limit.
  if (last && TSC_KFManager::GetOwnArtLevel(art) >= 190) {
    // Computed in 64 bits because the value is unsigned 32-bit and may exceed the cap; the
    // difference can then lie below the int32_t range, hence the clamp further down.
    const int64_t room = int64_t{cap} - int64_t{FValues[row]};
    if (FKind == 0) FMaxInput = static_cast<int32_t>(room / 100 + 1);
    else if (FKind <= 8) FMaxInput = static_cast<int32_t>(std::clamp<int64_t>(room + 1, INT32_MIN, INT32_MAX));
  }
  // Room below zero becomes a limit of 0. The prompt then offers 0..0, and OnNumberEntered refuses
  // whatever is typed.
  FMaxInput = FMaxInput <= 0 ? 0 : std::min(FMaxInput, FRemaining);
  SetVisible(false);
  if (!wb_TextInputForm) return;
  wb_TextInputForm->Editor->SetMaxLength(kKindRows[FKind].PromptLength);
  const char* lead = FKind == 0 ? "    请输入武技值    可输入点数:0.." : "    请输入熟练度    可输入点数:0..";
  // The callback captures nothing and goes through the slot, since the window may be gone by the
  // time the number is entered.
  wb_TextInputForm->AskNumber(lead + std::to_string(FMaxInput), 0, [](bool ok, int32_t number) {
    if (SessionSlot(&TMartialState::wb_QorDrillWugon)) SessionSlot(&TMartialState::wb_QorDrillWugon)->OnNumberEntered(ok, number);
  });
}

// The range is tested whatever Ok says, so a cancelled prompt whose number lies outside
// 1..FMaxInput shows the notice too.
void Tqor_DrillWugon::OnNumberEntered(bool Ok, int32_t Number) {
  if (wb_TextInputForm) wb_TextInputForm->Editor->SetMaxLength(kPlainLength);
  if (Number < 1 || Number > FMaxInput) {
    AddNotice("请输入正确数量");
    UndoAllot(FSelected);
    Ok = false;
  }
  SetVisible(true);
  if (!Ok || FSelected < 0 || FSelected >= FCount) return;
  // Plain assignment is enough, as MouseDown has already returned the row's earlier points. With
  // 10,000 left, booking 3,000 leaves 7,000.
  FAllot[static_cast<size_t>(FSelected)] = {FArts[static_cast<size_t>(FSelected)], Number};
  FRemaining -= Number;
}

// Each booked art adds its number and its points to the body. Kind 0 sends the points as 16 bits,
// which its budget of 10,000 fits, and the other kinds as 32 bits, so an art takes 4 or 6 bytes.
void Tqor_DrillWugon::OkClick() {
  std::string body;
  for (const TAllot& a : FAllot) {
    if (a.Art == 0 || a.Points <= 0) continue;
    body += WordToBytes(a.Art);
    body += FKind == 0 ? WordToBytes(static_cast<uint16_t>(a.Points)) : IntToBytes(static_cast<uint32_t>(a.Points));
  }
  // With nothing booked the click has no effect and the window stays open.
  if (body.empty()) return;
  const std::string request = std::string{'\x31', static_cast<char>(kKindRows[FKind].Head)} + body;
  // A fully spent budget needs no question. Otherwise the player must agree to give up the rest,
  // and the finished request travels through the confirm form as its tag.
  if (FRemaining == 0) return OnConfirm(true, request);
  SetVisible(false);
  if (wb_OKCancelForm)
    wb_OKCancelForm->ConfirmText(request, FKind == 0 ? "确定要放弃剩余武技值？" : "确定要放弃剩余熟练度？",
                                 [](bool ok, const std::string& tag) {
                                   if (SessionSlot(&TMartialState::wb_QorDrillWugon)) SessionSlot(&TMartialState::wb_QorDrillWugon)->OnConfirm(ok, tag);
                                 });
}

// The window is shown again for either answer; after a refusal the bookings are still there and
// can be changed.
void Tqor_DrillWugon::OnConfirm(bool Ok, const std::string& Request) {
  SetVisible(true);
  if (!Ok) return;
  // Tested again here because a fight may have begun since the row was picked. The window then
  // closes without sending the request.
  if (wb_FightState) {
    AddNotice("战斗中不能使用");
    return Close();
  }
  AddNotice(kKindRows[FKind].Notice);
  if (wb_Commute) wb_Commute->SendMsg(Request);
  Close();
}

// ---- Scrolling ----

void Tqor_DrillWugon::ScrollUp() {
  if (FOffset < 1) return;
  --FOffset;
  PlaceThumb();
}

void Tqor_DrillWugon::ScrollDown() {
  // FCount - kRows is the last offset: 12 arts allow offsets 0 to 3, while 9 or fewer give no
  // scrolling.
  if (FOffset >= FCount - kRows) return;
  ++FOffset;
  PlaceThumb();
}

void Tqor_DrillWugon::PlaceThumb() { FThumb->PlaceForRow(FOffset, FCount - kRows); }

void Tqor_DrillWugon::ThumbMoved() {
  if (FCount > kRows) FOffset = FThumb->RowOfThumb(FCount - kRows, FOffset);
}

// ---- Drawing ----

void Tqor_DrillWugon::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const int32_t L = Left, T = Top, W = Width, H = Height;
  p.DrawPictureRect(Picture, L, T, TRect{0, 0, W - 10, H}, true);
  p.DrawPictureRect(Picture, L + W - 10, T, TRect{W - 100, 0, W, H}, true);
  p.DrawPictureRect(FTrackPicture, L + 353, T + 85, TRect{0, 0, 10, 40}, true);
  p.DrawPictureRect(FTrackPicture, L + 353, T + 125, TRect{0, 150, 10, 296}, true);
  Text(L + 170, T + 50, "等级/熟练度", 96, 0, rgb565::kYellow);
  Text(L + 10, T + 50, "武功名称", 176, 0, rgb565::kYellow);
  Text(L + 290, T + 50, "已分配/点", 176, 0, rgb565::kYellow);
  Text(L + 245, T + 30, "剩余点数:" + std::to_string(FRemaining), 200, 0, rgb565::kGreen);
  // Kinds 8 and up have longer titles, so theirs start further left and get 240 pixels instead of
  // 128.
  const bool wide = FKind >= 8;
  Text(L + (wide ? 23 : 135), T + 15, kKindRows[FKind].Title, wide ? 240 : 128, 0, rgb565::kCyan, martial_draw::kLargeFont);
  Text(L + 10, T + 270,
       FKind == 0 ? "※请选择要将武技值增加到那一套武功" : "※请选择要将「熟练度」增加到那一套武功", 300, rgb565::kDarkGreen,
       rgb565::kWhite);
  martial_draw::DrawRows({martial_draw::kDrillRowTop, martial_draw::kDrillRowStep, 10, 282, martial_draw::kDrillRowHeight, rgb565::kYellow}, 0, FVisibleRows, FOffset, FCount, FSelected,
                         FMouseX, FMouseY, [&](size_t e, int32_t y, uint16_t back, uint16_t fore) {
                           Text(L + 10, T + y, FNames[e], 192, back, fore);
                           RightNumber(L + 194, T + y, FLevels[e], 40, back, fore);
                           RightNumber(L + 282, T + y, FValues[e], 88, back, fore);
                           // Only the first kSlots entries have a booking slot; the test keeps a
                           // longer list from reading past FAllot.
                           if (e < kSlots && FAllot[e].Points != 0)
                             RightNumber(L + 342, T + y, FAllot[e].Points, 88, rgb565::kBlue, rgb565::kWhite);
                         });
  // Claimed again with each paint, so the window is modal once more after a prompt shown while it
  // was hidden.
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
}

void Tqor_DrillWugon::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Paint uses the mouse position relative to the window, so it is taken before the base class
  // draws.
  FMouseX = handler.MouseX - Left, FMouseY = handler.MouseY - Top;
  Twb_Form::Draw(handler);
}
