/*
 * Draws one headquarters picture per call, from its number to the screen. DrawAtCell swaps the
 * number in a battle, hands a beast picture to DrawBeast, and sends the others through animation,
 * slot lookup, placement and nudge before the scene kind chooses between tinted drawing and
 * see-through or mouse-pick drawing. The order of calls matters: DrawBeast leaves the beast's cell
 * in FBeastColumn and FBeastRow, and the see-through state passes from one picture to the next of
 * the same module. A beast must therefore be drawn before the pictures that are to thin out in
 * front of it.
 */
#include "scene/KFep_CachePic.h"

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "scene/Fep_KBuildingNPC.h"
#include "scene/Fep_KDraw.h"
#include "scene/KQOR_CachePic.h"
#include "scene/SceneLinks.h"
#include "world/BeastRecords.h"
#include "world/FightState.h"
#include "world/MainRole.h"
#include "world/SceneState.h"
#include "world/Zaumem8bit.h"

namespace {

// Low and High are both included, and Nudge stops at the first row that fits: picture 917 falls in
// 916..919 and moves by (28, 20). The offsets reach 137 and -150, more than a signed byte holds,
// hence int16_t.
struct TFepNudge {
  uint16_t Low, High;
  int16_t DX, DY;
};

// Per-picture offsets that line the buildings up on their cells.
constexpr TFepNudge kFepNudges[] = {
    {33, 33, 2, 0},      {36, 36, 2, 0},      {39, 39, 2, 0},     {301, 301, -24, 1}, {323, 324, 0, -16},
    {901, 906, 24, 0},   {916, 919, 28, 20},  {924, 924, 22, -25}, {925, 925, 10, -34}, {926, 926, 23, -15},
    {928, 928, -20, 137}, {929, 929, -113, 58}, {930, 930, -20, 22}, {931, 931, 19, -13}, {933, 933, 4, -20},
    {935, 935, 7, 18},   {936, 936, 0, -30},  {937, 937, -17, -30}, {938, 938, 20, 12}, {939, 939, 32, -25},
    {940, 940, -15, 8},  {941, 941, -10, -5}, {942, 942, 9, 0},   {943, 943, 25, 10},  {944, 944, 18, -28},
    {946, 946, -22, -10}, {947, 947, 24, -45}, {949, 949, 4, -31}, {950, 950, 25, -42}, {951, 951, -9, -10},
    {952, 952, -15, -28}, {953, 953, 122, -17}, {954, 954, -150, -32}, {955, 955, 27, 68}, {956, 956, -45, -70},
};

// The constructor opens these by index and GetSlot lists them in the same order, so an entry found
// in two archives comes from the earlier one.
constexpr const char* kArchiveNames[TKFep_CachePic::kArchives] = {"pic\\KComMrg3.Mrg", "pic\\KComMrg2.Mrg",
                                                                  "pic\\KComMrg.Mrg", "pic\\KComMrg4.Mrg"};

}  // namespace

TKFep_CachePic::TKFep_CachePic(TFep_KDraw& View) : FView(View) {
  for (int32_t i = 0; i < kArchives; ++i)
    FArchives[static_cast<size_t>(i)] = std::make_unique<Twb_MrgFile>(kArchiveNames[i]);
}

TKFep_CachePic::~TKFep_CachePic() = default;

int32_t TKFep_CachePic::GetSlot(int16_t Picture) {
  std::vector<Twb_MrgFile*> archives;
  for (const std::unique_ptr<Twb_MrgFile>& archive : FArchives) archives.push_back(archive.get());
  return FSlots.Get(Picture, TKQOR_CachePic::EntryName(static_cast<uint16_t>(Picture)), archives);
}

uint16_t TKFep_CachePic::BattlePicture(uint16_t Picture) {
  if (Picture == 304) return 303;
  if (Picture >= 705 && Picture <= 708) return static_cast<uint16_t>(Picture - 4);
  return Picture;
}

void TKFep_CachePic::Nudge(uint16_t Picture, int32_t& DX, int32_t& DY) {
  DX = DY = 0;
  for (const TFepNudge& row : kFepNudges) {
    if (Picture < row.Low || Picture > row.High) continue;
    DX = row.DX;
    DY = row.DY;
    return;
  }
}

void TKFep_CachePic::DrawBeast(int32_t ViewX, int32_t ViewY, int32_t Module, uint16_t Picture, int32_t Row,
                               int32_t Column, uint8_t Kind) {
  const int32_t beast = BeastOfPicture(Picture);
  TFep_KBuildingNPC& layouts = FView.Layouts();
  const int16_t model = layouts.ModelAt(Module);
  int32_t x = 0, y = 0;
  FView.CellToPixel(Column, Row, x, y);
  x -= ViewX;
  y -= ViewY;
  // The figure's place and cell are recorded before the early return below, so they are up to date
  // even when no figure can be drawn.
  layouts.FDrawnModel = model;
  layouts.FBeastX = x;
  layouts.FBeastY = y;
  FBeastColumn = Column;
  FBeastRow = Row;
  Tmainrole* role = wb_MainRole;
  if (!role || !wb_ScreenPic || beast < 0) return;
  // In the editor and the battle the figure is not a building to click.
  TObject* hover = Kind == 7 || Kind == 2 ? nullptr : layouts.ModuleObject(model);
  const TBeastRecord& record = wb_BeastRecords[static_cast<size_t>(beast)];
  role->DrawNpcSprite(x, y, hover, static_cast<uint32_t>(record.Figure), 1, 0, FView.FFrame, *wb_ScreenPic, 0, 0, 1,
                      0, 0, 0);
}

int32_t TKFep_CachePic::DrawAtCell(int32_t ViewX, int32_t ViewY, int32_t Module, int32_t Family, int32_t Shade,
                                   uint16_t Picture, int32_t Layer, int32_t Row, int32_t Column, uint8_t State) {
  if (Module != FSeeThroughPiece) FSeeThrough = false;
  const uint8_t kind = CurrentSceneKind();
  const uint16_t p = kind == 2 ? BattlePicture(Picture) : Picture;
  if (BeastOfPicture(p) >= 0) {
    DrawBeast(ViewX, ViewY, Module, p, Row, Column, kind);
    return -1;
  }
  const TLayoutGrid::TPicRecord& r = FView.RecordOf(p);
  // The frame number picks the pixels, while record and nudge go by p, so the frames of an
  // animation share one anchor and one nudge.
  const uint16_t drawn = FView.AnimatedPicture(p);
  const Twb_Mem8bit& pic = FSlots.Picture(GetSlot(static_cast<int16_t>(drawn)));
  int32_t x = 0, y = 0;
  FView.PlacePicture(r, pic.Width, pic.Height, ViewX, ViewY, Column, Row, x, y);
  int32_t dx = 0, dy = 0;
  Nudge(p, dx, dy);
  x += dx;
  y += dy;
  // The falling stone of the battle drops with the frame counter.
  if (kind == 2 && p == 912) y += FView.FFrame * 10 - 180;
  Twb_PlainPic* screen = wb_ScreenPic;
  if (!screen) return -1;
  // These two scene kinds end here, without see-through drawing or mouse pick.
  if (kind == 7 || kind == 2) {
    TKQOR_CachePic::DrawTintMode(*screen, x, y, pic, Family, Shade);
    return -1;
  }
  TFep_KBuildingNPC& layouts = FView.Layouts();
  const int16_t model = layouts.ModelAt(Module);
  layouts.FDrawnModel = model;
  TObject* owner = layouts.ModuleObject(model);
  int32_t result = -1;
  // The thinned area is six by six cells starting at the beast: one at (40, 60) covers columns
  // 40..45 and rows 60..65. The starting value -1000 keeps cells of the grid out of it, as column
  // 10 is then 1010 away.
  const int32_t behindColumn = Column - FBeastColumn, behindRow = Row - FBeastRow;
  if (behindColumn >= 0 && behindColumn <= 5 && behindRow >= 0 && behindRow <= 5) {
    // In front of the beast: see-through, and not picked, so the beast stays visible.
    screen->DrawDither(x, y, pic);
  } else if (TFep_KDraw::IsPickablePicture(p) &&
             TLayoutGrid::DrawSeeThrough(FSeeThroughPiece, FSeeThrough, owner, ViewX, ViewY, x, y, pic, Layer, Module,
                                         r.BaseHeight)) {
    result = Module;
  } else {
    screen->DrawPick(owner, wb_PickX, wb_PickY, x, y, pic, 1);
  }
  // The effects are asked of the settings only while a battle of kind 5 runs.
  if (wb_FightState && wb_FightState->FBattleKind == 5 && scene_links::SiegeEffectsOn())
    FView.DrawSiegeEffects(p, x, State, y);
  return result;
}
