#pragma once
// Shared set-up of the text tests: a temporary game folder the text unit reads from,
// error-log lines captured, tables filled.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/ByteString.h"
#include "support/TempFolder.h"
#include "text/ChineseOrder.h"
#include "text/TextFolders.h"
#include "text/TextLog.h"

class TTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillChineseOrder();
    const std::string folder = Folder.Client();
    SetTextFolderSources([folder] { return folder; }, [folder] { return folder; });
    SetTextErrorSink([this](const std::string& line) { Log.push_back(line); });
  }
  void TearDown() override {
    SetTextFolderSources(nullptr, nullptr);
    SetTextErrorSink(nullptr);
    FillChineseOrder();
  }
  static std::string Bytes(std::initializer_list<int> b) { return ByteString(b); }
  // The bits of one row of drawn pixels, pixelAt(x, y) giving each: pixels of the
  // colour are 1, leftmost first.
  template <class TPixelAt>
  static uint32_t RowBits(const TPixelAt& pixelAt, int x, int y, int width, uint16_t color) {
    uint32_t v = 0;
    for (int i = 0; i < width; ++i) v = v << 1 | (pixelAt(x + i, y) == color ? 1u : 0u);
    return v;
  }

  TTempFolder Folder;
  std::vector<std::string> Log;
};
