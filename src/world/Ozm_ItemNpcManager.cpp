/*
 * Owns the objects placed on the map in a slot table, together with their pictures, the map cells
 * they block and the state of the wish tree's lights. PlacedObjects() hands out the manager after
 * loading the pictures of the wanted kind; Add() then positions an object through PlaceByKind()
 * and marks its cells, and Free() takes the marks back. Tick() advances the objects, steps the
 * lights when the tree's animation wraps and removes castles whose finishing show has run.
 * AddToDrawList() passes objects near the view to the draw list, and their drawing finds its
 * pictures here by name. Clear() drops objects, cells and pictures together.
 */
#include "world/Ozm_ItemNpcManager.h"

#include <algorithm>
#include <cstdio>
#include <vector>
#include <exception>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/tables/ItemTable.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "world/Role.h"
#include "world/MapView.h"
#include "world/SceneState.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/GdItemManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/SlotTable.h"

namespace {

// Picture groups: the group's bit and its archive entries.
struct TPictureGroup {
  uint8_t Kind;
  uint8_t Bit;
};
// Each group needs a bit of its own, because FLoaded records the loaded groups in one value. A
// kind without a row gets bit 0 and is never loaded.
constexpr TPictureGroup kGroups[] = {{1, 1}, {3, 2}, {6, 4}, {21, 8}, {22, 16}};

uint8_t GroupBit(uint8_t Kind) {
  for (const TPictureGroup& g : kGroups)
    if (g.Kind == Kind) return g.Bit;
  return 0;
}

std::string Numbered(const char* Prefix, int32_t N) {
  char buf[32];
  // Numbers are padded to two digits, so ("TL", 7) gives "TL07". The drawing code builds its names
  // with the same format, and the two must agree.
  std::snprintf(buf, sizeof buf, "%s%.2d", Prefix, N);
  return buf;
}

// The entries of a group by archive.
std::vector<std::pair<const char*, std::vector<std::string>>> GroupEntries(uint8_t Kind) {
  switch (Kind) {
    case TOzm_ItemNpc::kCampfire:
      return {{"pic\\ItemNpc1.mrg", {"bfire", "mfire", "sfire", "gempty", "gother", "gfish", "gchick", "gpig"}}};
    case TOzm_ItemNpc::kWishTree: {
      std::vector<std::string> e = {"XMasTree"};
      for (int32_t i = 1; i <= 5; ++i) e.push_back("snowpm" + std::to_string(i));
      for (int32_t i = 1; i <= 39; ++i) e.push_back(Numbered("TL", i));
      return {{"pic\\ItemNpc1.mrg", e}};
    }
    case TOzm_ItemNpc::kSandCastle: {
      std::vector<std::string> e;
      for (int32_t look = 1; look <= 3; ++look)
        for (int32_t n = 1; n <= 5; ++n) e.push_back("ksand" + std::to_string(look) + std::to_string(n));
      // The fireworks come from other archives but belong to this group, since only castles show
      // them. All groups share one map keyed by the bare name, so a new entry must not reuse a
      // name from another group.
      return {{"pic\\ItemNpc2.mrg", e}, {"pic\\KongFu.mrg", {"012", "014"}}, {"pic\\KongFu6.mrg", {"374"}}};
    }
    case TOzm_ItemNpc::kResourceArea:
      return {{"pic\\ItemNpc1.mrg",
               {"sun", "moon", "star", "rTree1", "rTree2", "yTree1", "yTree2", "bTree1", "bTree2", "yfish", "rfish",
                "bfish"}},
              {"pic\\ItemNpc2.mrg", {"rSeed", "ySeed", "bSeed"}}};
    case TOzm_ItemNpc::kStall: {
      // "Vendor22" is the banner drawn beside kinds 1 to 10 and the whole body of kind 21.
      std::vector<std::string> e = {"Vendor22"};
      for (int32_t i = 1; i <= 10; ++i) e.push_back(Numbered("Vendor", i));
      for (int32_t i = 11; i <= 20; ++i) e.push_back(Numbered("goods", i));
      return {{"pic\\ItemNpc2.mrg", e}};
    }
    default: return {};
  }
}

// Goods layouts 1 to 6: ten places each, added to (x - 115, y + 25).
constexpr int16_t kGoodsPlaces[6][10][2] = {
    {{47, 13}, {28, 47}, {87, 21}, {135, 4}, {73, 63}, {127, 44}, {182, 22}, {128, 83}, {176, 63}, {221, 45}},
    {{40, 31}, {87, 14}, {122, 0}, {95, 40}, {134, 19}, {134, 53}, {171, 39}, {140, 75}, {192, 62}, {219, 35}},
    {{21, 34}, {67, 9}, {109, 3}, {151, 3}, {191, 16}, {230, 36}, {188, 57}, {145, 72}, {102, 66}, {61, 54}},
    {{35, 53}, {76, 34}, {118, 24}, {160, 6}, {203, 0}, {106, 74}, {146, 63}, {183, 47}, {222, 37}, {208, 88}},
    {{37, 35}, {81, 19}, {121, 8}, {74, 56}, {118, 46}, {162, 28}, {123, 85}, {164, 67}, {203, 34}, {207, 72}},
    {{89, 0}, {140, 0}, {188, 4}, {228, 28}, {217, 74}, {173, 91}, {125, 94}, {75, 87}, {32, 61}, {42, 15}},
};

// Layout (1 to 6, 0 none) and banner offset of a stall kind.
struct TStallShape {
  uint8_t Layout;
  int16_t BannerX, BannerY;
};
// The offset is added to the stall's top left corner. Layout 0 makes PlaceStall() lay no goods,
// which is the case for every kind outside 1 to 10.
TStallShape StallShape(uint8_t Kind) {
  switch (Kind) {
    case 1: return {1, 140, -42};
    case 2: return {2, 162, -26};
    case 3: case 7: case 8: return {3, 151, -46};
    case 4: return {3, 174, -50};
    case 5: return {4, 174, -50};
    case 6: return {3, 172, -47};
    case 9: return {5, 150, -30};
    case 10: return {6, 168, -57};
    default: return {0, 0, 0};
  }
}

std::string AreaItemName(uint16_t Item) {
  // Record index 0 stands for an unknown item, which gets an empty name.
  return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).NameText() : std::string();
}

}  // namespace

TOzm_ItemNpcManager::TOzm_ItemNpcManager() = default;
TOzm_ItemNpcManager::~TOzm_ItemNpcManager() { Clear(); }

bool TOzm_ItemNpcManager::PicturesLoaded(uint8_t Kind) const {
  const uint8_t bit = GroupBit(Kind);
  return bit && (FLoaded & bit);
}

void TOzm_ItemNpcManager::LoadPictures(uint8_t Kind) {
  const uint8_t bit = GroupBit(Kind);
  if (!bit || (FLoaded & bit)) return;
  // Marked before the archives are read, so each group is read once until Clear() resets FLoaded.
  // Pointers handed out by Picture() therefore stay valid until then.
  FLoaded |= bit;
  if (Kind == TOzm_ItemNpc::kStall) FStallPicturesLoaded = 1;
  for (const auto& [archiveName, entries] : GroupEntries(Kind)) {
    Twb_MrgFile archive(archiveName);
    for (const std::string& name : entries) {
      auto pic = std::make_unique<Twb_Mem8bit>();
      const int entry = archive.IndexOf(name);
      // A missing entry leaves an empty picture: drawing it draws nothing.
      if (entry >= 0) {
        archive.Seek(entry, 0);
        pic->LoadFromMrg(archive, entry);
      }
      pic->SetKeyFlags(1);
      pic->SetKeyColor(0);
      FPictures[name] = std::move(pic);
    }
  }
}

Twb_Mem8bit* TOzm_ItemNpcManager::Picture(const std::string& Name) const {
  const auto it = FPictures.find(Name);
  // The width test turns the empty pictures kept for missing entries into null, so callers need
  // only one check.
  return it == FPictures.end() || it->second->Width <= 0 ? nullptr : it->second.get();
}

void TOzm_ItemNpcManager::Clear() {
  // Slots from FTop upwards are empty, so the loop can stop there.
  for (int32_t i = 0; i < FTop; ++i) FSlots[static_cast<size_t>(i)].reset();
  FCount = FTop = 0;
  // The cells are dropped as a whole, which is why the objects above are released without
  // MarkSpots().
  FBlocked.clear();
  FPictures.clear();
  FLoaded = 0;
  FStallPicturesLoaded = 0;
  FLights.clear();
  FChase = 0;
  FChaseDirection = 0;
}

int32_t TOzm_ItemNpcManager::FindFreeSlot() const { return FreeTableSlot(FSlots, FCount, FTop); }

TOzm_ItemNpc* TOzm_ItemNpcManager::GetByIndex(int32_t Slot) const {
  return Slot >= 0 && Slot < kSlots ? FSlots[static_cast<size_t>(Slot)].get() : nullptr;
}

// An id is unique only together with its kind: a castle and a stall can both carry the id of the
// same player. With duplicates the lowest slot wins. The -1 for no match may go straight into
// GetByIndex(), which answers it with null.
int32_t TOzm_ItemNpcManager::IndexOfId(int32_t Id, uint8_t Kind) const {
  for (int32_t i = 0; i < FTop; ++i) {
    const TOzm_ItemNpc* o = FSlots[static_cast<size_t>(i)].get();
    if (o && o->FId == Id && o->FKind == Kind) return i;
  }
  return -1;
}

// Turns the given map point into the picture's top left corner and the anchor used for the draw
// list. FKind, FId, FVariant and FValue must be set beforehand, and MarkSpots() must wait until
// this has filled in the spots.
void TOzm_ItemNpcManager::PlaceByKind(TOzm_ItemNpc& O, int32_t X, int32_t Y) {
  switch (O.FKind) {
    case TOzm_ItemNpc::kCampfire:
      // A campfire placed at (500, 400) has its picture at (448, 324) and its anchor on the point
      // itself.
      O.FLeft = X - 52, O.FTop = Y - 76, O.FAnchorX = X, O.FAnchorY = Y;
      O.FStage = O.FValue == 0 ? 2 : O.FValue == 1 ? 3 : O.FValue == 2 ? 1 : 2;
      return;
    case TOzm_ItemNpc::kWishTree:
      O.FLeft = X, O.FTop = Y, O.FAnchorX = X + 110, O.FAnchorY = Y + 320;
      // Both parts are bytes, so the sum is at most 510 and fits. Drawing compares it with 300:
      // 200 + 150 = 350 leaves the lights off.
      O.FShownNumber = static_cast<int16_t>(O.FVariant + O.FValue);
      return;
    case TOzm_ItemNpc::kSandCastle: {
      O.FLeft = X - 40, O.FTop = Y - 146, O.FAnchorX = O.FLeft + 52, O.FAnchorY = O.FTop + 76;
      // A result of 0 leaves the stage as it was.
      if (const uint8_t s = CastleStageOf(O.FValue)) O.FStage = s;
      // A castle's id is its player's id. The name of that player's organisation becomes the
      // castle's name, which UpdateValue() later compares with the own organisation's; if either
      // lookup fails, FName is left alone.
      const Twb_Player* p = wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(O.FId)) : nullptr;
      const Twb_Organization* org = p && SessionSlot(&TWorldState::wb_OrgManager) ? SessionSlot(&TWorldState::wb_OrgManager)->Find(p->FOrgId) : nullptr;
      if (org) O.FName = org->Name;
      return;
    }
    case TOzm_ItemNpc::kResourceArea: {
      const auto spot = [&](int32_t n, int32_t sx, int32_t sy) {
        // Spots are stored as cells of 16 by 16 pixels, column first: pixel 1000 lies in cell 62.
        O.FSpots[static_cast<size_t>(2 * n)] = static_cast<int16_t>(sx / 16);
        O.FSpots[static_cast<size_t>(2 * n + 1)] = static_cast<int16_t>(sy / 16);
      };
      switch (O.FValue) {
        case TOzm_ItemNpc::kTimber:
          O.FLeft = X - 96, O.FTop = Y - 220, O.FAnchorX = O.FLeft, O.FAnchorY = O.FTop + 235;
          O.FSpotRow = 0, O.FSpotCount = 1;
          // The blocked spot sits at the trunk's foot, not at the picture's corner. For X = 800, Y
          // = 640 it starts at pixel (784, 628), which is cell (49, 39).
          spot(0, O.FLeft + 80, O.FTop + 208);
          return;
        case TOzm_ItemNpc::kFish:
          O.FLeft = X - 32, O.FTop = Y - 25, O.FAnchorX = O.FLeft + 32, O.FAnchorY = O.FTop;
          // With no spots a fishing place blocks no cells; its row only serves to spread the three
          // pictures when drawn.
          O.FSpotRow = 2, O.FSpotCount = 0, O.FStepInterval = 250;
          return;
        default: {
          O.FLeft = X - 25, O.FTop = Y - 32, O.FAnchorX = O.FLeft, O.FAnchorY = O.FTop + 32;
          O.FSpotRow = O.FValue == TOzm_ItemNpc::kOre ? 2 : 0;
          const auto& d = kSpotOffsets[O.FSpotRow];
          O.FSpotCount = 3;
          spot(0, X, Y);
          // Draw() adds the same offsets to the picture's corner, so each blocked spot stays under
          // its picture.
          spot(1, X + d[0], Y + d[1]);
          spot(2, X + d[2], Y + d[3]);
          return;
        }
      }
    }
    case TOzm_ItemNpc::kStall: {
      O.FLeft = X - 140, O.FTop = Y - 70, O.FAnchorX = O.FLeft, O.FAnchorY = O.FTop;
      const TStallShape s = StallShape(O.FVariant);
      O.FBannerX = O.FLeft + s.BannerX, O.FBannerY = O.FTop + s.BannerY;
      return;
    }
    default: O.FLeft = X, O.FTop = Y, O.FAnchorX = X, O.FAnchorY = Y; return;
  }
}

// Returns the slot, or -1 when the table is full. It does not look for an object with the same id
// and kind, so a caller that adds twice gets two objects, of which IndexOfId() finds only the one
// in the lower slot.
int32_t TOzm_ItemNpcManager::Add(int32_t Id, uint8_t Kind, int32_t X, int32_t Y, uint8_t Variant, uint8_t Value) {
  const int32_t slot = FindFreeSlot();
  if (slot < 0) return -1;  // a full table drops the object without a word
  auto o = std::make_unique<TOzm_ItemNpc>(Kind);
  o->FId = Id, o->FVariant = Variant, o->FValue = Value;
  // Both timers start at the current time, so that the animation counts from the moment of
  // placing.
  o->FLastStep = o->FSecondTimer = wb_NowTime;
  PlaceByKind(*o, X, Y);
  // Needs the spots from PlaceByKind() and must come before the move below, after which o is null.
  MarkSpots(*o, 1);
  FSlots[static_cast<size_t>(slot)] = std::move(o);
  ++FCount;
  // FTop is one past the highest used slot. It grows only when the object went in at the end, not
  // when it filled a gap.
  if (slot == FTop) ++FTop;
  return slot;
}

void TOzm_ItemNpcManager::Free(int32_t Slot) {
  // The slot must be occupied. The marks come off first, because they are worked out from the
  // object that the next line destroys.
  MarkSpots(*FSlots[static_cast<size_t>(Slot)], -1);
  FSlots[static_cast<size_t>(Slot)].reset();  // leaves every reference to the object
  --FCount;
  FTop = LowerTableTop(FSlots, FTop);
}

void TOzm_ItemNpcManager::Remove(int32_t Id, uint8_t Kind) {
  const int32_t i = IndexOfId(Id, Kind);
  if (i < 0) return;
  // A finished castle stays for its closing show, even if a removal arrives meanwhile. Tick()
  // removes it afterwards.
  if (FSlots[static_cast<size_t>(i)]->FKind == TOzm_ItemNpc::kSandCastle && FSlots[static_cast<size_t>(i)]->FFinished)
    return;
  Free(i);
}

bool TOzm_ItemNpcManager::HasObjectAt(int32_t X, int32_t Y) const {
  for (int32_t i = 0; i < FTop; ++i) {
    const TOzm_ItemNpc* o = FSlots[static_cast<size_t>(i)].get();
    if (o && o->CoversPoint(X, Y)) return true;
  }
  return false;
}

bool TOzm_ItemNpcManager::HasObjectAt(int32_t X, int32_t Y, uint8_t Kind) const {
  for (int32_t i = 0; i < FTop; ++i) {
    const TOzm_ItemNpc* o = FSlots[static_cast<size_t>(i)].get();
    if (o && o->FKind == Kind && o->CoversPoint(X, Y)) return true;
  }
  return false;
}

namespace {
// Two 16-bit halves, column above row: cell (2, 3) gives 0x00020003, and -1 becomes 0xFFFF. Keys
// are distinct for all cells within the 16-bit range.
uint32_t CellKey(int32_t X, int32_t Y) { return static_cast<uint32_t>(static_cast<uint16_t>(X)) << 16 | static_cast<uint16_t>(Y); }
}  // namespace

// Adds or takes back one count on each cell of the object's spots. Counting is needed because
// areas may overlap: a cell under two of them stays blocked when one goes.
void TOzm_ItemNpcManager::MarkSpots(const TOzm_ItemNpc& O, int32_t Delta) {
  if (O.FKind != TOzm_ItemNpc::kResourceArea) return;
  for (int32_t s = 0; s < O.FSpotCount; ++s) {
    const int32_t cx = O.FSpots[static_cast<size_t>(2 * s)], cy = O.FSpots[static_cast<size_t>(2 * s + 1)];
    // Each spot covers five columns and two rows, so a spot at (10, 20) blocks columns 10 to 14 in
    // rows 20 and 21.
    for (int32_t y = cy; y < cy + 2; ++y)
      for (int32_t x = cx; x < cx + 5; ++x) {
        const uint32_t key = CellKey(x, y);
        if (Delta > 0) {
          ++FBlocked[key];
        } else if (auto it = FBlocked.find(key); it != FBlocked.end() && --it->second == 0) {
          // Cells leave the map at 0, because IsCellBlocked() asks only whether the key exists and
          // not what the count is.
          FBlocked.erase(it);
        }
      }
  }
}

bool TOzm_ItemNpcManager::IsCellBlocked(int32_t CellX, int32_t CellY) const {
  // Spot cells are 16-bit; cells beyond that range lie on no spot.
  if (CellX < INT16_MIN || CellX > INT16_MAX || CellY < INT16_MIN || CellY > INT16_MAX) return false;
  return FBlocked.count(CellKey(CellX, CellY)) != 0;
}

// Advances each object by the current time. FTop is read again on every pass, since removing a
// castle can lower it.
void TOzm_ItemNpcManager::Tick() {
  const uint32_t now = wb_NowTime;
  for (int32_t i = 0; i < FTop; ++i) {
    TOzm_ItemNpc* o = FSlots[static_cast<size_t>(i)].get();
    if (!o) continue;
    // The guard is inside the loop, so an object that throws is logged and the ones after it still
    // get their step.
    try {
      // Kept from before Update() so that the return from a later frame to 0 can be told from a
      // tree that simply stays at frame 0.
      const uint16_t frame = o->FFrame;
      o->Update(now);
      if (o->FKind == TOzm_ItemNpc::kWishTree && o->FFrame == 0 && frame != 0) {
        // The tree's animation came round: the lights take one step.
        if (FChase) {
          LightsChaseStep();
          // The interval sets the pace of the tree's next round, and so of the next light step.
          // The round in which a chase is started still leaves 150; the quicker 40 applies from
          // the first chase step on.
          o->FStepInterval = 40;
        } else {
          LightsRandomStep();
          o->FStepInterval = 150;
        }
      }
      if (o->FKind == TOzm_ItemNpc::kSandCastle && o->FFinished && o->FSecondCount >= 22) {
        // The finishing show is over: the castle goes.
        o->FFinished = 0, o->FFrame = 0, o->FFrameCount = 15, o->FSecondCount = 0;
        // This normally destroys the object o points to, so nothing after it in this pass may use
        // o.
        Remove(o->FId, TOzm_ItemNpc::kSandCastle);
      }
    } catch (const std::exception& e) {
      WriteErrorLog(Format("Placed object %d: %s", o->FId, e.what()));
    }
  }
  // The food pointer turns back into the campfire pointer once no placed object is
  // under the mouse.
  if (wb_Cursor && wb_Cursor->Kind == 52) {
    bool hovered = false;
    if (const TObject* h = wb_MenuHandler ? wb_MenuHandler->Hover : nullptr)
      for (int32_t i = 0; i < FTop && !hovered; ++i) hovered = FSlots[static_cast<size_t>(i)].get() == h;
    if (!hovered) wb_Cursor->SetKind(51);
  }
}

void TOzm_ItemNpcManager::LightsRandomStep() {
  FLights.clear();
  const int32_t k = Random(39) + 1;
  // The drawn number serves twice: these three values start a chase, and any other value is the
  // number of lights to pick.
  if (k == 2 || k == 12 || k == 22) {
    // A chase from the star down, or from the foot up.
    const int32_t r = Random(40) + 1;
    FLights = {r % 2 == 0 ? 1 : 39};
    // Direction 1 counts the light numbers up from the star, 2 counts them down from 39.
    FChaseDirection = r % 2 == 0 ? 1 : 2;
    FChase = 1;
    return;
  }
  // Picks may repeat, so fewer than k different lights can be lit.
  for (int32_t i = 0; i < k; ++i) FLights.push_back(Random(39) + 1);
}

// The first listed number is the chase's position. Going up from {1} the steps are {2, 3, 4}, {3,
// 4, 5} and so on to {40, 41, 42}, when the group has run off the tree. Going down from {39} they
// are {38, 39, 40}, {37, 38, 39} and so on to {1, 2, 3}. The step after that only ends the chase,
// and the next round picks random lights again.
void TOzm_ItemNpcManager::LightsChaseStep() {
  const int32_t n = FLights.empty() ? 0 : FLights.front();
  const bool up = FChaseDirection == 1;
  if (up ? n >= 40 : n <= 1) {
    FChase = 0;
    FChaseDirection = 0;
    return;
  }
  FLights = up ? std::vector<int32_t>{n + 1, n + 2, n + 3} : std::vector<int32_t>{n - 1, n, n + 1};
}

bool TOzm_ItemNpcManager::LightLit(int32_t N) const {
  return std::find(FLights.begin(), FLights.end(), N) != FLights.end();
}

void TOzm_ItemNpcManager::AddToDrawList(int32_t ViewX, int32_t ViewY) {
  const TSceneState* scene = wb_SceneState;
  TMapView* view = wb_MapView;
  // In scene kinds above 1 no placed object enters the draw list.
  if (!scene || !view || scene->FSceneKind > 1) return;
  for (int32_t i = 0; i < FTop; ++i) {
    TOzm_ItemNpc* o = FSlots[static_cast<size_t>(i)].get();
    if (!o) continue;
    // The test uses the anchor, not the picture's corner, with a margin for pictures that reach
    // into view from outside. With ViewX = 1000, anchors from 850 to 1949 pass.
    if (o->FAnchorX >= ViewX - 150 && o->FAnchorX < ViewX + 950 && o->FAnchorY >= ViewY - 150 &&
        o->FAnchorY < ViewY + 690)
      view->AddDrawOrder(o, 0, o->FAnchorX, o->FAnchorY);
  }
}

void TOzm_ItemNpcManager::SetCampfireFood(int32_t Id, uint8_t Food) {
  // 255 matches none of the food pictures, so the fire is drawn without food.
  if (TOzm_ItemNpc* o = GetByIndex(IndexOfId(Id, TOzm_ItemNpc::kCampfire))) o->FVariant = Food == 0 ? 255 : Food;
}

void TOzm_ItemNpcManager::SetCampfireSize(int32_t Id, uint8_t Size) {
  TOzm_ItemNpc* o = GetByIndex(IndexOfId(Id, TOzm_ItemNpc::kCampfire));
  if (!o) return;
  o->FValue = Size;
  o->FStage = Size == 1 ? 3 : 1;
}

void TOzm_ItemNpcManager::UpdateValue(uint8_t Kind, int32_t Id, uint8_t Value, uint8_t Threshold) {
  TOzm_ItemNpc* o = GetByIndex(IndexOfId(Id, Kind));
  if (!o) return;
  // Taken before FValue is overwritten, and in 32 bits so that a drop stays negative: 40 to 55
  // shows 15, and 55 to 40 shows -15.
  o->FShownNumber = static_cast<int16_t>(int32_t{Value} - int32_t{o->FValue});
  o->FRise = 0;
  o->FValue = Value;
  if (const uint8_t s = CastleStageOf(Value)) o->FStage = s;
  if (Value < Threshold || !wb_PlayerManager || !SessionSlot(&TWorldState::wb_OrgManager) || !wb_Role1) return;
  // If the own player or organisation cannot be found, org stays null and the castle is not marked
  // finished here.
  const Twb_Player* own = wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(OwnRoleId()));
  const Twb_Organization* org = own ? SessionSlot(&TWorldState::wb_OrgManager)->Find(own->FOrgId) : nullptr;
  // Castles of the own organisation wait for the server's word that they are done.
  if (org && o->FName != org->Name) o->FFinished = 1;
}

void TOzm_ItemNpcManager::FinishCastle(int32_t Id) {
  // Only sets the flag; Tick() lets the show run and then removes the castle.
  if (TOzm_ItemNpc* o = GetByIndex(IndexOfId(Id, TOzm_ItemNpc::kSandCastle))) o->FFinished = 1;
}

int32_t TOzm_ItemNpcManager::AddResourceArea(uint16_t ItemNo, int32_t OwnerId, uint16_t AreaId, uint16_t X,
                                             uint16_t Y) {
  // Item numbers outside all the ranges below, including the gaps between them such as 59064 to
  // 59066, stay ore with the first picture.
  uint8_t type = TOzm_ItemNpc::kOre, variant = 1;
  const auto in = [&](int32_t lo, int32_t hi) { return ItemNo >= lo && ItemNo <= hi; };
  // Each timber range owns two neighbouring pictures, and one is picked at random: item 59340 gets
  // variant 3 or 4, "yTree1" or "yTree2".
  if (in(59034, 59063)) variant = 2;
  else if (in(59067, 59096)) variant = 3;
  else if (in(59301, 59330)) type = TOzm_ItemNpc::kTimber, variant = static_cast<uint8_t>(1 + Random(2));
  else if (in(59334, 59363)) type = TOzm_ItemNpc::kTimber, variant = static_cast<uint8_t>(3 + Random(2));
  else if (in(59367, 59396)) type = TOzm_ItemNpc::kTimber, variant = static_cast<uint8_t>(5 + Random(2));
  else if (in(59501, 59510)) type = TOzm_ItemNpc::kFish, variant = 9;
  else if (in(59511, 59520)) type = TOzm_ItemNpc::kFish, variant = 10;
  else if (in(59521, 59530)) type = TOzm_ItemNpc::kFish, variant = 11;
  else if (in(59601, 59630)) type = TOzm_ItemNpc::kCrops, variant = 1;
  else if (in(59634, 59663)) type = TOzm_ItemNpc::kCrops, variant = 2;
  else if (in(59667, 59696)) type = TOzm_ItemNpc::kCrops, variant = 3;
  // The type travels as the object's value, and PlaceByKind() and Draw() both branch on it.
  const int32_t slot = Add(AreaId, TOzm_ItemNpc::kResourceArea, X, Y, variant, type);
  if (TOzm_ItemNpc* o = GetByIndex(slot)) {
    o->FItemNo = ItemNo;
    o->FOwnerId = OwnerId;
    o->FName = AreaItemName(ItemNo);
  }
  return slot;
}

// Lays the goods on the ground, places the stall and marks its owner. Goods is a string of
// three-byte records: the stall slot, then the item number with its low byte first.
void TOzm_ItemNpcManager::PlaceStall(int32_t OwnerId, int32_t X, int32_t Y, uint8_t StallKind, uint8_t Value,
                                     const std::string& Goods, const TStallAdStage* Ad) {
  const TStallShape shape = StallShape(StallKind);
  if (shape.Layout != 0 && SessionSlot(&TWorldState::wb_GdItemManager)) {
    // Goods beyond the tenth have no place on the ground.
    const size_t n = std::min<size_t>(Goods.size() / 3, 10);
    for (size_t i = 0; i < n; ++i) {
      const auto* g = reinterpret_cast<const uint8_t*>(Goods.data() + 3 * i);
      // The bytes 02 34 12 mean stall slot 2 with item 0x1234.
      const uint16_t item = static_cast<uint16_t>(g[1] | g[2] << 8);
      // The place follows the record's position in the string, not its stall slot, so a record
      // skipped below leaves its place empty.
      const int16_t* p = kGoodsPlaces[shape.Layout - 1][i];
      // A stall slot whose state byte would wrap is not laid (it could not be told
      // from an item lying on the ground).
      if (g[0] > 255 - Twb_GroundItem::kStallBase) continue;
      // The stall slot is carried in the state byte above kStallBase. With layout 1 and a stall at
      // (1000, 500) the first item lies at (932, 538).
      SessionSlot(&TWorldState::wb_GdItemManager)->AddPlaced(item, 0, static_cast<uint8_t>(Twb_GroundItem::kStallBase + g[0]), OwnerId, 200,
                                  static_cast<uint16_t>(X - 115 + p[0]), static_cast<uint16_t>(Y + 25 + p[1]));
    }
  }
  // The object goes 60 rows lower than the point the goods were measured from. PlaceByKind() then
  // takes off 70, so the picture's top is at Y - 10.
  if (TOzm_ItemNpc* o = GetByIndex(Add(OwnerId, TOzm_ItemNpc::kStall, X, Y + 60, StallKind, Value)); o && Ad) {
    o->FAdLines = Ad->Lines;
    o->FLineCount = Ad->LineCount;
    o->FCurrentLine = 0;
    o->FLineSwitchTime = 0;
    o->FLineColour = Ad->LineColour;
    o->FOwnerName = Ad->OwnerName;
  }
  if (Twb_Man* man = wb_ManManager ? wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(OwnerId)) : nullptr;
      man && !(man->FMarks & 8)) {
    man->FMarks |= 8;
    if (!Ad) man->FDir = 4;
  }
}

// Undoes the three effects of PlaceStall(): the object, its goods and the owner's mark. Each step
// stands alone, so the goods and the mark go even if no stall object is found.
void TOzm_ItemNpcManager::RemoveStall(int32_t OwnerId) {
  Remove(OwnerId, TOzm_ItemNpc::kStall);
  if (SessionSlot(&TWorldState::wb_GdItemManager)) SessionSlot(&TWorldState::wb_GdItemManager)->RemoveStallGoods(OwnerId, -1);
  if (Twb_Man* man = wb_ManManager ? wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(OwnerId)) : nullptr)
    man->FMarks &= static_cast<uint8_t>(~8);
}

// Always gives the caller a manager to work on. Without a session it is the caller's own Unkept,
// which must outlive the returned reference.
TOzm_ItemNpcManager& PlacedObjects(uint8_t Kind, TOzm_ItemNpcManager& Unkept) {
  if (!SessionSlot(&TWorldState::wb_ItemNpcManager)) return Unkept;  // nothing of it is drawn
  SessionSlot(&TWorldState::wb_ItemNpcManager)->LoadPictures(Kind);
  return *SessionSlot(&TWorldState::wb_ItemNpcManager);
}

void ClearPlacedObjects() {
  // This also drops the pictures and the loaded marks, so the next PlacedObjects() call reads its
  // group again.
  if (SessionSlot(&TWorldState::wb_ItemNpcManager)) SessionSlot(&TWorldState::wb_ItemNpcManager)->Clear();
}
