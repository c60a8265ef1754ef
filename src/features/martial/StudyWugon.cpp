/*
 * Runs the window in which the player spends learning points with a teacher. Open fills the teach
 * list and RefreshOwnSkillList builds the player's own list from the role; both are kept as
 * parallel vectors with one index per row. A double click asks for a single step, while a right
 * click asks for a number of points, which OnPointsEntered either sends at once or leaves to
 * CheckTimers, run at the end of Draw. ApplyStudyResult writes the server's answer into the role
 * and the own list. FAnswerReceived and FLastRequestTime link these paths, as Close waits on them.
 */
#include "features/martial/StudyWugon.h"

#include <algorithm>

#include "battle/KFManager.h"
#include "engine/pictures/Rgb565.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/Ranges.h"
#include "engine/util/WireBytes.h"
#include "features/martial/MartialDraw.h"
#include "features/martial/MartialLink.h"
#include "hud/CommandForm.h"
#include "net/requests/CartsRequests.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/MartialRequests.h"
#include "net/requests/NpcRequests.h"
#include "net/requests/SeaRequests.h"
#include "platform/SysUtils.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/FactionManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"

namespace {

constexpr int32_t kFirstBasic = 8001, kLastBasic = 8015;
// Rows stand 21 pixels apart and take clicks over 20 of them, so row 2 covers 222 to 242 below the
// window's top edge.
constexpr int32_t kStudyRowTop = 180, kStudyRowStep = 21;
constexpr int32_t kTeachThumbX = 308, kOwnThumbX = 642, kTrackBottom = 325;
// In order: the gap LearnSelected keeps between requests, how long Close holds out for an answer,
// the wait before a timed step is sent, and the eight minutes after which quick spending ends.
constexpr uint32_t kStepGapMs = 500, kCloseWaitMs = 5'000, kTimedStepMs = 60'000, kQuickLimitMs = 480'000;
constexpr int32_t kQuickMinimum = 1'000;
constexpr uint16_t kDark = 0x0841;
constexpr const char* kQuickRefusal = "在快速消点状态下 至少要1000点才能消";
constexpr const char* kNoEnergy = "精不足无法学习";

bool IsBasic(int32_t code) { return code >= kFirstBasic && code <= kLastBasic; }

bool QuickOn() { return wb_CommandForm && wb_CommandForm->FFastForget != 0; }

std::string ArtName(int32_t code) { return wb_KFManager ? wb_KFManager->GetArtName(code, 0) : std::string(); }

// The requirement text of an art, empty when nothing stands against it.
std::string Requirement(int32_t code) {
  // Reading is not looked up in the art tables. Without a manager the text is empty as well, so
  // callers go on as if nothing stood in the way.
  if (code == TOzm_StudyWugon::kReadingCode || !wb_KFManager) return std::string();
  return Trim(wb_KFManager->CheckLearnRequirements(code));
}

bool HasFreeArtSlot(const Twb_Role& role) {
  return std::any_of(role.FArts.begin(), role.FArts.end(), [](const TRoleArtRecord& a) { return a.ArtNo == 0; });
}

// The store writes of a result: a basic skill only for the fifteen basic codes.
void StoreResult(Twb_Role& role, const Twb_Role::TStudyResult& r, bool known) {
  // The index comes from the code as the server sends it, without ExchangeCode, because
  // FBasicSkills is ordered by those codes. RefreshOwnSkillList reads the array the same way.
  if (IsBasic(r.Art)) {
    role.FBasicSkills[static_cast<size_t>(r.Art - 8001)] = {r.Level, r.Exp};
  } else if (r.Art == TOzm_StudyWugon::kReadingCode) {
    role.FReadingLevel = r.Level;
    // FReadingExp is filled through a signed 32-bit value, so anything above 0x7FFFFFFF is held at
    // that limit instead of turning negative.
    role.FReadingExp = static_cast<int32_t>(std::min<uint32_t>(r.Exp, 0x7FFF'FFFF));
  } else if (known) {
    for (TRoleArtRecord& a : role.FArts)
      if (a.ArtNo == r.Art) a.Level = r.Level, a.Value3 = r.Exp;
  } else {
    // The break keeps a new art to the first free slot; without it every free slot would take the
    // art. When no slot is free, nothing is stored.
    for (TRoleArtRecord& a : role.FArts)
      if (a.ArtNo == 0) {
        a.ArtNo = r.Art, a.Level = r.Level, a.Value3 = r.Exp;
        break;
      }
  }
}

using martial_draw::RightNumber;
using martial_draw::Text;

}  // namespace

// Clears the panel's flags and tells the player, who gets the notice even when there is no panel.
// FFastForgetStart is not touched here; CheckTimers clears it after the call.
void EndQuickPointSpending() {
  if (Twb_CommandForm* panel = wb_CommandForm) {
    panel->FFastForget = 0;
    panel->FQuickPointRemoval = 0;
  }
  AddNotice("你的快速消点状态 已经结束了");
}

// Swaps the two codes in which the window's lists differ from the server's numbering. It is its
// own inverse, so one function serves both directions: teach row 8014 is sent as 8015, and an
// answer for 8015 updates row 8014 while StoreResult writes index 14. Leaving the call out on one
// path would credit the wrong skill.
int32_t TOzm_StudyWugon::ExchangeCode(int32_t Code) {
  if (Code == 8014) return 8015;
  if (Code == 8015) return 8014;
  return Code;
}

TOzm_StudyWugon::TOzm_StudyWugon() {
  IWidgetPaint& p = WidgetPaint();
  // The thumbs take their lower limit from Height, so the bounds must be set before they are
  // built: 407 - 100 gives 307.
  SetBounds(40, 100, 735, 407);
  ClosesItself = true;
  Picture = p.PictureNo(IsSimplifiedChinese(false) ? "lrn004s" : "lrn004");
  FSecondPicture = p.PictureNo("teach07");
  // The press handler copies the member pointer and does not refer to the parameter, since it runs
  // long after this constructor's locals are gone.
  auto arrow = [&](int32_t x, int32_t y, const char* key, void (TOzm_StudyWugon::*scroll)()) {
    auto* b = new Twb_Button(this);
    SetButtonPicture(*b, key);
    b->SetBounds(x, y, 20, 18);
    b->OnPress = [this, scroll](TShiftState, int) { (this->*scroll)(); };
    return b;
  };
  FTeachUp = arrow(312, 154, "lrn001", &TOzm_StudyWugon::TeachUp);
  FTeachDown = arrow(312, 330, "lrn002", &TOzm_StudyWugon::TeachDown);
  FOwnUp = arrow(646, 154, "lrn001", &TOzm_StudyWugon::OwnUp);
  FOwnDown = arrow(646, 330, "lrn002", &TOzm_StudyWugon::OwnDown);
  FCloseButton = AddCloseButton(this, 668, 45);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  // While the thumb is dragged its position sets the top row; on release the thumb is put at the
  // place that belongs to that row.
  auto thumb = [&](int32_t x, void (TOzm_StudyWugon::*moved)(), void (TOzm_StudyWugon::*placed)()) {
    auto* t = new Twb_ScrollButton(this);
    t->Picture = p.PictureNo("lrn003");
    t->Orientation = 1;
    t->SetBounds(x, kThumbTop, 20, 24);
    t->MinPos = kThumbTop;
    t->MaxPos = Height - 100;
    t->OnMove = [this, moved] { (this->*moved)(); };
    t->OnRelease = [this, placed](TShiftState, int) { (this->*placed)(); };
    return t;
  };
  FTeachThumb = thumb(kTeachThumbX, &TOzm_StudyWugon::TeachThumbMoved, &TOzm_StudyWugon::PlaceTeachThumb);
  FOwnThumb = thumb(kOwnThumbX, &TOzm_StudyWugon::OwnThumbMoved, &TOzm_StudyWugon::PlaceOwnThumb);
  FLastRequestTime = wb_NowTime;
  // The player's position and map at opening are kept for comparison: Draw leaves the window as
  // soon as either has changed.
  if (const Twb_Man* own = OwnMan()) FOwnX = own->GetX(), FOwnY = own->GetY();
  FOwnMap = CurrentMapNo();
}

TOzm_StudyWugon::~TOzm_StudyWugon() {
  ForgetSessionSlot(&TMartialState::wb_StudyWugon, this);
}

TOzm_StudyWugon* TOzm_StudyWugon::Open(uint8_t Mode, uint32_t NpcNumber, const std::string& TeacherName,
                                       const std::vector<TTeachArt>& Arts) {
  // The window stack owns the window: without one there is nowhere to show it.
  if (SessionSlot(&TMartialState::wb_StudyWugon) || !wb_MenuHandler) return nullptr;
  TOzm_StudyWugon* w = OpenSessionWindow(&TMartialState::wb_StudyWugon);
  if (!w) return nullptr;
  // The teach list has to be filled before RefreshOwnSkillList runs, because that call counts its
  // rows.
  for (const TTeachArt& a : Arts)
    w->AddTeachArt(a.Code == kReadingCode ? std::string("读书识字") : ArtName(a.Code), a.Code, a.Ceiling);
  w->FMode = Mode;
  w->FNpcNumber = NpcNumber;
  w->FTeacherName = TeacherName;
  // Close sends the same request with 1 in place of 2, so the two calls belong together.
  GameContext().Send(SendNpcTalkCode, 5, 2);
  w->RefreshOwnSkillList(Mode == 1 ? 1 : 0);
  return w;
}

std::string TOzm_StudyWugon::MasterNpcName() {
  // Numbers outside 1..65535 are not looked up, since the cast to 16 bits would turn 65537 into 1.
  // Index 0 stands for no record and gives an empty name.
  const int index = GameContext().Role() && GameContext().Role()->FMasterNpc > 0 && GameContext().Role()->FMasterNpc <= 0xFFFF
                        ? FindNpcRecord(static_cast<uint16_t>(GameContext().Role()->FMasterNpc))
                        : 0;
  return index > 0 ? NpcTable[static_cast<size_t>(index)].NameText() : std::string();
}

void TOzm_StudyWugon::OpenFromNpc(int32_t NpcCode) {
  if (SessionSlot(&TMartialState::wb_StudyWugon) || NpcCode <= 0 || NpcCode > 0xFFFF) return;
  constexpr int32_t kReadingMaster = 39032;
  std::vector<TTeachArt> arts;
  if (NpcCode == kReadingMaster) {
    arts.push_back({kReadingCode, 100});
  } else if (const int index = FindNpcRecord(static_cast<uint16_t>(NpcCode)); index > 0) {
    const NpcRecord& npc = NpcTable[static_cast<size_t>(index)];
    // Each of these pairs holds an art code and the ceiling up to which it is taught; code 0 marks
    // an unused pair. When no record is found the window still opens, with an empty teach list.
    for (size_t slot = 2; slot < 15; ++slot)
      if (npc.Pairs123[slot].First != 0) arts.push_back({npc.Pairs123[slot].First, npc.Pairs123[slot].Second});
  }
  Open(0, static_cast<uint32_t>(NpcCode), MasterNpcName(), arts);
}

// The three vectors share one index per row, so they must grow and be cleared together.
void TOzm_StudyWugon::AddTeachArt(const std::string& Name, int32_t Code, int32_t Ceiling) {
  FTeachNames.push_back(Name);
  FTeachCodes.push_back(Code);
  FTeachCeilings.push_back(Ceiling);
}

// Rebuilds the own list in the order basic skills, reading, arts, skipping entries whose level and
// experience are both 0. It also recounts both lists and takes focus and modal state, which makes
// it the last step of Open. A FromPlayerTeacher of 1 switches the window to mode 1; other values
// leave FMode as it is.
void TOzm_StudyWugon::RefreshOwnSkillList(uint8_t FromPlayerTeacher) {
  if (FromPlayerTeacher == 1) FMode = 1;
  FOwnNames.clear(), FOwnCodes.clear(), FOwnLevels.clear(), FOwnProficiencies.clear();
  auto add = [this](const std::string& name, int32_t code, int64_t level, int64_t exp) {
    FOwnNames.push_back(name);
    FOwnCodes.push_back(code);
    FOwnLevels.push_back(static_cast<int32_t>(level));
    FOwnProficiencies.push_back(static_cast<int32_t>(exp));
  };
  if (const Twb_Role* role = GameContext().Role()) {
    for (int32_t k = 1; k <= 15; ++k) {
      const TRoleBasicSkill& s = role->FBasicSkills[static_cast<size_t>(k - 1)];
      if (s.Level == 0 && s.Exp == 0) continue;
      // k follows the server's numbering: for k = 15 the level is read from index 14 and listed
      // under code 8014.
      const int32_t code = ExchangeCode(8000 + k);
      add(ArtName(code), code, s.Level, s.Exp);
    }
    if (role->FReadingLevel != 0 || role->FReadingExp != 0)
      add("读书识字", kReadingCode, role->FReadingLevel, role->FReadingExp);
    for (const TRoleArtRecord& a : role->FArts)
      if (a.ArtNo != 0 && (a.Level != 0 || a.Value3 != 0)) add(ArtName(a.ArtNo), a.ArtNo, a.Level, a.Value3);
  }
  FTeachCount = static_cast<int32_t>(FTeachCodes.size());
  FTeachRowsShown = static_cast<int16_t>(std::clamp(FTeachCount - FTeachTop, 0, kRows));
  RecountOwn();
  if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
}

// Has to follow any change of FOwnCodes or FOwnTop, because painting and hit testing run over
// FOwnRowsShown rows and add FOwnTop to reach the entry.
void TOzm_StudyWugon::RecountOwn() {
  FOwnCount = static_cast<int32_t>(FOwnCodes.size());
  FOwnRowsShown = static_cast<int16_t>(std::clamp(FOwnCount - FOwnTop, 0, kRows));
}

// Code is in the window's numbering, so a code from the server goes through ExchangeCode first.
// The answer is -1 when the own list has no such row.
int32_t TOzm_StudyWugon::OwnIndexOf(int32_t Code) const {
  const auto it = std::find(FOwnCodes.begin(), FOwnCodes.end(), Code);
  return it == FOwnCodes.end() ? -1 : static_cast<int32_t>(it - FOwnCodes.begin());
}

// ---- Scrolling ----

void TOzm_StudyWugon::TeachUp() {
  if (FTeachTop < 1) return;
  --FTeachTop;
  FTeachRowsShown = static_cast<int16_t>(std::clamp(FTeachCount - FTeachTop, 0, kRows));
  PlaceTeachThumb();
}

void TOzm_StudyWugon::TeachDown() {
  // The top row stops where the last page is full. For a list shorter than a page the right side
  // is negative, so nothing moves.
  if (FTeachTop >= FTeachCount - kRows) return;
  ++FTeachTop;
  FTeachRowsShown = static_cast<int16_t>(std::clamp(FTeachCount - FTeachTop, 0, kRows));
  PlaceTeachThumb();
}

void TOzm_StudyWugon::OwnUp() {
  if (FOwnTop < 1) return;
  --FOwnTop;
  RecountOwn();
  PlaceOwnThumb();
}

void TOzm_StudyWugon::OwnDown() {
  if (FOwnTop >= FOwnCount - kRows) return;
  ++FOwnTop;
  RecountOwn();
  PlaceOwnThumb();
}

void TOzm_StudyWugon::TeachThumbMoved() {
  // A list that fits on one page has nothing to scroll, and RowOfThumb would be handed a range of
  // 0 or less.
  if (FTeachCount <= kRows) return;
  FTeachTop = FTeachThumb->RowOfThumb(FTeachCount - kRows, FTeachTop);
  FTeachRowsShown = static_cast<int16_t>(std::clamp(FTeachCount - FTeachTop, 0, kRows));
}

void TOzm_StudyWugon::OwnThumbMoved() {
  if (FOwnCount <= kRows) return;
  FOwnTop = FOwnThumb->RowOfThumb(FOwnCount - kRows, FOwnTop);
  RecountOwn();
}

void TOzm_StudyWugon::PlaceTeachThumb() { FTeachThumb->PlaceForRow(FTeachTop, FTeachCount - kRows); }
void TOzm_StudyWugon::PlaceOwnThumb() { FOwnThumb->PlaceForRow(FOwnTop, FOwnCount - kRows); }

// ---- Learning ----

bool TOzm_StudyWugon::FigureLeft() const {
  // Without a figure of the player's own the answer is false, so the window stays open.
  const Twb_Man* own = OwnMan();
  return own && (own->GetX() != FOwnX || own->GetY() != FOwnY);
}

void TOzm_StudyWugon::Leave() {
  Close();
  GameContext().Send(SendStateSync, 2);
}

// Insight lowers the essence a step takes: 26 gives 20 - 13 = 7. From 38 on the result drops below
// 2, which is why callers also test against 2.
int32_t TOzm_StudyWugon::StepCost() const { return 20 - (GameContext().Role() ? GameContext().Role()->FInsight : 0) / 2; }

// A master target set in the command panel takes precedence over the number the window was opened
// with.
uint32_t TOzm_StudyWugon::PlayerTeacher() const {
  const Twb_CommandForm* panel = wb_CommandForm;
  return panel && panel->FMasterTarget != 0 ? static_cast<uint32_t>(panel->FMasterTarget) : FNpcNumber;
}

// A new art needs a free entry in FArts; basic skills and reading have fields of their own in the
// role and pass.
bool TOzm_StudyWugon::RefusedFreeSlot(int32_t Code, bool Known) const {
  if (Known || IsBasic(Code) || Code == kReadingCode || !GameContext().Role() || HasFreeArtSlot(*GameContext().Role())) return false;
  AddNotice("学习项目已满");
  return true;
}

// OwnIndex and FTeachSelection must both be valid rows, as neither is checked here. Below the
// ceiling, combat experience has to reach a 300th of the level's fourth power: level 60 needs
// 12,960,000 / 300 = 43,200.
bool TOzm_StudyWugon::RefusedCeiling(int32_t OwnIndex) const {
  const int64_t level = FOwnLevels[static_cast<size_t>(OwnIndex)];
  if (level >= FTeachCeilings[static_cast<size_t>(FTeachSelection)]) {
    AddNotice("学习的技能等级已达极限");
    return true;
  }
  // The fourth power of a level above 215 passes 32 bits.
  const uint64_t need = static_cast<uint64_t>(level * level * level * level) / 300;
  if (GameContext().Role() && GameContext().Role()->GetCombatExperience() < need) {
    AddNotice("实战经验不足");
    return true;
  }
  return false;
}

// Teacher counts in mode 1 only. Other modes address the NPC by the low 16 bits of FNpcNumber, so
// their callers may pass 0.
void TOzm_StudyWugon::SendStep(int32_t Code, int32_t Count, uint32_t Teacher) {
  Twb_MsgSender* const rq = GameContext().Requests();
  if (!rq) return;
  const bool open = SessionSlot(&TMartialState::wb_StudyWugon) != nullptr;
  if (FMode == 1) SendLearnWugon(*rq, Teacher, Code, Count, open);
  else SendStudyWugon(*rq, static_cast<int>(FNpcNumber & 0xFFFF), Code, Count, open);
}

// Asks for one step of the picked teach row. The first refusal that applies ends the call, so the
// request time and the answer flag change only after all tests have passed.
void TOzm_StudyWugon::LearnSelected() {
  Twb_Form::DblClick();
  if (QuickOn()) return AddNotice(kQuickRefusal);
  // On a restricted server a double click works in mode 2 alone.
  if (MartialRestrictedServer() && FMode != 2) return;
  if (!FPressedInTeachArea) return;
  if (FigureLeft()) return Leave();
  if (!FTeachPicked || FTeachCodes.empty() || FTeachSelection < 0 || FTeachSelection >= FTeachCount) return;
  const int32_t code = FTeachCodes[static_cast<size_t>(FTeachSelection)];
  if (const std::string why = Requirement(code); !why.empty()) return AddNotice(why);
  const Twb_Role* role = GameContext().Role();
  if (!role) return;
  if (role->FLearnPoints == 0) return AddNotice("没有学习点数不能学");
  const int32_t own = OwnIndexOf(code);
  if (own >= 0 && FMode == 2) return AddNotice("已学到该武功");
  if (RefusedFreeSlot(code, own >= 0)) return;
  // StepCost may come out below 2, so 2 is tested separately as the least essence a step needs.
  if (role->FEssence < StepCost() || role->FEssence < 2) return AddNotice(kNoEnergy);
  if (own >= 0 && RefusedCeiling(own)) return;
  if (wb_NowTime - FLastRequestTime <= kStepGapMs) return;
  const int32_t wire = ExchangeCode(code);
  // Mode 2 sends the bare code as two bytes, with neither teacher nor count; arts already learned
  // were refused above.
  if (FMode == 2) {
    GameContext().Send(SendExtraMsg, 2, WordToBytes(static_cast<uint16_t>(wire)));
  } else {
    SendStep(wire, 1, PlayerTeacher());
  }
  // From here on Close holds the window until ApplyStudyResult has run or five seconds have gone
  // by.
  FAnswerReceived = false;
  FLastRequestTime = wb_NowTime;
}

void TOzm_StudyWugon::MouseDown(TShiftState, int X, int Y) {
  const int32_t rx = X - Left, ry = Y - Top;
  // A pick in one list clears the mark of the other, and LearnSelected acts only while the teach
  // mark is set.
  for (int32_t i = FTeachFirstRow; i < FTeachRowsShown; ++i)
    if (Within(rx, 100, 296) && Within(ry, kStudyRowTop + kStudyRowStep * i, kStudyRowTop + 20 + kStudyRowStep * i)) {
      FTeachSelection = static_cast<int16_t>(FTeachTop + i);
      FTeachPicked = true, FOwnPicked = false;
    }
  for (int32_t i = FOwnFirstRow; i < FOwnRowsShown; ++i)
    if (Within(rx, 414, 610) && Within(ry, kStudyRowTop + kStudyRowStep * i, kStudyRowTop + 20 + kStudyRowStep * i)) {
      FOwnSelection = static_cast<int16_t>(FOwnTop + i);
      FOwnPicked = true, FTeachPicked = false;
    }
  // A press on a track scrolls by one row, up when it lies above the thumb's top edge and down
  // otherwise.
  if (Within(ry, kThumbTop, kTrackBottom)) {
    if (rx >= kTeachThumbX && rx < kTeachThumbX + 20) ry < FTeachThumb->Top ? TeachUp() : TeachDown();
    if (rx >= kOwnThumbX && rx < kOwnThumbX + 20) ry < FOwnThumb->Top ? OwnUp() : OwnDown();
  }
  // Kept for LearnSelected, which ignores a double click whose press fell outside the teach list.
  FPressedInTeachArea = Within(rx, 87, 300) && Within(ry, 154, 347);
}

void TOzm_StudyWugon::RightMouseDown(TShiftState, int X, int Y) {
  if (FigureLeft()) return Leave();
  if (FMode == 2) return;
  const int32_t rx = X - Left, ry = Y - Top;
  for (int32_t i = FTeachFirstRow; i < FTeachRowsShown; ++i) {
    if (!Within(rx, 100, 312) || !Within(ry, kStudyRowTop + kStudyRowStep * i, kStudyRowTop + 20 + kStudyRowStep * i)) continue;
    FTeachSelection = static_cast<int16_t>(FTeachTop + i);
    FRepetitions = 0;
    const std::string& name = FTeachNames[static_cast<size_t>(FTeachSelection)];
    // The number arrives later, when this window may already be closed, so the callback looks the
    // window up in the session slot and captures no pointer to it.
    if (wb_TextInputForm)
      wb_TextInputForm->AskNumber("请输入要学习'" + name + "'" + "的点数", 0, [](bool ok, int32_t points) {
        if (SessionSlot(&TMartialState::wb_StudyWugon)) SessionSlot(&TMartialState::wb_StudyWugon)->OnPointsEntered(ok, points);
      });
    return;
  }
}

void TOzm_StudyWugon::OnPointsEntered(bool Ok, int32_t Points) {
  // Focus and modal state are taken back before any test, so a cancelled input returns to this
  // window too.
  if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
  if (!Ok || FTeachSelection < 0 || FTeachSelection >= FTeachCount || !GameContext().Role()) return;
  Twb_Role& role = *GameContext().Role();
  const bool quick = QuickOn();
  if (quick && Points < kQuickMinimum) return AddNotice(kQuickRefusal);
  const int32_t code = FTeachCodes[static_cast<size_t>(FTeachSelection)];
  const std::string why = Requirement(code);
  if (role.FLearnPoints < Points) return AddNotice("学习点数不足");
  if (!why.empty()) return AddNotice(why);
  FPointsEntered = Points;
  // Each full multiple of the rate counts as one second: 2500 points at a rate of 100 give 25,000
  // ms.
  const int32_t rate = wb_CommandForm ? wb_CommandForm->FFastForgetStep : 0;
  // A rate of 0 would divide by zero: the step then waits for nothing.
  FQuickDuration = rate > 0 ? Points / rate * 1000 : 0;
  const int32_t own = OwnIndexOf(code);
  if (RefusedFreeSlot(code, own >= 0)) return;
  // Quick spending skips this test, as it sets the essence to 0 further down whatever its amount.
  if (!quick && (role.FEssence < StepCost() || role.FEssence < 2)) return AddNotice(kNoEnergy);
  if (own >= 0 && RefusedCeiling(own)) return;
  if (!quick) {
    const int32_t cost = std::max(StepCost(), 2);
    int32_t energy = role.FEssence, left = Points;
    FRepetitions = 0;
    // Counts the steps the essence pays for, up to the points entered. With essence 30, cost 7 and
    // 10 points it falls to 23, 16, 9 and 2 and stops at 4 repetitions. The test above makes sure
    // that the first step is covered.
    do {
      energy -= cost, --left, ++FRepetitions;
    } while (left > 0 && energy >= StepCost() && energy >= 2);
  }
  // The field is signed and 16 bits wide, so the code is read back through uint16_t; one above
  // 32767 would otherwise come out negative.
  FPendingCode = static_cast<int16_t>(ExchangeCode(code));
  if (quick) {
    // This request carries no art and no points. CheckTimers sends the step itself, once FPillTime
    // is set and FQuickDuration has passed.
    FQuickPending = true;
    GameContext().Send(SendStudyWugonCodeAA);
    role.FEssence = 0, role.FSpirit = 0, role.FInnerForce = 0;
    return;
  }
  if (FMode == 1) {
    SendStep(static_cast<uint16_t>(FPendingCode), FRepetitions, PlayerTeacher());
  } else if (MartialRestrictedServer()) {
    // Nothing is sent yet: FTimedStart begins the minute that CheckTimers waits out, and the
    // cursor stays in action mode until then.
    if (role.FEssence < 200) return AddNotice(kNoEnergy);
    FTimedStart = wb_NowTime;
    if (wb_Cursor) {
      wb_Cursor->SetKind(11);
      wb_Cursor->SetActionMode(1);
    }
  } else {
    SendStep(static_cast<uint16_t>(FPendingCode), FRepetitions, 0);
  }
  FLastRequestTime = wb_NowTime;
  FAnswerReceived = false;
}

// Sends the steps that OnPointsEntered put off. A start time of 0 means that nothing is waiting,
// so FTimedStart and FPillTime are cleared once their step has been handled.
void TOzm_StudyWugon::CheckTimers() {
  const uint16_t pending = static_cast<uint16_t>(FPendingCode);
  // The timed step carries the points entered, not the count in FRepetitions.
  if (FTimedStart != 0 && wb_NowTime - FTimedStart > kTimedStepMs) {
    if (Twb_MsgSender* rq = GameContext().Requests())
      SendStudyWugon(*rq, static_cast<int>(FNpcNumber & 0xFFFF), pending, FPointsEntered,
                     SessionSlot(&TMartialState::wb_StudyWugon) != nullptr);
    if (wb_Cursor) {
      wb_Cursor->SetActionMode(0);
      wb_Cursor->Reset();
    }
    FTimedStart = 0;
    FAnswerReceived = false;
  }
  Twb_CommandForm* panel = wb_CommandForm;
  if (!panel) return;
  if (panel->FFastForget != 0 && panel->FFastForgetStart != 0 && wb_NowTime - panel->FFastForgetStart > kQuickLimitMs) {
    EndQuickPointSpending();
    panel->FFastForgetStart = 0;
  }
  // A nonzero FPillTime releases the waiting step: in quick mode after FQuickDuration has passed
  // since then, otherwise at once.
  if (panel->FPillTime == 0) return;
  if (panel->FFastForget != 0) {
    if (wb_NowTime - panel->FPillTime <= static_cast<uint32_t>(FQuickDuration)) return;
    SendStep(pending, FPointsEntered, static_cast<uint32_t>(panel->FMasterTarget));
  } else {
    SendStep(pending, FPointsEntered, FNpcNumber);
  }
  // Without this reset the same step would be sent again with the next draw.
  panel->FPillTime = 0;
  FQuickPending = false;
  if (wb_Cursor) {
    wb_Cursor->SetActionMode(0);
    wb_Cursor->Reset();
  }
  FLastRequestTime = wb_NowTime;
  FAnswerReceived = false;
}

bool TOzm_StudyWugon::ApplyStudyResult(const std::string& Text) {
  Twb_Role::TStudyResult r;
  // Text that does not parse changes neither role nor list, and the answer flag stays as it was.
  if (!Twb_Role::ParseStudyResult(Text, r)) {
    WriteErrorLog("study window: a result that is not five numbers in range, dropped");
    return false;
  }
  if (GameContext().Role()) {
    GameContext().Role()->FLearnPoints = r.Points;
    GameContext().Role()->FEssence = r.Essence;
  }
  // The lists are searched by the window's code, while StoreResult below gets the result with the
  // server's code.
  const int32_t code = ExchangeCode(r.Art);
  const int32_t own = OwnIndexOf(code);
  if (own < 0) {
    // A new art takes its name from the teach list; a code the teacher does not offer
    // is named from the art table.
    const auto t = std::find(FTeachCodes.begin(), FTeachCodes.end(), code);
    const std::string name = t != FTeachCodes.end() ? FTeachNames[static_cast<size_t>(t - FTeachCodes.begin())]
                                                    : ArtName(code);
    FOwnNames.push_back(name);
    FOwnCodes.push_back(code);
    FOwnLevels.push_back(r.Level);
    FOwnProficiencies.push_back(static_cast<int32_t>(r.Exp));
    if (GameContext().Role()) StoreResult(*GameContext().Role(), r, false);
    FOwnCount = static_cast<int32_t>(FOwnCodes.size());
    // A new row is appended, so the list scrolls to its last page to show it.
    FOwnTop = FOwnCount > kRows ? FOwnCount - kRows : 0;
  } else {
    FOwnSelection = static_cast<int16_t>(own);
    FOwnLevels[static_cast<size_t>(own)] = r.Level;
    FOwnProficiencies[static_cast<size_t>(own)] = static_cast<int32_t>(r.Exp);
    if (GameContext().Role()) StoreResult(*GameContext().Role(), r, true);
    // Puts the row at the bottom of the page, or keeps the list at its start when the row lies on
    // the first page: index kRows + 2 gives top row 3.
    FOwnTop = std::max(own - (kRows - 1), 0);
  }
  RecountOwn();
  PlaceOwnThumb();
  // Lifts the wait in Close.
  FAnswerReceived = true;
  return true;
}

void TOzm_StudyWugon::Close() {
  // An unanswered request holds the window open for up to five seconds, and the call then returns
  // without changing anything.
  if (!FAnswerReceived && wb_NowTime - FLastRequestTime < kCloseWaitMs) return;
  // The count is taken afresh from the slots in use, since results stored while the window was
  // open may have filled some.
  if (Twb_Role* role = GameContext().Role())
    role->FArtCount = static_cast<uint8_t>(
        std::count_if(role->FArts.begin(), role->FArts.end(), [](const TRoleArtRecord& a) { return a.ArtNo != 0; }));
  FOwnNames.clear(), FOwnCodes.clear(), FOwnLevels.clear(), FOwnProficiencies.clear();
  FTeachNames.clear(), FTeachCodes.clear(), FTeachCeilings.clear();
  FOwnCount = FTeachCount = 0;
  FOwnRowsShown = FTeachRowsShown = 0;
  ForgetSessionSlot(&TMartialState::wb_StudyWugon, this);
  GameContext().Send(SendNpcTalkCode, 5, 1);
  if (Twb_CommandForm* panel = wb_CommandForm) panel->FLearnFromMaster = 0, panel->FTrainLearnMode = 0;
  // Dismissal comes last so that no member is touched after it; Draw likewise returns straight
  // after Leave.
  DismissForm(this);
}

// ---- Drawing ----

void TOzm_StudyWugon::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  if (FigureLeft() || CurrentMapNo() != FOwnMap) {
    // Without this, Close could still be waiting for an answer and keep the window open after the
    // player has moved away.
    FAnswerReceived = true;
    Leave();
    return;
  }
  // DrawRows is given the mouse in window coordinates, so these are set before the base class
  // draws.
  FMouseX = handler.MouseX - Left, FMouseY = handler.MouseY - Top;
  Twb_Form::Draw(handler);
  CheckTimers();
}

void TOzm_StudyWugon::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPicture(FSecondPicture, Left + 363, Top + 147, true);
  if (const Twb_Role* role = GameContext().Role()) {
    const std::string points = std::to_string(role->FLearnPoints);
    // The number is right-aligned at 8 pixels a digit: "1234" starts at 245 - 32 = 213.
    Text(Left + 245 - 8 * static_cast<int32_t>(points.size()), Top + 114, points, 60, 0, kDark);
    const struct {
      int64_t Now, Max;
      int32_t Y;
    } bars[] = {{role->FEssence, role->FEssenceMax, 56}, {role->FVitality, role->FVitalityMax, 89},
                {role->FSpirit, role->FSpiritMax, 122}};
    for (const auto& b : bars) {
      Text(Left + 552, Top + b.Y, std::to_string(b.Now), 95, 0, kDark);
      Text(Left + 592, Top + b.Y, "/" + std::to_string(b.Max), 95, 0, kDark);
    }
    const Twb_Faction* sect = SessionSlot(&TWorldState::wb_FactionManager) ? SessionSlot(&TWorldState::wb_FactionManager)->Find(role->GetSectId()) : nullptr;
    // Looked up again with each paint, so a change of sect shows without reopening; a role whose
    // sect is not found gets an empty name.
    FSectName = sect ? sect->Name : std::string();
  }
  Text(Left + 157, Top + 70, FSectName, 85, 0, kDark);
  Text(Left + 342, Top + 70, FTeacherName, 87, 0, kDark);
  Text(Left + 250, Top + 155, "等级", 190, 0, rgb565::kYellow);
  Text(Left + 493, Top + 155, "等级", 190, 0, rgb565::kYellow);
  Text(Left + 581, Top + 155, "熟练度", 190, 0, rgb565::kYellow);
  using martial_draw::DrawRows;
  // The callback receives the entry's index in the vectors, with scrolling already counted in, and
  // a y measured from the window's top edge.
  DrawRows({kStudyRowTop, kStudyRowStep, 92, 278, 20, rgb565::kGreen}, FTeachFirstRow, FTeachRowsShown, FTeachTop, FTeachCount,
           FTeachSelection, FMouseX, FMouseY, [&](size_t e, int32_t y, uint16_t b, uint16_t f) {
             Text(Left + 92, Top + y, FTeachNames[e], 192, b, f);
             RightNumber(Left + 280, Top + y, FTeachCeilings[e], 190, b, f);
           });
  // One index reads all three own vectors here, so they must have the same length whenever the
  // window paints.
  DrawRows({kStudyRowTop, kStudyRowStep, 406, 605, 20, rgb565::kGreen}, FOwnFirstRow, FOwnRowsShown, FOwnTop, FOwnCount, FOwnSelection,
           FMouseX, FMouseY, [&](size_t e, int32_t y, uint16_t b, uint16_t f) {
             Text(Left + 374, Top + y, FOwnNames[e], 192, b, f);
             RightNumber(Left + 524, Top + y, FOwnLevels[e], 190, b, f);
             RightNumber(Left + 629, Top + y, FOwnProficiencies[e], 190, b, f);
           });
}
