#pragma once
// The two screen-sized pictures the whole client shares: the screen picture into
// which the scene is composed each frame, and the light picture (one multiplier in
// 64ths per screen pixel) through which the scene is presented. They live from the
// unit set-up to the unit finalisation.
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/RowBlit.h"

constexpr int kScreenPicWidth = 800;
constexpr int kScreenPicHeight = 600;

extern Twb_PlainPic* wb_ScreenPic;
extern Twb_PlainPic* wb_LightPic;

// Unit set-up: makes both 800 x 600 pictures (pixels undefined until the first frame
// fills them). Unit finalisation: frees them and sets both pointers to null.
void CreateScreenPictures();
void FreeScreenPictures();

// The light picture's row marks, so that the present need not read the light of a
// row it already knows: a frame's light starts as one word everywhere (or the dimmed
// pattern) and only the rows under glows and lanterns differ from it.
//
// FillLightPic fills the 800 x 600 words of wb_LightPic with Light and marks every
// row as holding Light throughout; FillLightPicDiagonal fills the dimmed pattern and
// marks every row mixed. Whatever else writes into wb_LightPic reports the rows it
// wrote with LightPicRowsChanged (Bottom exclusive; clipped to the picture).
// LightRowMarks gives the present the 600 marks (a word, or kLightRowMixed), or null
// when they do not describe the pixels of the current wb_LightPic (another picture
// was put in its place, or nothing was filled since it was made).
//
// Finer, for writers that know the columns too: LightPicAreaChanged reports the
// rectangle [Left, Right) x [Top, Bottom) written (clipped to the picture); its rows
// are marked mixed as above, and LightRowsKnown tells the present, row by row, the
// word of the last fill and the 32-pixel steps written since, whose light alone it
// reads (null whenever LightRowMarks is).
//
// The present reads the light a byte a pixel where it can: each report narrows the
// words of the whole 32-pixel steps it touched into a byte copy (LightBytes), which
// the present reads in place of the words. Only the steps LightRowsKnown marks read
// are held there; rows of one word need none. LightBytes is null while
// LightRowsKnown is, or when a word past 255 was reported since the last fill (then
// the words are read).
// LightBytesBound bounds the bytes the present reads (their bits ORed since the last
// fill), which lets it take a shorter form where they stay below 128.
//
// A fill with the word of the fill before it rewrites only the 32-pixel steps reported
// since (the rest of the picture still holds that word) while RefillReportedLight is
// on; off, every fill writes the whole picture, which is what the steps hold.
inline bool RefillReportedLight = true;
void FillLightPic(uint16_t Light);
void FillLightPicDiagonal(uint16_t Light);
void LightPicRowsChanged(int Top, int Bottom);
void LightPicAreaChanged(int Left, int Top, int Right, int Bottom);
const int32_t* LightRowMarks();
const TLightRowKnown* LightRowsKnown();
const uint8_t* LightBytes();
uint8_t LightBytesBound();
