// The child table and the kid roster: slots, the map and own-child records, the
// roster's records and the placing of a known player's child beside its parent.
#include <gtest/gtest.h>

#include "ChildWorld.h"
#include "world/Player.h"

namespace {

TEST_F(ChildWorld, TheOwnChildIsTheOneOfTheOwnIdAndAPresentIdIsRefused) {
  AddOwn(kOwnId);
  // AddChild returns the slot it filled, counting from 0, so the results 0 and 1 below are slot
  // indexes and not success codes. An id that is already in the table gives -1 and leaves the
  // count alone.
  EXPECT_EQ(FChildren->AddChild(20001 + 30'000'000), 0);
  EXPECT_EQ(FChildren->FOwnChild, nullptr);
  EXPECT_EQ(FChildren->AddChild(kOwnChild), 1);
  EXPECT_EQ(FChildren->FOwnChild, FChildren->GetByIndex(1));
  EXPECT_EQ(FChildren->AddChild(kOwnChild), -1);
  EXPECT_EQ(FChildren->FCount, 2);
  EXPECT_EQ(FChildren->GetByIndex(2), nullptr);
  EXPECT_EQ(FChildren->GetByIndex(-1), nullptr);
}

// The first record creates the child, the second finds the id present and updates it. The second
// changes every kind of field, so a field taken by mistake would show.
TEST_F(ChildWorld, APresentChildTakesOnlyStateFigureAndFaceFromAMapRecord) {
  Twb_Man* parent = Add(20001, 300, 300);
  TChildMapSpec s = MapSpec(20001);
  s.Figure = 20;
  s.Face = 5;
  FChildren->ApplyMapRecord(MapRecord(s));
  TOzm_ChildMan* c = Child(s.Id);
  ASSERT_NE(c, nullptr);
  // Creating the child from a record also sets the flag on its parent's character in the scene.
  EXPECT_EQ(parent->FHasChild, 1);
  EXPECT_EQ(c->FAction, 0);
  EXPECT_EQ(c->FDirection, 4);
  s.Figure = 146;
  s.Face = 130;
  s.State = 2;
  s.Name = "other";
  s.X = 900;
  s.Equip = {1, 2, 3};
  FChildren->ApplyMapRecord(MapRecord(s));
  EXPECT_EQ(FChildren->FCount, 1);
  EXPECT_EQ(c->GetFigure(), 146);
  EXPECT_EQ(c->GetFace(), 130);
  EXPECT_EQ(c->FState, 2);
  EXPECT_EQ(c->GetName(), "kid20001");
  // Still the position from the first record; the 900 of the second is dropped, as are its name
  // and equipment.
  EXPECT_EQ(c->GetX(), 500);
  EXPECT_EQ(c->FEquip[0].Item, 0);
}

// FCount is the highest used slot plus one, not the number of children, so loops up to it can meet
// empty slots.
TEST_F(ChildWorld, RemovingTheTopChildLowersTheCountPastEmptySlots) {
  for (int32_t i = 0; i < 5; ++i) FChildren->AddChild(30'000'100 + i);
  FChildren->RemoveChild(30'000'102);  // the middle: the count stays
  EXPECT_EQ(FChildren->FCount, 5);
  FChildren->RemoveChild(30'000'103);
  EXPECT_EQ(FChildren->FCount, 5);
  FChildren->RemoveChild(30'000'104);  // the top: down past 3 and 2
  // Slots 2 and 3 are already empty when slot 4 goes, so the count falls from 5 to 2, just above
  // the child in slot 1.
  EXPECT_EQ(FChildren->FCount, 2);
  FChildren->RemoveChild(99);  // not held
  EXPECT_EQ(FChildren->FCount, 2);
  EXPECT_EQ(FChildren->AddChild(30'000'200), 2);  // the first free slot
}

TEST_F(ChildWorld, ClearOthersKeepsTheOwnChildInItsSlot) {
  AddOwn(kOwnId);
  // The own child gets slot 7 with others on both sides, so the clearing is checked below and
  // above it.
  for (int32_t i = 0; i <= 20; ++i) FChildren->AddChild(i == 7 ? kOwnChild : 30'000'100 + i);
  FChildren->FStorage[0][0].ItemNo = 45014;
  FChildren->ClearOthers();
  // Slot 7 is now the highest in use, hence 7 + 1 although a single child is left. It isn't moved
  // down, so its index stays valid.
  EXPECT_EQ(FChildren->FCount, 8);
  for (int32_t i = 0; i < TOzm_ChildManager::kSlots; ++i)
    EXPECT_EQ(FChildren->FChildren[static_cast<size_t>(i)] != nullptr, i == 7) << i;
  EXPECT_EQ(FChildren->FOwnChild, FChildren->GetByIndex(7));
  EXPECT_EQ(FChildren->FStorage[0][0].ItemNo, 45014);
  // Without the own child nothing stays; its storage goes with it.
  FChildren->RemoveChild(kOwnChild);
  // The pointer to the own child is reset together with its slot; otherwise it would point to a
  // removed child.
  EXPECT_EQ(FChildren->FOwnChild, nullptr);
  EXPECT_EQ(FChildren->FStorage[0][0].ItemNo, 0);
  FChildren->AddChild(30'000'300);
  FChildren->ClearOthers();
  EXPECT_EQ(FChildren->FCount, 0);
}

TEST_F(ChildWorld, AFullTableTakesNoMoreChildren) {
  // The ids ascend from an empty table, so each child must land in the slot of its own loop index.
  for (int32_t i = 0; i < TOzm_ChildManager::kSlots; ++i) ASSERT_EQ(FChildren->AddChild(40'000'000 + i), i);
  EXPECT_EQ(FChildren->FirstFreeSlot(), -1);
  EXPECT_EQ(FChildren->AddChild(1), -1);
  EXPECT_EQ(FChildren->FCount, TOzm_ChildManager::kSlots);
}

TEST_F(ChildWorld, MapRecordsOfTravellersAreSkippedAndACutRecordEndsTheList) {
  Twb_Player* p = FPlayers->GetByIndex(FPlayers->AddPlayer(20001));
  TChildMapSpec working = MapSpec(20003, 4);
  working.Plot = 7;
  working.CropItem = 44211;
  const std::string list = WriteChildMapRecord(MapSpec(20001)) + WriteChildMapRecord(MapSpec(20002, 5)) +
                           WriteChildMapRecord(MapSpec(20004, 6)) + WriteChildMapRecord(working);
  // The last record is cut to 38 bytes. It is dropped, while the complete records before it stay
  // loaded.
  LoadMap(list + WriteChildMapRecord(MapSpec(20005)).substr(0, 38));
  EXPECT_NE(Child(20001 + 30'000'000), nullptr);
  EXPECT_EQ(Child(20002 + 30'000'000), nullptr);
  EXPECT_EQ(Child(20004 + 30'000'000), nullptr);
  EXPECT_EQ(Child(20005 + 30'000'000), nullptr);
  EXPECT_EQ(p->FHasChild, 1);
  // Two of the five are held, those of 20001 and 20003: states 5 and 6 are kept out of the roster
  // as well as the child table.
  EXPECT_EQ(FKids->FCount, 2);
  EXPECT_EQ(FKids->IndexOfId(20002 + 30'000'000), -1);
  const TOzm_ChildMan* w = Child(20003 + 30'000'000);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->FWorking, 1);
  EXPECT_EQ(w->FWorkPlot, 7);
  EXPECT_EQ(w->FWorkItem, 44211);
  // The work time is stamped from the frame clock at loading.
  EXPECT_EQ(w->FWorkTime, wb_NowTime);
  EXPECT_EQ(w->FDisguised, 0);  // disguise NPC 0
}

TEST_F(ChildWorld, TheOwnChildRecordIsTakenWholeOrNotAtAll) {
  Twb_Man* own = AddOwn(kOwnId, 1200, 900);
  own->FSpeed = 300;
  TOwnChildSpec s;
  s.ChildId = kOwnChild;
  s.Parent1 = kOwnId;
  s.Parent2 = 10009;
  s.Figure = 21;
  s.Face = 140;
  s.X = 1220;
  s.Y = 910;
  s.Map = 1000;
  s.Name = "小宝";
  s.ParentName1 = "父";
  s.ParentName2 = "母";
  // Item and tag both carry the index i, so the checks below can tell which of the nine entries
  // reached which slot.
  for (size_t i = 0; i < 9; ++i) s.Equipment[i] = {static_cast<uint16_t>(50000 + i), 3, static_cast<uint8_t>(i)};
  s.RestoreLimit = 170;
  const std::string record = WriteOwnChildRecord(s);
  ASSERT_EQ(record.size(), 1777u);
  {
    // One byte short of the full 1777. The reader throws before a child is added or the parent's
    // flag is set, so a failed load leaves nothing half done.
    const std::string cut = record.substr(0, 1776);
    TPayloadReader r(cut, 191);
    EXPECT_THROW(FChildren->LoadOwnChild(r), TPayloadError);
    EXPECT_EQ(FChildren->FCount, 0);
    EXPECT_EQ(own->FHasChild, 0);
  }
  TPayloadReader r(record, 191);
  FChildren->LoadOwnChild(r);
  TOzm_ChildMan* c = FChildren->FOwnChild;
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->FId, kOwnChild);
  EXPECT_EQ(c->GetName(), "小宝");
  EXPECT_EQ(c->GetFigure(), 21);
  EXPECT_EQ(c->GetFace(), 140);
  EXPECT_EQ(c->FMapNo, 1000);
  // The speed comes from the own character's 300, not from the record.
  EXPECT_EQ(c->FSpeed, 300);
  EXPECT_EQ(c->GetX(), 1220);  // no walk test in this scene: the record's point
  EXPECT_EQ(c->FEquip[0].Item, 50000);
  // The child's three equipment slots take entries 0, 2 and 5 of the record, so slot 1 holds 50000
  // + 2.
  EXPECT_EQ(c->FEquip[1].Item, 50002);
  EXPECT_EQ(c->FEquip[2].Item, 50005);
  EXPECT_EQ(c->FEquip[2].Tag, 5);
  EXPECT_EQ(own->FHasChild, 1);
  EXPECT_EQ(FChildren->FOwn.ParentId2, 10009);
  EXPECT_EQ(FChildren->FOwn.ParentName2, "母");
  EXPECT_EQ(FChildren->FOwn.RestoreLimit, 170);
  // Loaded again, the same object takes it.
  TPayloadReader again(record, 191);
  FChildren->LoadOwnChild(again);
  EXPECT_EQ(FChildren->FCount, 1);
  EXPECT_EQ(FChildren->FOwnChild, c);
}

TEST_F(ChildWorld, TravellingChildrenKeepTheirPace) {
  FChildren->ApplyMapRecord(MapRecord(MapSpec(20001)));
  FChildren->ApplyMapRecord(MapRecord(MapSpec(20002)));
  Child(20002 + 30'000'000)->FState = 5;
  // SetChildSpeed takes the parent's id, while SetChildName below takes the child's own id.
  FChildren->SetChildSpeed(20001, 400);
  FChildren->SetChildSpeed(20002, 400);
  EXPECT_EQ(Child(20001 + 30'000'000)->FSpeed, 400);
  // State 5 marks a traveller, which keeps the 260 it had before the call.
  EXPECT_EQ(Child(20002 + 30'000'000)->FSpeed, 260);
  FChildren->SetChildName(20001 + 30'000'000, "a name much longer than sixteen");
  // Names are cut after 16 characters.
  EXPECT_EQ(Child(20001 + 30'000'000)->GetName(), "a name much long");
}

TEST_F(ChildWorld, TheRosterKeepsWhatARecordDoesNotCarry) {
  TChildMapRecord m = MapRecord(MapSpec(20001, 0, 640, 480));
  m.Plot = 9;
  EXPECT_EQ(FKids->SetMapRecord(m), 0);
  TChildTravelRecord t;
  t.Id = m.Id;
  t.Name = "traveller";
  t.State = 5;
  t.Line = 642;
  t.WalkedSeconds = 12;
  t.DisguiseSprite = 41005;
  wb_NowTime = 12'345;
  // The same index 0 as for the map record: the id is known, so the travel record updates that
  // entry. Position and plot, which it doesn't carry, stay as they were.
  EXPECT_EQ(FKids->SetTravelRecord(t), 0);
  const TOzm_KidRecord* k = FKids->GetByIndex(0);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->X, 640);
  EXPECT_EQ(k->Plot, 9);
  EXPECT_EQ(k->Line, 642);
  EXPECT_EQ(k->StoredAt, 12'345u);
  EXPECT_EQ(k->Name, "traveller");
  TChildMapRecord back;
  EXPECT_EQ(FKids->GetMapRecord(m.Id, back), 0);
  // The roster still holds plot 9, but a map record read back from it has the plot cleared, while
  // position and the newer state come through.
  EXPECT_EQ(back.Plot, 0);
  EXPECT_EQ(back.DisguiseNpc, 0);
  EXPECT_EQ(back.X, 640);
  EXPECT_EQ(back.State, 5);
  EXPECT_EQ(FKids->GetMapRecord(1, back), -1);
  FKids->SetMapRecord(MapRecord(MapSpec(20002)));
  FKids->SetMapRecord(MapRecord(MapSpec(20003)));
  FKids->Remove(20002 + 30'000'000);
  EXPECT_EQ(FKids->FCount, 3);
  FKids->Remove(20003 + 30'000'000);
  // Index 1 was emptied first, so removing index 2 takes the count from 3 down to 1, as in the
  // child table.
  EXPECT_EQ(FKids->FCount, 1);
}

TEST_F(ChildWorld, OnlyAKnownParentsChildOfStateZeroIsShownBesideIt) {
  Add(20001, 800, 600);
  Twb_Player* p = FPlayers->GetByIndex(FPlayers->FindOrAddPlayer(20001));
  // State 0 comes last because it is the one that creates the child, and a child left over from an
  // earlier round would spoil the null checks.
  for (uint8_t state : {1, 2, 3, 4, 0}) {
    FKids->SetMapRecord(MapRecord(MapSpec(20001, state, 10, 10)));
    p->FHasChild = 0;
    FKids->ShowWithParent(20001, -1);
    EXPECT_EQ(Child(20001 + 30'000'000), nullptr) << "no child flag, state " << int(state);
    p->FHasChild = 1;
    FKids->ShowWithParent(20001, -1);
    EXPECT_EQ(Child(20001 + 30'000'000) != nullptr, state == 0) << int(state);
  }
  const TOzm_ChildMan* c = Child(20001 + 30'000'000);
  ASSERT_NE(c, nullptr);
  // The roster's point 10, 10 is not used.
  EXPECT_EQ(c->GetX(), 800);  // the parent's point, no walk test here
  EXPECT_EQ(c->GetY(), 600);
}

}  // namespace
