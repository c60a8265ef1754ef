// The stage pictures and the per-frame background of every stage: the intro and
// login pictures of stages 0 to 2, the lit scene of the game stage.
#include <algorithm>
#include <exception>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/Jpeg.h"
#include "engine/MrgFile.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "platform/Application.h"
#include "platform/Streams.h"
#include "scene/SceneCtrl.h"
#include "engine/util/FileLog.h"
#include "shell/MainForm.h"
#include "shell/stage/StageCtrl.h"
#include "text/ChineseType.h"
#include "ui/GrBasic.h"
#include "ui/MenuHandler.h"

namespace {

// A surface holding the JPEG picture in Data, in the display's pixel format. Throws
// when the bytes are not a picture that decodes. The picture is drawn at (0, 0) of
// the screen, so only what the screen shows is decoded: a damaged header claiming a
// huge picture cannot make us allocate for it.
std::unique_ptr<TDirectDrawSurface> PictureSurface(std::span<const uint8_t> Data) {
  TIJL_JpgToBmp jpeg;
  if (!jpeg.Open(Data) || jpeg.Width <= 0 || jpeg.Height <= 0)
    throw std::runtime_error("not a picture");
  const int w = std::min(jpeg.Width, kScreenPicWidth), h = std::min(jpeg.Height, kScreenPicHeight);
  auto surface = std::make_unique<TDirectDrawSurface>(w, h);
  std::span<uint16_t> pixels(surface->Bits(), static_cast<size_t>(w) * h);
  if (!jpeg.DecodeToRGB565(TRect{0, 0, w, h}, pixels, w))
    throw std::runtime_error("picture does not decode");
  if (wb_Is15BitDisplay)
    for (uint16_t& p : pixels) p = Rgb565To555(p);
  return surface;
}

std::string FaultOf(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    return x.what();
  } catch (...) {
    return "unknown fault";
  }
}

}  // namespace

void Twb_StageCtrl::EnterIntro() {
  FStagePicture.reset();
  Twb_MrgFile archive("pic\\newinfo.mrg");
  const char* key = IsSimplifiedChinese(false) ? "ver001s" : "ver001";
  const int entry = archive.IndexOf(key);
  const int size = archive.GetSize(entry);
  if (size <= 0) {
    WriteErrorLog(std::string("intro picture ") + key + " missing");
    return;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  archive.ReadEntry(entry, bytes.data());
  try {
    FStagePicture = PictureSurface(bytes);
  } catch (const std::exception& e) {
    WriteErrorLog(std::string("intro picture ") + key + ": " + e.what());
  }
}

void Twb_StageCtrl::LoadLoginBackground() {
  FStagePicture.reset();
  TMemoryStream file;
  file.LoadFromFile(wb_ProgramFolder + (wb_ChineseType == 2 ? "backpic_gat.jpg" : "backpic.jpg"));
  FStagePicture = PictureSurface(std::span<const uint8_t>(file.Memory(), static_cast<size_t>(file.Size())));
}

void Twb_StageCtrl::ReloadStagePicture() {
  if (FStage != 1 && FStage != 2) return;
  // Runs inside the display's surface set-up: a missing picture leaves the stage
  // black rather than cutting the set-up short.
  try {
    LoadLoginBackground();
  } catch (const THalt&) {
    throw;
  } catch (...) {
    WriteErrorLog("login background: " + FaultOf(std::current_exception()));
  }
}

void Twb_StageCtrl::DrawStage() {
  if (Form1) DrawStageOn(Form1->DXDraw1.Surface(), true);
}

namespace {
// Whether the game stage's lit scene goes onto Back: its present writes every pixel.
bool ScenePresented(const Twb_StageCtrl& Stage, const TDirectDrawSurface& Back) {
  return Stage.FStage == 3 && wb_SceneCtrl && wb_ScreenPic && wb_LightPic && wb_ScreenPic->Pixels &&
         wb_LightPic->Pixels && Back.Bits() && Back.Width() == kScreenPicWidth && Back.Height() == kScreenPicHeight;
}
}  // namespace

void Twb_StageCtrl::DrawStageOn(TDirectDrawSurface& Back, bool Clear) {
  Twb_MenuHandler* h = wb_MenuHandler;
  if (h) {
    // A fault in a widget's enter or leave handler costs this step only.
    try {
      if (h->Hover != h->LastHover && (h->Flags & 1) == 0) {
        if (auto* old = dynamic_cast<Twb_GrBasic*>(h->LastHover)) old->MouseLeave(0, 0);
        if (auto* now = dynamic_cast<Twb_GrBasic*>(h->Hover)) now->MouseEnter(0, 0);
      }
    } catch (const THalt&) {
      throw;
    } catch (...) {
      WriteErrorLog("hover events: " + FaultOf(std::current_exception()));
    }
  }
  // A black start that the scene's present would overwrite whole is left out.
  if (Clear && !ScenePresented(*this, Back)) Back.Fill(0);
  if (wb_ScreenPic && wb_ScreenPic->Pixels) FillRows800(wb_ScreenPic->Pixels, 0, kScreenPicHeight);
  if (h) {
    // The widgets' draw pass of this frame claims the hover again.
    h->LastHover = h->Hover;
    h->Hover = nullptr;
  }

  switch (FStage) {
    case 0:
    case 1:
    case 2:
      if (FStagePicture) Back.Draw(0, 0, *FStagePicture, true);
      break;
    case 3: {
      Twb_SceneCtrl* scene = wb_SceneCtrl;
      if (!scene || !wb_ScreenPic || !wb_LightPic || !wb_ScreenPic->Pixels || !wb_LightPic->Pixels) break;
      scene->Paint();
      // The present needs a whole 800 x 600 back buffer.
      const TLockedRect l = Back.Lock();
      if (l.Bits && l.Width == kScreenPicWidth && l.Height == kScreenPicHeight) {
        if (const uint8_t* bytes = LightBytes())
          ShadeKnownRows800Bytes(wb_ScreenPic->Pixels, l.Bits, bytes, LightRowsKnown(), scene->FrameTint(),
                                 kScreenPicHeight, l.Pitch, wb_Is15BitDisplay, LightBytesBound());
        else
          ShadeKnownRows800(wb_ScreenPic->Pixels, l.Bits, wb_LightPic->Pixels, LightRowsKnown(), scene->FrameTint(),
                            kScreenPicHeight, l.Pitch, wb_Is15BitDisplay);
      }
      Back.Unlock();
      // The small games that draw on the screen itself (the jumping game, the jigsaws).
      scene->DrawSmallGameOnSurface(Back);
      scene->PaintOverlays();
      break;
    }
    default:
      break;
  }
}
