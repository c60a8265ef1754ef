#include "scene/ArtSceneLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
TArtSceneLink& ArtSceneLinkRef() {
  static TArtSceneLink link;
  return link;
}
}  // namespace

TArtSceneLink SetArtSceneLink(TArtSceneLink Link) { return std::exchange(ArtSceneLinkRef(), std::move(Link)); }

void ArtChoiceTick() {
  if (ArtSceneLinkRef().ChoiceTick) return ArtSceneLinkRef().ChoiceTick();
  NotBuilt("features/martial", "martial-art demonstration");
}

void ArtChoicePaint() {
  if (ArtSceneLinkRef().ChoicePaint) return ArtSceneLinkRef().ChoicePaint();
  NotBuilt("features/martial", "light-picture board");
}

void ArtPreviewPaint() {
  if (ArtSceneLinkRef().PreviewPaint) return ArtSceneLinkRef().PreviewPaint();
  NotBuilt("features/martial", "light preview");
}
