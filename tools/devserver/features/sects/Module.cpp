// The sects module of the local server.
#include "devserver/features/sects/Sects.h"

// Routes all its requests to OnSectRequest, which returns false, even for 8B 01, until SendSects
// has started the scene at entry.
void RegisterDevSects(TDevModules& m) {
  m.State<TDevSects>();
  m.Entry(&TDevSects::SendSects);
  m.Request(0xA1, &TDevSects::OnSectRequest);
  for (uint8_t sub : {1, 2, 3}) m.Request(0xA4, sub, &TDevSects::OnSectRequest);
  m.Request(0x8B, 1, &TDevSects::OnSectRequest);
  for (uint8_t sub : {0x3A, 0x3B, 0x3D}) m.Request(0x9E, sub, &TDevSects::OnSectRequest);
}
