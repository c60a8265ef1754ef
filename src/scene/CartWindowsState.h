#pragma once
// The station windows of a stay in the world: the destination choice, the timetable and
// the ticket office, one of each at a time, opened and freed with the stay.
#include "world/session/GameSession.h"

class TOzm_CartGoal;
class TOzm_CartSchedule;
class TOzm_CartTicket;

struct TCartWindowsState : TFeatureState {
  TOzm_CartGoal* wb_CartGoal = nullptr;
  TOzm_CartSchedule* wb_CartSchedule = nullptr;
  TOzm_CartTicket* wb_CartTicket = nullptr;
};
