#pragma once
// Where the battle's figures go. Every figure of the field (players, NPCs, guards,
// contest participants, giant monsters) is drawn through this one seam: the sprite
// composer's three draws with the option values as the battle passes them, one cell
// of a named picture, a caption and a character's attached map effects. The running
// game draws onto the screen picture (TDZ's default canvas); the tests record.
#include <array>
#include <cstdint>
#include <string>

class Twb_Man;

// The pictures the figures carry. The first group are memory pictures (the map
// characters' shared pictures and the battle's effect pictures), the second the battle
// sheets of the giant monsters and their effects.
enum class TFigurePic : uint8_t {
  King,          // the banner of NPCs 60718 and 60719
  Tenth1,        // the level auras of NPCs 60720-60723
  Tenth2,
  Tenth3,
  Glow076,       // the glow of special equipment
  Ring217,       // its ring, and the attached effects B
  EffectA238,
  EffectC218,
  Wave,          // NPC 60443's wave
  ContestAura1,  // battle kind 19
  ContestAura2,
  ContestAura3,
  ContestExtra,
  ContestScreen,
  ContestWide,
  ContestOwn,
  Dinosaur,  // the giant monsters' sheets
  Taco,
  Taco1,
  Taco2,
  Taco3,
  Lizard,
  Wood,
  Smoke,
  Fire,
  Count
};

// One cell of a picture: column x Width, row x Height, Width by Height large (Width 0:
// the whole picture), its top-left corner at (X, Y). Blend: a sheet blend kind (0
// keyed copy, 11 additive, the tinting kinds between), or kAlpha with Level 0..256.
struct TFigureCell {
  static constexpr int32_t kKeyed = 0, kAdditive = 11, kAlpha = -1;
  TFigurePic Picture;
  int32_t Row, Column, Width, Height, X, Y;
  int32_t Blend = kAdditive;
  int32_t Level = 0;
};

class TFigureCanvas {
 public:
  // The option values of the composer's draws, in the order of its operations: five
  // for a sprite, six for a composed figure (what each switches is the composer's).
  using TSpriteOptions = std::array<int8_t, 5>;
  using TRoleOptions = std::array<int8_t, 6>;
  static constexpr TSpriteOptions kSprite{0, 0, 1, 1, 0};        // a standing sprite
  static constexpr TSpriteOptions kSpriteGround{0, 1, 1, 1, 0};  // a jump's ground pass
  static constexpr TSpriteOptions kSpriteLifted{0, 0, 0, 0, 0};  // a jump's lifted pass
  static constexpr TRoleOptions kRole{0, 0, 0, 1, 1, 0};
  static constexpr TRoleOptions kRoleGround{0, 4, 0, 0, 1, 1};
  static constexpr TRoleOptions kRoleGroundGuard{0, 1, 0, 0, 1, 1};
  static constexpr TRoleOptions kRoleLifted{0, 0, 0, 1, 0, 0};
  static constexpr TRoleOptions kRolePlain{0, 0, 0, 1, 1, 1};

  virtual ~TFigureCanvas() = default;
  // A composed player figure with its three appearance values (65534: none).
  virtual void DrawRole(int32_t X, int32_t Y, const TRoleOptions& Options, int32_t Effect,
                        const std::array<uint16_t, 3>& Looks, int32_t Frame, int32_t Direction, int32_t Action,
                        int32_t Figure) = 0;
  // A sprite by code, at three-quarter size when Reduced.
  virtual void DrawNpcSprite(int32_t X, int32_t Y, const TSpriteOptions& Options, int32_t Effect, int32_t Frame,
                             int32_t Direction, int32_t Action, int32_t Code, bool Reduced) = 0;
  virtual void DrawCell(const TFigureCell& Cell) = 0;
  // A battle text of style 1..5 (TDZ::DrawBattleText).
  virtual void DrawCaption(int32_t Style, int32_t X, int32_t Y, int32_t Colour, int32_t Size,
                           const std::string& Text) = 0;
  // The character's attached map effects advanced one step and drawn at (X, Y).
  virtual void DrawMapEffects(Twb_Man& Man, int32_t X, int32_t Y) = 0;
};
