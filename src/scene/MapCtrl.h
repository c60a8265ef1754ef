#pragma once
// The map view of the game stage. So far its view origin and the frame's draw list:
// every object standing on the map is entered once a frame with its foot line, and
// the list stays sorted so that objects further down the screen are drawn later.
// Later passes of the same frame and the input between frames read the same list.
#include <array>
#include <cstdint>

class TObject;

class Twb_MapCtrl {
 public:
  static constexpr int32_t kDrawLimit = 2000;

  struct TDrawEntry {
    int32_t SortX = 0;  // secondary key
    int32_t SortY = 0;  // primary key: the map y of the foot line
    TObject* Object = nullptr;  // none for a map component
    int32_t Value = 0;          // a component's index in its renderer's table
  };

  // Enters an object (or, with no object, a map component) at its sorted place among
  // this frame's entries. Entries beyond the 2000th of a frame are dropped.
  void AddDrawOrder(TObject* Object, int32_t Value, int32_t SortX, int32_t SortY);
  // Empties the list for a new frame.
  void ClearDrawList() { FDrawCount = 0; }

  int32_t FViewX = 0;  // map point at the screen's top-left
  int32_t FViewY = 0;
  int32_t FDrawCount = 0;
  std::array<TDrawEntry, kDrawLimit> FDrawEntries{};
};

// Present from the world's creation to its release.
inline Twb_MapCtrl* wb_MapCtrl = nullptr;
