// The battle scene's named pictures and its random table: both follow the display's
// surfaces, loaded at every surface set-up and (the pictures) freed at every
// finalisation, so that no battle frame opens a file.
#include <algorithm>
#include <array>
#include <cstring>

#include "battle/DZ.h"
#include "battle/MyImage.h"
#include "engine/MrgFile.h"
#include "battle/KFManager.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Streams.h"
#include "scene/ElmHandle.h"

namespace {

// The ten battle archives, in their loading order.
constexpr std::array<const char*, TDZ::kBattleArchives> kArchiveNames = {
    "FightPic\\FightPic.mrg", "FightPic\\FightP2.mrg", "FightPic\\Chip2g.mrg", "FightPic\\Fight3t.mrg",
    "FightPic\\FightP3.mrg",  "FightPic\\FightM.mrg",  "Pic\\Tenth.mrg",       "Pic\\FightN.mrg",
    "Pic\\Twelve.mrg",        "Pic\\FightO.mrg"};
constexpr int kMonsterArchive = 5;  // "FightPic\FightM.mrg"
constexpr int kFirstMonster = 25, kLastMonster = 33;

// The key of every picture slot.
const std::array<std::string, TDZ::kPictureSlots>& SlotKeys() {
  static const std::array<std::string, TDZ::kPictureSlots> keys = [] {
    std::array<std::string, TDZ::kPictureSlots> k;
    const char* const fixed[] = {
        "Chip2",  "Table2", "bone",     "Obj0",     "092",      "TalkWin2", "T010",    "arrow1", "aBone",
        "B10200", "B11200", "048",      "110",      "Table4",   "217",      "Chip2g",  "Table5a", "Table6a",
        "Tiger",  "Bk916",  "Beast1",   "Bar1",     "Break3",   "Table7",   "003",     "Dinosaur", "Taco",
        "Taco1",  "Taco2",  "Taco3",    "Lizard",   "Wood",     "Smoke",    "Fire",    "Table8",  "Table9",
        "LifeBtn1", "Life05", "Life06", "Life07",   "Table10",  "KBut28",   "cwugon29", "Table30s", "Status9",
        "t00920", "t00921", "t00922",   "t00923"};
    size_t slot = 0;
    for (const char* key : fixed) k[slot++] = key;
    for (int n = 1; n <= 6; ++n) k[slot++] = "nBArt" + std::to_string(n);
    k[slot++] = "Twelve1";
    k[slot++] = "Twelve2";
    for (int n = 13; n <= 20; ++n) k[slot++] = "Twelve" + std::to_string(n);
    k[slot++] = "Twelve12";
    for (int n = 21; n <= 25; ++n) k[slot++] = "Twelve" + std::to_string(n);
    k[slot++] = "m9_004";
    return k;
  }();
  return keys;
}

// The slots in the order they are made at a surface set-up (25..33 wait for a ship).
const std::vector<int>& LoadOrder() {
  static const std::vector<int> order = [] {
    std::vector<int> o;
    const auto run = [&o](int first, int last) {
      for (int s = first; s <= last; ++s) o.push_back(s);
    };
    run(0, 4);
    run(11, 12);
    run(5, 10);
    run(13, 24);
    run(34, 42);
    run(44, 48);
    run(49, 54);
    run(55, 56);
    run(66, 70);
    o.push_back(43);
    run(57, 64);
    o.push_back(65);
    o.push_back(71);
    return o;
  }();
  return order;
}

Twb_MrgFile* KongFuPictures(size_t Index) {
  TSC_KFManager* arts = wb_KFManager;
  return arts && Index < arts->PictureArchives.size() ? arts->PictureArchives[Index].get() : nullptr;
}

}  // namespace

bool TDZ::LoadRandomTable() {
  const std::string path = FDataDir + "FightDat\\RandomTab.Dat";
  if (!FileExists(path)) return false;
  // Whole 256-byte records only, at most 256 of them; the rest of the table stays.
  bool ok = true;
  try {
    TFileStream file(path, fmOpenRead);
    std::string data(FRandomTable.size(), '\0');
    const int64_t got = file.Read(data.data(), static_cast<int64_t>(data.size()));
    if (got < 0) {
      ok = false;
    } else {
      const size_t whole = static_cast<size_t>(got) / 256 * 256;
      std::memcpy(FRandomTable.data(), data.data(), whole);
    }
  } catch (const EStreamError&) {
    ok = false;
  }
  if (!ok && Application) Application->MessageBox("RandomTab.Dat Error", "", MB_OK);
  return ok;
}

TMyImage* TDZ::Picture(int Slot) const {
  return Slot >= 0 && Slot < kPictureSlots ? FPictures[static_cast<size_t>(Slot)].get() : nullptr;
}

// Makes one slot's sheet from the archives open now, in the sheets' search order.
static void MakeSheet(TDZ& Scene, int Slot) {
  const auto& a = Scene.FArchives;
  Twb_MrgFile* const search[] = {a[1].get(), KongFuPictures(0), wb_ScenePicArchive, a[9].get(), a[8].get(),
                                 a[7].get(), a[6].get(),        a[5].get(),         a[4].get(), a[3].get(),
                                 a[2].get(), KongFuPictures(2), a[0].get()};
  Scene.FPictures[static_cast<size_t>(Slot)] =
      std::make_unique<TMyImage>(SlotKeys()[static_cast<size_t>(Slot)], 1, search, wb_ScenePicArchive);
}

void TDZ::LoadBattlePictures() {
  for (size_t i = 0; i < FArchives.size(); ++i) FArchives[i] = std::make_unique<Twb_MrgFile>(FDataDir + kArchiveNames[i]);
  // A set-up without a finalisation before it replaces the sheets.
  for (int slot : LoadOrder()) MakeSheet(*this, slot);
  for (auto& archive : FArchives) archive.reset();
}

void TDZ::LoadMonsterPictures() {
  auto& archive = FArchives[kMonsterArchive];
  if (!archive) archive = std::make_unique<Twb_MrgFile>(FDataDir + kArchiveNames[kMonsterArchive]);
  for (int slot = kFirstMonster; slot <= kLastMonster; ++slot)
    if (!FPictures[static_cast<size_t>(slot)]) MakeSheet(*this, slot);
  archive.reset();
}

void TDZ::FreeBattlePictures() {
  for (auto& picture : FPictures) picture.reset();
}
