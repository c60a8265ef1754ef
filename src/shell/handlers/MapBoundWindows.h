#pragma once
// What a map of its own takes along when the character leaves it: the windows, cursor
// modes and the stall that only make sense where they were opened.
void CloseMapBoundWindows();
