// Hostile input for the name prompt's reader of earlier item look-ups.
#include <gtest/gtest.h>

#include <string>

#include "engine/Folders.h"
#include "items/Ozm_TextInputForm.h"
#include "support/HostileBytes.h"
#include "support/TempFolder.h"
#include "ui/TextEntry.h"

namespace {

// Damaged look-up files: every line gives one entry of at most 30 bytes, cut before a
// character that would cross the limit, and the reader never reads past the file.
TEST(HostileLookUpFile, DamagedFilesGiveShortEntries) {
  TTempFolder folder;
  const std::string oldFolder = wb_ProgramFolder;
  wb_ProgramFolder = folder.Client();
  const std::string good = "金创药\r\n" + std::string(40, 'a') + "\r\n大还丹\r\n";
  THostileBytes rng(77);
  size_t entries = 0;
  for (int round = 0; round < 200; ++round) {
    const std::string damaged = round % 5 == 0 ? rng.GbkText(rng.Below(400)) : rng.Mutate(good);
    folder.Put("prlfile/LookUpItem.txt", damaged);
    for (const std::string& e : TOzm_TextInputForm::ReadLookUpItems(TOzm_TextInputForm::LookUpFileName())) {
      ASSERT_LE(e.size(), 30u);
      EXPECT_EQ(GbkCutWithin(e, 30), static_cast<int32_t>(e.size()));
      ++entries;
    }
  }
  wb_ProgramFolder = oldFolder;
  EXPECT_GT(entries, 0u);
}

}  // namespace
