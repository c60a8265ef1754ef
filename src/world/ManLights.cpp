// A character's three light-overlay places.
#include "world/Man.h"
#include "world/SingleFlashPicDraw.h"

// Tries the places in order and takes the first that is not drawing or already holds Key. Returns
// false when all three are drawing other keys.
bool Twb_Man::SetLightEffect(int32_t Key, uint32_t Seconds) {
  for (TSingleFlashPicDraw* place : {FFlash1.get(), FFlash2.get(), FFlash3.get()})
    if (!place->CanDraw() || place->Key() == Key) return place->Start(Key, Seconds);
  return false;
}

// Clears the first place holding Key; false means that none held it.
bool Twb_Man::RemoveLightEffect(int32_t Key) {
  for (TSingleFlashPicDraw* place : {FFlash1.get(), FFlash2.get(), FFlash3.get()})
    if (!place->IsEmpty() && place->Key() == Key) {
      place->Clear();
      return true;
    }
  return false;
}

void Twb_Man::DrawLightOverlays(int32_t ViewX, int32_t ViewY) {
  for (TSingleFlashPicDraw* place : {FFlash1.get(), FFlash2.get(), FFlash3.get()}) place->Draw(FX, FY, ViewX, ViewY);
}
