// The fixed special cells of particular battle maps: closed areas, escape and teleport
// cells, cells closed to the NPCs' moves, walls and the maze gates.
#include "battle/DZ_Fight.h"

bool TDZ_Fight::IsClosedAreaCell(int32_t, int32_t) const { return false; }
bool TDZ_Fight::IsEscapeCell(int32_t, int32_t) const { return false; }
bool TDZ_Fight::IsTeleportCell(int32_t, int32_t) const { return false; }
bool TDZ_Fight::IsTeleportCell2(int32_t, int32_t) const { return false; }
bool TDZ_Fight::IsMazeTeleportCell(int32_t, int32_t) const { return false; }
bool TDZ_Fight::IsNpcClosedCell(int32_t, int32_t) const { return false; }
bool TDZ_Fight::IsNpcClosedCell2(int32_t, int32_t) const { return false; }
bool TDZ_Fight::IsWallCell(int32_t, int32_t) const { return false; }
bool TDZ_Fight::IsMazeClosedCell(int32_t, int32_t) const { return false; }
bool TDZ_Fight::IsMazeRefusedCell(int32_t, int32_t) const { return false; }
bool IsGateCellOfMap(int32_t, int32_t, int32_t, int32_t) { return false; }
