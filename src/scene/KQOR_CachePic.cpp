/*
 * Draws the pieces of the house view from one archive, and supplies the entry names and tint modes
 * that the headquarters cache uses as well. DrawAtCell takes the animation frame, fetches its
 * slot, places and nudges the picture, then draws it tinted in scene kinds 9 and 2, or else
 * see-through or with the mouse pick. The see-through piece is remembered between calls, so its
 * further pictures keep the effect as long as they are drawn in succession.
 */
#include "scene/KQOR_CachePic.h"

#include <cstdio>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "scene/QOR_KBuildingNPC.h"
#include "scene/QOR_KDraw.h"
#include "world/SceneState.h"
#include "world/Zaumem8bit.h"

namespace {

// Ranges include both ends and no two rows overlap, so the order of the rows is free. Picture 35
// lies in 33..38 and moves by (20, -5). Offsets must fit a signed byte, -128..127.
struct TQorNudge {
  uint16_t Low, High;
  int8_t DX, DY;
};

// Per-picture offsets that line the pieces up on their cells.
constexpr TQorNudge kQorNudges[] = {
    {1, 1, 10, 0},       {3, 3, 10, 0},       {5, 5, 10, 0},       {7, 7, 10, 0},       {11, 11, 10, 0},
    {13, 13, 10, 0},     {15, 15, 10, 0},     {17, 17, 10, 0},     {25, 28, 10, 0},     {201, 203, 10, 0},
    {207, 209, 10, 0},   {412, 413, 10, 0},   {21, 24, 5, 0},      {401, 401, 5, 0},    {404, 404, 5, 0},
    {421, 424, 5, 0},    {31, 32, -30, -5},   {33, 38, 20, -5},    {102, 102, -10, 0},  {354, 354, -10, 0},
    {358, 358, -10, 0},  {103, 103, 15, -5},  {104, 105, 5, -5},   {343, 343, 5, -5},   {347, 347, 5, -5},
    {106, 106, -5, -5},  {344, 344, -5, -5},  {348, 348, -5, -5},  {107, 107, 8, 10},   {108, 108, -2, 10},
    {111, 111, 0, -5},   {115, 115, 0, -5},   {304, 304, 0, -5},   {308, 308, 0, -5},   {112, 112, -10, -5},
    {116, 116, -10, -5}, {113, 113, 10, -20}, {117, 117, 10, -20}, {114, 114, 0, -20},  {118, 118, 0, -20},
    {204, 206, 10, 15},  {210, 212, 10, 15},  {301, 301, 10, 15},  {305, 305, 10, 15},  {351, 351, 10, 15},
    {355, 355, 10, 15},  {302, 302, 0, 15},   {306, 306, 0, 15},   {352, 352, 0, 15},   {356, 356, 0, 15},
    {303, 303, 10, -5},  {307, 307, 10, -5},  {321, 322, 25, 5},   {327, 328, 25, 5},   {335, 336, 25, 5},
    {323, 324, 25, -10}, {325, 326, 25, -5},  {331, 332, 20, 5},   {333, 334, 20, -10}, {337, 338, 20, -15},
    {341, 341, 20, 10},  {345, 345, 20, 10},  {342, 342, 10, 10},  {346, 346, 10, 10},  {411, 411, 20, 0},
    {414, 414, 20, 0},   {442, 442, 20, 0},   {431, 431, 15, 0},   {432, 432, -15, 0},  {433, 433, 30, 0},
    {434, 434, -30, 0},  {441, 441, -30, 0},  {443, 444, -25, 0},
};

}  // namespace

TKQOR_CachePic::TKQOR_CachePic(TQOR_KDraw& View)
    : FView(View), FArchive(std::make_unique<Twb_MrgFile>("pic\\HomeObj.mrg")) {}

TKQOR_CachePic::~TKQOR_CachePic() = default;

std::string TKQOR_CachePic::EntryName(int32_t Picture) {
  char name[16];
  std::snprintf(name, sizeof name, "t%05d", Picture);
  return name;
}

// The cast through uint16_t keeps the number in the name positive: -32768 is looked up as t32768.
int32_t TKQOR_CachePic::GetSlot(int16_t Picture) {
  return FSlots.Get(Picture, EntryName(static_cast<uint16_t>(Picture)), {FArchive.get()});
}

void TKQOR_CachePic::Nudge(uint16_t Picture, int32_t& DX, int32_t& DY) {
  DX = DY = 0;
  for (const TQorNudge& row : kQorNudges) {
    if (Picture < row.Low || Picture > row.High) continue;
    DX = row.DX;
    DY = row.DY;
    return;
  }
}

bool TKQOR_CachePic::TintOf(int32_t Mode, uint16_t& Colour) {
  if (Mode < 1 || Mode > 19 || Mode == 10) return false;
  static constexpr uint16_t kColours[10] = {0, 0x5000, 0x0640, 0x0014, 0x5640, 0x5014, 0x194A, 0x5294, 0x5000, 0x0C80};
  // Modes 11..19 reuse the colours of 1..9, so 2 and 12 both give 0x0640. Entry 0 is not reached,
  // since modes 0 and 10 have been refused above.
  Colour = kColours[Mode % 10];
  return true;
}

bool TKQOR_CachePic::DrawTintMode(Twb_PlainPic& Screen, int32_t X, int32_t Y, const Twb_Mem8bit& Pic,
                                  int32_t Family, int32_t Shade) {
  // Family 1 with Shade 3 is mode 13, chequered and tinted with 0x0014. Family 2 with Shade 0 is
  // mode 20, which TintOf refuses, so nothing is drawn.
  const int32_t mode = 10 * Family + Shade;
  uint16_t colour = 0;
  if (mode == 0)
    Screen.Draw(X, Y, Pic, 1);
  else if (mode == 10)
    Screen.DrawDither(X, Y, Pic);
  else if (TintOf(mode, colour))
    mode < 10 ? Screen.DrawTinted(X, Y, Pic, colour) : Screen.DrawDitherTinted(X, Y, Pic, colour);
  else
    return false;
  return true;
}

int32_t TKQOR_CachePic::DrawAtCell(int32_t ViewX, int32_t ViewY, int32_t PieceIndex, int32_t Family, int32_t Shade,
                                   uint16_t Picture, int32_t Layer, int32_t Row, int32_t Column) {
  // The flag holds for consecutive pictures of one piece; a different index ends it, so that
  // DrawSeeThrough tests the new piece afresh.
  if (PieceIndex != FSeeThroughPiece) FSeeThrough = false;
  const TQOR_KDraw::TPicRecord& r = FView.RecordOf(Picture);
  const uint16_t drawn = FView.AnimatedPicture(Picture);
  const Twb_Mem8bit& pic = FSlots.Picture(GetSlot(static_cast<int16_t>(drawn)));
  int32_t x = 0, y = 0;
  FView.PlacePicture(r, pic.Width, pic.Height, ViewX, ViewY, Column, Row, x, y);
  int32_t dx = 0, dy = 0;
  Nudge(Picture, dx, dy);
  x += dx;
  y += dy;
  Twb_PlainPic* screen = wb_ScreenPic;
  if (!screen) return -1;

  // Without a scene state the kind counts as 0 and the piece is drawn the normal way.
  const uint8_t kind = wb_SceneState ? wb_SceneState->FSceneKind : 0;
  if (kind == 9 || kind == 2) {
    DrawTintMode(*screen, x, y, pic, Family, Shade);
    return -1;
  }
  TObject* owner = FView.Layouts().PieceObject(PieceIndex);
  if (TLayoutGrid::DrawSeeThrough(FSeeThroughPiece, FSeeThrough, owner, ViewX, ViewY, x, y, pic, Layer, PieceIndex,
                                  r.BaseHeight))
    return PieceIndex;
  screen->DrawPick(owner, wb_PickX, wb_PickY, x, y, pic, 1);
  return -1;
}
