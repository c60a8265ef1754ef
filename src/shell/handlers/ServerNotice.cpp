#include "shell/handlers/ServerNotice.h"

#include "shell/stage/NotHandled.h"

void HandleServerNotice(const std::string&) { LogNotHandled(93, "HandleServerNotice"); }
