#include "scene/ElmHandle.h"

#include "engine/MrgFile.h"
#include "engine/pictures/PlainPic.h"
#include "engine/util/EngineLog.h"
#include "platform/SysUtils.h"
#include "platform/Types.h"

namespace {

std::unique_ptr<Twb_MrgFile>& ScenePicOwner() {
  static std::unique_ptr<Twb_MrgFile> archive;
  return archive;
}

// Decodes Key from Archive when it holds it. Found tells whether it did; the result
// whether the picture decoded.
bool LoadFrom(Twb_MrgFile* Archive, const std::string& Key, Twb_Mem8bit& Picture, bool& Found) {
  Found = false;
  if (!Archive) return false;
  const int index = Archive->IndexOf(Key);
  if (index < 0) return false;
  Found = true;
  Archive->Seek(index, 0);
  if (Picture.LoadFromMrg(*Archive, index)) return true;
  EngineLogError("scene element picture \"" + Key + "\" of " + Archive->FileName() +
                 " does not decode; the element keeps its picture");
  return false;
}

// The fixed frame widths of six animated pictures, whatever their record says.
int32_t FixedFrameWidth(const std::string& Key) {
  static constexpr struct {
    const char* Key;
    uint16_t Width;
  } kWidths[] = {{"21031", 120}, {"21032", 76}, {"21033", 68}, {"21034", 68}, {"21035", 72}, {"21036", 72}};
  for (const auto& w : kWidths)
    if (Key == w.Key) return w.Width;
  return -1;
}

// Where the land-plot maps draw a few pictures relative to their place, by key.
void LandPlotOffset(int32_t Key, int32_t& Dx, int32_t& Dy) {
  Dx = Dy = 0;
  switch (Key) {
    case 2100602:
      Dx = 5, Dy = 2;
      break;
    case 2100603:
    case 2100604:
    case 2100606:
    case 2200608:
      Dx = 10;
      break;
    case 2100605:
      Dx = 34, Dy = -6;
      break;
    case 2200607:
      Dx = 18;
      break;
    case 2200609:
      Dx = 17, Dy = -8;
      break;
    default:
      break;
  }
}

bool IsLandPlotMap(uint16_t MapNo) {
  const int32_t thousands = MapNo / 1000;
  return thousands >= 21 && thousands <= 24;
}

}  // namespace

TElmHandle::TElmHandle() : FTimer(std::make_unique<TSCTime>()), FPicture(std::make_shared<Twb_Mem8bit>()) {}

bool TElmHandle::LoadPicture(const std::string& Key) {
  // Decoded into a picture of its own, which replaces the one shown only once it
  // decoded: a picture other elements show too is never written.
  auto picture = std::make_shared<Twb_Mem8bit>();
  bool found = false, decoded = false;
  for (int n = 12; n >= 2 && !found; --n)
    decoded = LoadFrom(wb_SceneArchives[static_cast<size_t>(n)], Key, *picture, found);
  if (!found) decoded = LoadFrom(wb_ScenePicArchive, Key, *picture, found);
  if (decoded) FPicture = std::move(picture);
  return decoded;
}

void TElmHandle::ResetPicture() { FPicture = std::make_shared<Twb_Mem8bit>(); }


uint16_t TElmHandle::TintOf(uint8_t BlendMode) {
  static constexpr uint16_t kTints[10] = {0, 0x5000, 0x0640, 0x0014, 0x5640, 0x5014, 0x194A, 0x5294, 0x5000, 0x0C80};
  return BlendMode < 10 ? kTints[BlendMode] : 0;
}

void TElmHandle::Draw(Twb_PlainPic& Target, int32_t X, int32_t Y, uint8_t PartMode, uint8_t BlendMode,
                      uint16_t MapNo) {
  Twb_Mem8bit& pic = *FPicture;
  pic.SetKeyFlags(1);
  if (FAnimMode != 0) {
    if (FAnimMode != 1 && FAnimMode != 2) return;
    if (FState == 5) return;
    if (FFrame >= FFrameCount) FFrame = 0;
    if (FAnimMode == 1)
      if (const int32_t w = FixedFrameWidth(FKey); w >= 0) FFrameWidth = static_cast<uint16_t>(w);
    const int32_t top = FFrameHeight * FFrame;
    const TRect src{0, top, FFrameWidth, top + FFrameHeight};
    if (FAnimMode == 1)
      Target.DrawRect(X, Y, pic, src, 1);
    else
      Target.DrawRectAdditive(X, Y, pic, src, 1);
    FTimer->Start();
    if (FTimer->IsElapsed(FInterval)) {
      ++FFrame;
      if (FFrame >= FFrameCount) FFrame = 0;
    }
    return;
  }
  if (PartMode != 0) {
    // The band of the part mode; the hidden state does not apply to bands.
    TRect src{};
    if (PartMode <= 4)
      src = TRect{0, (PartMode - 1) * FPartHeight, FFrameWidth, PartMode * FPartHeight};
    else if (PartMode == 6)
      src = TRect{0, 0, FFrameWidth, FPartHeight};
    else if (PartMode == 7)
      src = TRect{0, FPartHeight, FFrameWidth, FFrameHeight};
    if (src.IsEmpty()) return;
    if (BlendMode == 0)
      Target.DrawRect(X, Y, pic, src, 1);
    else if (BlendMode < 10)
      Target.DrawRectTinted(X, Y, pic, src, TintOf(BlendMode));
    return;
  }
  if (FState == 5) return;
  if (IsLandPlotMap(MapNo)) {
    // A key that is no number is drawn in its place (the plot pictures all have one).
    int32_t key = 0, dx = 0, dy = 0;
    if (TryStrToInt(FKey, key)) LandPlotOffset(key, dx, dy);
    Target.Draw(X + dx, Y + dy, pic, 1);
    return;
  }
  if (BlendMode == 0)
    Target.Draw(X, Y, pic, 1);
  else if (BlendMode < 10)
    Target.DrawTinted(X, Y, pic, TintOf(BlendMode));
}

void OpenScenePicArchive() {
  ScenePicOwner() = std::make_unique<Twb_MrgFile>("pic\\ScenePic.mrg");
  wb_ScenePicArchive = ScenePicOwner().get();
}

void CloseScenePicArchive() {
  wb_ScenePicArchive = nullptr;
  ScenePicOwner().reset();
}
