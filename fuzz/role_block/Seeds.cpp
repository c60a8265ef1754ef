/*
 * Builds three seeds for the role_block target: two world entries and one run of look messages.
 * The first argument of fuzz::Message is an index into the target's kCodes, so 0 picks code 30, 2
 * picks code 2 and 4 picks code 97.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/LookWriter.h"
#include "fixtures/RoleBlockWriter.h"

namespace {

TLookSpec Look(uint16_t x, uint16_t y) {
  TLookSpec s;
  s.X = x;
  s.Y = y;
  s.Name = "Walker";
  s.Nickname = "Nick";
  s.SectId = 3;
  s.BaseFigure = 2;
  s.Figure = 0x83;
  s.Looks[0] = 101;
  s.Looks[1] = 303;
  s.Morality = -351;
  s.CartKind = 43002;
  s.PetKind = 52016;
  s.PetName = "pet";
  s.SpeedLevel = 25;
  return s;
}

}  // namespace

FUZZ_SEEDS(role_block) {
  TEnterWorldSpec w;
  w.Id = 10001;
  w.Name = "Hero";
  w.Nickname = "Nick";
  w.Map = 1000;
  w.X = 1300;
  w.Y = 950;
  w.Bag = {{101, 1, 0}, {303, 5, 2}};
  w.Equip[0] = {101, 1, 0};
  w.Money = 1234;
  w.Level = 30;
  seeds.Add("enter", fuzz::Message(0, WriteEnterWorld(w)));
  TEnterWorldSpec far = w;
  // Both coordinates sit at 0xFFFF, the highest value WorldHolds accepts, and the count override
  // is 200 while the bag lists two items.
  far.X = far.Y = 0xFFFF;
  far.BagCountOverride = 200;
  seeds.Add("enter_far", fuzz::Message(0, WriteEnterWorld(far)));
  const std::string id = fuzz::U32(20001) + fuzz::U16(1000);
  const std::string id2 = fuzz::U32(20002) + fuzz::U16(1000);
  // Payloads under 2 and 4 hold two characters back to back; those under 1 hold an id with a
  // trailing U16, then an id alone.
  seeds.Add("looks", fuzz::Message(2, id + WriteLook(Look(1250, 900)) + id2 + WriteLook(Look(0, 0))) +
                         fuzz::Message(3, id + WriteLook(Look(1260, 910))) + fuzz::Message(4, id + WriteShortLook(Look(1270, 920)) + id2 + WriteShortLook(Look(1, 1))) +
                         fuzz::Message(1, fuzz::U32(20001) + fuzz::U16(1)) + fuzz::Message(1, fuzz::U32(10001)));
}
