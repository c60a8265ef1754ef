#pragma once
#include <algorithm>
// A data folder for the sprite composer in a test: figure archives, palette files and
// an item table with part keys, all made by the fixture writers, and the composer made
// on it. The data folder, the item table and the engine log are put back afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/tables/ItemTable.h"
#include "engine/pictures/PlainPic.h"
#include "engine/tables/ShortString.h"
#include "engine/util/Crc32.h"
#include "engine/util/EngineLog.h"
#include "fixtures/ItemTableWriter.h"
#include "fixtures/LayoutWriter.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/TableBytes.h"
#include "platform/Paths.h"
#include "support/Headless.h"
#include "support/TempFolder.h"
#include "world/MainRole.h"

namespace figureworld {

using fixtures::TLayoutFrameSpec;
using fixtures::TPalette256;
using fixtures::TPaletteRecordSpec;

// A palette whose index i (1..) has colours[i - 1].
inline TPalette256 Palette(std::initializer_list<uint16_t> colours) {
  TPalette256 p{};
  int i = 1;
  for (uint16_t c : colours) p[i++] = c;
  return p;
}

// A frame filled with one index.
inline TLayoutFrameSpec Solid(int w, int h, int offX, int offY, uint8_t index = 1) {
  return {static_cast<int16_t>(offX), static_cast<int16_t>(offY), static_cast<uint16_t>(w), static_cast<uint16_t>(h),
          std::string(static_cast<size_t>(w) * h, static_cast<char>(index))};
}

// An entry whose eight directions hold `perDirection` copies of one frame.
inline std::string Entry(const TLayoutFrameSpec& frame, int perDirection = 1, const TPalette256& palette = {}) {
  return fixtures::BuildLayoutEntry(palette, std::vector<TLayoutFrameSpec>(8 * perDirection, frame));
}

// A palette record whose six variants give index 1 the colours base + variant.
inline TPaletteRecordSpec PartPalette(const std::string& name, uint16_t base) {
  TPaletteRecordSpec r;
  r.Name = name;
  for (int v = 0; v < 6; ++v) r.Variants[v][1] = static_cast<uint16_t>(base + v);
  return r;
}

inline fixtures::TItemSpec Item(uint16_t number, const std::string& female, const std::string& male) {
  fixtures::TItemSpec s;
  s.Name = "item" + std::to_string(number);
  s.Number = number;
  s.FemalePartKey = female;
  s.MalePartKey = male;
  return s;
}

// How many pixels of the rectangle (left, top, right, bottom; clipped to the picture)
// differ from the ground colour the screen was filled with: what a figure drawn there
// inks.
inline int InkedPixels(const Twb_PlainPic& Pic, int Left, int Top, int Right, int Bottom, uint16_t Ground) {
  int n = 0;
  for (int y = std::max(Top, 0); y < std::min(Bottom, Pic.Height); ++y)
    for (int x = std::max(Left, 0); x < std::min(Right, Pic.Width); ++x) n += Pic.Row(y)[x] != Ground;
  return n;
}

}  // namespace figureworld

class TFigureWorld : public THeadlessTest {
 protected:
  TTempFolder tmp;
  std::string savedFolder;
  std::vector<std::string> logLines;
  TEngineLogSink savedSink;
  std::unique_ptr<Tmainrole> role;
  // Record 0 stands for every unknown item number; the tests add theirs.
  std::vector<fixtures::TItemSpec> items = {figureworld::Item(0, "", "")};
  std::vector<fixtures::TPaletteRecordSpec> girls, boys1, boys2;

  void SetUp() override {
    THeadlessTest::SetUp();
    savedFolder = wb_DataFolder;
    wb_DataFolder = tmp.Client();
    savedSink = SetEngineLogSink([this](const std::string& line) { logLines.push_back(line); });
  }
  void TearDown() override {
    role.reset();
    std::memset(ItemTable.data(), 0, sizeof ItemTable);
    ItemCount = 0;
    BuildItemIndex();
    SetEngineLogSink(savedSink);
    wb_DataFolder = savedFolder;
    ClearPathCache();
    THeadlessTest::TearDown();
  }

  void WriteArchive(const std::string& rel, std::vector<fixtures::TMrgEntry> entries) {
    ASSERT_TRUE(fixtures::WriteMrg(tmp.Real(rel), std::move(entries)));
  }
  void WriteFile(const std::string& rel, const std::string& bytes) {
    ASSERT_TRUE(fixtures::WriteFileBytes(tmp.Real(rel), bytes));
  }
  // Writes the item table and the three required palette files (unless the test wrote
  // its own), then makes the composer with budgets no test reaches unless it sets its
  // own.
  void Make(bool withItemTable = true, bool withPalettes = true) {
    if (withItemTable) WriteFile("Dat/Item3.dat", fixtures::BuildItemFile(items, true));
    if (withPalettes) {
      WriteFile("role/girl.pal", fixtures::BuildPaletteFile(girls));
      WriteFile("role/boy01.pal", fixtures::BuildPaletteFile(boys1));
      WriteFile("role/boy02.pal", fixtures::BuildPaletteFile(boys2));
    }
    ClearPathCache();
    LoadItemTableFrom(wb_DataFolder);
    BuildItemIndex();
    role = std::make_unique<Tmainrole>();
    role->FBodyBudget = role->FPartBudget = role->FSpriteBudget = 1 << 30;
  }
  bool Logged(const std::string& part) const {
    for (const auto& l : logLines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};
