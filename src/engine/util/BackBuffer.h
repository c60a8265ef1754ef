#pragma once
// The display's back buffer, where icons, hints and pictures drawn outside any
// window land. The main form installs its display's buffer while it lives; null
// before and after (drawing then does nothing).
class TDirectDrawSurface;

TDirectDrawSurface* GameBackBuffer();
void SetGameBackBuffer(TDirectDrawSurface* surface);
