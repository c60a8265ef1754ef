#include "net/requests/MsgSender.h"

Twb_MsgSender* wb_MsgSender = nullptr;
