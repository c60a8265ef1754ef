#pragma once
// Shared set-up of the text tests: a temporary game folder the text unit reads from,
// error-log lines captured, tables filled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  static std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int x : b) s.push_back(static_cast<char>(x));
    return s;
  }

  TTempFolder Folder;
  std::vector<std::string> Log;
};
