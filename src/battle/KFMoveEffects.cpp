// The move-effect cache: a move code is turned into a loaded effect once (from the
// newest effect archive that holds it, or built from a self-made art's pictures) and
// found again by its key for the rest of the battle.
#include <algorithm>
#include <cstring>
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/MrgFile.h"
#include "engine/pictures/CachePictures.h"
#include "engine/util/EngineLog.h"
#include "battle/CooperateLight.h"
#include "battle/KFManager.h"
#include "battle/SelfMadeSounds.h"
#include "battle/BattleState.h"

namespace {

// Picture archives in the order they are searched: KongFu2, KongFu9 down to KongFu3,
// KongFu (their places in PictureArchives).
constexpr size_t kPictureOrder[] = {1, 8, 7, 6, 5, 4, 3, 2, 0};

// Keys compared on the move code alone once the table holds this many, except the
// code every projectile shares.
constexpr int32_t kLooseKeys = 250;
constexpr int32_t kSharedProjectile = 801401;
constexpr int32_t kLargestStandardCode = 999999;

bool IsSpecialCode(const std::string& Name) {
  static const char* const kSpecial[] = {"900001", "900004", "900005", "900011", "900012", "900013", "900014"};
  return std::any_of(std::begin(kSpecial), std::end(kSpecial), [&Name](const char* s) { return Name == s; });
}

// The action kind of an effect kind; -1: the caller's stays.
int32_t ActionKindOf(int32_t EffKind) {
  switch (EffKind) {
    case 0: return 4;
    case 1: case 2: return 1;
    case 3: case 4: return 2;
    case 5: return 3;
    case 6: case 98: return 5;
    case 7: return 6;
    case 8: return 0;
    case 10: return 9;
    case 11: return 10;
    case 12: return 11;
    case 13: return 12;
    case 99: return 8;
    default: return -1;
  }
}

// The frames of a self-made art's picture key: 6 for 1001..1080, 12 for 1081..1208.
int32_t SegmentFrames(int32_t Key) {
  if (Key >= 1001 && Key <= 1080) return 6;
  if (Key >= 1081 && Key <= 1208) return 12;
  return 0;
}


}  // namespace

int32_t TSC_KFManager::AliasMoveCode(int32_t C) {
  if (C >= kLargestStandardCode) return C;
  if (C >= 110800 && C <= 110810) return 110705;
  if (C >= 360900 && C <= 360910) return 360800;
  if ((C >= 190500 && C <= 190510) || (C >= 382900 && C <= 382910)) return 801001;
  if (C >= 151105 && C <= 151106) return 151107;
  if (C >= 330700 && C <= 330710) return 800901;
  return C;
}

int32_t TSC_KFManager::FindEffectKey(int32_t C, int32_t K2, int32_t K3) {
  const int32_t n = KeyCount;
  const bool loose = n > kLooseKeys && C != kSharedProjectile;
  for (int32_t i = 0; i < n; ++i) {
    const TEffectKey& k = Keys[static_cast<size_t>(i)];
    if (k.MoveCode == C && (loose || (k.Key2 == K2 && k.Key3 == K3))) return i;
  }
  // A full table starts again empty, handles and all: an entry must never describe
  // the handle of another effect.
  if (KeyCount >= kEffectKeys) ClearMoveEffects();
  TEffectKey& k = Keys[static_cast<size_t>(KeyCount)];
  k = TEffectKey{};
  k.MoveCode = C;
  k.Key2 = K2;
  k.Key3 = K3;
  ++KeyCount;
  return -1;
}

TSC_KFHandle* TSC_KFManager::Handle(int32_t Index) {
  if (Index < 0 || static_cast<size_t>(Index) >= Handles.size()) return nullptr;
  return Handles[static_cast<size_t>(Index)].get();
}

TSC_KFHandle& TSC_KFManager::AppendHandle() {
  Handles.push_back(std::make_unique<TSC_KFHandle>());
  NextHandle = static_cast<int32_t>(Handles.size()) + 1;
  return *Handles.back();
}

int32_t TSC_KFManager::LoadMoveEffect(int32_t MoveCode, int32_t& ActionKind, int32_t Key2, int32_t Slot) {
  int32_t c = MoveCode == 132101 ? 102703 : MoveCode;
  const std::string entry = std::to_string(AliasMoveCode(c));
  int32_t i = FindEffectKey(c, Key2, Slot);
  if (TBattleState* battle = SessionState<TBattleState>(); battle && !battle->wb_PureShow)
    battle->wb_PureShow = std::make_unique<TQOR_PureShow>();
  if (i < 0) {
    // The key was appended last; its handle takes the same place.
    i = KeyCount - 1;
    TSC_KFHandle& h = AppendHandle();
    if (c <= kLargestStandardCode) ReadArchiveEffect(h, entry);
    else BuildSelfMadeEffect(h, c / 100, Slot);
    Keys[static_cast<size_t>(i)].EffKind = h.Kind;
  }
  const TEffectKey& key = Keys[static_cast<size_t>(i)];
  const int32_t kind = ActionKindOf(key.EffKind);
  if (kind >= 0) ActionKind = kind;
  if (const TDZ_Fight* fight = wb_DZ_Fight) {
    const int32_t art = key.MoveCode / 100;
    if (fight->FMoveLevel >= 50 && (art == 1915 || art == 3314) && key.EffKind == 10) ActionKind = 10;
    if (fight->FMoveLevel >= 200 && art == 5507 && key.EffKind == 4) ActionKind = 0;
  }
  ActionKind = AdjustActionKind(c, ActionKind);
  return i;
}

void TSC_KFManager::ReadArchiveEffect(TSC_KFHandle& H, const std::string& Entry) {
  // The newest archive that holds the entry wins; none: entry 0 of the oldest.
  Twb_MrgFile* archive = nullptr;
  int index = -1;
  for (size_t a = EffectArchives.size(); a-- > 0 && index < 0;)
    if (Twb_MrgFile* f = EffectArchives[a].get(); f && (index = f->IndexOf(Entry)) >= 0) archive = f;
  if (index < 0 && EffectArchives[0] && EffectArchives[0]->Count() > 0) {
    archive = EffectArchives[0].get();
    index = 0;
  }
  if (archive) {
    const int size = archive->GetSize(index);
    std::string bytes(static_cast<size_t>(std::max(size, 0)), '\0');
    bytes.resize(static_cast<size_t>(archive->ReadAt(index, bytes.data(), size, 0)));
    std::string why;
    // A damaged record shows nothing: the handle stays an empty effect.
    if (!ReadEffectRecord(bytes, H, why)) EngineLogError(archive->FileName() + " effect " + Entry + ": " + why);
    else H.FrameTime = H.Interval;
  } else {
    EngineLogError("no effect archive holds the effect " + Entry);
  }
  H.IsSpecial = IsSpecialCode(Entry);
  PreparePictures(H);
}

void TSC_KFManager::BuildSelfMadeEffect(TSC_KFHandle& H, int32_t ArtId, int32_t Slot) {
  const int32_t owner = Slot >= 1 && Slot <= kFighterSlots ? Slot : 0;
  std::string keys[4], rest;
  GetSelfMadeArtParts(ArtId, owner, keys[0], keys[1], keys[2], keys[3], rest);
  H.Kind = GetOwnArtLevel(ArtId) < 50 ? 98 : 99;
  int32_t pages = 0;
  for (const std::string& key : keys) {
    const int32_t frames = SegmentFrames(PictureKeyNumber(key));
    const int32_t size = key == "1016" ? 348 : 350;
    for (int32_t j = 0; j < frames; ++j) {
      TKFPicElem e;
      e.DX = -1;
      e.DY = 9;
      e.HasPic = 1;
      e.PicMode = 1;
      e.PicName = key;
      e.Src = {0, j * size, size, j * size + size - 1};
      TPageData page;
      page.Pics.push_back(std::move(e));
      H.Pages.push_back(std::move(page));
    }
    pages += frames;
  }
  // An art that cannot be found has no pages: it plays as an empty effect.
  H.TotalFrames = pages;
  H.LastPage = static_cast<uint8_t>(std::max(pages - 1, 0));
  H.Interval = 25;
  // The whole effect is its opening part.
  H.LoopStart = static_cast<uint8_t>(pages);
  // Both sounds are the one the art's maker chose; a number outside the table (or an
  // art not found) leaves the effect silent.
  if (TKFSelfRec rec{}; FindSelfMade(ArtId, owner, rec) && rec.Extra2 >= 1 &&
      static_cast<size_t>(rec.Extra2) <= kSelfMadeSoundKeys.size())
    H.Sound1 = H.Sound2 = std::string(kSelfMadeSoundKeys[static_cast<size_t>(rec.Extra2) - 1]);
  PreparePictures(H);
}

void TSC_KFManager::PreparePictures(TSC_KFHandle& H) {
  const TPageData* current =
      H.Page >= 0 && static_cast<size_t>(H.Page) < H.Pages.size() ? &H.Pages[static_cast<size_t>(H.Page)] : nullptr;
  if (FullEffects == 0 && !H.IsSpecial && current && !current->Pics.empty() && !current->FirstPicIs("160")) return;
  for (auto& n : H.PicNames) n = {-1, -1};
  for (TPageData& page : H.Pages)
    for (TKFPicElem& e : page.Pics) {
      if (e.PicName.empty() && e.HasPic == 0) continue;
      const int32_t number = std::max(PictureKeyNumber(e.PicName), 0);
      const auto known = std::find_if(H.PicNames.begin(), H.PicNames.end(),
                                      [number](const std::array<int32_t, 2>& n) { return n[0] == number; });
      if (known != H.PicNames.end()) {
        e.PicSlot = static_cast<uint16_t>((*known)[1]);
        continue;
      }
      TKFPicRef ref;
      for (size_t a : kPictureOrder) {
        Twb_MrgFile* f = PictureArchives[a].get();
        const int index = f && !e.PicName.empty() ? f->IndexOf(e.PicName) : -1;
        if (index < 0) continue;
        ref.Number = number;
        ref.Archive = f;
        ref.Entry = index;
        int32_t width = 0;
        if (f->ReadAt(index, &width, 4, 0) == 4) ref.Width = width;
        break;
      }
      e.PicSlot = static_cast<uint16_t>(std::min<size_t>(H.Pictures.size(), 0xFFFF));
      H.PicNames[H.PicNameNext] = {number, static_cast<int32_t>(e.PicSlot)};
      H.PicNameNext = (H.PicNameNext + 1) % TSC_KFHandle::kNameRing;
      H.Pictures.push_back(ref);
      ++page.Prepared;
    }
}

void TSC_KFManager::ClearMoveEffects() {
  Keys.fill(TEffectKey{});
  KeyCount = 0;
  Handles.clear();
  NextHandle = 1;
  if (wb_PictureCache) wb_PictureCache->Clear();
}
