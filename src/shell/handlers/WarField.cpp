/*
 * Logs message code 252 as not handled; the payload goes unread.
 */
#include "shell/handlers/WarField.h"

#include "shell/stage/NotHandled.h"

void HandleWarFieldMessage(const std::string&) { LogNotHandled(252, "HandleWarFieldMessage"); }
