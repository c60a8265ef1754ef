/*
 * Lists the character's arts and turns a press on a row into a practice request. OpenWithArts
 * copies the arts into parallel lists, MouseDown finds the pressed row, and PractiseEntry checks
 * essence, learning points and the art's own requirements before Practise sends the request. Arts
 * of class 1 and 2 have their own checks, the partner art first needs another player to be picked,
 * and the remaining arts are matched against the weapon and the basic skills. The session holds
 * the open window in a slot, which Close and the destructor both release. Scroll position and
 * refill state are also written to a session value outside the window.
 */
#include "features/martial/DrillWugon.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "battle/KFManager.h"
#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/Ranges.h"
#include "features/martial/MartialDraw.h"
#include "features/martial/MartialLink.h"
#include "features/martial/MartialListControls.h"
#include "features/martial/qor_DrillWugon.h"
#include "hud/CommandForm.h"
#include "items/ItemMapHelpers.h"
#include "net/requests/OrgRequests.h"
#include "platform/SysUtils.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"

namespace {

using martial_draw::RightNumber;
using martial_draw::Text;

// Measured from FLastPracticeTime. Until it has passed, MouseDown drops the whole press, the
// refill label included.
constexpr uint32_t kPressGapMs = 5'000;
constexpr int32_t kSelfPracticeEffectBit = 7;
// Sent for arts of class 1 and 2 in the place where the other arts send their chosen kind less
// one.
constexpr int32_t kSectKind = 5;
constexpr const char* kRefillOff = "自动补精";
constexpr const char* kRefillOn = "取消补精";
constexpr const char* kNeedsWeapon = "练习武功必须搭配相对应的武器";
constexpr const char* kNoBasicArt = "无符合的基本武功";
constexpr const char* kNoExperience = "实战经验不足";
// The learning-point items used, in this order, when the character has none.
constexpr uint16_t kPointItems[] = {58265, 63524, 58182, 48027};
// The names the basic skills 1..15 are shown by.
constexpr const char* kBasicNames[15] = {"基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法",
                                         "基本内功", "基本刺术", "基本身法", "基本毒术", "基本医术",
                                         "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};
// Carrying it spares the basic-skill and experience checks.
constexpr uint16_t kPracticeCharm = 40787;

// One sect's stone copy: the copy item and the four arts it teaches.
struct TSectCopy {
  // Compared with the role's sect id; the copy item counts for the arts of its own row.
  uint16_t Sect;
  uint16_t Item;
  std::array<uint16_t, 4> Arts;
};
// Art 1052 stands in the rows of sects 10, 21, 22, 27 and 14, so an art number alone does not
// identify a row. CheckSectCopy therefore matches the sect as well as the art.
constexpr TSectCopy kSectCopies[] = {
    {10, 58184, {1050, 1051, 1052, 1053}}, {11, 58185, {1125, 1126, 1127, 1128}},
    {12, 58186, {1213, 1214, 1215, 1216}}, {15, 58187, {1522, 1523, 1524, 1525}},
    {19, 58190, {1910, 1911, 1912, 1913}}, {23, 58188, {2310, 2311, 2312, 2313}},
    {25, 58189, {2513, 2514, 2515, 2516}}, {26, 58194, {2622, 2623, 2624, 2625}},
    {32, 58191, {3206, 3207, 3208, 3209}}, {33, 58193, {3309, 3310, 3311, 3312}},
    {36, 58192, {3612, 3613, 3614, 3615}}, {21, 64806, {2130, 2131, 2132, 1052}},
    {22, 64807, {2225, 2226, 2227, 1052}}, {27, 33542, {2727, 2728, 2729, 1052}},
    {14, 33617, {1424, 1425, 1426, 1052}}};

// CheckLevelCap refuses these arts above level 200; level 200 itself still passes.
constexpr uint16_t kCappedAt200[] = {1050, 1125, 1214, 1424, 1523, 1915, 2130, 2212,
                                     2311, 2514, 2623, 2727, 3207, 3314, 3613};
// The same with level 100: art 1051 can be practised at 100 and is refused at 101.
constexpr uint16_t kCappedAt100[] = {1051, 1127, 1215, 1336, 1524, 1912, 2312, 2515, 2624, 3208, 3311, 3614};

template <class List>
bool Listed(const List& list, uint16_t art) {
  return std::find(std::begin(list), std::end(list), art) != std::end(list);
}

// Kinds count from 1 and the role's array from 0. A kind outside 1 to 15 gives null, which Learned
// reads as not learned and BasicLevel as level 0.
const TRoleBasicSkill* BasicSkill(const Twb_Role& role, int32_t kind) {
  return kind >= 1 && kind <= 15 ? &role.FBasicSkills[static_cast<size_t>(kind - 1)] : nullptr;
}
bool Learned(const Twb_Role& role, int32_t kind) {
  // A skill still at level 0 counts as learned once it has some experience.
  const TRoleBasicSkill* s = BasicSkill(role, kind);
  return s && (s->Level != 0 || s->Exp != 0);
}
uint16_t BasicLevel(const Twb_Role& role, int32_t kind) {
  const TRoleBasicSkill* s = BasicSkill(role, kind);
  return s ? s->Level : 0;
}

// The basic-skill kind a weapon serves: its item kind mapped (1 1, 2 3, 3 5, 4 2, 5 4),
// with the special weapons 15901 (kind 8) and 15902..15906 (kinds 1..5).
int32_t WeaponKind(uint16_t weapon) {
  if (weapon == 15901) return 8;
  // 15903 gives 15903 - 15901 = 2.
  if (weapon >= 15902 && weapon <= 15906) return weapon - 15901;
  const int32_t kind = GetItemRecord(weapon).Kind;
  switch (kind) {
    case 2: return 3;
    case 3: return 5;
    case 4: return 2;
    case 5: return 4;
    // Kind 1 stays 1. A result outside 1 to 5 fits no weapon art, since PractiseEntry compares it
    // with kinds below 6.
    default: return kind;
  }
}

}  // namespace

TOzm_DrillWugon::TOzm_DrillWugon() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(290, 85, 290, 300);
  SetBorderWidth(8);
  LoadFrame2();
  Picture = p.PictureNo("add011");
  FTrackPicture = p.PictureNo("scr004");
  martial_draw::MakeListControls(*this, 277, 284);
}

TOzm_DrillWugon::~TOzm_DrillWugon() {
  // Covers a window destroyed without Close, so that the slot does not keep a pointer to it.
  ForgetSessionSlot(&TMartialState::wb_DrillWugon, this);
}

TOzm_DrillWugon* TOzm_DrillWugon::Open(uint16_t OpeningItem) {
  TOzm_DrillWugon* w = OpenSessionWindow(&TMartialState::wb_DrillWugon);
  if (!w) return nullptr;
  if (OpeningItem != 0) w->FPracticeWord = OpeningItem;
  w->OpenWithArts();
  // The slot is read again instead of returning w, because OpenWithArts closes the window when the
  // drill hall has no art to offer.
  return SessionSlot(&TMartialState::wb_DrillWugon);
}

void TOzm_DrillWugon::OpenWithArts() {
  // The four lists share one index per art, so they have to be cleared and filled together.
  FArtIds.clear(), FLevels.clear(), FExps.clear(), FNames.clear();
  const Twb_Man* own = OwnMan();
  const bool hall = own && IsDrillHallMap(own->GetMapNo());
  if (const Twb_Role* role = GameContext().Role())
    for (const TRoleArtRecord& a : role->FArts) {
      // In the drill hall an art has to be drillable and at level 200 or more; elsewhere every art
      // with a number is listed.
      if (a.ArtNo == 0 || (hall && (a.Level < 200 || !IsDrillableArt(a.ArtNo)))) continue;
      FNames.push_back(wb_KFManager ? wb_KFManager->GetArtName(a.ArtNo, 0) : std::string());
      FArtIds.push_back(a.ArtNo);
      FLevels.push_back(a.Level);
      FExps.push_back(a.Value3);
    }
  FCount = static_cast<int32_t>(FArtIds.size());
  if (hall && FCount == 0) {
    AddNotice("『修练等级不符』！");
    return Close();
  }
  // The rows from FTop to the end of the list, at most kRows. The lower bound gives 0 rows when
  // FTop lies beyond a list that has become shorter.
  FRowsShown = std::clamp(FCount - FTop, 0, kRows);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}

void TOzm_DrillWugon::Close() {
  FPractising = false;
  if (GameContext().Role()) GameContext().Role()->FAutoWorkMode = 0;
  // Also ends a partner pick that PractisePartnerArt left waiting on the cursor.
  if (wb_Cursor) wb_Cursor->Reset();
  SessionValue(&TMartialState::wb_DrillResume).Kind = 0;
  FArtIds.clear(), FLevels.clear(), FExps.clear(), FNames.clear();
  FCount = FRowsShown = 0;
  ForgetSessionSlot(&TMartialState::wb_DrillWugon, this);
  DismissForm(this);
}

// ---- Scrolling ----

void TOzm_DrillWugon::ScrollUp() {
  if (FTop < 1) return;
  --FTop;
  FRowsShown = std::clamp(FCount - FTop, 0, kRows);
  PlaceThumb();
}

void TOzm_DrillWugon::ScrollDown() {
  // The last position is FCount - kRows, which keeps the last page full. With fewer arts than rows
  // the limit is negative and the list does not scroll.
  if (FTop >= FCount - kRows) return;
  ++FTop;
  FRowsShown = std::clamp(FCount - FTop, 0, kRows);
  PlaceThumb();
}

void TOzm_DrillWugon::PlaceThumb() { FThumb->PlaceForRow(FTop, FCount - kRows); }

void TOzm_DrillWugon::ThumbMoved() {
  // A list that fits has no scroll range, and FCount - kRows would be 0 or less.
  if (FCount <= kRows) return;
  FTop = FThumb->RowOfThumb(FCount - kRows, FTop);
  FRowsShown = std::clamp(FCount - FTop, 0, kRows);
}

// ---- The presses ----

void TOzm_DrillWugon::MouseDown(TShiftState, int X, int Y) {
  // Never practised yet: the first press is not held back by the frame clock's start.
  if (FLastPracticeTime != 0 && wb_NowTime - FLastPracticeTime < kPressGapMs) return;
  // Cleared before the state checks, so a press they refuse leaves no row selected.
  FSelection = -1;
  if (wb_SceneState && wb_SceneState->FSceneKind == kBattleScene) return AddNotice("战斗中不得执行本指令");
  Twb_Role* role = GameContext().Role();
  if (!role) return;
  if (role->FStatus[Twb_Role::kFaintStatus] > kPracticeFaintLimit) {
    FPractising = false;
    return AddNotice("昏迷中......");
  }
  if ((role->FEffectFlags >> kSelfPracticeEffectBit) & 1) {
    FPractising = false;
    return AddNotice("[自修效果]使用期间内，无法自修");
  }
  // Rows and label are tested in window coordinates; the label's rectangle is the one Paint uses
  // to highlight it.
  const int32_t rx = X - Left, ry = Y - Top;
  if (Within(rx, 15, 79) && Within(ry, 25, 45)) return ToggleRefill();
  for (int32_t i = FFirstRow; i < FRowsShown; ++i) {
    if (!Within(rx, 10, 282) || !Within(ry, martial_draw::kDrillRowTop + martial_draw::kDrillRowStep * i, martial_draw::kDrillRowTop + martial_draw::kDrillRowHeight + martial_draw::kDrillRowStep * i)) continue;
    // Rows count from the first visible one, entries from the start of the list: row 2 with FTop 3
    // is entry 5.
    FSelection = FTop + i;
    FLastClickX = X, FLastClickY = Y;
    SessionValue(&TMartialState::wb_DrillResume).Top = FTop;
    SessionValue(&TMartialState::wb_DrillResume).ClickX = X, SessionValue(&TMartialState::wb_DrillResume).ClickY = Y;
    // Ends the practice that was running; Practise sets the flag again when the new entry passes
    // its checks.
    FPractising = false;
    return PractiseEntry(FSelection);
  }
}

void TOzm_DrillWugon::ToggleRefill() {
  Twb_Role* role = GameContext().Role();
  // Tested before the flag flips, so the message appears when refilling is switched on and not
  // when it is switched off. Its callback adds a notice and changes no state.
  if (!FAutoRefill && wb_MessageForm)
    wb_MessageForm->ShowMessageThen("请把要补精的物品放置快捷列，系统会自动由快捷列扣除物品补精", OnRefillConfirmed);
  FAutoRefill = !FAutoRefill;
  SessionValue(&TMartialState::wb_DrillResume).Refill = FAutoRefill ? 1 : 0;
  FRefillLabel = FRefillLabel == kRefillOff ? kRefillOn : kRefillOff;
  if (!role) return;
  if (!FAutoRefill) {
    role->FAutoWorkMode = 0;
    return;
  }
  role->FAutoWorkMode = 1;
  SessionValue(&TMartialState::wb_DrillResume).RefillStarted = 1;
  // Tops the essence up at once if the role already needs it.
  if (role->ShouldAutoUseEssence(role->FEssence)) role->AutoUseEssenceItems();
}

void TOzm_DrillWugon::OnRefillConfirmed() { AddNotice("自动补精启动，若要停止请按「取消补精」"); }

int32_t TOzm_DrillWugon::FindBagItem(uint16_t Item) {
  if (!GameContext().Role()) return -1;
  const TRoleBagSection& bag = GameContext().Role()->Bag(3);
  // The stored count is clamped to the array's size, so the search cannot run past the entries.
  // The result is the position that UseBagItem expects, or -1.
  const int32_t used = std::clamp(bag.Used, 0, TRoleBagSection::kEntries);
  for (int32_t i = 0; i < used; ++i)
    if (bag.Entries[static_cast<size_t>(i)].Item == Item) return i;
  return -1;
}

void TOzm_DrillWugon::Practise(uint16_t Art, int32_t Kind) {
  FLastPracticeTime = wb_NowTime;
  FPractising = true;
  MartialSendPractice(Art, Kind);
}

void TOzm_DrillWugon::PractiseEntry(int32_t Entry) {
  Twb_Role* role = GameContext().Role();
  // Also covers an entry number that no longer fits the list, before it indexes the parallel
  // lists.
  if (!role || Entry < 0 || Entry >= FCount) return;
  const uint16_t code = FArtIds[static_cast<size_t>(Entry)];
  const uint16_t level = FLevels[static_cast<size_t>(Entry)];
  if (role->FCastrated == 1 && IsCastrationBarredArt(code)) return AddNotice("自宫者不能再自修此武功");
  if (role->FEssence < 10) return AddNotice("精不足");
  if (role->FLearnPoints == 0) {
    int32_t at = -1;
    // The order of kPointItems decides which item is used up: the search stops at the first one
    // found in the bag, and the practice then goes on in the same press.
    for (uint16_t item : kPointItems)
      if ((at = FindBagItem(item)) >= 0) break;
    if (at < 0) return AddNotice("学习点数不足");
    role->UseBagItem(3, at, 0);
  }
  if (code == kPartnerArt) {
    PractisePartnerArt(level);
    // The time is set whether or not the pick could start, so the next press waits five seconds
    // either way.
    FLastPracticeTime = wb_NowTime;
    return;
  }
  const uint8_t artClass = wb_KFManager ? wb_KFManager->GetArtClass(code) : 0;
  if (artClass == 1 || artClass == 2) {
    // The art practised last is repeated without its checks.
    if (code != FLastPractisedCode) {
      if (artClass == 1 && (!CheckSectCopy(code) || !CheckClassRequirements(1, code) || !CheckLevelCap(code, level)))
        return;
      if (artClass == 2 && !CheckClassRequirements(2, code)) return;
      // Recorded after the checks, because both CheckSectCopy and CheckClassRequirements reset it
      // to 0.
      FLastPractisedCode = code;
    }
    return Practise(code, kSectKind);
  }
  if (!wb_KFManager) return;
  const int32_t attr = wb_KFManager->FindArtAttrIndex(code);
  if (attr == -1) return;
  std::vector<int32_t> kinds;
  if (code >= 10000) {
    // An art numbered 10000 or more has a single kind, taken from its attribute index; the others
    // can belong to several groups, of which 0 means none.
    kinds.push_back(attr + 1);
  } else {
    for (uint8_t k : wb_KFManager->GetArtGroups(code))
      if (k != 0) kinds.push_back(k);
  }
  if (kinds.empty()) return;
  int32_t chosen = 0;
  const uint16_t weapon = role->FEquip[5].Item;
  if (weapon != 0) {
    const int32_t weaponKind = WeaponKind(weapon);
    const bool anyWeapon = weapon == 15901 || weapon / 1000 == 18;
    // An art with kind 7 or 12 is refused with a weapon in hand, unless the weapon is 15901 or
    // numbered 18000 to 18999.
    if (!anyWeapon && std::any_of(kinds.begin(), kinds.end(), [](int32_t k) { return k == 7 || k == 12; }))
      return AddNotice(kNeedsWeapon);
    bool mismatch = false;
    for (int32_t k : kinds) {
      if (!Learned(*role, k)) continue;
      // Kinds from 6 up do not depend on the weapon, while 1 to 5 must equal the weapon's kind.
      // The first learned kind that fits is taken.
      if (k >= 6 || k == weaponKind) {
        chosen = k;
        break;
      }
      mismatch = true;
    }
    // A mismatch means that a weapon skill was learned but the wrong weapon is held; otherwise
    // none of the art's kinds has been learned.
    if (chosen == 0) return AddNotice(mismatch ? kNeedsWeapon : kNoBasicArt);
  } else {
    // Without a weapon only the last kind tells whether one is needed.
    if (kinds.back() >= 1 && kinds.back() <= 5) return AddNotice(kNeedsWeapon);
    for (int32_t k : kinds)
      if (k >= 6 && Learned(*role, k)) {
        chosen = k;
        break;
      }
    if (chosen == 0) return AddNotice(kNoBasicArt);
  }
  // The bound is tested first because chosen - 1 indexes the slots; chosen is at least 1 here.
  if (chosen > 15 || role->FArtSlots[static_cast<size_t>(chosen - 1)] == 0) return AddNotice("必须先装备该武功才可以练习");
  if (!role->CheckItemCount(kPracticeCharm, 0, 1)) {
    // The art's level may reach one and a half times the basic skill's: with basic level 60, art
    // level 90 passes (30 against 30) and 91 does not. From level 195 on this check is skipped.
    if (level < 195 && level / 3.0 > BasicLevel(*role, chosen) / 2.0) return AddNotice("基本武功等级不足");
    // Level 100 needs 50,000 experience. The 64-bit factor keeps the product of two 16-bit levels
    // and 5 from overflowing.
    if (role->GetCombatExperience() < uint64_t{level} * level * 5) return AddNotice(kNoExperience);
  }
  // Kinds count from 1 here and from 0 in the request.
  Practise(code, chosen - 1);
}

void TOzm_DrillWugon::PractisePartnerArt(uint16_t Level) {
  const Twb_Man* own = OwnMan();
  const Twb_Role* role = GameContext().Role();
  if (!own || !role) return;
  // Both ends belong to the range: maps 9501 to 9522 are allowed.
  if (own->GetMapNo() < 9501 || own->GetMapNo() > 9522) return AddNotice("在菜园场景内才可以练习");
  if (role->FLearnPoints == 0) return AddNotice("没有学习点数不能学");
  if (role->FEssence < 10) return AddNotice("精不足无法学习");
  if (role->GetCombatExperience() < uint64_t{Level} * Level * 5) return AddNotice(kNoExperience);
  if (wb_Cursor) {
    wb_Cursor->SetKind(6);
    // The click comes later, when this window may be gone, so the action looks it up in the
    // session slot instead of holding a pointer to it.
    wb_Cursor->SetClickAction([](TMouseButton, TShiftState) {
      if (SessionSlot(&TMartialState::wb_DrillWugon)) SessionSlot(&TMartialState::wb_DrillWugon)->OnPartnerPicked();
    });
  }
  AddNotice("请点选一起修练玉女心经的对象");
}

void TOzm_DrillWugon::OnPartnerPicked() {
  // The cast gives null when the pointer is over something that is not a figure. The next checks
  // rule out the own character and figures the player manager does not know.
  const auto* man = wb_MenuHandler ? dynamic_cast<const Twb_Man*>(wb_MenuHandler->Hover) : nullptr;
  const Twb_Role* role = GameContext().Role();
  if (!man || !role || man->FId == static_cast<int32_t>(role->FId)) return;
  if (!wb_PlayerManager || wb_PlayerManager->IndexOfId(man->FId) == -1) return;
  if (Twb_MsgSender* rq = GameContext().Requests()) SendTypedRequest(*rq, 1, man->FId, 0, std::string());
  AddNotice("讯息已送出等待回应");
  // Remembers whom the request went to.
  if (wb_CommandForm) wb_CommandForm->FPracticePartner = man->FId;
}

bool TOzm_DrillWugon::CheckSectCopy(uint16_t Art) {
  // Cleared first, so that a refusal leaves no art exempt from the checks on the next press.
  FLastPractisedCode = 0;
  const Twb_Role* role = GameContext().Role();
  const uint16_t sect = role ? role->GetSectId() : 0;
  for (const TSectCopy& row : kSectCopies)
    if (row.Sect == sect && Listed(row.Arts, Art) && role->CheckItemCount(row.Item, 0, 1)) return true;
  // A sect without a row has no copy either: the same notice.
  AddNotice("缺少石壁抄本");
  return false;
}

bool TOzm_DrillWugon::CheckClassRequirements(uint8_t ArtClass, uint16_t Art) {
  const Twb_Role* role = GameContext().Role();
  if (!role) return false;
  const uint64_t exp = role->GetCombatExperience();
  // Shows the reason and forgets the last practised art, so its next press goes through the checks
  // again. The checks below stop at the first failure, so the player sees one reason at a time.
  auto refuse = [this](const std::string& text) {
    AddNotice(text, 0);
    FLastPractisedCode = 0;
    return false;
  };
  if (ArtClass == 1) {
    if (role->FEssenceMax < 888) return refuse("精最大值不够喔");
    if (role->FVitalityMax < 8888) return refuse("气最大值不够喔");
    if (role->FSpiritMax < 888) return refuse("神最大值不够喔");
    if (exp < 10'000'000) return refuse(kNoExperience);
    if (role->FSectSkill < 100) return refuse("门派技能等级不足");
    if (BasicLevel(*role, 6) < 100) return refuse("基本内功等级不足");
    // The names count from 0: kind 14 is kBasicNames[13].
    for (int32_t kind : {8, 14, 13})
      if (BasicLevel(*role, kind) < 100)
        return refuse(std::string(kBasicNames[kind - 1]) + "等级不足");
  } else if (Art == 2203) {
    if (BasicLevel(*role, 6) < 100) return refuse("基本内功等级不足");
    if (BasicLevel(*role, 14) < 100) return refuse("拆招卸力等级不足");
    if (exp < 1'500'000) return refuse(kNoExperience);
    if (BasicLevel(*role, 13) < 100) return refuse("闪躲踪跃等级不足");
  } else if (Art != 3862 && Art != 3801) {
    const int32_t hours = MartialOnlineHours();
    if (Art == 3972 && hours < 1500) {
      AddNotice("你在线时间还不够喔！");
      return false;
    }
    // The 2500 hours apply while the switch is on; art 3972 needs its 1500 hours regardless of the
    // switch.
    if (MartialOnlineHoursSwitch() && hours < 2500) return refuse("你在线时间还不够喔！");
    if (role->FComposure < 20) return refuse("定力不足");
    if (role->FAgility < 25) return refuse("机敏不足");
    if (BasicLevel(*role, 6) < 100) return refuse("基本内功等级不足");
    if (exp < 4'000'000) return refuse(kNoExperience);
    if (role->FJianghuExp < 27'000) return refuse("江湖历练不足");
  }
  FLastPracticeTime = wb_NowTime;
  FPractising = true;
  FLastPractisedCode = 0;
  return true;
}

bool TOzm_DrillWugon::CheckLevelCap(uint16_t Art, uint16_t Level) {
  if ((Level > 200 && Listed(kCappedAt200, Art)) || (Level > 100 && Listed(kCappedAt100, Art))) {
    AddNotice("武功等级过高，无法再练");
    return false;
  }
  return true;
}

// ---- Drawing ----

void TOzm_DrillWugon::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Stored relative to the window for the hover tests in Paint, so it has to precede the base
  // class's drawing.
  FMouseX = handler.MouseX - Left, FMouseY = handler.MouseY - Top;
  Twb_Form::Draw(handler);
}

void TOzm_DrillWugon::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const int32_t L = Left, T = Top, W = Width, H = Height;
  p.DrawPictureRect(Picture, L, T, TRect{0, 0, W - 10, H}, true);
  // The background is drawn in two overlapping cuts to make it wider: with width 290, columns 0 to
  // 280 come first, then columns 256 to 290 at 280, reaching 314. The scroll track at 293 lies on
  // that extra strip.
  p.DrawPictureRect(Picture, L + W - 10, T, TRect{W - 34, 0, W, H}, true);
  p.DrawPictureRect(FTrackPicture, L + 293, T + 85, TRect{0, 0, 10, 40}, true);
  // Continues below the 40 rows drawn above with picture rows 150 to 296, leaving out the middle
  // to shorten the track; it ends 271 below the window's top.
  p.DrawPictureRect(FTrackPicture, L + 293, T + 125, TRect{0, 150, 10, 296}, true);
  Text(L + 95, T + 15, "练习武功", 128, 0, rgb565::kCyan, martial_draw::kLargeFont);
  Text(L + 170, T + 50, "等级/熟练度", 96, 0, rgb565::kYellow);
  Text(L + 10, T + 50, "(可自动修练且边聊天)", 176, 0, rgb565::kWhite);
  const bool overLabel = Within(FMouseX, 15, 79) && Within(FMouseY, 25, 45);
  Text(L + 15, T + 25, FRefillLabel, 64, overLabel ? rgb565::kYellow : rgb565::kDarkGreen, overLabel ? rgb565::kDarkGreen : rgb565::kWhite);
  martial_draw::DrawRows({martial_draw::kDrillRowTop, martial_draw::kDrillRowStep, 10, 282, martial_draw::kDrillRowHeight, rgb565::kYellow}, FFirstRow, FRowsShown, FTop, FCount,
                         FSelection, FMouseX, FMouseY, [&](size_t e, int32_t y, uint16_t back, uint16_t fore) {
                           Text(L + 10, T + y, Trim(e < FNames.size() ? FNames[e] : std::string()), 192, back, fore);
                           RightNumber(L + 194, T + y, FLevels[e], 40, back, fore);
                           RightNumber(L + 282, T + y, FExps[e], 88, back, fore);
                         });
  // The arts a third-rebirth character practises by himself stand out in red.
  if (!wb_CommandForm) return;
  const auto& autoArts = wb_CommandForm->FAutoPracticeArts;
  for (int32_t i = FFirstRow; i < FRowsShown; ++i) {
    const auto e = static_cast<size_t>(FTop + i);
    if (e >= FArtIds.size() || FArtIds[e] == 0) break;
    if (std::find(autoArts.begin(), autoArts.end(), FArtIds[e]) == autoArts.end()) continue;
    // Drawn over the name that DrawRows has already put there, at the same place. 0xF800 is full
    // red in 5-6-5 colour.
    Text(L + 10, T + martial_draw::kDrillRowTop + martial_draw::kDrillRowStep * i, Trim(e < FNames.size() ? FNames[e] : std::string()), 192, 0, 0xF800);
  }
}
