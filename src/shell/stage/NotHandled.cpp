/*
 * Forwards the caller's text to NotBuilt under the fixed label "shell".
 */
#include "shell/stage/NotHandled.h"

void LogNotBuilt(const std::string& what) { NotBuilt("shell", what); }
