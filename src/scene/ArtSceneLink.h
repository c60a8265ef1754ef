#pragma once
// What the scene asks of the self-made art windows above it: the light-picture board
// of scene kind 11 (its frame step and its drawing in place of the map) and the
// preview of scene kind 10 (drawn, then stepped, in place of the map). The client
// shell installs the link at start-up; without one each is reported as not built.
#include <functional>

struct TArtSceneLink {
  std::function<void()> ChoiceTick;
  std::function<void()> ChoicePaint;
  std::function<void()> PreviewPaint;
};

// Installs the link; returns the previous one.
TArtSceneLink SetArtSceneLink(TArtSceneLink Link);

void ArtChoiceTick();
void ArtChoicePaint();
void ArtPreviewPaint();
