#pragma once
// How the game reaches the point mall: the command panel, the event effect, the money
// button and the card market open it (asking for the catalogue first when it has not
// come in this stay), and the catalogue's arrival builds its pages and opens it.
#include <array>
#include <cstdint>

class TGameModule;

void RegisterPointMall(TGameModule& m);

// The mall with the stage's three recommended items; without the catalogue only the
// request for it goes out.
void OpenPointMall(const std::array<uint16_t, 3>& Recommended);
// After the catalogue has been parsed: the window made when there is none, its page
// index and bulletins built, and opened.
void PointMallCatalogueArrived(const std::array<uint16_t, 3>& Recommended);
// The window exists and is shown.
bool PointMallShown();
