// The full-screen pictures of the news and introduction pages, and the portrait
// table, both parts of the interface picture cache.
#include <algorithm>
#include <span>

#include "engine/Folders.h"
#include "engine/Jpeg.h"
#include "engine/MrgFile.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Surface.h"
#include "platform/SysUtils.h"

void Twb_CachePicDB::OpenNewinfoArchives() {
  FNewinfo[0] = std::make_unique<Twb_MrgFile>("pic\\newinfo.mrg");
  // With the share folder layout the second archive sits in its pic folder; an older
  // layout keeps it directly in the data folder.
  const bool share = wb_DataFolder.find("share") != std::string::npos;
  FNewinfo[1] = std::make_unique<Twb_MrgFile>(share ? "pic\\newinfo2.mrg" : "newinfo2.mrg");
}

int Twb_CachePicDB::NewinfoTotal() const { return FNewinfo[0]->Count() + FNewinfo[1]->Count(); }

int Twb_CachePicDB::GetNewinfoNo(const std::string& Key) const {
  if (const int i = FNewinfo[0]->IndexOf(Key); i >= 0) return i;
  if (const int i = FNewinfo[1]->IndexOf(Key); i >= 0) return FNewinfo[0]->Count() + i;
  return -1;
}

void Twb_CachePicDB::DecodeNewinfo(int No) {
  ++FNewinfoDecodes;
  const int first = FNewinfo[0]->Count();
  Twb_MrgFile& archive = No < first ? *FNewinfo[0] : *FNewinfo[1];
  const int entry = No < first ? No : No - first;
  Twb_PlainPic& pic = *FNewinfoPic;
  for (int y = 0; y < kNewinfoHeight; ++y) std::fill_n(pic.Row(y), kNewinfoWidth, uint16_t{0});
  // A picture that cannot be decoded shows black (the decoder logs why); one smaller
  // than the screen fills the top-left corner.
  if (!FJpeg->Open(entry, archive)) return;
  const int w = std::min(FJpeg->Width, kNewinfoWidth), h = std::min(FJpeg->Height, kNewinfoHeight);
  if (w <= 0 || h <= 0) return;
  FJpeg->DecodeToRGB565(TRect{0, 0, w, h},
                        std::span<uint16_t>(pic.Pixels, static_cast<size_t>(kNewinfoWidth) * kNewinfoHeight),
                        kNewinfoWidth);
}

void Twb_CachePicDB::CopyNewinfoInto(TDirectDrawSurface& Surface) const {
  BlitPixels(FNewinfoPic->Pixels, kNewinfoWidth, kNewinfoHeight, LockedBlock(Surface), 0, 0,
             TRect{0, 0, kNewinfoWidth, kNewinfoHeight}, false);
  Surface.Unlock();
}

void Twb_CachePicDB::DrawNewinfo(int No, TDirectDrawSurface& Surface) {
  if (No < 0 || No >= NewinfoTotal()) return;
  bool changed = false;
  if (No != FNewinfoNo) {
    DecodeNewinfo(No);
    FNewinfoNo = No;
    FNewinfoUse = 2;
    changed = true;
  } else {
    FNewinfoUse = FNewinfoUse <= 0 ? 2 : FNewinfoUse + 1;
  }
  if (FMemDrawWhenFull) {
    // Little video memory: never a full-screen surface, the rows go straight across.
    CopyNewinfoInto(Surface);
    return;
  }
  bool fresh = false;
  if (!FNewinfoSurface) {
    if (FSurfaceBytes + kNewinfoBytes > FSurfaceBudget) ReleaseIdleSurfaces();
    FNewinfoSurface = std::make_unique<TDirectDrawSurface>(kNewinfoWidth, kNewinfoHeight);
    FSurfaceBytes += kNewinfoBytes;
    fresh = true;
  }
  if (changed || fresh) CopyNewinfoInto(*FNewinfoSurface);
  Surface.Draw(0, 0, *FNewinfoSurface, false);
}

void Twb_CachePicDB::AgeNewinfo() {
  if (FNewinfoNo != -1 && FNewinfoUse > -1) --FNewinfoUse;
  if (FNewinfoSurface && FNewinfoUse == -1) {
    FNewinfoSurface.reset();
    FSurfaceBytes -= kNewinfoBytes;
  }
}

void Twb_CachePicDB::BuildPortraitTable() {
  static const char* const kGroup[5] = {"00", "10", "20", "30", ""};
  static const char* const kFixed[2][4] = {{"hbd40", "hgd4001", "hbd50", "hbd5001"},
                                           {"hgd6", "hgd6001", "hgd7", "hgd7001"}};
  for (int sex = 0; sex < 2; ++sex) {
    for (int group = 0; group < 5; ++group) {
      FPortraitTable[sex][group][0] = -1;
      for (int look = 1; look <= 16; ++look) {
        std::string key = std::string(sex == 0 ? "hbd" : "hgd") + kGroup[group];
        if (look <= 5) key += static_cast<char>('0' + look);
        // Only the first two archives hold these portraits.
        int no = IndexIn(0, key);
        if (no < 0) {
          const int i = IndexIn(1, key);
          no = i >= 0 ? FArchives[1].FirstNo + i : -1;
        }
        if (group == 4) {
          const std::string fixed = look <= 4 ? std::string(kFixed[sex][look - 1])
                                              : std::string(sex == 0 ? "Nhb0" : "Nhg0") + IntToStr(look);
          no = GetPictureNo(fixed);
        }
        FPortraitTable[sex][group][look] = no;
      }
    }
  }
}

int Twb_CachePicDB::GetPortraitPicture(int Sex, int Group, int Look) const {
  if (Sex < 0 || Sex > 1 || Group < 0 || Group > 4 || Look < 1 || Look > 16) return -1;
  return FPortraitTable[Sex][Group][Look];
}
