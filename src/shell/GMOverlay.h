#pragma once
// The game master's debug overlay over the frame: the frame rate, the counts of
// characters and ground items, the own map and position, the battle's two state bytes
// and its thinking line, and the class of the window under the mouse. The lines of the
// sea zone wait for the ships.
#include <cstdint>
#include <string>
#include <vector>

class TDirectDrawSurface;

struct TGMOverlayLine {
  int32_t X = 0, Y = 0;
  std::string Text;  // GBK
};

// The lines of this frame, from the world as it stands.
std::vector<TGMOverlayLine> GMOverlayLines();
// Writes them with the back buffer's canvas in pen colour 255, the pen restored after.
void DrawGMOverlay(TDirectDrawSurface& Back);
