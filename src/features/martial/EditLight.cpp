/*
 * Plays the chosen light pictures over a practice ground and runs the window that replays or ends
 * the preview. Opening creates the editor, whose constructor switches the scene, hides the HUD and
 * opens the window, or reloads the existing one. Step advances the playback and the animation
 * counters, and Paint draws what Step left in the rectangles and layers. Window and editor find
 * each other through the martial session state, so either side has to cope with the other being
 * absent. EndLightPreview undoes the scene and HUD changes made by the constructor.
 */
#include "features/martial/EditLight.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <utility>

#include "battle/KFManager.h"
#include "engine/Jpeg.h"
#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/Rgb565.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/FileLog.h"
#include "engine/util/QORTime.h"
#include "features/martial/LightForm.h"
#include "features/martial/MartialDraw.h"
#include "hud/ImportantMes.h"
#include "hud/SysButton.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/Tol_Helpers.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"
#include "world/session/SessionSlots.h"

namespace {

constexpr int32_t kBackgroundWidth = 1200, kBackgroundHeight = 600;
constexpr uint32_t kTargetSprite = 10507;
constexpr int32_t kLightBarWidth = 36;
// The light pictures live in the sixth and seventh move-effect picture archives.
constexpr size_t kLightArchive = 5, kLightArchive2 = 6;

// The six HUD windows a small game hides, and the important-message bar.
void ShowHud(bool shown) {
  Twb_MenuHandler* h = wb_MenuHandler;
  if (!h) return;
  // Widgets that do not exist are skipped, so this can run while only part of the HUD is there.
  auto queue = [&](Twb_GrBasic* w) {
    if (!w) return;
    if (shown) h->ShowLater(w);
    else h->HideLater(w);
  };
  for (Twb_SysButton* b : wb_SysButtons) queue(b);
  queue(wb_ImportantMes);
}

}  // namespace

// ---- Playback ----

void TLightPlayback::SetPicks(const std::array<int32_t, 4>& Picks) {
  // Each end is the running sum of the frame counts: picks 10, 20, 30, 40 give 6, 12, 18, 24,
  // while 81, 20, 30, 40 give 12, 18, 24, 30.
  int32_t end = 0;
  for (size_t k = 0; k < 4; ++k) Ends[k] = end += FramesOf(Picks[k]);
}

void TLightPlayback::Advance(bool IntervalPassed) {
  // This comes before the interval test, so the last picture disappears on the first call after
  // the final step instead of waiting for another interval.
  if (Resting()) {
    LayerA = LayerB = kNothing;
    return;
  }
  if (!IntervalPassed) return;
  const int32_t s = Step, e1 = Ends[0], e2 = Ends[1], e3 = Ends[2], e4 = Ends[3];
  auto show = [this](uint8_t a, uint8_t b) { LayerA = a, LayerB = b; };
  // With ends 6, 12, 18, 24: steps 0 to 4 show picture 0, step 5 pictures 0 and 1, 6 to 9 picture
  // 1, 10 pictures 1 and 2, 11 to 14 picture 2, 15 pictures 2 and 3, 16 to 19 picture 3. Step 20
  // matches no branch and keeps picture 3. The three overlaps shorten the run from 24 steps to 21,
  // hence the 3 in Resting.
  if (s <= e1 - 2) show(0, kNothing);
  else if (s == e1 - 1) show(0, 1);
  else if (s <= e2 - 3) show(kNothing, 1);
  else if (s == e2 - 2) show(2, 1);
  else if (s <= e3 - 4) show(2, kNothing);
  else if (s == e3 - 3) show(2, 3);
  else if (s <= e4 - 5) show(kNothing, 3);
  // A counter runs through its picture's frames and wraps to 0 on the last one, so the layer's
  // next picture starts at frame 0. With ends 6, 12, 18, 24 FrameA moves in steps 0 to 5 and 10 to
  // 15, FrameB in 5 to 10 and 15 to 20; in an overlap step both move.
  auto advance = [](uint8_t& frame, int32_t wrap) { frame = static_cast<uint8_t>(frame + 1 >= wrap ? 0 : frame + 1); };
  if (s >= 0 && s <= e1 - 1) advance(FrameA, e1);
  if (s >= e2 - 2 && s <= e3 - 3) advance(FrameA, e3 - e2);
  if (s >= e1 - 1 && s <= e2 - 2) advance(FrameB, e2 - e1);
  if (s >= e3 - 3 && s <= e4 - 4) advance(FrameB, e4 - e3);
  ++Step;
}

// ---- The editor ----

TQOR_EditLight::TQOR_EditLight() : FBackground(std::make_unique<Twb_PlainPic>()) {
  FBackground->SetSize(kBackgroundWidth, kBackgroundHeight);
  bool decoded = false;
  Twb_MrgFile archive("pic\\SceneBG.mrg");
  const int entry = archive.IndexOf("g10002");
  if (entry >= 0 && FBackground->Pixels) {
    TIJL_JpgToBmp jpeg;
    const std::span<uint16_t> pixels(FBackground->Pixels, static_cast<size_t>(kBackgroundWidth) * kBackgroundHeight);
    decoded = jpeg.Open(entry, archive) &&
              jpeg.DecodeToRGB565(TRect{0, 0, kBackgroundWidth, kBackgroundHeight}, pixels, kBackgroundWidth);
  }
  // Without the picture the ground is painted black, so Paint has defined pixels to copy.
  if (!decoded) {
    WriteErrorLog("light preview: the practice ground g10002 of pic\\SceneBG.mrg does not decode");
    if (FBackground->Pixels)
      for (size_t i = 0; i < static_cast<size_t>(kBackgroundWidth) * kBackgroundHeight; ++i) FBackground->Pixels[i] = 0;
  }
  // The kind is saved only here. A reload keeps the existing editor and skips the constructor, so
  // the saved kind is not replaced by the preview's own.
  if (Twb_SceneCtrl* scene = wb_SceneCtrl) {
    scene->FSavedSceneKind = scene->FSceneKind;
    scene->FSceneKind = kArtPreviewScene;
  }
  if (!SessionSlot(&TMartialState::wb_KFDemo)) {
    TQOR_KFDemo* demo = OpenSessionWindow(&TMartialState::wb_KFDemo);
    if (demo && wb_MenuHandler) wb_MenuHandler->ShowForm(demo, true);
  }
  ShowHud(false);
  FBar = LoadMrgPicture("FightPic\\FightPic.mrg", "chip2");
}

TQOR_EditLight::~TQOR_EditLight() = default;

// Returns null without a martial session state. The session state owns the editor, so the returned
// pointer is valid only until EndLightPreview resets it.
TQOR_EditLight* TQOR_EditLight::Open(int32_t FirstId, int32_t SecondId, const std::string& SoundKey,
                                     const std::array<int32_t, 4>& Picks) {
  TMartialState* state = SessionState<TMartialState>();
  if (!state) return nullptr;
  if (TQOR_EditLight* e = state->wb_EditLight.get()) {
    e->Load(FirstId, SecondId, 2, SoundKey, Picks);
    return e;
  }
  state->wb_EditLight = std::make_unique<TQOR_EditLight>();
  state->wb_EditLight->Load(FirstId, SecondId, 1, SoundKey, Picks);
  return state->wb_EditLight.get();
}

// The name is a 1 and the pick padded to three digits: 7 becomes 1007, 85 becomes 1085. The first
// archive holding it wins. The old picture is dropped first, so a pick found in neither archive
// leaves the slot empty and Paint skips it.
void TQOR_EditLight::LoadPicture(int32_t Pick, std::unique_ptr<Twb_Mem8bit>& Pic) {
  char name[16];
  std::snprintf(name, sizeof name, "1%.3d", Pick);
  Pic.reset();
  if (!wb_KFManager) return;
  for (size_t a : {kLightArchive, kLightArchive2})
    if (Twb_MrgFile* archive = wb_KFManager->PictureArchives[a].get(); archive && archive->IndexOf(name) >= 0) {
      Pic = LoadArchivePicture(*archive, name);
      return;
    }
}

// A reload keeps the running timer and replaces the rest. The picks must be set before playback is
// stepped, since the ends decide both the interval and when it rests.
void TQOR_EditLight::Load(int32_t FirstId, int32_t SecondId, int32_t Mode, const std::string& SoundKey,
                          const std::array<int32_t, 4>& Picks) {
  if (Mode == 1 || !FTimer) FTimer = std::make_unique<QORTime>();
  FPlay.SetPicks(Picks);
  for (size_t k = 0; k < 4; ++k) LoadPicture(Picks[k], FPictures[k]);
  FFirstId = FirstId, FSecondId = SecondId;
  FSoundKey = SoundKey;
  PlaySoundEffect(FSoundKey, true);
  FPlay.Restart();
}

void TQOR_EditLight::Replay() {
  FPlay.Restart();
  PlaySoundEffect(FSoundKey, true);
}

// The test for 0 keeps a preview without a partner from matching an own id of 0.
bool TQOR_EditLight::PlayerIsSecond() const { return FSecondId != 0 && OwnRoleId() == FSecondId; }

// The first test prevents a division by zero, the second ensures Maximum / Current is at least 1.
// Both divisions are whole: 25 of 100 gives 100 / 25 = 4 and a width of 36 / 4 = 9.
int32_t TQOR_EditLight::QiBarWidth(int32_t Current, int32_t Maximum) {
  if (Current <= 0) return 0;
  if (Current >= Maximum) return kLightBarWidth;
  return kLightBarWidth / (Maximum / Current);
}

// The rectangles are taken before Advance moves the counters, so the call that brings up a new
// picture draws its frame 0. FGrowth runs 0 to 35 on every call, whereas the figure frame, 0 to 7,
// moves only when the interval has passed and goes on while the playback rests.
void TQOR_EditLight::Step() {
  FRectA = TLightPlayback::FrameRect(FPlay.FrameA);
  FRectB = TLightPlayback::FrameRect(FPlay.FrameB);
  FGrowth = FGrowth + 1 >= 36 ? 0 : FGrowth + 1;
  FAction = 5, FDirection = 2;
  bool passed = false;
  if (FTimer) {
    FTimer->StartInterval();
    passed = FTimer->IntervalPassed(FPlay.IntervalMs());
  }
  if (passed) FFigureFrame = (FFigureFrame + 1) % 8;
  if (FPlay.Resting()) FAction = 7;
  FPlay.Advance(passed);
}

// Needs wb_ScreenPic, which Paint has checked. Another player who is not on the map gets neither
// figure nor bars; the own player still gets the bars.
void TQOR_EditLight::DrawFigure(int32_t Id, int32_t X, int32_t Y, bool Own, int32_t BarX, int32_t BarY) {
  Twb_Man* man = ManOfId(Id);
  if (!Own && !man) return;
  Twb_PlainPic& screen = *wb_ScreenPic;
  if (man && wb_MainRole) {
    uint16_t looks[3];
    man->FigureLooks(looks);
    wb_MainRole->DrawRole(X, Y, nullptr, man->GetFigure(), FAction, FDirection, FFigureFrame, looks, screen, 0, false,
                          1, true, 0, 0);
  }
  if (!FBar) return;
  screen.DrawRect(BarX, BarY, *FBar, TRect{768, 10, 798 + FGrowth, 14}, 1);
  // Only the own role's qi is read; the other figure gets a full bar. The width adds to a fixed 30
  // pixels, so no qi still draws 30 and full qi 66.
  const int32_t qi = Own && GameContext().Role() ? QiBarWidth(GameContext().Role()->FVitality, GameContext().Role()->FVitalityMax) : kLightBarWidth;
  screen.DrawRect(BarX, BarY + 7, *FBar, TRect{768, 16, 798 + qi, 20}, 1);
}

// The drawing order matters: the ground covers the old picture, then come figures and targets, and
// the light is added on top. Whoever is the second character stands at the upper place in both
// branches; the branches differ in which figure counts as the own one.
void TQOR_EditLight::Paint() {
  if (!wb_ScreenPic) return;
  Twb_PlainPic& screen = *wb_ScreenPic;
  screen.Draw(FBackgroundX, -100, *FBackground, 0);
  if (PlayerIsSecond()) {
    DrawFigure(FSecondId, 600, 280, true, 525, 163);
    DrawFigure(FFirstId, 600, 400, false, 555, 283);
  } else {
    DrawFigure(FFirstId, 600, 400, true, 555, 283);
    if (FSecondId != 0) DrawFigure(FSecondId, 570, 280, false, 525, 163);
  }
  if (wb_MainRole)
    for (const auto& [x, y] : {std::pair{280, 160}, std::pair{180, 200}, std::pair{80, 240}})
      wb_MainRole->DrawNpcSprite(x, y, nullptr, kTargetSprite, 1, 5, FFigureFrame, screen, 0, 0, 1, 1, 0, 0);
  // The layer is compared with 4 before it serves as an index, because kNothing is 5 and lies
  // outside the four pictures.
  for (const auto& [layer, rect] : {std::pair{FPlay.LayerA, FRectA}, std::pair{FPlay.LayerB, FRectB}})
    if (layer < 4 && FPictures[layer]) screen.DrawRectAdditive(FEffectX, FEffectY, *FPictures[layer], rect, 1);
}

// ---- The demo window ----

TQOR_KFDemo::TQOR_KFDemo() {
  IWidgetPaint& p = WidgetPaint();
  FPicture = p.PictureNo("cwugon5");
  FReplayButton = new Twb_Button(this);
  SetButtonPicture(*FReplayButton, "cwugon10");
  FReplayButton->SetBounds(595, 40, 90, 25);
  FReplayButton->OnPress = [this](TShiftState, int) { Replay(); };
  FEndButton = new Twb_Button(this);
  SetButtonPicture(*FEndButton, IsSimplifiedChinese(false) ? "cwugon20" : "cwugon19");
  FEndButton->SetBounds(700, 40, 50, 25);
  FEndButton->OnPress = [this](TShiftState, int) { EndClick(); };
  SetVisible(true);
}

TQOR_KFDemo::~TQOR_KFDemo() {
  ForgetSessionSlot(&TMartialState::wb_KFDemo, this);
}

void TQOR_KFDemo::Paint() {
  WidgetPaint().DrawPicture(FPicture, 565, 10, true);
  const TQOR_EditLight* e = EditLight();
  if (!e) return;
  // A name is drawn 17 pixels above the bars that TQOR_EditLight::Paint gives the same figure, so
  // the two sets of coordinates have to change together.
  auto name = [](int32_t id, int32_t x, int32_t y) {
    if (const Twb_Man* man = ManOfId(id)) martial_draw::Text(x, y, man->GetName(), 200, 0, rgb565::kYellow);
  };
  if (e->PlayerIsSecond()) {
    name(e->FSecondId, 585, 146);
    name(e->FFirstId, 585, 266);
  } else {
    name(e->FFirstId, 585, 266);
    name(e->FSecondId, 555, 146);
  }
}

void TQOR_KFDemo::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

// 175 is half of a 350 pixel frame: a click at 400,300 puts the frame's corner at 225,125 and its
// middle on the click.
void TQOR_KFDemo::SceneMouseDown(int32_t X, int32_t Y, int32_t Button) {
  TQOR_EditLight* e = EditLight();
  if (Button != 0 || X < 17 || X > 780 || Y < 95 || Y > 440 || !e) return;
  e->FEffectX = X - 175;
  e->FEffectY = Y - 175;
  Replay();
}

void TQOR_KFDemo::SceneKeyDown(uint16_t Key) {
  constexpr uint16_t kLeft = 37, kRight = 39;
  if (Key == kLeft) FOffset = std::min(FOffset + 50, -40);
  if (Key == kRight) FOffset = std::max(FOffset - 50, -400);
}

void TQOR_KFDemo::Replay() {
  if (TQOR_EditLight* e = EditLight()) e->Replay();
}

// The combo partner cannot end the preview with this button; with no editor present the click goes
// through.
void TQOR_KFDemo::EndClick() {
  if (const TQOR_EditLight* e = EditLight(); e && e->PlayerIsSecond()) return;
  EndLightPreview();
}

// Whether the player is the partner is read first, because the answer comes from the editor that
// is destroyed further down. The partner returns to the saved scene kind even if a light form
// exists.
void EndLightPreview() {
  const TQOR_EditLight* preview = EditLight();
  const bool second = preview && preview->PlayerIsSecond();
  // The slot is emptied before the window is dismissed, so nothing finds the closing window
  // through the session.
  if (TQOR_KFDemo* demo = std::exchange(SessionSlotRef(&TMartialState::wb_KFDemo), nullptr)) DismissForm(demo);
  if (Twb_SceneCtrl* scene = wb_SceneCtrl) {
    if (!second && SessionSlot(&TMartialState::wb_LightForm)) {
      scene->FSceneKind = kArtDemoScene;
      SessionSlot(&TMartialState::wb_LightForm)->SetVisible(true);
    } else {
      scene->FSceneKind = scene->FSavedSceneKind;
    }
  } else if (!second && SessionSlot(&TMartialState::wb_LightForm)) {
    SessionSlot(&TMartialState::wb_LightForm)->SetVisible(true);
  }
  if (TMartialState* state = SessionState<TMartialState>()) state->wb_EditLight.reset();
  ShowHud(true);
}
