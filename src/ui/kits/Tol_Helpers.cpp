/*
 * Decodes single archive pictures, formats a number of seconds and searches a bag section. The two
 * picture loaders share one path: LoadMrgPicture opens an archive for the length of the call and
 * hands it to LoadArchivePicture, which logs a failure and returns null, so callers must test the
 * result.
 */
#include "ui/kits/Tol_Helpers.h"

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/FileLog.h"
#include "ui/UiGame.h"

namespace {
// A bag section holds at most this many entries.
constexpr size_t kSectionEntries = 515;
}  // namespace

std::unique_ptr<Twb_Mem8bit> LoadArchivePicture(Twb_MrgFile& Archive, const std::string& Name) {
  const int index = Archive.IndexOf(Name);
  if (index < 0) {
    WriteErrorLog("picture " + Name + " missing in " + Archive.FileName());
    return nullptr;
  }
  auto pic = std::make_unique<Twb_Mem8bit>();
  Archive.Seek(index, 0);
  if (!pic->LoadFromMrg(Archive, index)) {
    WriteErrorLog("picture " + Name + " of " + Archive.FileName() + " cannot be decoded");
    return nullptr;
  }
  pic->SetKeyFlags(1);
  pic->SetKeyColor(0);
  return pic;
}

std::unique_ptr<Twb_Mem8bit> LoadMrgPicture(const std::string& ArchivePath, const std::string& Name) {
  Twb_MrgFile archive(ArchivePath);
  return LoadArchivePicture(archive, Name);
}

std::string FormatDuration(int64_t Seconds) {
  if (Seconds < 0) Seconds = 0;
  struct TPart {
    int64_t Value;
    const char* Unit;
  };
  // Each unit is reduced by the next larger one: 93784 seconds give 1 day, 93784 / 3600 % 24 = 2
  // hours, 1563 % 60 = 3 minutes and 4 seconds. Days have no upper unit and grow freely.
  const TPart parts[] = {{Seconds / 86400, "天"},
                         {Seconds / 3600 % 24, "小时"},
                         {Seconds / 60 % 60, "分"},
                         {Seconds % 60, "秒"}};
  std::string text;
  for (const TPart& p : parts)
    if (p.Value != 0) text += std::to_string(p.Value) + p.Unit;
  return text.empty() ? std::string("无") : text;
}

int32_t FindRoleItemIndex(uint16_t ItemNo) {
  const std::vector<TUiBagItem> items = UiGame().BagSectionItems(3);
  // Entries past the section limit are not searched, even if the list is longer.
  for (size_t i = 0; i < items.size() && i < kSectionEntries; ++i)
    if (items[i].ItemNo == ItemNo) return static_cast<int32_t>(i);
  return -1;
}
