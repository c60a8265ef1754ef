#pragma once
// What the world reads of the scene it stands in: the current map, the kind of scene,
// the game clock, and the few things of the scene's own rules that the world's objects
// ask for. The scene controller is such a record (it derives from this one and keeps
// these fields itself), and setting its global points wb_SceneState at it as well, so
// that the world never needs the controller above it. Null while there is no scene.
#include <cstdint>
#include <string>

class TObject;

class TSceneState {
 public:
  // Freed while the world still sees it (a test that lends a local one): the world
  // no longer does.
  virtual ~TSceneState();

  // A world object being freed is no longer a speaker of the conversation nor the
  // source of a queued effect.
  virtual void ForgetObject(const TObject* Object) = 0;
  // Whether the current map forbids action 0..7 (grouping, PK, sparring, trade, the
  // mover device, the light-step art, arrests, challenges); a forbidden one shows
  // "此场景无法" and the action's name as a notice.
  virtual bool IsActionBlockedHere(int32_t Action) = 0;
  // A text rising in firework dots at the map point (X, Y), with a burst of rockets.
  virtual void ShowTextFirework(int32_t X, int32_t Y, const std::string& Text) = 0;
  // Fills the battle scene's fight set-up for an attack on Target; target kind 0
  // names an NPC number, which the request carries as Target + 100,000,000.
  virtual void PrepareFight(int32_t& Target, uint8_t Flag, uint8_t Flag2, uint8_t TargetKind, uint8_t Value,
                            uint8_t Mode) = 0;

  // Scene kinds: 0 tile map, 1 element scene, 2 battle, 3 small game, 4 dice table,
  // 5 ship building, 6 organisation headquarters, 7 headquarters layout editing,
  // 8 house, 9 house furnishing, 10 light-effect preview of a self-made art,
  // 11 martial-art demonstration, 12 sea headquarters layout.
  uint8_t FSceneKind = 0;
  uint16_t FMapNo = 0;
  // The last tile map entered (a child's travel region may set it too).
  int32_t FLastOutdoorMap = 0;
  // The game calendar.
  uint16_t FYear = 0;
  uint8_t FMonth = 0, FDay = 0, FHour = 0, FQuarter = 0;
  // The map's piece of background music, 1..4 (0 before the first map); switching the
  // music on starts this one.
  int32_t FMusicKind = 0;
  // The music file of a piece; null for none.
  static const char* MusicNameOfKind(int32_t Kind) {
    constexpr const char* kMusicNames[5] = {nullptr, "BAK001", "SCENE1", "sea", "SCENE2"};
    return Kind >= 1 && Kind <= 4 ? kMusicNames[Kind] : nullptr;
  }
};

inline TSceneState* wb_SceneState = nullptr;
inline TSceneState::~TSceneState() {
  if (wb_SceneState == this) wb_SceneState = nullptr;
}

// The scene kinds of a battle, of the light-effect preview of a self-made art and of a
// martial-art demonstration.
inline constexpr uint8_t kBattleScene = 2;
inline constexpr uint8_t kArtPreviewScene = 10, kArtDemoScene = 11;
// The kind and the map number of the scene shown, 0 (a tile map, no map) while there is
// no scene state.
inline uint8_t CurrentSceneKind() { return wb_SceneState ? wb_SceneState->FSceneKind : 0; }
inline uint16_t CurrentMapNo() { return wb_SceneState ? wb_SceneState->FMapNo : 0; }
