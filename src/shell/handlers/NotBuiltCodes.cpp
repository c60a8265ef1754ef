// The server messages whose handlers wait for their features: each names its
// place once per run when it arrives and is dropped. A family that comes to handle
// one of these codes takes its line out of here (a code registered twice stops the
// start).
#include "shell/stage/Dispatch.h"

// None waits at present.
void RegisterNotBuiltCodes(TDispatch&) {}
