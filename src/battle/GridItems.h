#pragma once
// What the battle grid's mark, item and effect layers read beyond the unit and cell
// records: the view switches of the grid, the items of the contest battles (the
// dropped tally, the ten ground items of kind 13), the timed area effects of the bomb
// blasts, the draw state of the multi-cell objects and the control panel's marked
// cells of battle kind 14. The battle object holds one (TDZ_Fight::FGrid), zeroed with
// it at every battle; the battle messages that place items, start blasts or mark
// cells write it, the layers only read it (the area effects also run out here).
#include <array>
#include <cstdint>
#include <type_traits>

// One area effect on a cell: a blast of bomb Kind, drawn while Active, its frames
// counted in Counter.
// Plain (no initializers): the grid's 63,001 of them are zero with the battle's block
// and cost nothing until a blast writes one.
struct TAreaEffect {
  uint8_t Kind;
  uint8_t Active;
  uint8_t Counter;
};
static_assert(std::is_trivially_default_constructible_v<TAreaEffect>);

// One ground item of battle kind 13; Item 0 is none.
struct TGroundItem13 {
  uint8_t Row, Column;
  uint16_t Item;
};

// The draw state of one multi-cell object of battle kind 8: its state (2 destroyed),
// the mark flag (an attack aimed at it) and the hit flag (a hit lands on it).
struct TMultiCellMark {
  uint8_t State;
  uint8_t Mark;
  uint8_t Hit;
};

// The control panel's flag cells of battle kind 14: four lists of fifteen cells
// {column, row, shown}, entries 1..15 (entry 0 unused), the war state of map 211400,
// the war flag and when (ms of the frame clock) the war state began.
struct TControlMarks {
  struct TFlagCell {
    uint8_t Column, Row, Shown;
  };
  std::array<std::array<TFlagCell, 16>, 4> Lists;
  uint8_t WarState;
  uint8_t WarFlag;
  uint32_t WarStartMs;
  // The panel's mode: below 2 the marked cells show "nBArt1", 2 "nBArt5".
  uint8_t Mode;
};

// The side of the local role's bomb grid (battle kind 15).
inline constexpr int32_t kBombGridSize = 151;

// Plain throughout, as the area effects: the battle object's block is zero, and a
// battle that never writes the grid never touches its pages.
struct TBattleGrid {
  static constexpr int32_t kCells = 251;  // rows and columns 0..250
  static constexpr int32_t kGroundItems = 10;
  static constexpr int32_t kMultiCellObjects = 256;

  // Every cell shows its grid line; the move and attack ranges are not marked.
  uint8_t GridView;
  uint8_t NoRangeMarks;
  // The hover mark over the own unit's cell ("Chip2" column kind + 4; 0 none) and the
  // switch that hides the hover cursor.
  uint8_t HoverKind;
  uint8_t HoverOff;
  // The first player unit's ranges are hidden (kept only for the colour sets
  // 14902..14910).
  uint8_t RangeHidden;
  // The item the own unit is about to throw (its picture rides on the targets).
  uint16_t ThrownItem;
  // The picture style (0..4) of the siege map objects.
  int32_t ObjectStyle;
  // A game master's unit with this id sees every cell's row and column (0: nobody).
  int32_t CellViewId;
  // Some handler placed items on cells in this battle.
  uint8_t CellItems;
  // The dropped tally's cell in battle kinds 5 and 7.
  uint8_t TallyColumn, TallyRow;
  // Entries 1..10 are used (0 stays empty), as the contest messages number them.
  std::array<TGroundItem13, kGroundItems + 1> GroundItems;
  // Battle kind 8: ship parts 8 and 9 are hidden while set.
  uint8_t HideParts89;
  std::array<TMultiCellMark, kMultiCellObjects> Objects;
  // Battle kind 26: the flags' animation frame.
  int32_t FlagFrame;
  TControlMarks ControlMarks;
  // A list entry off the grid was logged in this battle.
  uint8_t OffGridLogged;
  std::array<std::array<TAreaEffect, kCells>, kCells> Effects;
};
static_assert(std::is_trivially_default_constructible_v<TBattleGrid>);
