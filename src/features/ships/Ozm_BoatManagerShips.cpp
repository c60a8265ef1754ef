// The ship manager's ships: its slot tables, the server's reports of ships, the own
// ship's stay at sea, the NPC ships' sighting and the frame's tick.
#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/MrgFile.h"
#include "engine/pictures/PlainPic.h"
#include "engine/util/FrameClock.h"
#include "engine/util/FileLog.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/SeaMaps.h"
#include "features/ships/ShipsState.h"
#include "hud/Ozm_CtrlBoat.h"
#include "net/requests/ShipsRequests.h"
#include "features/ships/ShipEffects.h"
#include "scene/Fep_Draw.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "ui/CartButton.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/Ozm_ChildManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/SessionContext.h"
#include "hud/HudState.h"

namespace ship_manager {

// Joins n bytes from position at, low byte first: the bytes 0x34 0x12 give 0x1234. The cast to
// unsigned char keeps a byte of 0x80 or more from spreading its sign over the higher bits. Nothing
// here checks the length, so callers test the record's size first; n is at most 4.
uint32_t ShipField(std::string_view s, size_t at, size_t n) {
  uint32_t v = 0;
  for (size_t i = 0; i < n; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
  return v;
}

// The reverse of a four-byte ShipField read: low byte first and four bytes long even for small
// ids, so ids can be strung together without separators.
std::string IdBytes(uint32_t Id) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((Id >> (8 * i)) & 0xFF));
  return s;
}

// The deck hot spots of the cabin scenes (map pixels; right and bottom inside).
constexpr TRect kSmallDeckSpots[] = {
    {423, 818, 572, 890}, {776, 935, 990, 1028}, {1046, 379, 1131, 451}, {1296, 392, 1456, 473}, {1458, 566, 1490, 626},
};
// IsOverDeckHotspot tests these for ship types 3 to 6; types 1, 2 and 7 use the small deck's list.
constexpr TRect kLargeDeckSpots[] = {
    {1057, 351, 1100, 400}, {1372, 225, 1518, 301}, {1506, 400, 1593, 475}, {1630, 485, 1770, 560},
};

// One object's step of a frame: a fault there loses that object's step only.
template <class F>
void GuardedStep(const char* What, F&& Step) {
  // Tick wraps its steps in this one by one, so after an exception the loop goes on with the next
  // ship instead of losing the rest of the frame.
  try {
    Step();
  } catch (const std::exception& e) {
    WriteErrorLog(std::string("TOzm_BoatManager.Tick: ") + What + ": " + e.what());
  } catch (...) {
    WriteErrorLog(std::string("TOzm_BoatManager.Tick: ") + What);
  }
}

// The holder owns the manager and is built on first use. wb_BoatManager is a plain pointer to the
// same object and must be cleared whenever the holder is emptied.
std::unique_ptr<TOzm_BoatManager>& ManagerHolder() {
  static std::unique_ptr<TOzm_BoatManager> holder;
  return holder;
}

// The light and impact pictures of "pic\BWFire.mrg", pictures 1 to 11.
constexpr const char* kPictureNames[11] = {"AFire1", "AFire2", "BFire1", "BFire2", "CFire1", "CFire2",
                                           "DFire1", "DFire2", "DFire3", "DFire4", "DFire5"};

}  // namespace ship_manager


// ---- The one instance ----

TOzm_BoatManager& EnsureBoatManager() {
  using namespace ship_manager;
  auto& holder = ManagerHolder();
  if (!holder) {
    holder = std::make_unique<TOzm_BoatManager>();
    // Loading comes before the global is set, so code that reaches the manager through
    // wb_BoatManager does not meet it while its pictures and tables are still being filled.
    holder->LoadResources();
    wb_BoatManager = holder.get();
  }
  return *holder;
}

// Does nothing when no manager was made, so it can be called twice. A later EnsureBoatManager
// builds a fresh one.
void FreeBoatManager() {
  using namespace ship_manager;
  auto& holder = ManagerHolder();
  if (!holder) return;
  // The global goes first: the ships' destructors must not reach a manager half gone.
  if (wb_BoatManager == holder.get()) wb_BoatManager = nullptr;
  holder.reset();
}

// Returns the session's ship window, opening it when needed. It throws without a game session,
// because there is then nothing to own the window; code that can do without the window reads
// SessionSlot and tests for null instead.
TOzm_CtrlBoat& EnsureShipControl() {
  // The game session owns the window (the ships' module registers it).
  if (!wb_GameSession) throw std::logic_error("the ship control window asked for outside the world");
  // This must be read before Open, which fills the slot. Only a newly made window comes to the
  // front; one already open keeps its place.
  const bool made = SessionSlot(&THudState::wb_CtrlBoat) == nullptr;
  TOzm_CtrlBoat& ctrl = wb_GameSession->Open(&THudState::wb_CtrlBoat);
  if (made) ctrl.BringToFront();
  return ctrl;
}

// Looks at the slot rather than calling EnsureShipControl, so closing does not first open a window
// that was not there.
void FreeShipControl() {
  if (TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat)) ctrl->Close();
}

// Zero means not aboard, and it is also the answer while there is no ships' state. The callers
// below rely on that double meaning.
int32_t RoleAboardShipId() {
  const TShipsState* state = ShipsState();
  return state ? state->FAboardShipId : 0;
}

// Without a ships' state the id is dropped, and RoleAboardShipId goes on answering 0.
void SetRoleAboardShipId(int32_t Id) {
  if (TShipsState* state = ShipsState()) state->FAboardShipId = Id;
}

TOzm_BoatManager::TOzm_BoatManager() : FEffects(std::make_unique<TShipEffects>(*this)) {}

TOzm_BoatManager::~TOzm_BoatManager() {
  // Nobody stays on the deck of a ship that is gone.
  if (FCabinView) StandOnDeck(false);
  // Everything it holds goes with it: ships, NPC ships, pictures and archives.
  FOwnShip = nullptr;
  // The effects go first: a burst riding along with a ship must not outlive it.
  FEffects.reset();
  // FOwnShip points into this table without owning anything, which is why it was cleared before
  // the ships are freed here.
  for (auto& s : FShips) s.reset();
  for (auto& n : FNpcBoats) n.reset();
}

void TOzm_BoatManager::LoadResources() {
  using namespace ship_manager;
  LoadShipItems();
  LoadNpcShipTable();
  Twb_MrgFile fires("pic\\BWFire.mrg");
  // The table index is one less than the picture number: index 0 holds picture 1, "AFire1". A name
  // missing from the archive or a picture that fails to load leaves its entry null, and loading
  // goes on with the others.
  for (size_t i = 0; i < FPictures.size(); ++i) {
    const int entry = fires.IndexOf(kPictureNames[i]);
    if (entry < 0) continue;
    auto pic = std::make_unique<Twb_PlainPic>();
    if (pic->LoadFromMrg(fires, entry)) FPictures[i] = std::move(pic);
  }
  FShipArchive = std::make_unique<Twb_MrgFile>("pic\\OzmShip.mrg");
  FShipArchive01 = std::make_unique<Twb_MrgFile>("pic\\OzmShip01.mrg");
}

// Numbers start at 1, so 1 reads entry 0. Null comes back for a number outside the table and for a
// picture that did not load, so callers must test the result.
const Twb_PlainPic* TOzm_BoatManager::Picture(int32_t Number) const {
  if (Number < 1 || Number > static_cast<int32_t>(FPictures.size())) return nullptr;
  return FPictures[static_cast<size_t>(Number - 1)].get();
}

// ---- Slots ----

int32_t TOzm_BoatManager::FindFreeBoatSlot() const {
  // Searches the whole table and not just up to FShipBound, so the lowest hole is filled first.
  // Ships are not moved between slots, which keeps an index valid as long as its ship lives.
  for (int32_t i = 0; i < kShipSlots; ++i)
    if (!FShips[static_cast<size_t>(i)]) return i;
  return -1;
}

int32_t TOzm_BoatManager::FindFreeNpcSlot() const {
  for (int32_t i = 0; i < kNpcSlots; ++i)
    if (!FNpcBoats[static_cast<size_t>(i)]) return i;
  return -1;
}

// Gives -1 for an unknown id. GetBoat turns -1 into null, so the two calls can be nested and
// tested once.
int32_t TOzm_BoatManager::FindBoatIndex(uint32_t Id) const {
  for (int32_t i = 0; i < kShipSlots; ++i)
    if (const TOzm_Boat* b = FShips[static_cast<size_t>(i)].get(); b && b->FId == Id) return i;
  return -1;
}

int32_t TOzm_BoatManager::FindNpcBoatIndex(uint32_t Id) const {
  for (int32_t i = 0; i < kNpcSlots; ++i)
    if (const TOzm_NpcBoat* n = FNpcBoats[static_cast<size_t>(i)].get(); n && n->FId == Id) return i;
  return -1;
}

// Out-of-range slots, -1 included, give null just as an empty slot does. The pointer is borrowed:
// it dangles once the slot is freed.
TOzm_Boat* TOzm_BoatManager::GetBoat(int32_t Slot) const {
  if (Slot < 0 || Slot >= kShipSlots) return nullptr;
  return FShips[static_cast<size_t>(Slot)].get();
}

TOzm_NpcBoat* TOzm_BoatManager::GetNpcBoat(int32_t Slot) const {
  if (Slot < 0 || Slot >= kNpcSlots) return nullptr;
  return FNpcBoats[static_cast<size_t>(Slot)].get();
}

// The bound is one past the highest slot in use, and the loops over ships stop there. With slots 0
// and 4 taken it is 5; once slot 4 is freed it falls to 1. Holes below the bound remain, so those
// loops must still skip null entries.
void TOzm_BoatManager::RecountShipBound() {
  FShipBound = 0;
  for (int32_t i = kShipSlots - 1; i >= 0; --i)
    if (FShips[static_cast<size_t>(i)]) {
      FShipBound = i + 1;
      break;
    }
}

void TOzm_BoatManager::RecountNpcBound() {
  FNpcBound = 0;
  for (int32_t i = kNpcSlots - 1; i >= 0; --i)
    if (FNpcBoats[static_cast<size_t>(i)]) {
      FNpcBound = i + 1;
      break;
    }
}

// Leaves FShipBound alone, so callers must run RecountShipBound afterwards; this lets
// ClearAllButOwn free many slots and recount once. Slot must lie inside the table.
void TOzm_BoatManager::FreeShipSlot(int32_t Slot) {
  auto& slot = FShips[static_cast<size_t>(Slot)];
  if (!slot) return;
  // Cleared before the reset, since FOwnShip would otherwise point at a freed ship.
  if (FOwnShip == slot.get()) FOwnShip = nullptr;
  slot.reset();
  --FShipCount;
}

// ---- Ships ----

int32_t TOzm_BoatManager::AddBoat(uint32_t Id, uint8_t Type, uint16_t Durability, uint16_t MaxDurability, int32_t X,
                                  int32_t Y, const std::string& Name) {
  // A ship already in the table is not added twice. Its slot is returned and its position, name
  // and type stay as they were; the own ship takes over the new durability, and for another ship
  // its player's figure is linked to it again.
  const int32_t known = FindBoatIndex(Id);
  if (known >= 0) {
    TOzm_Boat* b = GetBoat(known);
    if (static_cast<int32_t>(Id) == FOwnShipId) {
      FOwnShip = b;
      b->FDurability = Durability;
      b->FMaxDurability = MaxDurability;
    } else if (Twb_Man* man = ManOfId(static_cast<int32_t>(Id))) {
      // Ship ids and figure ids are the same numbers: a ship carries the id of its player, so one
      // id finds both.
      man->FOnShipId = static_cast<int32_t>(Id);
    }
    return known;
  }
  const int32_t slot = FindFreeBoatSlot();
  if (slot < 0) return -1;
  // Made before it is counted: a type outside 1..8 leaves the table as it was.
  auto boat = std::make_unique<TOzm_Boat>(Type);
  // The reference stays good after the move below, because moving a unique_ptr hands over the
  // pointer and leaves the ship where it is in memory.
  TOzm_Boat& b = *boat;
  FShips[static_cast<size_t>(slot)] = std::move(boat);
  ++FShipCount;
  if (slot >= FShipBound) FShipBound = slot + 1;
  b.FId = Id;
  b.FName = Name;
  b.FX = X;
  b.FY = Y;
  b.FVisible = 1;
  b.FDurability = Durability;
  b.FMaxDurability = MaxDurability;
  // The id must be set by now: UpdateBoatPicture compares it with FOwnShipId to decide whether
  // this ship's damage also sets the deck burning.
  UpdateBoatPicture(b, Durability, MaxDurability);
  if (Twb_Man* man = ManOfId(static_cast<int32_t>(Id))) man->FOnShipId = static_cast<int32_t>(Id);
  if (static_cast<int32_t>(Id) == FOwnShipId) FOwnShip = &b;
  return slot;
}

// Reads a 14-byte record: id (4), durability (2), x (2), y (2) and controller id (4). Returns the
// slot, or -1 for a short record or a full table.
int32_t TOzm_BoatManager::AddNpcBoat(std::string_view Record) {
  using namespace ship_manager;
  if (Record.size() < 14) return -1;
  const uint32_t id = ShipField(Record, 0, 4);
  const auto durability = static_cast<uint16_t>(ShipField(Record, 4, 2));
  const auto x = static_cast<int32_t>(ShipField(Record, 6, 2));
  const auto y = static_cast<int32_t>(ShipField(Record, 8, 2));
  const uint32_t controller = ShipField(Record, 10, 4);
  // The last decimal digit of the id is the ship's kind: id 20013 is of kind 3. Digits 0 and 7 to
  // 9 throw before a slot is touched, so the table and its counts stay as they were.
  const auto kind = static_cast<uint8_t>(id % 10);
  if (kind < 1 || kind > 6) throw std::out_of_range("NPC ship " + std::to_string(id) + " of kind " + std::to_string(kind));
  // This may be -1 for a ship without a table entry. It then gets an empty name, and NpcArea lays
  // its area around its position instead of its home.
  const int32_t index = FindNpcRoute(id);
  const int32_t slot = FindFreeNpcSlot();
  if (slot < 0) return -1;
  auto boat = std::make_unique<TOzm_NpcBoat>(kind);
  TOzm_NpcBoat& n = *boat;
  FNpcBoats[static_cast<size_t>(slot)] = std::move(boat);
  ++FNpcCount;
  if (slot >= FNpcBound) FNpcBound = slot + 1;
  n.FId = id;
  n.FName = index >= 0 ? FNpcShips.Ships()[static_cast<size_t>(index)].Name : std::string();
  n.FX = x;
  n.FY = y;
  n.FVisible = 1;
  n.FDurability = durability;
  n.FMaxDurability = TOzm_NpcBoat::MaxDurabilityOf(kind);
  n.FShotsPerVolley = TOzm_NpcBoat::ShotsPerVolleyOf(kind);
  // NpcArea may read the ship's position back through its slot, so the ship must already be in the
  // table with FX and FY set.
  n.FEngageRect = NpcArea(index, slot);
  n.FPatrolRect = WanderBox(x, y);
  n.BuildPatrolCells();
  n.FControllerId = controller;
  // Zero means no one controls the ship, and it then starts in state 0 instead of 1.
  n.FState = controller != 0 ? 1 : 0;
  UpdateNpcBoatPicture(n, durability, n.FMaxDurability);
  return slot;
}

// Builds the same 14-byte record a server report has and passes it on, so both ways of adding
// share one path. The ship starts at full durability, at its home or at 0,0 without a table entry,
// and with controller 0.
int32_t TOzm_BoatManager::AddNpcBoatById(uint32_t Id) {
  using namespace ship_manager;
  const int32_t index = FindNpcRoute(Id);
  const TNpcShip* home = index >= 0 ? &FNpcShips.Ships()[static_cast<size_t>(index)] : nullptr;
  std::string record = IdBytes(Id);
  const auto kind = static_cast<uint8_t>(Id % 10);
  // The kind is checked here so that MaxDurabilityOf is not asked about a kind outside 1 to 6.
  // AddNpcBoat still throws for such an id.
  const uint16_t maximum = kind >= 1 && kind <= 6 ? TOzm_NpcBoat::MaxDurabilityOf(kind) : 0;
  // The order durability, x, y and the low byte first must match the offsets AddNpcBoat reads.
  for (uint32_t v : {uint32_t{maximum}, uint32_t{home ? home->HomeX : 0u}, uint32_t{home ? home->HomeY : 0u}}) {
    record.push_back(static_cast<char>(v & 0xFF));
    record.push_back(static_cast<char>((v >> 8) & 0xFF));
  }
  return AddNpcBoat(record + IdBytes(0));
}

// Looks among the players' ships first and then among the NPC ships; an unknown id changes
// nothing. The bound is recounted because the freed slot may have been the highest one.
void TOzm_BoatManager::RemoveBoat(uint32_t Id) {
  const int32_t slot = FindBoatIndex(Id);
  if (slot >= 0) {
    FreeShipSlot(slot);
    RecountShipBound();
    return;
  }
  const int32_t npc = FindNpcBoatIndex(Id);
  if (npc < 0) return;
  FNpcBoats[static_cast<size_t>(npc)].reset();
  --FNpcCount;
  RecountNpcBound();
}

// Takes over a reported course for a ship of either table. False means only that the report is too
// short; an unknown id or a sunk ship still counts as handled.
bool TOzm_BoatManager::OnBoatMove(std::string_view P) {
  using namespace ship_manager;
  if (P.size() < 19) return false;
  const uint32_t id = ShipField(P, 0, 4);
  // Velocities travel as unsigned numbers shifted by 30000 so that they can be negative: 30005
  // means 5 and 29990 means -10.
  const int32_t vx = static_cast<int32_t>(ShipField(P, 4, 2)) - 30000;
  const int32_t vy = static_cast<int32_t>(ShipField(P, 6, 2)) - 30000;
  const auto x = static_cast<int32_t>(ShipField(P, 10, 2)), y = static_cast<int32_t>(ShipField(P, 12, 2));
  const auto tx = static_cast<int32_t>(ShipField(P, 14, 2)), ty = static_cast<int32_t>(ShipField(P, 16, 2));
  const auto dir = static_cast<uint8_t>(P[18]);
  if (TOzm_Boat* b = GetBoat(FindBoatIndex(id))) {
    // State 3 is set by SinkBoat. A late movement report must not set a wreck sailing again.
    if (b->FState == 3) return true;
    b->FVelocityX = vx;
    b->FVelocityY = vy;
    // The fine position is set along with the whole one, so that both agree on the reported place.
    b->FX = b->FFineX = x;
    b->FY = b->FFineY = y;
    b->FTargetX = tx;
    b->FTargetY = ty;
    b->FState = 1;
    b->FLastStepTime = wb_NowTime;
    b->FDirection = dir;
    if (static_cast<int32_t>(id) == FOwnShipId && SessionSlot(&THudState::wb_CtrlBoat)) SessionSlot(&THudState::wb_CtrlBoat)->FShipFrame = ShipFrameOfDirection(dir);
    // The heading is worked out anew only when both target coordinates are non-zero; otherwise the
    // ship keeps its last one.
    if (tx != 0 && ty != 0) b->FHeading = static_cast<uint16_t>(CourseBearing(dir, x, y, tx, ty));
    return true;
  }
  if (TOzm_NpcBoat* n = GetNpcBoat(FindNpcBoatIndex(id))) {
    if (n->FState == 3) return true;
    n->FVelocityX = vx;
    n->FVelocityY = vy;
    n->FX = x;
    n->FY = y;
    n->FTargetX = tx;
    n->FTargetY = ty;
    n->FState = 1;
    n->FStepTime = wb_NowTime;
    n->FFacing = dir;
  }
  return true;
}

// A flag of 1 sets state 1 and any other value state 0. Both tables are searched, one after the
// other.
void TOzm_BoatManager::SetBoatMoving(uint32_t Id, uint8_t Flag) {
  if (TOzm_Boat* b = GetBoat(FindBoatIndex(Id))) b->FState = Flag == 1 ? 1 : 0;
  if (TOzm_NpcBoat* n = GetNpcBoat(FindNpcBoatIndex(Id))) n->FState = Flag == 1 ? 1 : 0;
}

// The picture is chosen against the maximum the ship already holds, since the report brings only
// the current value. For the own ship the open window gets the number too.
void TOzm_BoatManager::SetBoatDurability(uint32_t Id, uint16_t Durability) {
  if (TOzm_Boat* b = GetBoat(FindBoatIndex(Id))) {
    b->FDurability = Durability;
    UpdateBoatPicture(*b, Durability, b->FMaxDurability);
    if (static_cast<int32_t>(Id) == FOwnShipId && SessionSlot(&THudState::wb_CtrlBoat)) SessionSlot(&THudState::wb_CtrlBoat)->FDurability = Durability;
  } else if (TOzm_NpcBoat* n = GetNpcBoat(FindNpcBoatIndex(Id))) {
    n->FDurability = Durability;
    UpdateNpcBoatPicture(*n, Durability, n->FMaxDurability);
  }
}

void TOzm_BoatManager::SinkBoat(uint32_t Id, int32_t X, int32_t Y) {
  if (TOzm_Boat* b = GetBoat(FindBoatIndex(Id))) {
    // The wreck lies a little below where the ship went down.
    b->FX = X;
    b->FY = Y + 70;
    b->FFrame = 0;
    b->FFrameCount = 1;
    b->FState = 3;
    b->FLastStepTime = wb_NowTime;
    // A durability of -1 is the mark for sunk and picks the wreck picture. It is not stored in
    // FDurability.
    UpdateBoatPicture(*b, -1, b->FMaxDurability);
    // An NPC ship controlled under the sunk ship's id is given back, so that it can be claimed
    // again.
    ReleaseNpcTarget(Id);
  } else if (TOzm_NpcBoat* n = GetNpcBoat(FindNpcBoatIndex(Id))) {
    n->FX = X;
    n->FY = Y + 70;
    n->FFrame = 0;
    n->FFrameCount = 1;
    n->FState = 3;
    n->FStepTime = wb_NowTime;
    n->FSinkTime = wb_NowTime;
    UpdateNpcBoatPicture(*n, -1, n->FMaxDurability);
  }
}

// Unknown and sunk NPC ships are left alone, so a late report cannot bring a wreck back to state
// 1.
void TOzm_BoatManager::SetNpcTarget(uint32_t NpcId, uint32_t ControllerId) {
  TOzm_NpcBoat* n = GetNpcBoat(FindNpcBoatIndex(NpcId));
  if (!n || n->FState == 3) return;
  n->FControllerId = ControllerId;
  n->FState = 1;
}

namespace ship_manager {

// The picture of a durability for a type (1 to 8); 0 keeps the code (type 7).
uint32_t PictureOfDurability(uint8_t Type, int32_t Durability, int32_t Maximum) {
  // The caller takes 0 as "leave the picture alone", so a ship of type 7 keeps its picture at any
  // durability, even when sunk.
  if (Type == 7) return 0;
  if (Durability == -1) return Type == 5 || Type == 6 ? 41094 : 41095;
  // Maximum must not be zero; both callers return earlier in that case. The normal picture needs
  // more than three tenths: 31 of 100 is normal, 30 of 100 is damaged.
  const float ratio = static_cast<float>(Durability) / static_cast<float>(Maximum);
  if (ratio > 0.3f) {
    // Indexed by type directly, so entries 0 and 7 are fillers. Type 8 shares the pictures of type
    // 1.
    static constexpr uint32_t kNormal[9] = {0, 20601, 20602, 20603, 20604, 20605, 20606, 0, 20601};
    return kNormal[Type];
  }
  static constexpr uint32_t kDamaged[9] = {0, 20609, 20609, 20608, 20608, 20607, 20607, 0, 20609};
  return kDamaged[Type];
}

// These codes must match the ones PictureOfDurability gives for -1, or a wreck would no longer be
// recognised.
bool IsWreck(uint32_t Sprite) { return Sprite == 41094 || Sprite == 41095; }

}  // namespace ship_manager

void TOzm_BoatManager::UpdateBoatPicture(TOzm_Boat& Boat, int32_t Durability, int32_t Maximum) {
  using namespace ship_manager;
  // A wreck picture is final: later durability values do not turn it back into a ship. A maximum
  // of zero is turned away here because the ratio below divides by it.
  if (IsWreck(Boat.FSprite) || Maximum == 0) return;
  if (Durability == -1) {
    Boat.FDirection = 0;
    Boat.FFrame = 0;
    Boat.FFrameCount = 0;
  }
  if (const uint32_t code = PictureOfDurability(Boat.FType, Durability, Maximum)) Boat.FSprite = code;
  if (Durability == -1) return;
  if (static_cast<int32_t>(Boat.FId) != FOwnShipId) return;
  // The limit is the same as the picture's, but it is tested separately because type 7 returns no
  // picture code and can still burn.
  const bool damaged = static_cast<float>(Durability) / static_cast<float>(Maximum) <= 0.3f;
  if (!damaged) {
    // Once the ship is above the limit again its fires go, and both flags are cleared so that new
    // damage can light them afresh. The damaged branch only notes the state; EnterDeck starts the
    // fires when the player goes below.
    if (FBurning) FreeDeckFires();
    FBurning = false;
    FDeckFiresCreated = false;
  } else {
    FBurning = true;
  }
}

// Works like the ships' version but without the burning flags, which belong to the own ship's deck
// alone.
void TOzm_BoatManager::UpdateNpcBoatPicture(TOzm_NpcBoat& Boat, int32_t Durability, int32_t Maximum) {
  using namespace ship_manager;
  if (IsWreck(Boat.FSprite) || Maximum == 0) return;
  if (Durability == -1) {
    Boat.FFacing = 0;
    Boat.FFrame = 0;
    Boat.FFrameCount = 0;
  }
  if (const uint32_t code = PictureOfDurability(Boat.FKind, Durability, Maximum)) Boat.FSprite = code;
}

// ---- The own ship and the stay at sea ----

bool TOzm_BoatManager::IsCaptain() const { return FOwnShipId != 0 && FOwnShipId == OwnRoleId(); }

// A click steers only for the captain. The distance counted is the straight line from the last
// anchor to the clicked point, added at the click and not as the ship moves.
void TOzm_BoatManager::OnMapClick(int32_t X, int32_t Y) {
  if (!FOwnShip || !IsCaptain()) return;
  FOwnShip->SteerTo(X, Y);
  TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  if (!ctrl) return;
  // Steering again re-arms the request, so TakeLeaveRequest can succeed once more.
  ctrl->FLeaveRequested = false;
  if (FSailedDistance >= kSailedDistanceCap) return;
  // Widened to 64 bits so that the squares do not overflow before the range test below. From
  // anchor 100,100 to a click at 400,500 the legs are 300 and 400, which adds 500.
  const int64_t dx = int64_t{X} - ctrl->FAnchorX, dy = int64_t{Y} - ctrl->FAnchorY;
  const int64_t squares = dx * dx + dy * dy;
  // Squares past the 32-bit range leave the distance and the anchor as they were.
  if (dx * dx > INT32_MAX || dy * dy > INT32_MAX || squares > INT32_MAX) return;
  FSailedDistance = std::min(kSailedDistanceCap, FSailedDistance + static_cast<float>(std::sqrt(double(squares))));
  // The next click is measured from here, so the legs of a course add up.
  ctrl->FAnchorX = X;
  ctrl->FAnchorY = Y;
}

void TOzm_BoatManager::SendCabinWalkTarget(int32_t X, int32_t Y) {
  // The leading colons pick the free function; without them the name would mean this method
  // itself, which takes no sender.
  if (Twb_MsgSender* rq = GameContext().Requests()) ::SendCabinWalkTarget(*rq, X, Y);
}

// True once per request: the flag it sets makes further calls answer false until OnMapClick clears
// it. Without the window the answer is false.
bool TOzm_BoatManager::TakeLeaveRequest() {
  TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  if (!ctrl || ctrl->FLeaveRequested) return false;
  ctrl->FLeaveRequested = true;
  return true;
}

void TOzm_BoatManager::WalkOnDeck(int32_t X, int32_t Y) {
  if (!FCabinView) return;
  // The own figure starts walking at once, without waiting for an answer to the message sent
  // below.
  if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) own->SailTo(X, Y);
  SendCabinWalkTarget(X, Y);
}

void TOzm_BoatManager::StandOnDeck(bool OnDeck) {
  Twb_ManManager* men = wb_ManManager;
  if (!men) return;
  for (int32_t i = 0; i < men->FCount; ++i) {
    Twb_Man* man = men->GetByIndex(i);
    if (!man) continue;
    // The own figure counts as aboard even when its ship link is not set; the others need a link
    // to the own ship, and id 0 matches nobody.
    const bool aboard = man == men->FOwnMan || (FOwnShipId != 0 && man->FOnShipId == FOwnShipId);
    if (OnDeck && aboard) {
      man->FOnShip = 1;
      man->StopMoving();
    } else if (!OnDeck && man->FOnShip != 0) {
      man->FOnShip = 0;
      man->FAction = 0;
    }
  }
}

void TOzm_BoatManager::EnterDeckScene(int32_t Scene) {
  if (wb_Cursor) wb_Cursor->SetKind(11);
  FCabinView = true;
  if (SessionSlot(&THudState::wb_CtrlBoat) && FOwnShip) SessionSlot(&THudState::wb_CtrlBoat)->PlaceCrewInCabin(FOwnShip->FType);
  StandOnDeck(true);
  // The cabin opens around the own figure's place on the deck (it stands there now).
  if (Twb_SceneCtrl* scene = wb_SceneCtrl) scene->ReloadElementScene(Scene);
  // The ride's return button takes the player back up.
  if (wb_MenuHandler && wb_CartButtons[0]) wb_MenuHandler->ShowLater(wb_CartButtons[0]);
}

// Type 7 has no deck view even if CabinScene names a scene for it. The fires are tested apart from
// that, and FDeckFiresCreated keeps them from being lit a second time.
void TOzm_BoatManager::EnterDeck() {
  if (!FOwnShip) return;
  if (const int32_t scene = TOzm_Boat::CabinScene(FOwnShip->FType); scene != 0 && FOwnShip->FType != 7)
    EnterDeckScene(scene);
  if (FBurning && !FDeckFiresCreated) StartDeckFires();
}

void TOzm_BoatManager::LeaveCabin() {
  // Returns at once outside the cabin, so LeaveSea and ClearAllButOwn can call it without asking
  // first.
  if (!FCabinView) return;
  FCabinView = false;
  StandOnDeck(false);
  // Only the deck's own cursors, kind 11 and the hot spot pair 20 and 21, are put back; a cursor
  // set for something else stays.
  if (wb_Cursor && (wb_Cursor->Kind == 20 || wb_Cursor->Kind == 21 || wb_Cursor->Kind == 11)) wb_Cursor->SetKind(0);
  // The sea map shows again, around the own ship.
  if (Twb_MapCtrl* view = wb_MapCtrl) {
    const TFep_Draw* map = wb_Draw;
    // The map is measured in cells of 48 pixels: 100 cells make 4800 pixels.
    if (map) view->SetMapSize(map->FWidth * 48, map->FHeight * 48);
    if (FOwnShip) view->CentreView(FOwnShip->FX, FOwnShip->FY);
  }
}

bool TOzm_BoatManager::IsOverDeckHotspot() const {
  using namespace ship_manager;
  if (!FOwnShip || !wb_MenuHandler || !wb_MapView) return false;
  // The spots are in map pixels, so the view's corner is added to the mouse. With the view at
  // 100,550 a mouse at 400,300 is at 500,850, inside the first small-deck spot.
  const int32_t x = wb_MenuHandler->MouseX + wb_MapView->FViewX, y = wb_MenuHandler->MouseY + wb_MapView->FViewY;
  const auto inside = [&](const TRect& r) { return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom; };
  const uint8_t t = FOwnShip->FType;
  if (t == 1 || t == 2 || t == 7) return std::any_of(std::begin(kSmallDeckSpots), std::end(kSmallDeckSpots), inside);
  if (t >= 3 && t <= 6) return std::any_of(std::begin(kLargeDeckSpots), std::end(kLargeDeckSpots), inside);
  return false;
}

// Judged by velocity and not by FState, since a ship in state 1 can have no velocity.
bool TOzm_BoatManager::IsOwnShipMoving() const {
  return FOwnShip && (FOwnShip->FVelocityX != 0 || FOwnShip->FVelocityY != 0);
}

void TOzm_BoatManager::OnEnterSeaScene() {
  if (TOzm_Boat* b = GetBoat(FindBoatIndex(static_cast<uint32_t>(RoleAboardShipId())))) {
    b->FState = 1;
    if (Twb_Man* own = OwnMan()) {
      // The ship is placed where the own figure stands, in both the whole and the fine position,
      // so it does not go on from its place in the previous scene.
      b->FX = b->FFineX = own->GetX();
      b->FY = b->FFineY = own->GetY();
      own->FOnShipId = FOwnShipId;
    }
    FSeaZoneName = GetSeaZoneName(CurrentMapNo());
  }
  // Done even when the ship was not found, so the window does not stay in its loading state.
  if (SessionSlot(&THudState::wb_CtrlBoat)) SessionSlot(&THudState::wb_CtrlBoat)->FLoading = false;
}

void TOzm_BoatManager::ClearCrewLinks() {
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  if (!ctrl) return;
  for (const TOzm_CtrlBoat::TCrewSlot& c : ctrl->FCrew)
    if (Twb_Man* man = c.Id != 0 ? ManOfId(c.Id) : nullptr) man->FOnShipId = 0;
}

void TOzm_BoatManager::LeaveSea() {
  // The order matters from here on: LeaveCabin centres the view on the own ship, so the ship must
  // still exist, and ClearCrewLinks reads the crew from the window, so it runs before the window
  // closes.
  LeaveCabin();
  FPutToSea = false;
  if (SessionSlot(&THudState::wb_CtrlBoat)) {
    ClearCrewLinks();
    SessionSlot(&THudState::wb_CtrlBoat)->Close();
    FreeShipControl();
  }
  // The ship is removed while FOwnShipId still names it; this also clears FOwnShip.
  RemoveBoat(static_cast<uint32_t>(FOwnShipId));
  FOwnShipId = 0;
  SetRoleAboardShipId(0);
  if (Twb_Man* own = OwnMan()) own->FOnShipId = 0;
}

void TOzm_BoatManager::ClearAllButOwn() {
  const int32_t aboard = RoleAboardShipId();
  // When the player is not aboard, keep is -1, which equals no slot, and the whole table is
  // emptied. With the own ship in slot 3 it alone stays: the count becomes 1 and the bound 4.
  const int32_t keep = aboard != 0 ? FindBoatIndex(static_cast<uint32_t>(aboard)) : -1;
  for (int32_t i = 0; i < kShipSlots; ++i)
    if (i != keep) FreeShipSlot(i);
  FShipCount = keep >= 0 ? 1 : 0;
  RecountShipBound();
  if (aboard != 0) {
    // This becomes null when the player is aboard but the ship is not in the table.
    FOwnShip = GetBoat(keep);
    FSailedDistance = 0;
    LeaveCabin();
  }
  for (auto& n : FNpcBoats) n.reset();
  FNpcCount = 0;
  FNpcBound = 0;
  // The shots and bursts of the sea left behind go with its ships: a burst must not
  // ride along with whichever ship takes its slot next.
  FEffects->ClearShotsAndFires();
}

// The answer is passed on whether it is yes or no. After a yes the crew's default posts go out
// first, so the plan is sent ahead of the departure; an empty plan is not sent.
void TOzm_BoatManager::OnSetSailAnswer(bool Ok) {
  Twb_MsgSender* const rq = GameContext().Requests();
  if (!rq) return;
  if (Ok) {
    const std::string plan = SessionSlot(&THudState::wb_CtrlBoat) ? SessionSlot(&THudState::wb_CtrlBoat)->BuildDefaultPosts() : std::string();
    if (!plan.empty()) SendShipPostPlan(*rq, plan);
  }
  SendShipSetSail(*rq, Ok);
}

void TOzm_BoatManager::StartDeckFires() { FEffects->StartDeckFires(SessionSlot(&THudState::wb_CtrlBoat) ? SessionSlot(&THudState::wb_CtrlBoat)->FShipKind : 0); }

void TOzm_BoatManager::FreeDeckFires() {
  FEffects->FreeDeckFires();
  // Cleared so that EnterDeck can light the fires again if the ship is still burning.
  FDeckFiresCreated = false;
}

void TOzm_BoatManager::StartRain() {
  if (FOwnShip) FEffects->StartRain(FOwnShip->FX, FOwnShip->FY);
}

void TOzm_BoatManager::StopRain() { FEffects->StopRain(); }

// ---- The NPC ships' sighting ----

void TOzm_BoatManager::CheckNpcSighting() {
  if (!FOwnShip) return;
  const int32_t own = OwnRoleId();
  for (int32_t i = 0; i < FNpcBound; ++i) {
    TOzm_NpcBoat* n = GetNpcBoat(i);
    if (!n) continue;
    // Each NPC ship has its own area: entering it claims an uncontrolled ship, and leaving it
    // gives back a ship held under the own role's id.
    const bool inside = n->FEngageRect.Contains(FOwnShip->FX, FOwnShip->FY);
    if (n->FControllerId == 0 && inside) {
      if (Twb_MsgSender* rq = GameContext().Requests()) SendNpcShipControl(*rq, n->FId, true);
      // Noted locally at once, so the next check does not ask for the same ship again while the
      // server has yet to answer.
      n->FControllerId = static_cast<uint32_t>(FOwnShipId);
    } else if (own != 0 && n->FControllerId == static_cast<uint32_t>(own) && !inside) {
      if (Twb_MsgSender* rq = GameContext().Requests()) SendNpcShipControl(*rq, n->FId, false);
      n->FControllerId = 0;
    }
  }
}

void TOzm_BoatManager::UpdateNpcChase() {
  for (int32_t i = 0; i < FNpcBound; ++i) {
    TOzm_NpcBoat* n = GetNpcBoat(i);
    if (!n || n->FControllerId == 0) continue;
    // The controller's id is looked up as a ship id, so the chase starts only if that ship is in
    // the table and inside the NPC ship's area. FChase is set here but not cleared.
    const TOzm_Boat* b = GetBoat(FindBoatIndex(n->FControllerId));
    if (b && n->FEngageRect.Contains(b->FX, b->FY)) n->FChase = 1;
  }
}

void TOzm_BoatManager::ReleaseNpcTarget(uint32_t ShipId) {
  for (int32_t i = 0; i < FNpcBound; ++i) {
    TOzm_NpcBoat* n = GetNpcBoat(i);
    if (!n || n->FControllerId != ShipId) continue;
    if (Twb_MsgSender* rq = GameContext().Requests()) SendNpcShipControl(*rq, n->FId, false);
    n->FControllerId = 0;
    return;
  }
}

// A box of 500 by 400 around the point, cut to the sea map. Around 100,100 it is 0,0 to 350,300;
// for X = 12600 the right side would be 12850, so it becomes 12750.
TRect TOzm_BoatManager::WanderBox(int32_t X, int32_t Y) {
  return {std::max(0, X - 250), std::max(0, Y - 200), X + 250 < 12800 ? X + 250 : 12750,
          Y + 200 < 9600 ? Y + 200 : 9550};
}

// A box of 1700 by 1200 around the table home, cut at the map's edges: a home at 1000,500 gives
// 150,0 to 1850,1100. Without a table entry the same size is laid around the ship in the given
// slot, or around 0,0 if that is empty.
TRect TOzm_BoatManager::NpcArea(int32_t TableIndex, int32_t NpcSlot) const {
  if (TableIndex >= 0 && TableIndex < TNpcShipTable::kCapacity) {
    const TNpcShip& home = FNpcShips.Ships()[static_cast<size_t>(TableIndex)];
    const int32_t hx = home.HomeX, hy = home.HomeY;
    return {hx >= 850 ? hx - 850 : 0, hy >= 600 ? hy - 600 : 0, hx < 11950 ? hx + 850 : 12750,
            hy < 9000 ? hy + 600 : 9550};
  }
  const TOzm_NpcBoat* n = GetNpcBoat(NpcSlot);
  const int32_t x = n ? n->FX : 0, y = n ? n->FY : 0;
  return {std::max(0, x - 850), std::max(0, y - 600), x + 850 > 12799 ? 12750 : x + 850,
          y + 600 > 9599 ? 9550 : y + 600};
}

// ---- Queries ----

std::string TOzm_BoatManager::CollectHitShips(int32_t X, int32_t Y) const {
  using namespace ship_manager;
  // The box is 1000 by 800 around the point. The result is four bytes per ship with no count in
  // front, and it is empty when nothing is near. The own ship is left out and NPC ships are
  // included.
  const TRect near{X - 500, Y - 400, X + 500, Y + 400};
  std::string ids;
  for (int32_t i = 0; i < FShipBound; ++i)
    if (const TOzm_Boat* b = GetBoat(i);
        b && static_cast<int32_t>(b->FId) != FOwnShipId && near.Contains(b->FX, b->FY))
      ids += IdBytes(b->FId);
  for (int32_t i = 0; i < FNpcBound; ++i)
    if (const TOzm_NpcBoat* n = GetNpcBoat(i); n && near.Contains(n->FX, n->FY)) ids += IdBytes(n->FId);
  return ids;
}

// Unlike CollectHitShips, this includes the own ship and leaves the NPC ships out.
std::string TOzm_BoatManager::CollectHitPlayerShips(int32_t X, int32_t Y) const {
  using namespace ship_manager;
  const TRect near{X - 500, Y - 400, X + 500, Y + 400};
  std::string ids;
  for (int32_t i = 0; i < FShipBound; ++i)
    if (const TOzm_Boat* b = GetBoat(i); b && near.Contains(b->FX, b->FY)) ids += IdBytes(b->FId);
  return ids;
}

bool TOzm_BoatManager::IsNearView(int32_t X, int32_t Y) const {
  // The view's position is its upper left corner, so the box reaches further right than left: at
  // 2000,1000 it spans 1200 to 3200 across and 400 to 1600 down.
  const int32_t vx = wb_MapView ? wb_MapView->FViewX : 0, vy = wb_MapView ? wb_MapView->FViewY : 0;
  return TRect{vx - 800, vy - 600, vx + 1200, vy + 600}.Contains(X, Y);
}

// ---- The frame ----

void TOzm_BoatManager::Tick() {
  using namespace ship_manager;
  for (int32_t i = 0; i < FShipBound; ++i)
    if (TOzm_Boat* b = GetBoat(i)) GuardedStep("ship", [b] { b->Tick(); });
  GuardedStep("projectiles", [this] { FEffects->TickShots(); });
  for (int32_t i = 0; i < FNpcBound; ++i) {
    TOzm_NpcBoat* n = GetNpcBoat(i);
    if (!n) continue;
    // Removed here and not ticked, since the pointer is dead afterwards. The loop can go on
    // because the other ships keep their slots and the bound is read anew on each round.
    if (n->FRemoveMe) RemoveBoat(n->FId);
    else GuardedStep("NPC ship", [n] { n->Tick(); });
  }
  if (FCabinView && wb_Cursor) {
    // The deck's hot spots light up under the cursor.
    const bool over = IsOverDeckHotspot();
    // Only the change between 20 and 21 is acted on, so the cursor and FHoverCom are set when the
    // mouse crosses a spot's edge and other cursor kinds are left alone.
    if (wb_Cursor->Kind == 20 && over) {
      wb_Cursor->SetKind(21);
      if (wb_Draw) wb_Draw->FHoverCom = 2;
    } else if (wb_Cursor->Kind == 21 && !over) {
      wb_Cursor->SetKind(20);
      if (wb_Draw) wb_Draw->FHoverCom = -1;
    }
  }
  GuardedStep("effects", [this] { FEffects->TickEffects(); });
  GuardedStep("installations", [this] { TickInstallations(); });
  const bool aboard = RoleAboardShipId() != 0;
  // Sighting runs at intervals and only on the captain's client, so the rest of the crew do not
  // send the same claims. Ships of type 7 take no part.
  if (wb_NowTime - FLastNpcCheck >= kNpcCheckMs && aboard && IsCaptain() && FOwnShip && FOwnShip->FType != 7) {
    // Sighting goes before the chase, so a ship claimed in this pass can start chasing in the same
    // pass.
    CheckNpcSighting();
    UpdateNpcChase();
    // The time is noted only when the check has run, so a player who becomes captain after a long
    // wait gets the first check at once.
    FLastNpcCheck = wb_NowTime;
  }
}

// Success uses up the whole distance and not just Need: 900 sailed with 500 needed leaves 0. A
// ship of type 7 keeps its distance, and a failed call changes nothing.
bool TOzm_BoatManager::TakeSailedDistance(float Need) {
  if (FSailedDistance < Need) return false;
  if (OwnShipType() != 7) FSailedDistance = 0;
  return true;
}

void TOzm_BoatManager::OnSceneEntered() {
  // Being aboard is not enough: until FPutToSea is set the ship is not moved to the figure's
  // place.
  if (RoleAboardShipId() != 0 && FPutToSea) OnEnterSeaScene();
}

// ---- Drawing ----

void TOzm_BoatManager::AddToDrawOrder(int32_t ViewX, int32_t ViewY) {
  TMapView* view = wb_MapView;
  if (!view) return;
  // Wider than the view's corner at the sides and below, because a ship's picture can show while
  // its map point is still outside.
  const TRect band{ViewX - 150, ViewY, ViewX + 950, ViewY + 740};
  for (int32_t i = 0; i < FShipBound; ++i)
    if (TOzm_Boat* b = GetBoat(i); b && b->FVisible && band.Contains(b->FX, b->FY))
      view->AddDrawOrder(b, 0, b->FX, b->FY);
  for (int32_t i = 0; i < FNpcBound; ++i)
    if (TOzm_NpcBoat* n = GetNpcBoat(i); n && band.Contains(n->FX, n->FY)) view->AddDrawOrder(n, 0, n->FX, n->FY);
  AddInstallationsToDrawOrder(ViewX, ViewY);
}

void TOzm_BoatManager::AddPassengersToDrawOrder(int32_t ViewX, int32_t ViewY) {
  TMapView* view = wb_MapView;
  Twb_ManManager* men = wb_ManManager;
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  // Without the aboard ship in the table nobody is drawn on it, even if the window still lists a
  // crew.
  if (!view || !men || !ctrl || FindBoatIndex(static_cast<uint32_t>(RoleAboardShipId())) < 0) return;
  // The ship's seats are its crew's: each stands at its deck place while it lies near
  // the view and is shown, with its following child.
  for (const TOzm_CtrlBoat::TCrewSlot& seat : ctrl->FCrew) {
    Twb_Man* man = seat.Id != 0 ? men->GetByIndex(men->IndexOfId(seat.Id)) : nullptr;
    if (!man || !man->FVisible) continue;
    // The deck place is used both for the test and for the draw order, so a figure is sorted where
    // it is seen.
    const int32_t x = man->SeaPointX(), y = man->SeaPointY();
    if (x < ViewX - 60 || x >= ViewX + 860 || y < ViewY || y >= ViewY + 660) continue;
    view->AddDrawOrder(man, 0, x, y);
    if (man->FHasChild)
      if (TOzm_ChildManager* children = SessionSlot(&TWorldState::wb_ChildManager)) children->AddToDrawListOnShip(man->FId);
  }
}

// The kind is tested before the cast, and true comes back only when something was drawn. False
// tells the caller that the object is not one of the manager's.
bool TOzm_BoatManager::Draw(TMapObject& Object, int32_t ViewX, int32_t ViewY) {
  if (Object.MapKind() == TMapObjectKind::Boat) {
    if (auto* b = dynamic_cast<TOzm_Boat*>(&Object)) {
      b->Draw(ViewX, ViewY);
      return true;
    }
  } else if (Object.MapKind() == TMapObjectKind::NpcBoat) {
    if (auto* n = dynamic_cast<TOzm_NpcBoat*>(&Object)) {
      n->Draw(ViewX, ViewY);
      return true;
    }
  } else if (Object.MapKind() == TMapObjectKind::SeaZoneEqu) {
    if (auto* e = dynamic_cast<Twix_SeaZoneEqu*>(&Object)) {
      e->Draw(ViewX, ViewY);
      return true;
    }
  }
  return false;
}

void TOzm_BoatManager::DrawHoverName(TObject* Hover, int32_t ViewX, int32_t ViewY) {
  // The cast gives null for no object and for other types, so names are drawn here for players'
  // ships and not for NPC ships.
  if (auto* b = dynamic_cast<TOzm_Boat*>(Hover)) b->DrawName(ViewX, ViewY);
}

void TOzm_BoatManager::DrawEffects(int32_t ViewX, int32_t ViewY) { FEffects->DrawEffects(ViewX, ViewY); }

void TOzm_BoatManager::DrawDeckFires(int32_t ViewX, int32_t ViewY) { FEffects->DrawDeckFires(ViewX, ViewY); }

void TOzm_BoatManager::DrawShots() { FEffects->DrawShots(); }
