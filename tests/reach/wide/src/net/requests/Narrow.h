#pragma once
// Reached by one unit.
void SendNarrow();
