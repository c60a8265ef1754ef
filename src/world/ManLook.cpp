// The looks the server sends of characters.
#include "net/PayloadReader.h"
#include "world/Man.h"

void Twb_Man::LoadOwnLook(TPayloadReader& R) {
  R.Skip(4, "the look's id");  // the own id came with the login
  const std::string name = R.ShortText(16, "the name");
  R.ShortText(16, "the nickname");
  const uint16_t map = R.U16("the map");
  R.Skip(2, "the look after the map");
  const uint16_t x = R.U16("the x");
  R.Skip(2, "the look after the x");
  const uint16_t y = R.U16("the y");
  R.Skip(2, "the look's end");
  if (!name.empty()) SetName(name);
  SetMapNo(map);
  SetX(x);
  SetY(y);
}
