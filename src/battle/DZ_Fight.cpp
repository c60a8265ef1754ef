#include "battle/DZ_Fight.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>

#include "battle/DZ.h"
#include "battle/KImage.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/NotBuilt.h"
#include "net/Commute.h"
#include "platform/SysUtils.h"
#include "scene/B_WeatherManager.h"
#include "scene/SceneCtrl.h"
#include "world/ControlState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/session/GameEvents.h"
#include "world/Role.h"

TLinkedGlobal<TDZ_Fight, TFightState, &wb_FightState> wb_DZ_Fight;

namespace {

// The role word above which leaving a battle with the token 58494 tells the server.
constexpr uint16_t kExitWordLimit = 10'000;
constexpr uint16_t kExitToken = 58494;

// The battle kinds 0..39 that fight to "Fight3"; the others, and every kind from 40
// on, to "Fight".
constexpr uint64_t kFight3Kinds = (1ull << 3) | (1ull << 5) | (1ull << 6) | (1ull << 7) | (1ull << 9) |
                                  (1ull << 10) | (1ull << 11) | (1ull << 12) | (1ull << 13) | (1ull << 15) |
                                  (1ull << 18) | (1ull << 19) | (1ull << 22) | (1ull << 23) | (1ull << 24) |
                                  (1ull << 25) | (1ull << 26) | (1ull << 28) | (1ull << 29) | (1ull << 31) |
                                  (1ull << 32);

// The music that played before the battle's.
std::string& RememberedMusic() {
  static std::string name;
  return name;
}

uint16_t OwnOrSceneMapNo() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->GetMapNo() : (wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0);
}

// Leaving a battle on a sea map (98xx) plays the sea; elsewhere what played before.
void RestoreMapMusic() { PlayMusic(OwnOrSceneMapNo() / 100 == 98 ? std::string("sea") : RememberedMusic()); }

}  // namespace

namespace {

// The battle objects alive: a unit's owned pointer finds its object among them. One
// in the client; tests keep a few.
std::vector<TDZ_Fight*>& LiveFights() {
  static std::vector<TDZ_Fight*> fights;
  return fights;
}

}  // namespace

void NoteUnitOwned(const void* Field) {
  const std::less<const void*> before;
  for (TDZ_Fight* f : LiveFights()) {
    const void* first = &f->FPlayers[0];
    const void* end = &f->FPlayers[0] + TDZ_Fight::kUnits;
    if (before(Field, first) || !before(Field, end)) continue;
    const auto slot = static_cast<size_t>(static_cast<const uint8_t*>(Field) - static_cast<const uint8_t*>(first)) /
                      sizeof(Human);
    f->FOwnedSlots[slot / 64] |= uint64_t{1} << (slot % 64);
    return;
  }
}

void* TDZ_Fight::operator new(size_t size) {
  // Zeroed pages from the system: the grids and unit lists are all zero at the start
  // and only the pages a battle touches are ever written.
  void* block = std::calloc(1, size);
  if (!block) throw std::bad_alloc();
  return block;
}

void TDZ_Fight::operator delete(void* block) noexcept { std::free(block); }

TDZ_Fight::TDZ_Fight() {
  // All the timers start at the same moment: copies of one read the clock once. The
  // record timers are made from FRecordStart when first asked for (UnitTimer).
  for (size_t i = 0; i < 4; ++i) FTimers[i] = std::make_unique<TGTime>(FRecordStart);
  LiveFights().push_back(this);
}

TGTime* TDZ_Fight::RecordTimer(size_t Index) {
  if (FRecordTimers.empty()) FRecordTimers.assign(kRecordTimers, FRecordStart);
  return &FRecordTimers[Index];
}

TGTime* TDZ_Fight::UnitTimer(Human& U) {
  if (U.Timer) return U.Timer;
  const std::less<const Human*> before;
  if (&U == &FPlayers[0])
    U.Timer = RecordTimer(kCommands);
  else if (!before(&U, &FNpcs[0]) && before(&U, &FNpcs[0] + kUnits))
    U.Timer = RecordTimer(kCommands + 1 + static_cast<size_t>(&U - &FNpcs[0]));
  return U.Timer;
}

TGTime* TDZ_Fight::CommandTimer(TableStructure& C) {
  if (C.Timer) return C.Timer;
  const std::less<const TableStructure*> before;
  if (!before(&C, &FCommands[0]) && before(&C, &FCommands[0] + kCommands))
    C.Timer = RecordTimer(static_cast<size_t>(&C - &FCommands[0]));
  return C.Timer;
}

TDZ_Fight::~TDZ_Fight() {
  auto& live = LiveFights();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  // The record timers go with FRecordTimers. Only the slots that were given something
  // to own are read: the others hold nothing, and their pages stay untouched.
  for (size_t word = 0; word < FOwnedSlots.size(); ++word)
    for (uint64_t bits = FOwnedSlots[word]; bits != 0; bits &= bits - 1) {
      Human& p = FPlayers[word * 64 + static_cast<size_t>(std::countr_zero(bits))];
      if (p.PlayerObject) {
        if (p.PictureObj) p.PictureObj->ClearDrawState();
        delete p.PlayerObject;
        p.PlayerObject = nullptr;
      }
      if (p.GunTimer) {
        delete p.GunTimer;
        p.GunTimer = nullptr;
      }
      // The pictures belong with the unit's slot as well.
      if (p.PictureObj) {
        delete p.PictureObj;
        p.PictureObj = nullptr;
      }
    }
}

std::unique_ptr<TDZ_Fight> TDZ_Fight::Create(uint8_t Kind, bool NoMusic) {
  std::unique_ptr<TDZ_Fight> f;
  try {
    f = std::make_unique<TDZ_Fight>();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  f->FBattleKind = Kind;
  f->FActionTime = 0;
  f->FStance = 0;
  if (!NoMusic) f->PlayBattleMusic(2);
  f->FBodyguardCheck = 0;
  f->FHitSent = 0;
  f->Reset();
  return f;
}

void TDZ_Fight::Destroy(std::unique_ptr<TDZ_Fight> Fight, bool NoMusic) {
  if (!Fight) return;
  if (const Twb_Role* role = wb_Role1;
      role && role->FBattleExitWord >= kExitWordLimit && role->CheckItemCount(kExitToken, 0, 1) && wb_Commute)
    wb_Commute->SendMsg(std::string{'1', '\x0F'});
  if (Twb_SceneCtrl* scene = wb_SceneCtrl) {
    if (scene->FForcedWeather == 1) scene->FWeatherOn = 1;
    if (scene->FForcedWeather == 2) scene->FWeatherOn = 0;
    if (scene->FForcedWeather == 1 || scene->FForcedWeather == 2) {
      UpdateMapWeather(OwnOrSceneMapNo());
      scene->FForcedWeather = 0;
    }
  }
  if (!Fight->FSavedCaption.empty() && wb_ControlState) wb_ControlState->SetCaption(Fight->FSavedCaption);
  Fight.reset();
  // The fighters' timed statuses and the effect show end with the battle: the battle
  // scene's leave, the one place that ends a battle object, empties and releases them
  // just before.
  if (!NoMusic) RestoreMapMusic();
}

void TDZ_Fight::Reset() {
  FItemTextSent = 0;
  FPendingItemId = 0;
  FGroundCellCount = 0;
  FGroundCells.clear();
  for (auto& m : FContestMarks) m = {};
  for (auto& f : FContestFlags) f = 0;
  for (auto& t : FContestTargets)
    for (auto& b : t) b = 0;
  for (auto& c : FContestCellsA)
    for (auto& b : c) b = 0;
  for (auto& c : FContestCellsB)
    for (auto& b : c) b = 0;
  FSavedCaption.clear();
  FPlayers[0].SectCharging = 0;
  FToggle28 = 0;
  const TDZ* scene = wb_DZ;
  FIdViewer = 0;
  if (scene && scene->FSceneMode != 6) {
    TIdViewerAsked ask;
    if (RaiseGameEvent(ask))
      FIdViewer = ask.Viewer && ask.Display ? 1 : 0;
    else
      NotBuilt("shell", "the battle's id viewer rule");
  }
  for (auto& c : FMarkCounts) c = 0;
}

void TDZ_Fight::PlayBattleMusic(uint8_t Mode) {
  if (Mode == 2) {
    RememberedMusic() = PlayingMusicName;
    const bool fight3 = FBattleKind < 40 && ((kFight3Kinds >> FBattleKind) & 1u) != 0;
    PlayMusic(fight3 ? "Fight3" : "Fight");
  } else if (Mode == 1) {
    RestoreMapMusic();
  }
}

uint8_t TDZ_Fight::RandomFromTable(uint8_t n, uint8_t m) const {
  if (m == 0) return 0;
  const TDZ* scene = wb_DZ;
  if (!scene) return 0;
  const auto k = static_cast<size_t>((static_cast<int64_t>(n) + FRandIndex) & 0xFF);
  // The shared table is the diagonal of the scene's 256 x 256 random matrix.
  return static_cast<uint8_t>(scene->FRandomTable[k * 257] % m);
}

CellRd& GridCell(TDZ_Fight& F, int32_t Row, int32_t Column) {
  CellRd* c = Row <= TDZ_Fight::kGridMax && Column <= TDZ_Fight::kGridMax ? F.Cell(Row, Column) : nullptr;
  if (!c) throw std::out_of_range(Format("grid cell %d, %d", Row, Column));
  return *c;
}
