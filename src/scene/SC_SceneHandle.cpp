// Making the element scene handle and loading scenes into it.
#include "scene/SC_SceneHandle.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/EngineLog.h"
#include "scene/B_WeatherManager.h"
#include "platform/SysUtils.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneRecord.h"
#include "world/FightState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PanelLink.h"
#include "world/Role.h"

namespace {

// The element pictures, in the order the archives are opened.
constexpr int kSceneArchiveOrder[] = {12, 11, 10, 9, 8, 7, 6, 5, 4, 2, 3};

// A kind-3 battle on these battle maps fights on the battle ground it names.
bool KeepsBattleGround() {
  const TFightState* fight = wb_FightState;
  return fight && fight->FBattleKind == 3 && fight->FMapId >= 5609 && fight->FMapId <= 5708;
}

// Whether the own character carries at least one piece of Item.
bool RoleCarries(uint16_t Item) {
  return wb_Role1 && wb_Role1->CheckItemCount(Item, 0, 1);
}

// The weather some maps force while the player carries a token: kept while a battle
// is fought; once the player is elsewhere or without it, the weather switch the
// player had before returns.
void ApplyEventWeather(uint16_t OwnMap) {
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (wb_FightState || !scene) return;
  if (OwnMap >= 10804 && OwnMap <= 10852 && RoleCarries(60547)) {
    // Only the first forcing remembers the switch: a second load of the same map
    // would otherwise remember the forced state as the player's own.
    if (scene->FForcedWeather == 0) scene->FForcedWeather = scene->FWeatherOn ? 1 : 2;
    scene->FWeatherOn = 1;
    StartWeather().SetWeather(1, 3);
  } else if (scene->FForcedWeather != 0) {
    scene->FWeatherOn = scene->FForcedWeather == 1 ? 1 : 0;
    scene->FForcedWeather = 0;
    UpdateMapWeather(OwnMap);
    if (wb_Weather) wb_Weather->FMapHasWeather = MapHasWeather(OwnMap);
  }
}

}  // namespace

TSC_SceneHandle::TSC_SceneHandle() {
  for (int n : kSceneArchiveOrder) {
    auto& archive = FSceneArchives[static_cast<size_t>(n)];
    archive = std::make_unique<Twb_MrgFile>("pic\\Scene" + std::to_string(n) + ".mrg");
    wb_SceneArchives[static_cast<size_t>(n)] = archive.get();
  }
  FGround = std::make_unique<TGroundHandle>();
  FArchives[0] = std::make_unique<Twb_MrgFile>("dat\\WSG.dat");
  for (int n = 2; n <= 11; ++n)
    FArchives[static_cast<size_t>(n - 1)] = std::make_unique<Twb_MrgFile>("dat\\WSG" + std::to_string(n) + ".dat");
  FArchives[11] = std::make_unique<Twb_MrgFile>("dat\\WSG99.dat");
  for (auto& layer : FElements)
    for (auto& e : layer) e = std::make_unique<TElmHandle>();
}

TSC_SceneHandle::~TSC_SceneHandle() {
  for (size_t n = 0; n < FSceneArchives.size(); ++n)
    if (wb_SceneArchives[n] == FSceneArchives[n].get()) wb_SceneArchives[n] = nullptr;
}

Twb_PlainPic* TSC_SceneHandle::Target() { return wb_ScreenPic && wb_ScreenPic->Pixels ? wb_ScreenPic : nullptr; }

uint16_t TSC_SceneHandle::OwnMapNo() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->FMapNo : 0;
}

bool TSC_SceneHandle::LoadScene(const std::string& Name) {
  std::string name = Name;
  if (!name.empty() && name[0] == 'g') {
    if (!KeepsBattleGround()) {
      if (name == "g11314")
        name = "g11311";
      else if (name == "g11311")
        name = "g11314";
    }
  } else {
    int32_t number = 0;
    if (!TryStrToInt(name, number)) {
      EngineLogError("TSC_SceneHandle.LoadScene: \"" + Name + "\" names no scene; nothing loaded");
      return false;
    }
    ResolveSceneAlias(number);
    name = IntToStr(number);
  }
  ApplyEventWeather(OwnMapNo());
  ClearPanelContestFlags();
  if (!name.empty() && name.size() < 4) name.insert(0, 4 - name.size(), '0');
  if (name == FSceneName) return true;

  // The newest archive that holds the record.
  Twb_MrgFile* archive = nullptr;
  int index = -1;
  for (size_t n = FArchives.size(); n-- > 0 && index < 0;) {
    archive = FArchives[n].get();
    index = archive->IndexOf(name);
  }
  if (index < 0) {
    ResetElements();
    return false;
  }
  // A longer entry carries nothing the model could hold.
  const size_t size = std::min(static_cast<size_t>(std::max(0, archive->GetSize(index))), TSceneRecord::kMaxBytes);
  // The buffer is kept between loads and only grows, so a load fills no memory twice.
  if (FRecordBytes.size() < size) FRecordBytes.resize(size);
  const int read = archive->ReadAt(index, FRecordBytes.data(), static_cast<int>(size), 0);
  const std::span<const uint8_t> bytes(FRecordBytes.data(), static_cast<size_t>(std::max(0, read)));
  TSceneRecord record;
  std::string why;
  if (!ReadSceneRecord(bytes, record, why)) {
    EngineLogError("TSC_SceneHandle.LoadScene: scene \"" + name + "\" of " + archive->FileName() +
                   " refused: " + why);
    return false;
  }
  ResetElements();
  FSceneName = name;
  ApplyRecord(record);
  FGround->LoadBackground(FBackgroundName);
  FLoaded = 1;
  AdjustByBackground();
  return true;
}

void TSC_SceneHandle::ApplyRecord(const TSceneRecord& Record) {
  FBackgroundName = Record.Background;
  FPixelWidth = Record.PixelWidth;
  FPixelHeight = Record.PixelHeight;
  FRows = Record.Rows;
  FCols = Record.Cols;
  const size_t rowBytes = TSceneRecord::PackedRowBytes(FCols);
  for (size_t r = 0; r < FRows; ++r) {
    auto& packed = FPackedGrid[r];
    std::memcpy(packed.data(), Record.PackedGrid.data() + r * rowBytes, rowBytes);
    for (size_t c = 0; c < FCols; ++c) FWalkGrid[r][c] = (packed[c / 8] >> (c % 8)) & 1;
  }
  // Scenes repeat their pictures (trees, houses): each key is looked up and decoded
  // once a load, and the elements that show it again share the picture.
  std::unordered_map<std::string, const TElmHandle*> loaded;
  for (size_t layer = 0; layer < 4; ++layer) {
    const auto& elements = Record.Layers[layer];
    FLayerCount[layer] = static_cast<uint16_t>(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
      const TSceneElementRecord& r = elements[i];
      TElmHandle& e = *FElements[layer][i];
      e.FPlaced = 1;
      e.FInterval = r.Interval;
      e.FKey = r.Key;
      e.FFrameWidth = r.FrameWidth;
      e.FFrameHeight = r.FrameHeight;
      e.FX = r.X;
      e.FY = r.Y;
      e.FExtra = r.Extra;
      e.FRow = r.Row;
      e.FAnimMode = r.AnimMode;
      e.FFrameCount = r.FrameCount;
      e.FMaskCols = r.MaskCols;
      e.FMaskRows = r.MaskRows;
      if (const auto at = loaded.find(e.FKey); at != loaded.end()) {
        if (at->second) e.SharePicture(*at->second);
      } else {
        loaded.emplace(e.FKey, e.LoadPicture(e.FKey) ? &e : nullptr);
      }
    }
  }
  ResetBattleAreas();
  FAreaCount = static_cast<int32_t>(Record.Areas.size());
  for (size_t i = 0; i < Record.Areas.size(); ++i) {
    const TSceneAreaRecord& r = Record.Areas[i];
    TSC_BattleArea& a = FAreas[i];
    a.X1 = r.X1;
    a.Y1 = r.Y1;
    a.X2 = r.X2;
    a.Y2 = r.Y2;
    a.N = r.N;
    for (int32_t x = 0; x < r.N; ++x)
      for (int32_t y = 0; y < r.N; ++y)
        std::memcpy(a.Cell(x, y).data(), r.Cells.data() + (static_cast<size_t>(x) * r.N + y) * 4, 4);
  }
}

void TSC_SceneHandle::AdjustByBackground() {
  if (!FBackgroundName.empty() && FBackgroundName[0] == 'g') return;
  int32_t b = 0;
  if (!TryStrToInt(FBackgroundName, b)) {
    // A background without a number has none of the adjustments below.
    EngineLogError("TSC_SceneHandle.LoadScene: scene \"" + FSceneName + "\" has the background \"" +
                   FBackgroundName + "\", which is no number");
    return;
  }
  const bool lanterns = b >= 9900 && b <= 9904;
  const bool village = (b >= 21000 && b <= 21009) || (b >= 22000 && b <= 22006);
  if (!lanterns && !village) return;
  for (int32_t layer = 2; layer <= 5; ++layer)
    for (int32_t i = 0; i < LayerCount(layer); ++i) {
      TElmHandle& e = Element(layer, i);
      if (lanterns) {
        if (e.FKey == "990009" && b == 9900) e.FY = static_cast<uint16_t>(e.FY - 20);
        e.FPartHeight = e.FFrameHeight;
        if (e.FKey.compare(0, 4, "9901") == 0)
          e.FPartHeight = e.FKey == "990107" ? e.FPartHeight / 2 : e.FPartHeight >> 2;
      } else if (e.FKey == "2100008") {
        e.FX = static_cast<uint16_t>(e.FX - 60);
        e.FY = static_cast<uint16_t>(e.FY + 20);
      } else if (e.FKey == "2100602") {
        e.FX = static_cast<uint16_t>(e.FX + 7);
        e.FY = static_cast<uint16_t>(e.FY + 2);
      }
    }
}

void TSC_SceneHandle::ResetElements() {
  for (auto& layer : FElements)
    for (auto& e : layer) {
      e->FState = 0;
      e->ResetPicture();
    }
}

void TSC_SceneHandle::ResetBattleAreas() {
  FAreaCount = 0;
  for (TSC_BattleArea& a : FAreas) {
    a.X1 = a.Y1 = a.X2 = a.Y2 = 0;
    for (int32_t x = 0; x < a.N; ++x)
      for (int32_t y = 0; y < a.N; ++y) a.Cell(x, y) = {0, 0, 0, 1};
  }
}
