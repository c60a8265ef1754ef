#include "shell/DisplaySetup.h"

#include <algorithm>
#include <exception>

#include "platform/Files.h"

namespace {
constexpr int32_t MB = 1'048'576;

int Clamp(int value, int low, int high) { return std::clamp(value, low, high); }
}  // namespace

int MemoryClassOf(uint64_t totalKB) {
  if (totalKB > 150'000) return 3;
  if (totalKB > 80'000) return 2;
  if (totalKB > 50'000) return 1;
  return 0;
}

int VideoClassOf(uint64_t freeKB) {
  if (freeKB > 6'300) return 2;
  if (freeKB > 2'400) return 1;
  return 0;
}

TMemoryBudgets MemoryBudgetsOf(int memoryClass) {
  static constexpr TMemoryBudgets kBudgets[] = {
      {4 * MB, 4 * MB, 4 * MB, 8 * MB},
      {5 * MB, 5 * MB, 4 * MB, 10 * MB},
      {6 * MB, 5 * MB, 5 * MB, 16 * MB},
      {10 * MB, 10 * MB, 10 * MB, 30 * MB},
  };
  return kBudgets[Clamp(memoryClass, 0, 3)];
}

int32_t PicPoolPixelsOf(int memoryClass) {
  static constexpr int32_t kPixels[] = {1'000'000, 2'000'000, 4'000'000, 4'000'000};
  return kPixels[Clamp(memoryClass, 0, 3)];
}

TSurfaceBudget SurfaceBudgetOf(int videoClass) {
  static constexpr TSurfaceBudget kBudgets[] = {{430'080, true}, {1'572'864, false}, {5'242'880, false}};
  return kBudgets[Clamp(videoClass, 0, 2)];
}

bool SwapInUpdater(const std::string& programFolder) {
  static const char* const kPictures[] = {"BISP", "BUpdate", "ConD", "ConU", "FUD", "FUU",
                                          "LGD",  "LGU",     "SGD",  "SGU",  "SUD", "SUU"};
  bool result = false;
  try {
    // A half-finished download leaves the old updater alone.
    for (const char* name : kPictures)
      if (!FileExists(programFolder + "ftp\\" + name + ".bmp")) return false;
    const std::string fresh = programFolder + "Update.b97";
    const std::string target = programFolder + "Update.exe";
    if (FileExists(fresh)) {
      if (FileExists(target) && !DeleteFile(target)) return false;
      result = RenameFile(fresh, target);
    }
  } catch (const std::exception&) {
    // The swap never shows a failure; the next start tries again.
  }
  return result;
}
