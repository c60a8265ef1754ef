#pragma once
// Made and freed by the scene controller with the world.
class Twb_FindPath;
class Twb_FindDiamondPath;

// The path finders of the world: the characters' and the children's on the 51 x 39
// grid of 16-pixel cells and the small 41 x 31 grid, on the 28 x 28 diamond grid of
// the buildings, and the NPCs' and hunters' on both rectangular grids.
inline Twb_FindPath* wb_ManPath = nullptr;
inline Twb_FindPath* wb_KidPath = nullptr;
inline Twb_FindPath* wb_ManSmallPath = nullptr;
inline Twb_FindPath* wb_KidSmallPath = nullptr;
inline Twb_FindDiamondPath* wb_ManDiamondPath = nullptr;
inline Twb_FindDiamondPath* wb_KidDiamondPath = nullptr;
inline Twb_FindPath* wb_NpcPath = nullptr;
inline Twb_FindPath* wb_NpcSmallPath = nullptr;
