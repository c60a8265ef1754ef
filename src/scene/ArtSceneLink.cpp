/*
 * Raises a session event for the calling scene step and, when RaiseGameEvent returns false, passes
 * the feature's name to NotBuilt.
 */
#include "scene/ArtSceneLink.h"

#include "engine/util/NotBuilt.h"
#include "world/session/GameEvents.h"

void ArtChoiceTick() {
  if (!RaiseGameEvent(TLightBoardFrame{})) NotBuilt("features/martial", "martial-art demonstration");
}

void ArtChoicePaint() {
  if (!RaiseGameEvent(TLightBoardPaint{})) NotBuilt("features/martial", "light-picture board");
}

void ArtPreviewPaint() {
  if (!RaiseGameEvent(TLightPreviewPaint{})) NotBuilt("features/martial", "light preview");
}
