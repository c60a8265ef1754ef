#pragma once
// The requests whose values the own character holds: the request builders take what
// they send as arguments, and these read it from the own role and figure and do what
// follows the request in the world.
#include <cstdint>
#include <span>

struct TNetOwnFigure;

// The own figure's place, map and id; false when there is none on the map.
bool OwnFigureValues(TNetOwnFigure& figure);
// The own figure's id, 0 without a figure (an id none of the requests restricts).
int32_t OwnFigureId();
// The remembered-place and teleport request Ch: with the role's pending place and the
// tag of the item last used; the pending place that 33 sends is used up with it.
void SendOwnTeleport(int ch, int value);
// The walk report from the own figure, with the own role's race state, which a
// checkpoint or the finish reached moves on; none without a figure.
void SendOwnWalkReport(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
// The event reports, from the own figure's map; none without a figure. The sum is
// false when nothing went.
bool SendOwnEventSum(int v, std::span<const int> list1, std::span<const int> list2, int32_t n);
void SendOwnEventCheck(int a, int b);
// The catch-man score, masked with the own role's combat experience and id; none
// without a role.
void SendOwnCatchManScore(int score);
