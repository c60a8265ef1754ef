#pragma once
// What a map of its own takes along when the character leaves it: the windows, cursor
// modes and the stall that only make sense where they were opened.
void CloseMapBoundWindows();
// The automatic advanced-skill work that has not begun a work step (the figure's work
// state 0, or the 2 its start sets) ends; a figure busy in a step (3 to 5) finishes it.
void EndIdleLifeSkillWork();
