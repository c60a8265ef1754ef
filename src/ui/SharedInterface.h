#pragma once
// The interface objects every stage shares: the cursor, the window stack and the
// shared dialogs. Created once by the first surface initialisation, before the stage
// controller; freed at shutdown after it.
void CreateSharedInterface();
void FreeSharedInterface();
