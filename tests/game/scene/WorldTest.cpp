// The game stage's world: made whole with the own character in it, freed whole, and
// the light-overlay table it reads when it is made.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/Folders.h"
#include "engine/LogCapture.h"
#include "engine/util/FindPath.h"
#include "scene/Fep_Effect.h"
#include "scene/ParticleSystem.h"
#include "support/FeatureLinks.h"
#include "support/Mutations.h"
#include "support/TempFolder.h"
#include "support/WorldGlobals.h"
#include "world/Fep_Work.h"
#include "world/Man.h"
#include "support/ModuleSession.h"

namespace {

// WorldObjects is walked once after CreateWorld and once after FreeWorld, so an object named in it
// has to be both made and cleared.
TEST(World, MadeWithTheOwnCharacterInSlotZeroAndFreedWhole) {
  TModuleSession stay;  // the session whose world state the world fills
  TClientFeatureLinks links;
  // Held by pointer so the controller can be destroyed inside the test and the globals read
  // afterwards. Declared last, it also goes before the links and the session when an ASSERT
  // returns early.
  auto scene = std::make_unique<Twb_SceneCtrl>();
  scene->CreateWorld(70'001);
  for (const auto& [name, object] : WorldObjects()) EXPECT_NE(object, nullptr) << name;
  ASSERT_NE(wb_ManManager->FOwnMan, nullptr);
  EXPECT_EQ(wb_ManManager->FOwnMan, wb_ManManager->GetByIndex(0));
  EXPECT_EQ(wb_ManManager->FOwnMan->FId, 70'001);
  EXPECT_EQ(wb_Role1->FId, 70'001u);
  EXPECT_EQ(wb_ManManager->FOwnMan->FPlayer, wb_PlayerManager->GetByIndex(0));
  EXPECT_EQ(scene->FEffectCount, 0);
  EXPECT_EQ(scene->FSceneKind, 0);
  EXPECT_EQ(scene->FMapNo, 0);
  EXPECT_EQ(wb_Draw->FPictureBudget, 3'145'728);
  EXPECT_EQ(wb_ManPath->Width, 51);
  EXPECT_EQ(wb_NpcSmallPath->MaxSteps, 288);

  scene->FreeWorld();
  for (const auto& [name, object] : WorldObjects()) EXPECT_EQ(object, nullptr) << name;
  EXPECT_NE(wb_Work, nullptr);  // the controller's own objects live on with it
  scene.reset();
  EXPECT_EQ(wb_Work, nullptr);
  EXPECT_EQ(wb_ParticleSystem, nullptr);
}

// FreeWorld is not called here: destroying the controller has to clear the world's objects by
// itself.
TEST(World, AControllerFreedWithItsWorldStillMadeFreesIt) {
  TModuleSession stay;  // the session whose world state the world fills
  TClientFeatureLinks links;
  auto scene = std::make_unique<Twb_SceneCtrl>();
  scene->CreateWorld(5);
  for (int i = 0; i < 3; ++i) {
    // Effects and their sources are two lists kept in step, with FEffectCount held apart from
    // both, so all three are filled by hand to agree.
    scene->FEffects.push_back(std::make_unique<TFep_Effect>());
    scene->FEffectSources.push_back(nullptr);
  }
  scene->FEffectCount = 3;
  scene.reset();
  for (const auto& [name, object] : WorldObjects()) EXPECT_EQ(object, nullptr) << name;
}

// One overlay record of the file with the given key.
std::string FlashRecord(int32_t key, const std::string& name) {
  // The braces zero the whole record, so fields not set below are zero in the file as well. The
  // raw bytes of the packed struct are the record's layout on disk.
  TFlashPicRecord r{};
  r.Key = key;
  r.Enabled = 1;
  SetShortStr(r.FileName, "pic\\Flash.mrg");
  SetShortStr(r.DisplayName, name);
  r.Kind = 1;
  r.FrameWidth = 60;
  std::string bytes(sizeof r, '\0');
  std::memcpy(bytes.data(), &r, sizeof r);
  return bytes;
}

// Builds a table file: the count as four bytes, lowest first, then the records. A count of 2 gives
// 02 00 00 00. The count is not compared with the records passed in.
std::string FlashFile(uint32_t count, const std::string& records) {
  std::string head(4, '\0');
  for (int i = 0; i < 4; ++i) head[i] = static_cast<char>(count >> (8 * i));
  return head + records;
}

TEST(World, TheLightOverlayTableIsReadWhenTheWorldIsMade) {
  TModuleSession stay;  // the session whose world state the world fills
  TTempFolder tmp;
  const std::string saved = wb_DataFolder;
  // The folder has to be switched before CreateWorld, which reads the table from it; the global is
  // put back at the end for later tests.
  wb_DataFolder = tmp.Client();
  tmp.Put("dat/SingleFlashPic.dat", FlashFile(2, FlashRecord(1, "光影一") + FlashRecord(2, "光影二")));
  Twb_SceneCtrl scene;
  scene.CreateWorld(1);
  ASSERT_EQ(SessionSlot(&TWorldState::wb_FlashPicManager)->FRecords.size(), 2u);
  EXPECT_EQ(int32_t{SessionSlot(&TWorldState::wb_FlashPicManager)->FRecords[1].Key}, 2);  // packed: no reference
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FlashPicManager)->FRecords[1].DisplayNameText(), "光影二");
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FlashPicManager)->FRecords[0].FileNameText(), "pic\\Flash.mrg");
  EXPECT_EQ(int32_t{SessionSlot(&TWorldState::wb_FlashPicManager)->FRecords[0].FrameWidth}, 60);
  scene.FreeWorld();
  wb_DataFolder = saved;
}

TEST(World, WithoutTheOverlayFileThereAreNoOverlays) {
  TTempFolder tmp;
  TFlashPicManager m;
  // No file was put at this path, so loading has to end with an empty table.
  m.LoadFromFile(tmp.Real("SingleFlashPic.dat"));
  EXPECT_TRUE(m.FRecords.empty());
}

TEST(World, AnOverlayCountTheFileCannotHoldIsRefused) {
  TTempFolder tmp;
  const std::string valid = FlashFile(3, FlashRecord(1, "a") + FlashRecord(2, "b") + FlashRecord(3, "c"));
  std::vector<mutations::TField> fields = {{0, 4, false}};
  for (size_t r = 0; r < 3; ++r) {
    // Records follow the four count bytes without gaps, so record r begins at 4 + r *
    // sizeof(TFlashPicRecord).
    const size_t at = 4 + r * sizeof(TFlashPicRecord);
    // The first two length bytes lie 51 apart: one byte of length and 50 characters, the limit two
    // of the names are held to below.
    for (size_t off : {size_t{5}, size_t{56}, size_t{154}}) fields.push_back({at + off, 1, false});  // lengths
    for (size_t off : {size_t{0}, size_t{119}, size_t{123}}) fields.push_back({at + off, 4, false});
  }
  const std::string path = tmp.Real("SingleFlashPic.dat");
  mutations::ForEachMutant(valid, fields, mutations::TPlan{28}, [&](const std::string& b, const std::string& what) {
    SCOPED_TRACE(what);
    tmp.Put("SingleFlashPic.dat", b);
    TLogCapture log;
    TFlashPicManager m;
    m.LoadFromFile(path);
    // The count is worked out here independently of the loader. The casts to uint8_t stop a
    // negative char from spreading its sign, and the top byte is widened before the shift because
    // 0x80 << 24 does not fit an int. Fewer than four bytes count as 0.
    const uint32_t count = b.size() >= 4 ? static_cast<uint8_t>(b[0]) | static_cast<uint8_t>(b[1]) << 8 |
                                               static_cast<uint8_t>(b[2]) << 16 |
                                               static_cast<uint32_t>(static_cast<uint8_t>(b[3])) << 24
                                         : 0;
    // Dividing the remaining bytes avoids a product of count and record size that could wrap.
    // Surplus bytes are accepted: room for three records fits a count of 2 but not of 4.
    const bool fits = b.size() >= 4 && (b.size() - 4) / sizeof(TFlashPicRecord) >= count;
    // A refused file yields no records at all, not the ones that would have fitted, and exactly
    // one log line.
    ASSERT_EQ(m.FRecords.size(), fits ? count : 0u);
    EXPECT_EQ(log.Lines.size(), fits ? 0u : 1u);
    for (const TFlashPicRecord& r : m.FRecords) {
      // A damaged length byte may claim up to 255 characters, so the text getters must cut it to
      // the field's capacity.
      EXPECT_LE(r.FileNameText().size(), 50u);
      EXPECT_LE(r.EntryNameText().size(), 50u);
      EXPECT_LE(r.DisplayNameText().size(), 128u);
    }
  });
}

}  // namespace
