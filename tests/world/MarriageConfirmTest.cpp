// The marriage question's answer: the partner choice arms the pick cursor, whose click
// on the map goes to the command panel's proposal click; a refusal arms nothing.
#include <gtest/gtest.h>

#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "ui/Cursor.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

namespace {

TEST(MarriageConfirm, ThePartnerChoiceArmsThePickCursorOfTheProposal) {
  TModuleSession world;
  int clicks = 0;
  TEventAnswer<TProposalClicked> answer(world.Modules, [&clicks](TProposalClicked&) { ++clicks; });
  world.Enter();
  Twb_Cursor cursor;
  Twb_Cursor* old = wb_Cursor;
  wb_Cursor = &cursor;
  Twb_Role role;

  role.OnMarriageConfirm(false, 1);
  EXPECT_EQ(cursor.Kind, 0) << "a refusal arms nothing";
  role.OnMarriageConfirm(true, 1);
  EXPECT_EQ(cursor.Kind, 6);
  ASSERT_TRUE(cursor.ClickAction);
  cursor.ClickAction(TMouseButton::mbLeft, TShiftState{});
  EXPECT_EQ(clicks, 1);

  wb_Cursor = old;
}

}  // namespace
