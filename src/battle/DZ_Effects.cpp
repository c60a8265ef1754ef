// The battle's effect pictures, loaded on demand from the "pic" archives: the single
// wave, the contest pictures, the snake king's show and the seven marker pictures of
// a battle entry. Every loader frees the picture it replaces, so a second battle entry
// (or a second snake king) leaks nothing.
#include <array>
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/ScreenPics.h"
#include "platform/Files.h"
#include "world/MainRole.h"

namespace {

constexpr int kSnakeStepPx = 7;
constexpr int kSnakeLastStep = 40;
constexpr uint32_t kSnakeKing = 10614;

// An archive of the picture folder, null when its file is missing (nothing to load).
std::unique_ptr<Twb_MrgFile> OpenPicArchive(const std::string& DataDir, const char* Name) {
  const std::string path = DataDir + Name;
  if (!FileExists(path)) return nullptr;
  return std::make_unique<Twb_MrgFile>(path);
}

// Entry Key of Archive as a keyed picture; Empty: an empty picture stands for a
// missing entry (else null).
std::unique_ptr<Twb_Mem8bit> LoadKeyed(Twb_MrgFile* Archive, const std::string& Key, bool Empty) {
  const int entry = Archive ? Archive->IndexOf(Key) : -1;
  if (entry < 0 && !Empty) return nullptr;
  auto picture = std::make_unique<Twb_Mem8bit>();
  if (entry >= 0) {
    Archive->Seek(entry, 0);
    picture->LoadFromMrg(*Archive, entry);
  }
  picture->SetKeyFlags(1);
  picture->SetKeyColor(0);
  return picture;
}

// Fills the empty slots of a group from one archive: slot i holds Prefix + (First + i).
template <size_t N>
void FillEmpty(std::array<std::unique_ptr<Twb_Mem8bit>, N>& Slots, Twb_MrgFile* Archive, const char* Prefix,
               int First) {
  for (size_t i = 0; i < N; ++i)
    if (!Slots[i]) Slots[i] = LoadKeyed(Archive, Prefix + std::to_string(First + static_cast<int>(i)), false);
}

bool HasPixels(const std::unique_ptr<Twb_Mem8bit>& Picture) { return Picture && Picture->Pixels; }

}  // namespace

void TDZ::LoadSingleWave() {
  if (FSingleWave) return;
  auto archive = OpenPicArchive(FDataDir, "pic\\twelve2.mrg");
  FSingleWave = LoadKeyed(archive.get(), "twelve_9", false);
  if (FSingleWave) FSingleWaveFrame = 1;
}

void TDZ::LoadContestPictures() {
  const TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  const int32_t map = fight->FMapId;
  if (fight->FBattleKind != 19 && map != 1736603 && map != 1739900) return;
  {
    auto archive = OpenPicArchive(FDataDir, "pic\\twelve.mrg");
    FillEmpty(FContestPics, archive.get(), "twelve", 31);
  }
  {
    auto archive = OpenPicArchive(FDataDir, "pic\\twelve2.mrg");
    FillEmpty(FContestPics2, archive.get(), "twelve_", 1);
  }
  auto archive = OpenPicArchive(FDataDir, "pic\\Tallowfen.mrg");
  FillEmpty(FContestExtra, archive.get(), "glowkin", 1);
}

void TDZ::StartSnakeShow() {
  if (TDZ_Fight* fight = wb_DZ_Fight) fight->FSnakeShow = 1;
  auto archive = OpenPicArchive(FDataDir, "pic\\twelve2.mrg");
  // A second snake king replaces the pictures of the first.
  for (size_t n = 0; n < FSnakePics.size(); ++n)
    FSnakePics[n] = LoadKeyed(archive.get(), "Snake" + std::to_string(n + 1), true);
  FSnakeStep = 0;
}

void TDZ::LoadThirteenPictures() {
  auto archive = OpenPicArchive(FDataDir, "pic\\Thirteen.mrg");
  for (size_t n = 0; n < FThirteenPics.size(); ++n)
    FThirteenPics[n] = LoadKeyed(archive.get(), "Thirteen" + std::to_string(n + 1) + "s", true);
}

void TDZ::FreeThirteenPictures() {
  for (auto& picture : FThirteenPics) picture.reset();
}

void TDZ::DrawSnakeShow() {
  TDZ_Fight* fight = wb_DZ_Fight;
  Twb_PlainPic* screen = wb_ScreenPic;
  if (!fight || fight->FSnakeShow == 0) return;
  const int32_t s = FSnakeStep * kSnakeStepPx;
  const int32_t f = FSnakeFrame;
  struct TGroup {
    int32_t Height;
    std::initializer_list<std::pair<int32_t, int32_t>> At;
  };
  const TGroup groups[4] = {
      {144, {{180, s}, {550, s - 90}, {10, s - 130}}},
      {96, {{280, s}, {20, s + 30}, {610, s - 10}, {440, s - 120}}},
      {96, {{410, s}, {160, s - 50}, {680, s - 50}}},
      {96, {{520, s}, {80, s - 40}}},
  };
  if (screen) {
    for (size_t g = 0; g < 4; ++g) {
      if (!HasPixels(FSnakePics[g])) continue;
      const int32_t h = groups[g].Height;
      const TRect cell = Rect(0, h * f, 144, h * f + h);
      for (const auto& [x, y] : groups[g].At) screen->DrawRect(x, y, *FSnakePics[g], cell, 1);
    }
    if (wb_MainRole) wb_MainRole->DrawNpcSprite(410, s + 70, nullptr, kSnakeKing, 2, 4, 1, *screen, 0, 0, 1, 1, 0, 0);
  }
  if (FSnakeStep > kSnakeLastStep) {
    fight->FSnakeShow = 0;
    FSnakeStep = 0;
    for (auto& picture : FSnakePics) picture.reset();
  }
}

Twb_Mem8bit* TDZ::FigurePicture(TFigurePic Picture) {
  // The map characters' shared pictures the figures carry, each tried once.
  struct TSource {
    const char* Archive;
    const char* Key;
  };
  static constexpr std::array<TSource, 8> kSources = {{{"pic\\king.mrg", "king"},
                                                       {"pic\\Tenth.mrg", "1"},
                                                       {"pic\\Tenth.mrg", "2"},
                                                       {"pic\\Tenth.mrg", "3"},
                                                       {"pic\\KongFu.mrg", "076"},
                                                       {"pic\\KongFu3.mrg", "217"},
                                                       {"pic\\KongFu3.mrg", "238"},
                                                       {"pic\\KongFu3.mrg", "218"}}};
  // The contest's pictures: auras 1..3, the extra picture, the full-screen sheet, the
  // wide sheet and the own character's sheet.
  const auto contest = [this](size_t N) -> Twb_Mem8bit* {
    return N < 6 ? FContestPics[N].get() : FContestPics2[8].get();
  };
  const auto n = static_cast<size_t>(Picture);
  if (n < kSources.size()) {
    if (!FFigurePicsTried[n]) {
      FFigurePicsTried[n] = 1;
      auto archive = OpenPicArchive(FDataDir, kSources[n].Archive);
      FFigurePics[n] = LoadKeyed(archive.get(), kSources[n].Key, false);
    }
    return FFigurePics[n].get();
  }
  if (Picture == TFigurePic::Wave) return FSingleWave.get();
  if (Picture >= TFigurePic::ContestAura1 && Picture <= TFigurePic::ContestOwn)
    return contest(n - static_cast<size_t>(TFigurePic::ContestAura1));
  return nullptr;
}
