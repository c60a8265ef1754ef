#pragma once
// What the scene asks of the self-made art windows above it: the light-picture board
// of scene kind 11 (its frame step and its drawing in place of the map) and the
// preview of scene kind 10 (drawn, then stepped, in place of the map). They are named
// events of the game session that the martial module answers; outside the world each
// is reported as not built.

void ArtChoiceTick();
void ArtChoicePaint();
void ArtPreviewPaint();
