#pragma once
// Reached by three units: two through world/Holder.h, one directly from a test.
void SendWide();
