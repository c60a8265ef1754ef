/*
 * Creates, moves and draws three short-lived props that live in the session's scene state: fog, a
 * volley of arrows and a mechanism trap. The Make functions fill an empty slot and leave an
 * occupied one alone. Drawing also drives the motion, since each Draw first advances its prop by
 * the clock, so a prop that is not painted stands still. PaintMovingProps runs the arrows and the
 * trap and frees each one once its FActive drops; the fog has no end of its own and stays until
 * FreeMovingFog.
 */
#include "scene/MovingProps.h"

#include <string>
#include <utility>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "platform/Random.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "world/NPC.h"
#include "scene/SceneStayState.h"

namespace {

// A picture of the archive by name, black transparent; a missing name leaves it
// empty, which draws nothing.
std::unique_ptr<Twb_Mem8bit> LoadPicture(Twb_MrgFile& Archive, const std::string& Name) {
  auto pic = std::make_unique<Twb_Mem8bit>();
  const int entry = Archive.IndexOf(Name);
  if (entry >= 0) {
    Archive.Seek(entry, 0);
    pic->LoadFromMrg(Archive, entry);
  }
  pic->SetKeyFlags(1);
  pic->SetKeyColor(0);
  return pic;
}

// Pixels is tested as well as the pointer because LoadPicture returns an object even when the name
// was not in the archive.
void DrawKeyed(const Twb_Mem8bit* Pic, int32_t X, int32_t Y) {
  if (Pic && Pic->Pixels && wb_ScreenPic) wb_ScreenPic->Draw(X, Y, *Pic, 1);
}

// Without a screen picture the size falls back to 800 x 600, so the fog can still be placed.
int32_t BackWidth() { return wb_ScreenPic ? wb_ScreenPic->Width : 800; }
int32_t BackHeight() { return wb_ScreenPic ? wb_ScreenPic->Height : 600; }

}  // namespace

// ---- Fog ----

Twix_MovingPic::Twix_MovingPic(int32_t Fx, int32_t Fy) {
  Twb_MrgFile archive("pic\\ItemNpc3.mrg");
  const char* const names[4] = {"BFog1", "BFog2", "SFog1", "SFog2"};
  for (size_t i = 0; i < FEntries.size(); ++i) {
    FEntries[i].Pic = LoadPicture(archive, names[i]);
    FEntries[i].X = Random(1200) + Fx - 200;
    FEntries[i].Y = Random(800) + Fy - 200;
  }
}

Twix_MovingPic::~Twix_MovingPic() = default;

void Twix_MovingPic::Move() {
  FTime.Start();
  if (FTime.IsElapsed(100))
    for (TEntry& e : FEntries) {
      e.X -= 5;
      e.Y -= 2;
    }
  // This check runs on every call, not just on a drift step. With an 800 x 600 back buffer a
  // returning entry starts from the base point (700, 350) plus the random part.
  for (TEntry& e : FEntries)
    if (e.X < -400 || e.Y < -300) {
      e.X = Random(800) + BackWidth() - 100;
      e.Y = Random(400) + BackHeight() - 250;
    }
}

void Twix_MovingPic::Draw(int32_t Fx, int32_t Fy) {
  Move();
  for (const TEntry& e : FEntries) DrawKeyed(e.Pic.get(), e.X + Fx, e.Y + Fy);
}

// ---- Arrows ----

Twix_MovingArrow::Twix_MovingArrow(int32_t ViewX, int32_t ViewY) {
  Twb_MrgFile archive("pic\\ItemNpc5.mrg");
  const char* const names[4] = {"FlyEr", "FlyEr2", "FlyEr3", "FlyEr4"};
  const int32_t rows[4] = {0, 600, 200, 400};
  // The index picks everything: i % 4 the picture, i % 2 the left or right side, i / 2 the row.
  // Entry 5 gets "FlyEr2" at ViewX + 800, ViewY + 200.
  for (size_t i = 0; i < FEntries.size(); ++i) {
    FEntries[i].Pic = LoadPicture(archive, names[i % 4]);
    FEntries[i].X = ViewX + (i % 2 ? 800 : 0);
    FEntries[i].Y = ViewY + rows[i / 2];
  }
}

Twix_MovingArrow::~Twix_MovingArrow() = default;

void Twix_MovingArrow::Move() {
  // The signs match the starting places: even entries start left and fly right, odd ones the
  // reverse, and rows 0 and 200 go down while 600 and 400 go up. Reordering the rows or steps
  // alone breaks this.
  static constexpr int32_t kSteps[4][2] = {{61, 35}, {-58, 41}, {67, -39}, {-55, -46}};
  FTime.Start();
  if (FTime.IsElapsed(10))
    for (size_t i = 0; i < FEntries.size(); ++i) {
      FEntries[i].X += kSteps[i % 4][0];
      FEntries[i].Y += kSteps[i % 4][1];
    }
  // The bounds are map pixels, not view pixels, so a volley started far from the map's top left
  // corner flies longer.
  for (const auto& e : FEntries)
    if (e.X < -100 || e.Y < -80) FActive = 0;
}

void Twix_MovingArrow::Draw(int32_t ViewX, int32_t ViewY) {
  Move();
  for (const auto& e : FEntries) DrawKeyed(e.Pic.get(), e.X - ViewX, e.Y - ViewY);
}

// ---- The trap ----

const char* Twix_MovinGjiguan::PictureName(uint8_t Kind) {
  static const char* const kNames[10] = {"jiguan11", "jiguan1", "jiguan22", "jiguan2", "jiguan33",
                                         "jiguan3",  "jiguan44", "jiguan4", "jiguan55", "jiguan5"};
  // Null marks a kind without a picture; MakeMovinGjiguan relies on it to refuse such kinds.
  return Kind >= 1 && Kind <= 10 ? kNames[Kind - 1] : nullptr;
}

int32_t Twix_MovinGjiguan::FrameHeight(uint8_t Kind) { return Kind == 5 || Kind == 6 ? 46 : 50; }

// Y comes before X in the parameters, here and in MakeMovinGjiguan.
Twix_MovinGjiguan::Twix_MovinGjiguan(uint8_t Kind, int32_t Y, int32_t X)
    : FKind(Kind), FX(X), FY(Y), FStepTime(wb_NowTime) {
  Twb_MrgFile archive("pic\\ItemNpc5.mrg");
  if (const char* name = PictureName(Kind)) FPic = LoadPicture(archive, name);
  FSource = TRect{0, 0, 38, FrameHeight(Kind)};
}

Twix_MovinGjiguan::~Twix_MovinGjiguan() = default;

void Twix_MovinGjiguan::Step() {
  if (!FActive || wb_NowTime - FStepTime <= kStepMs) return;
  // The time restarts from now, so a long pause advances one frame and does not skip any.
  FStepTime = wb_NowTime;
  if (FFrame >= 3)
    FActive = 0;
  else
    ++FFrame;
  const int32_t h = FrameHeight(FKind);
  // Frames lie below each other in the picture: for kind 5, frame 2 covers rows 92 to 138.
  FSource = TRect{0, FFrame * h, 38, (FFrame + 1) * h};
}

void Twix_MovinGjiguan::Draw(int32_t ViewX, int32_t ViewY) {
  Step();
  if (FPic && FPic->Pixels && wb_ScreenPic) wb_ScreenPic->DrawRect(FX - ViewX, FY - ViewY, *FPic, FSource, 1);
}

// ---- The scene's props ----

void MakeMovingFog(int32_t Fx, int32_t Fy) {
  if (!SessionValue(&TSceneStayState::wb_MovingPic)) SessionValue(&TSceneStayState::wb_MovingPic) = std::make_unique<Twix_MovingPic>(Fx, Fy);
}

void FreeMovingFog() { SessionValue(&TSceneStayState::wb_MovingPic).reset(); }

void MakeMovingArrow() {
  if (!SessionValue(&TSceneStayState::wb_MovingArrow) && wb_MapCtrl)
    SessionValue(&TSceneStayState::wb_MovingArrow) = std::make_unique<Twix_MovingArrow>(wb_MapCtrl->FViewX, wb_MapCtrl->FViewY);
}

bool MakeMovinGjiguan(uint8_t Kind, int32_t Y, int32_t X) {
  if (SessionValue(&TSceneStayState::wb_MovinGjiguan) || !Twix_MovinGjiguan::PictureName(Kind)) return false;
  SessionValue(&TSceneStayState::wb_MovinGjiguan) = std::make_unique<Twix_MovinGjiguan>(Kind, Y, X);
  return true;
}

void StartMechanismTrap(int32_t P2) {
  const Twb_SceneCtrl* scene = wb_SceneCtrl;
  auto* npc = scene && !scene->FEffectSources.empty() ? dynamic_cast<Twb_NPC*>(scene->FEffectSources.front()) : nullptr;
  // P2 values 3..12 become kinds 1..10, so P2 5 plays kind 3, "jiguan22".
  if (!npc || npc->FCode < 41234 || npc->FCode > 41243 || P2 < 3 || P2 > 12) return;
  // The NPC is hidden only if a trap was really made, because the end of a trap is what shows it
  // again.
  if (MakeMovinGjiguan(static_cast<uint8_t>(P2 - 2), npc->FY, npc->FX)) npc->SetShown(0);
}

void PaintMovingProps() {
  if (!wb_MapCtrl) return;
  const int32_t vx = wb_MapCtrl->FViewX, vy = wb_MapCtrl->FViewY;
  if (SessionValue(&TSceneStayState::wb_MovingArrow)) {
    SessionValue(&TSceneStayState::wb_MovingArrow)->Draw(vx, vy);
    // Tested after Draw, which may have just cleared FActive; the last frame is therefore still
    // painted before the prop is freed.
    if (!SessionValue(&TSceneStayState::wb_MovingArrow)->FActive) SessionValue(&TSceneStayState::wb_MovingArrow).reset();
  }
  if (SessionValue(&TSceneStayState::wb_MovinGjiguan)) {
    SessionValue(&TSceneStayState::wb_MovinGjiguan)->Draw(vx, vy);
    if (!SessionValue(&TSceneStayState::wb_MovinGjiguan)->FActive) {
      SessionValue(&TSceneStayState::wb_MovinGjiguan).reset();
      // The trap keeps no pointer to its NPC. The one shown is whichever heads the scene's effect
      // sources at this moment.
      const Twb_SceneCtrl* scene = wb_SceneCtrl;
      if (scene && !scene->FEffectSources.empty())
        if (auto* npc = dynamic_cast<Twb_NPC*>(scene->FEffectSources.front())) npc->SetShown(1);
    }
  }
}
