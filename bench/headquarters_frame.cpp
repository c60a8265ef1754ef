// A headquarters frame: 1,500 modules of a ground (standing objects of one to three
// pictures and walls that join their neighbours) drawn as scene kind 6 draws them.
// Ours: DrawMapLayers lists the standing items near the view, then each is drawn with
// DrawZoneObject (its module's state, the on-screen test, wall joining, the cache, the
// nudges, the see-through and pick tests). Baseline: the same pictures as plain keyed
// blits at the same places, in list order, with every picture already decoded.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "RatioReporter.h"
#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/EngineLog.h"
#include "fixtures/HousePackWriter.h"
#include "fixtures/MrgWriter.h"
#include "platform/Paths.h"
#include "scene/Fep_KBuildingNPC.h"
#include "scene/Fep_KDraw.h"
#include "scene/KFep_CachePic.h"

namespace {

constexpr int32_t kViewX = -400, kViewY = 0;
constexpr uint16_t kFirstPicture = 100, kPictures = 40;

// The packs and pictures under the temporary folder, made once for the run: walls 1 and
// 2 with their 17 pictures; models 3..42 standing objects of one to three of the 40
// pictures 100..139 (96 x 60 to 96 x 180).
struct THeadquartersFolder {
  std::filesystem::path Root = std::filesystem::temp_directory_path() / "wb_bench_headquarters_frame";
  THeadquartersFolder() {
    std::filesystem::remove_all(Root);
    std::vector<fixtures::THousePicture> records;
    std::vector<fixtures::TMrgEntry> pictures;
    const auto add = [&](uint16_t p, int h) {
      records.push_back({p, 1, 0, 0});
      pictures.push_back({fixtures::HousePictureName(p), fixtures::BuildHousePicture(96, h, static_cast<uint16_t>(p * 97))});
    };
    for (uint16_t p = 1; p <= 17; ++p) add(p, 80);
    for (uint16_t p = kFirstPicture; p < kFirstPicture + kPictures; ++p) add(p, 60 + (p % 5) * 30);
    std::vector<fixtures::THouseModel> models(163);
    models[1] = models[2] = {1, 1, 1, {}};
    for (uint16_t m = 3; m < 3 + kPictures; ++m) {
      fixtures::THouseModel& model = models[m];
      model = {1, 1, 1, {}};
      for (int part = 0; part <= m % 3; ++part)
        model.Parts.push_back({static_cast<uint16_t>(kFirstPicture + (m + part) % kPictures), -part, 0});
    }
    std::filesystem::create_directories(Root / "pic");
    fixtures::WriteMrg((Root / "pic/KComMrg.Mrg").string(), pictures);
    for (const char* name : {"pic/fep_Kbjs.pkb", "pic/fep_Kcbs.pkb"}) {
      const std::string bytes = name[6] == 'b' ? fixtures::BuildPictureProperties(records)
                                               : fixtures::BuildModelDefinitions(models);
      std::FILE* f = std::fopen((Root / name).string().c_str(), "wb");
      if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
      }
    }
    wb_DataFolder = wb_ProgramFolder = ToClientPath(Root.string()) + "\\";
    SetEngineLogSink([](const std::string&) {});  // the archives left out are missing on purpose
    CreateScreenPictures();
  }
  ~THeadquartersFolder() {
    FreeScreenPictures();
    std::error_code ec;
    std::filesystem::remove_all(Root, ec);
  }
};

THeadquartersFolder& Folder() {
  static THeadquartersFolder folder;
  return folder;
}

// The ground: 1,500 modules on the cells in and near the view, every tenth a wall.
std::unique_ptr<TFep_KDraw> Ground() {
  Folder();
  auto view = std::make_unique<TFep_KDraw>();
  std::mt19937 rng(89);
  TFep_KBuildingNPC& layouts = view->Layouts();
  for (int i = 0; i < TFep_KBuildingNPC::kModules; ++i) {
    const int32_t c = 5 + static_cast<int32_t>(rng() % 30);
    const int32_t r = c - 8 + static_cast<int32_t>(rng() % 17);
    const uint8_t model = i % 10 == 0 ? static_cast<uint8_t>(1 + i / 10 % 2) : static_cast<uint8_t>(3 + rng() % kPictures);
    layouts.PlaceModel(model, static_cast<uint8_t>(c), static_cast<uint8_t>(r < 0 ? 0 : r));
  }
  return view;
}

void Ours(benchmark::State& state) {
  auto view = Ground();
  std::vector<int32_t> visible;
  for (auto _ : state) {
    visible.clear();
    view->DrawMapLayers(kViewX, kViewY, visible);
    for (int32_t i : visible) view->DrawZoneObject(kViewX, kViewY, 0, 0, i);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * view->Layer(1).Count);
}

void Baseline(benchmark::State& state) {
  auto view = Ground();
  // The pictures the frame draws, decoded once, at the places it draws them.
  struct TBlit {
    int32_t X, Y;
    const Twb_Mem8bit* Pic;
  };
  Twb_MrgFile archive("pic\\KComMrg.Mrg");
  std::map<uint16_t, std::unique_ptr<Twb_Mem8bit>> decoded;
  std::vector<TBlit> blits;
  const TLayoutGrid::TLayer& standing = view->Layer(1);
  for (int32_t i = 0; i < standing.Count; ++i) {
    const TLayoutGrid::TDrawItem& it = standing.Items[static_cast<size_t>(i)];
    std::unique_ptr<Twb_Mem8bit>& pic = decoded[it.Picture];
    if (!pic) {
      pic = std::make_unique<Twb_Mem8bit>();
      pic->SetKeyFlags(1);
      pic->LoadFromMrg(archive, archive.IndexOf(fixtures::HousePictureName(it.Picture)));
    }
    int32_t x = 0, y = 0;
    view->PlacePicture(view->RecordOf(it.Picture), pic->Width, pic->Height, kViewX, kViewY, it.Column, it.Row, x, y);
    blits.push_back({x, y, pic.get()});
  }
  for (auto _ : state) {
    for (const TBlit& b : blits) wb_ScreenPic->Draw(b.X, b.Y, *b.Pic, 1);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * standing.Count);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("HeadquartersFrame/zone_objects", Ours)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("HeadquartersFrame/plain_blits", Baseline)->Unit(benchmark::kMicrosecond);
  return RunWithRatios(argc, argv, {{"HeadquartersFrame/zone_objects", "HeadquartersFrame/plain_blits"}});
}
