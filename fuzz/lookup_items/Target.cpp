// The auction look-up history ("prlfile\LookUpItem.txt": one item name a line, most
// recent first): read from the file the input gives, each line cut to 30 bytes and
// never inside a character; then names remembered one after another. A name already
// listed (letter case of single-byte letters aside) leaves the file as it was; a new
// one goes on top, followed by every entry read before it.
//
// Input: the file as a part, then names as parts.
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/Folders.h"
#include "hud/CommandForm.h"
#include "items/Ozm_TextInputForm.h"
#include "ui/TextEntry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  fuzz::TInput in(data, size);
  const fuzz::TScratch& scratch = fuzz::TScratch::Get();
  const std::string file = in.Part();
  scratch.Put("prlfile/LookUpItem.txt", file);
  const std::string name = scratch.ClientName("prlfile\\LookUpItem.txt");
  std::vector<std::string> entries = TOzm_TextInputForm::ReadLookUpItems(name);
  const std::vector<std::string> lines = fuzz::Lines(file);
  FUZZ_CHECK(entries.size() == lines.size());
  for (size_t i = 0; i < entries.size() && i < lines.size(); ++i) {
    FUZZ_CHECK(entries[i].size() <= 30);
    FUZZ_CHECK(GbkCutWithin(entries[i], 30) == static_cast<int32_t>(entries[i].size()));
    FUZZ_CHECK(lines[i].compare(0, entries[i].size(), entries[i]) == 0);
  }

  Twb_CommandForm panel;
  for (int round = 0; round < 6 && !in.Empty(); ++round) {
    std::string item = in.Part().substr(0, 64);
    // Line breaks cannot be part of a name typed into the question.
    std::erase_if(item, [](char c) { return c == '\r' || c == '\n'; });
    bool listed = false;
    for (const std::string& e : entries) listed = listed || Twb_CommandForm::SameItemName(e, item);
    panel.FLookUpItemName = item;
    panel.RememberLookUpItem(name);
    const std::vector<std::string> after = TOzm_TextInputForm::ReadLookUpItems(name);
    if (listed) {
      FUZZ_CHECK(after == entries);
    } else {
      FUZZ_CHECK(after.size() == entries.size() + 1);
      if (after.size() == entries.size() + 1) {
        FUZZ_CHECK(item.compare(0, after[0].size(), after[0]) == 0);
        for (size_t i = 0; i < entries.size(); ++i) FUZZ_CHECK(after[i + 1] == entries[i]);
      }
    }
    entries = after;
  }
  return 0;
}
