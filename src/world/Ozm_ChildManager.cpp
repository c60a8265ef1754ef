// The child table: slots, the records that fill it, and the frame.
#include "world/Ozm_ChildManager.h"

#include <exception>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/ManProcs.h"
#include "world/Ozm_KidManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/SceneState.h"

namespace {

// Only ever raises the flag, on the player list's entry; ApplyMapRecord sets the flag of the same
// name on the parent's map object separately.
void MarkPlayerWithChild(int32_t ParentId) {
  if (!wb_PlayerManager) return;
  if (Twb_Player* p = wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(ParentId))) p->FHasChild = 1;
}

}  // namespace

// Callers always get a usable point: when no free spot is found, whatever the search left in the
// outputs is overwritten with (X, Y) itself.
void ChildSpotNear(int32_t X, int32_t Y, int32_t D, int32_t Direction, int32_t& OutX, int32_t& OutY) {
  if (FindFreeSpotNear(X, Y, D, Direction, OutX, OutY)) return;
  OutX = X;
  OutY = Y;
}

TOzm_ChildManager::TOzm_ChildManager() = default;
TOzm_ChildManager::~TOzm_ChildManager() = default;

// ---- The table ----

int32_t TOzm_ChildManager::IndexOfId(int32_t Id) const {
  // Stopping at FCount is enough because every slot from the mark upward is empty. A child marked
  // as leaving is still found here until it is swept.
  for (int32_t i = 0; i < FCount; ++i) {
    const TOzm_ChildMan* c = FChildren[static_cast<size_t>(i)].get();
    if (c && c->FId == Id) return i;
  }
  return -1;
}

TOzm_ChildMan* TOzm_ChildManager::GetByIndex(int32_t Index) const {
  // This check also turns the -1 of IndexOfId or AddChild into null, which FindById and
  // LoadOwnChild rely on.
  if (Index < 0 || Index >= FCount) return nullptr;
  return FChildren[static_cast<size_t>(Index)].get();
}

int32_t TOzm_ChildManager::FirstFreeSlot() const {
  // Searches all slots rather than up to FCount: with no gap below the mark, the first empty slot
  // is the one at the mark.
  for (int32_t i = 0; i < kSlots; ++i)
    if (!FChildren[static_cast<size_t>(i)]) return i;
  return -1;
}

int32_t TOzm_ChildManager::AddChild(int32_t Id) {
  // ApplyMapRecord tells a present child from a new one by this -1, so a duplicate id must never
  // get a second slot.
  if (IndexOfId(Id) >= 0) return -1;
  const int32_t slot = FirstFreeSlot();
  if (slot < 0) {
    WriteErrorLog(Format("The child table is full: child %d is not added", Id));
    return -1;
  }
  // With FCount 5 and slot 2 empty, the child goes into slot 2 and FCount stays 5; with slots 0..4
  // all used it takes slot 5 and FCount becomes 6.
  if (slot >= FCount) FCount = slot + 1;
  auto child = std::make_unique<TOzm_ChildMan>();
  child->SetId(Id);
  TOzm_ChildMan* c = child.get();
  FChildren[static_cast<size_t>(slot)] = std::move(child);
  // The own child is recognised by its id, which works only once the own character exists;
  // LoadOwnChild therefore sets FOwnChild itself.
  if (wb_ManManager && wb_ManManager->FOwnMan && Id == ChildIdOf(wb_ManManager->FOwnMan->FId)) FOwnChild = c;
  return slot;
}

void TOzm_ChildManager::FreeSlot(int32_t Slot) {
  auto& s = FChildren[static_cast<size_t>(Slot)];
  // Slot must be occupied, since an empty one would match a null FOwnChild and empty the storage.
  // The pointer is cleared before the object is freed, so it never dangles.
  if (s.get() == FOwnChild) {
    ClearStorage();
    FOwnChild = nullptr;
    FWalkStep = -1;
  }
  // The mark then drops over all empty slots at the top: with FCount 6 and slots 3 and 4 empty,
  // freeing slot 5 brings FCount to 3.
  s.reset();
  while (FCount > 0 && !FChildren[static_cast<size_t>(FCount - 1)]) --FCount;
}

void TOzm_ChildManager::RemoveChild(int32_t ChildId) {
  const int32_t slot = IndexOfId(ChildId);
  if (slot < 0) return;
  TOzm_ChildMan* c = FChildren[static_cast<size_t>(slot)].get();
  if (FTicking) {
    // Inside the frame's loop the child may be the one stepping: it is only hidden
    // now and freed once the loop is over.
    if (!c->FLeaving) ++FLeaving;
    c->FLeaving = true;
    c->FVisible = 0;
    // FOwnChild and the storage stay until the slot is really freed; only the path walk stops at
    // once.
    if (c == FOwnChild) FWalkStep = -1;
    return;
  }
  FreeSlot(slot);
}

void TOzm_ChildManager::SweepLeaving() {
  if (FLeaving == 0) return;
  FLeaving = 0;
  // FreeSlot may lower FCount during this loop; counting down, the index never depends on the new
  // mark.
  for (int32_t i = FCount - 1; i >= 0; --i) {
    const TOzm_ChildMan* c = FChildren[static_cast<size_t>(i)].get();
    if (c && c->FLeaving) FreeSlot(i);
  }
}

// Frees at once, without the deferral RemoveChild has, so it must not be called from a child's
// frame step. The own child keeps its slot: in slot 7 it leaves FCount at 8 with slots 0..6 free
// for reuse, and without one FCount becomes 0. An own child already marked as leaving is not
// spared and takes its storage with it.
void TOzm_ChildManager::ClearOthers() {
  int32_t ownSlot = -1;
  for (int32_t i = 0; i < FCount; ++i) {
    auto& s = FChildren[static_cast<size_t>(i)];
    if (!s) continue;
    if (s.get() == FOwnChild && !s->FLeaving) {
      ownSlot = i;
      continue;
    }
    if (s.get() == FOwnChild) {
      ClearStorage();
      FOwnChild = nullptr;
    }
    s.reset();
  }
  FCount = ownSlot + 1;
  FLeaving = 0;
  FWalkStep = -1;
}

void TOzm_ChildManager::ClearStorage() {
  for (auto& section : FStorage) section.fill(TChildStorageSlot{});
}

void TOzm_ChildManager::ApplyMapRecord(const TChildMapRecord& R) {
  const int32_t slot = AddChild(R.Id);
  if (slot >= 0) {
    TOzm_ChildMan* c = FChildren[static_cast<size_t>(slot)].get();
    c->Assign(R);
    c->SetAction(TOzm_ChildMan::kStand, 0, 100, 8);
  } else if (TOzm_ChildMan* c = FindById(R.Id)) {
    // A present child keeps its position and current move, so a repeated record does not interrupt
    // a walk. With the table full and the id unknown, neither branch does anything.
    c->FState = R.State;
    c->FFigure = R.Figure;
    c->FFace = R.Face;
  }
  if (Twb_Man* parent = ManOfId(ParentIdOf(R.Id))) parent->FHasChild = 1;
}

void TOzm_ChildManager::LoadMapRecords(TPayloadReader& R) {
  while (R.Has(TChildMapRecord::kSize)) {
    const TChildMapRecord m = ReadChildMapRecord(R);
    // The record has already been read in full, so skipping it leaves the reader at the start of
    // the next one.
    if (IsTravelState(m.State)) continue;
    ApplyMapRecord(m);
    if (SessionSlot(&TWorldState::wb_KidManager)) SessionSlot(&TWorldState::wb_KidManager)->SetMapRecord(m);
    MarkPlayerWithChild(ParentIdOf(m.Id));
    if (m.State != 4) continue;
    if (TOzm_ChildMan* c = FindById(m.Id)) {
      // Plot and crop must be in place before StartFarmWork, which works from these two fields.
      c->FWorkPlot = m.Plot;
      c->FWorkItem = static_cast<uint16_t>(m.CropItem);
      c->StartFarmWork();
    }
  }
  // A record cut short ends the list.
  if (!R.AtEnd()) WriteErrorLog(Format("Child map records: %u bytes after the last whole record", unsigned(R.Left())));
}

void TOzm_ChildManager::LoadOwnChild(TPayloadReader& R) {
  // The reads below follow the record's byte order, so none may be moved or dropped. Numbers in
  // the field names are byte offsets: two bytes of Word0 and one skipped put Value3 at 3, and its
  // four bytes put Value7 at 7.
  TPayloadReader r = R.Sub(TOwnChildDetails::kRecordSize, "the own child record");
  // Filled aside and moved into FOwn only after the last read, so an exception on the way leaves
  // the earlier details untouched.
  TOwnChildDetails d;
  d.Word0 = r.U16("kept word 0");
  r.Skip(1, "byte 2");
  d.Value3 = r.U32("kept value 3");
  d.Value7 = r.U32("kept value 7");
  d.ChildId = r.I32("the child id");
  d.ParentId1 = r.I32("the first parent");
  d.ParentId2 = r.I32("the second parent");
  d.GuardianId = r.I32("the guardian");
  d.Byte27 = r.U8("kept byte 27");
  const uint8_t figure = r.U8("the figure");
  const uint8_t face = r.U8("the face");
  r.Skip(1, "byte 30");
  d.Bytes31 = r.Bytes(7, "kept bytes 31");
  const int32_t x = r.U16("the x");
  const int32_t y = r.U16("the y");
  d.MapNo = r.U16("the map");
  const std::string name = r.ShortText(16, "the child name");
  d.ParentName2 = r.ShortText(16, "the second parent's name");
  d.ParentName1 = r.ShortText(16, "the first parent's name");
  d.Birthday = r.U32("the birthday");
  for (TOwnChildDetails::TSlot& s : d.Equipment) {
    s.Item = r.U16("an equipment item");
    s.Value = r.U16("an equipment value");
    s.Tag = r.U8("an equipment tag");
  }
  d.BagEntries = r.Bytes(308 * 5, "the bag entries");
  d.Settings = r.Bytes(TOwnChildDetails::kSettingsSize, "the settings block");
  for (uint16_t& v : d.SkillResources) v = r.U16("a skill resource");
  for (uint16_t& v : d.BattlePickUps) v = r.U16("a battle pick-up");
  d.Switch1 = r.U8("the first switch") == 1 ? 1 : 0;
  d.Switch2 = r.U8("the second switch") == 1 ? 1 : 0;
  d.Kept1750 = r.U32("kept value 1750");
  d.RestoreLimit = r.I32("the restore limit");
  FOwn = std::move(d);
  // Takes the entries from FOwn because d has been moved from. The bag is loaded even if the table
  // has no room for the child object below.
  LoadBag(FOwn.BagEntries);

  int32_t slot = IndexOfId(FOwn.ChildId);
  // A map record may have created the child earlier; that object is then reused and its fields are
  // overwritten.
  if (slot < 0) slot = AddChild(FOwn.ChildId);
  TOzm_ChildMan* c = GetByIndex(slot);
  if (!c) return;
  c->SetName(name);
  c->FFigure = figure;
  c->FFace = face;
  c->FMapNo = FOwn.MapNo;
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (own) c->FSpeed = own->GetSpeed();
  c->FDirection = 4;
  int32_t px = 0, py = 0;
  ChildSpotNear(x, y, 60, c->FDirection, px, py);
  c->PlaceAt(px, py, c->FDirection);
  static constexpr size_t kVisibleSlots[3] = {0, 2, 5};
  for (size_t i = 0; i < 3; ++i) {
    const TOwnChildDetails::TSlot& s = FOwn.Equipment[kVisibleSlots[i]];
    // The child object holds the value signed, so a record value above 32767 turns negative here:
    // 65535 becomes -1.
    c->FEquip[i] = {s.Item, static_cast<int16_t>(s.Value), s.Tag};
  }
  FOwnChild = c;
  if (own) own->FHasChild = 1;
}

void TOzm_ChildManager::SetChildName(int32_t Id, const std::string& Name) {
  if (TOzm_ChildMan* c = FindById(Id)) c->SetName(Name);
}

void TOzm_ChildManager::SetMark(int32_t CharacterId, uint8_t Mark) {
  if (TOzm_ChildMan* c = FindById(ChildIdOf(CharacterId))) c->FBoatMark = Mark;
}

void TOzm_ChildManager::SetChildSpeed(int32_t ParentId, int32_t Speed) {
  TOzm_ChildMan* c = FindById(ChildIdOf(ParentId));
  // A travelling child runs at the pace StartWind gave it, which a change of the parent's speed
  // must not disturb.
  if (c && !IsTravelState(c->FState)) c->FSpeed = Speed;
}

// ---- The frame ----

void TOzm_ChildManager::Tick() {
  const bool sea = SeaViewShown();
  FTicking = true;
  // FCount is read again on each pass, so a child added above the current index during the loop is
  // stepped in this same frame.
  for (int32_t i = 0; i < FCount; ++i) {
    TOzm_ChildMan* c = FChildren[static_cast<size_t>(i)].get();
    if (!c || c->FLeaving) continue;
    try {
      if (sea)
        c->UpdateOnDeck();
      else
        c->Update();
    } catch (const std::exception& e) {
      // The exception is caught per child, so one failing step costs that child its frame and the
      // others still move.
      WriteErrorLog(Format("Child %d: %s", c->FId, e.what()));
    }
  }
  // Cleared before the sweep, so removals from here on free at once. The own path walk comes last,
  // when a swept own child has already been taken out of FOwnChild.
  FTicking = false;
  SweepLeaving();
  if (SessionSlot(&TWorldState::wb_KidManager)) SessionSlot(&TWorldState::wb_KidManager)->ExpireTravellers();
  StepOwnPathWalk();
}

void TOzm_ChildManager::LoadEffectPicture(Twb_MrgFile& Archive, std::unique_ptr<Twb_Mem8bit>& Picture,
                                          const std::string& EntryName) {
  // The picture object is created even when the entry is absent, so StartWind's null test does not
  // open the archive again at every whirlwind.
  Picture = std::make_unique<Twb_Mem8bit>();
  const int entry = Archive.IndexOf(EntryName);
  if (entry >= 0) {
    Archive.Seek(entry, 0);
    Picture->LoadFromMrg(Archive, entry);
  }
  Picture->SetKeyFlags(1);
  Picture->SetKeyColor(0);
}

void TOzm_ChildManager::StartWind(int32_t Slot, uint8_t Mode) {
  TOzm_ChildMan* c = GetByIndex(Slot);
  if (!c) return;
  if (!FWindPicture) {
    Twb_MrgFile archive("pic\\ItemNpc2.mrg");
    LoadEffectPicture(archive, FWindPicture, "wind");
  }
  if (!FWhirlPicture) {
    Twb_MrgFile archive("pic\\KongFu3.mrg");
    LoadEffectPicture(archive, FWhirlPicture, "207");
  }
  const uint32_t now = wb_NowTime;
  // Set with OR so that other bits of FWindOn survive; the step and both clocks restart, so a
  // whirlwind already running begins afresh.
  c->FWindOn |= TOzm_ChildMan::kWindBit;
  c->FWindStep = 0;
  c->FSpinTime = c->FStepTime = now;
  c->FWindInterval = 100;
  if (Mode == 1 || Mode == 3) {
    c->FWindLevel = 0;
    c->FWindMode = Mode;
    c->FSpeed = 260;
    // The wait before asking the server about a silent journey is counted from here, 300,000 ms or
    // five minutes.
    c->FTravelCheck = now;
    return;
  }
  // Every mode other than 1 and 3 is treated as 2: the level starts at 40 instead of 0, and the
  // child is shown at once and takes its parent's speed, or keeps its own when the parent is not
  // found.
  c->FWindLevel = 40;
  c->FWindMode = 2;
  c->FVisible = 1;
  if (const Twb_Man* parent = ManOfId(ParentIdOf(c->FId))) c->FSpeed = parent->GetSpeed();
}
