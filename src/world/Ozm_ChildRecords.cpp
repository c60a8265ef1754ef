/*
 * Decodes the two child records field by field in wire order. Both readers cut a fixed-size slice
 * from the caller's reader, fill the shared part through one helper and then read their own tail,
 * so the caller's reader moves on by whole records.
 */
#include "world/Ozm_ChildRecords.h"

#include "net/PayloadReader.h"

namespace {

constexpr size_t kNameField = 16;

void ReadCommon(TPayloadReader& R, TChildCommon& C) {
  // The shared part takes 4 + 1 + 1 + 6 + 17 + 1 = 30 bytes; the map tail adds 9 for 39 and the
  // travel tail 5 for 35, so a field added here changes both kSize values.
  C.Id = R.I32("the child id");
  C.Figure = R.U8("the figure");
  C.Face = R.U8("the face");
  for (uint16_t& e : C.Equip) e = R.U16("a visible item");
  C.Name = R.ShortText(kNameField, "the child name");
  C.State = R.U8("the child state");
}

}  // namespace

TChildMapRecord ReadChildMapRecord(TPayloadReader& R) {
  // The whole record is taken first, so that a record cut short changes nothing.
  TPayloadReader r = R.Sub(TChildMapRecord::kSize, "a child map record");
  TChildMapRecord m;
  ReadCommon(r, m);
  m.CropItem = static_cast<int16_t>(r.U16("the crop item"));
  m.Plot = r.U8("the farm plot");
  m.X = static_cast<int16_t>(r.U16("the x"));
  m.Y = static_cast<int16_t>(r.U16("the y"));
  m.DisguiseNpc = r.U16("the disguise NPC");
  return m;
}

TChildTravelRecord ReadChildTravelRecord(TPayloadReader& R) {
  TPayloadReader r = R.Sub(TChildTravelRecord::kSize, "a child travel record");
  TChildTravelRecord t;
  ReadCommon(r, t);
  t.Line = r.U16("the line");
  t.WalkedSeconds = r.U8("the seconds walked");
  t.DisguiseSprite = r.U16("the disguise sprite");
  return t;
}
