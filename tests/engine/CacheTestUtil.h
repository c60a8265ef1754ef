#pragma once
// A data folder of interface archives for the picture cache tests: written by the
// fixture writers into a temporary folder that becomes wb_DataFolder for the test.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/pictures/CachePicDB.h"
#include "LogCapture.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "platform/Paths.h"

// The screen's fill of the drawing tests, and the colour of frame f of their strips:
// each frame one colour that neither the fill nor the colour key can be.
inline constexpr uint16_t kStripBack = 0x1000;
inline uint16_t StripFrameColour(int f) { return static_cast<uint16_t>(0x0800 * (f + 1) + 0x21); }
#include "support/TempFolder.h"

class TPictureDataFolder {
 public:
  // Sub names a folder inside the temporary one to serve as the data folder (for a
  // layout whose path holds "share").
  explicit TPictureDataFolder(const std::string& Sub = "data")
      : FSavedData(wb_DataFolder), FSavedPool(wb_PicPoolPixels), FSaved15(wb_Is15BitDisplay) {
    FRoot = FTemp.Real(Sub);
    std::filesystem::create_directories(FRoot);
    wb_DataFolder = FRoot + "\\";
    ClearPathCache();
  }
  ~TPictureDataFolder() {
    wb_DataFolder = FSavedData;
    wb_PicPoolPixels = FSavedPool;
    wb_Is15BitDisplay = FSaved15;
    SetQRStreamSource(nullptr);
    SetPictureAgeHook(nullptr);
    ClearPathCache();
  }
  TPictureDataFolder(const TPictureDataFolder&) = delete;
  TPictureDataFolder& operator=(const TPictureDataFolder&) = delete;

  // Rel in POSIX form below the data folder ("pic/menu.mrg").
  void Write(const std::string& Rel, std::vector<fixtures::TMrgEntry> Entries) {
    fixtures::WriteMrg(FRoot + "/" + Rel, std::move(Entries));
    ClearPathCache();
  }
  const std::string& Root() const { return FRoot; }

 private:
  // Missing archives are logged as the client would; the tests keep those lines out
  // of their output.
  TLogCapture FQuiet;
  TTempFolder FTemp;
  std::string FRoot;
  std::string FSavedData;
  int32_t FSavedPool;
  bool FSaved15;
};

// A picture entry of W x H pattern pixels.
inline fixtures::TMrgEntry Pic(const std::string& Name, int W, int H, uint16_t Seed = 1) {
  return {Name, fixtures::BuildInterfacePicture(W, H, fixtures::PatternPixels(W, H, Seed))};
}
