#include "scene/ArtSceneLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
TArtSceneLink& LinkRef() {
  static TArtSceneLink link;
  return link;
}
}  // namespace

TArtSceneLink SetArtSceneLink(TArtSceneLink Link) { return std::exchange(LinkRef(), std::move(Link)); }

void ArtChoiceTick() {
  if (LinkRef().ChoiceTick) return LinkRef().ChoiceTick();
  NotBuilt("features/martial", "martial-art demonstration");
}

void ArtChoicePaint() {
  if (LinkRef().ChoicePaint) return LinkRef().ChoicePaint();
  NotBuilt("features/martial", "light-picture board");
}

void ArtPreviewPaint() {
  if (LinkRef().PreviewPaint) return LinkRef().PreviewPaint();
  NotBuilt("features/martial", "light preview");
}
