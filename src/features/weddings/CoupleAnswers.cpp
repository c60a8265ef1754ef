// The spouses' question to the player: a request for a moment together, whose answer
// goes back to the server.
#include <string>

#include "features/weddings/WeddingsState.h"
#include "net/requests/SeaRequests.h"
#include "world/session/SessionContext.h"

void AnswerCoupleRequest(bool Accepted) { GameContext().Send(SendExtraMsg, 10, std::string(1, Accepted ? 1 : 2)); }
