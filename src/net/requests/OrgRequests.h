#pragma once
// Organisation (92, 'O'), headquarters (93), typed (94) and self-created sect (A1)
// requests.
#include <cstdint>
#include <string>

#include "net/requests/RequestLayouts.h"

class Twb_MsgSender;

// ---- Organisation 'O' (4F) and the self-created sect (A1) ----
#define WB_ORG_REQUESTS(X)             \
  X(SendOrgDissolve, Data, 0x4F, 0x02) \
  X(SendOrgAction, None, 0x4F, 0x07)

#define WB_ORG_SUBCODED(X) X(SendFactionMsg, SubData, 0xA1, 1, 40)

WB_ORG_REQUESTS(WB_REQUEST_DECLARE)
WB_ORG_SUBCODED(WB_SUBCODED_DECLARE)

// Organisation 92: kind 1 (b) and kind 2 (b, the amount as eight raw bytes).
void SendOrgRequest(Twb_MsgSender& s, int kind, int b, int64_t amount);
// Headquarters 93: every kind sends at least the code; kind 3 carries the serial
// and a check byte, kinds 11 and 12 the building view's rest-choice flag (set: 00,
// clear: 01); the other kinds leave RestChoice alone.
void SendHQRequest(Twb_MsgSender& s, int kind, int value, const std::string& data, bool restChoice);
// Typed requests 94: the kind picks the layout; kinds 0 and 24 on send nothing.
void SendTypedRequest(Twb_MsgSender& s, int kind, int64_t a, int value, const std::string& data);
// Organisation merge 4F: kinds 4, 5 and 6.
void SendOrgMerge(Twb_MsgSender& s, int kind, const std::string& data, int64_t id);
