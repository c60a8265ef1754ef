// The weddings module of the local server.
#include "devserver/features/weddings/Weddings.h"

void RegisterDevWeddings(TDevModules& m) {
  m.State<TDevWeddings>();
  m.WalkEnd(&TDevWeddings::OnWeddingWalkEnd);
  // 8A 0F and 8A 13 are the small games'.
  for (uint8_t sub : {0x01, 0x02, 0x03, 0x04, 0x06, 0x07, 0x08}) m.Request(0x8A, sub, &TDevWeddings::OnWeddingRequest);
  m.Request(0x31, 0xAA, &TDevWeddings::OnConfessionQuery);
  m.Request(0x02, &TDevWeddings::OnChatLine);
  m.Request(0x80, &TDevWeddings::OnFlowerRequest);
  m.Request(0x98, 0x01, &TDevWeddings::OnSkyLanternRequest);
  // Where the other modules' 9B requests leave it.
  m.Fallback(0x9B, 0x35, &TDevWeddings::OnRingSummon);
}
