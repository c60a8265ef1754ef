#pragma once
// The interface objects every stage shares: the cursor, the window stack and the
// shared dialogs on it (bottom to top: message box, text prompt, the game master's
// three prompts, confirmation box, choice dialog, countdown box, name prompt,
// selection form; the game's two are made through SharedWindowMakers). Created once
// by the first surface initialisation, before the stage controller; freed at
// shutdown after it, with the windows of the toolkit that their users made later.
void CreateSharedInterface();
void FreeSharedInterface();
