// The item-bar page file, any bytes: the page on show stays in 1..50, a whole file's
// slots carry a page in 1..50 (a short one gives all-zero slots), no slot with a bag
// index past the bag is valid, and what was read writes back as a whole file that
// reads the same (a short one, as the empty pages do).
#include <string>
#include <string_view>

#include "common/FuzzTarget.h"
#include "world/ItemBarFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TItemBarFile file = TItemBarFile::Parse(bytes);
  FUZZ_CHECK(file.Page >= 1 && file.Page <= kItemBarPages);
  for (const TItemBarPage& page : file.Pages)
    for (const TRoleItemBarSlot& slot : page) {
      if (size >= TItemBarFile::kSize) FUZZ_CHECK(slot.Page >= 1 && slot.Page <= kItemBarPages);
      FUZZ_CHECK(slot.Bound == 0 || slot.BagPos < TItemBarFile::kBagEntries);
    }
  const std::string again = file.Build();
  FUZZ_CHECK(again.size() == TItemBarFile::kSize);
  if (size >= TItemBarFile::kSize)
    FUZZ_CHECK(TItemBarFile::Parse(again).Build() == again);
  else
    FUZZ_CHECK(again == TItemBarFile{}.Build());
  return 0;
}
