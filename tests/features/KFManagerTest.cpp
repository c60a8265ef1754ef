// The martial-arts manager's name table: read soundly from "dat\KFName.dat" at
// creation, and the names of the standard arts and their moves by id.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/KFManager.h"
#include "engine/Folders.h"
#include "engine/util/EngineLog.h"
#include "fixtures/KFNameWriter.h"
#include "support/TempFolder.h"

namespace {

using fixtures::BuildKFNameFile;
using fixtures::TKFNameSpec;

struct KFNames : ::testing::Test {
  TTempFolder folder;
  std::vector<std::string> log;
  TEngineLogSink savedLog;
  std::string savedData;
  void SetUp() override {
    savedLog = SetEngineLogSink([this](const std::string& line) { log.push_back(line); });
    savedData = wb_DataFolder;
    wb_DataFolder = folder.Client();
  }
  void TearDown() override {
    wb_DataFolder = savedData;
    SetEngineLogSink(savedLog);
  }
};

TEST_F(KFNames, TheTableKeepsTheWholeRecordsTheFileHolds) {
  const std::string thirtyA(30, 'a');
  struct Case {
    const char* What;
    std::optional<std::string> File;  // none: no file at all
    std::vector<std::pair<int32_t, std::string>> Names;  // what the lookups answer
    bool Logged;
  };
  const std::vector<Case> cases = {
      {"whole", BuildKFNameFile({{1203, "开山拳", {}}, {3202, "碧水剑法", {}}}),
       {{1203, "开山拳"}, {3202, "碧水剑法"}}, false},
      // A count beyond the file keeps the records that are there, and the one cut short
      // is not taken.
      {"short count", BuildKFNameFile({{1203, "开山拳", {}}, {3202, "碧水剑法", {}}}, 5).substr(0, 2 + 35 + 20),
       {{1203, "开山拳"}, {3202, ""}}, true},
      // A length byte beyond the field reads the field's 30 bytes.
      {"long name", BuildKFNameFile({{1203, thirtyA, 200}}), {{1203, thirtyA}}, false},
      {"count 0", BuildKFNameFile({{1203, "开山拳", {}}}, 0), {{1203, ""}}, false},
      {"only the count's first byte", std::string(1, '\x03'), {{1203, ""}}, true},
      {"missing file", std::nullopt, {{1203, ""}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TTempFolder data;
    wb_DataFolder = data.Client();
    if (c.File) data.Put("dat/KFName.dat", *c.File);
    log.clear();
    TSC_KFManager kf;
    for (const auto& [id, name] : c.Names) EXPECT_EQ(kf.GetArtName(id, 0), name) << id;
    EXPECT_EQ(!log.empty(), c.Logged);
    // One zero record always follows the names.
    ASSERT_EQ(kf.Names.size(), size_t{kf.NameCount} + 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&kf.Names.back()), sizeof(TKFNameRec)),
              std::string(sizeof(TKFNameRec), '\0'));
  }
}

TEST_F(KFNames, ANamedFolderIsFoundWhateverTheCaseOfItsName) {
  folder.Put("Dat/kfname.DAT", BuildKFNameFile({{1103, "开山拳", {}}}));
  TSC_KFManager kf;
  EXPECT_EQ(kf.GetArtName(1103, 0), "开山拳");
  EXPECT_EQ(kf.NameCount, 1);
}

TEST_F(KFNames, TheLengthOfTheIdTellsWhatKindOfArtItNames) {
  folder.Put("dat/KFName.dat", BuildKFNameFile({{1203, "开山拳", {}}, {5501, "天外飞仙", {}}, {99, "二位", {}}}));
  TSC_KFManager kf;
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {1203, "开山拳"},      // a standard art
      {120305, "开山拳"},    // one of its moves: the art is the code / 100
      {120399, "开山拳"},
      {1204, ""},            // an art the table does not name
      {5501, "天外飞仙"},    // a four-digit id of the special range is an ordinary art
      {550101, SpecialMoveNames[5]},  // but a special move takes its own name, not the table's
      {12030, ""},           // five digits: a self-made art
      {1203050, ""},         // seven: a self-made art's move
      {99, ""},              // another length names nothing, whatever the table holds
      {-1203, ""},
  };
  for (const auto& [id, name] : cases) EXPECT_EQ(kf.GetArtName(id, 0), name) << id;
  // The fighter slot matters to the self-made arts only.
  EXPECT_EQ(kf.GetArtName(120305, 5), "开山拳");
}

}  // namespace
