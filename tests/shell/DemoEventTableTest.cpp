// The demo map's event table as the client reads it from the demo folder: each event
// the demo's figures name runs the effect the writer meant. An effect written with
// bytes its kind does not carry shifts every later effect into garbage kinds, so the
// table checks the last effects of the table as well as the first.
#include <gtest/gtest.h>

#include <string>

#include "engine/Folders.h"
#include "fixtures/DemoGame.h"
#include "fixtures/demo/guardians/GuardiansDemo.h"
#include "fixtures/demo/mall/MallDemo.h"
#include "fixtures/demo/martial/MartialDemo.h"
#include "fixtures/demo/weddings/WeddingsDemo.h"
#include "fixtures/DemoGuidedBattle.h"
#include "scene/Fep_Effect.h"
#include "scene/Fep_EventPack.h"
#include "support/DemoFolder.h"
#include "support/TempFolder.h"

namespace {

TEST(DemoEventTable, EveryFiguresEventRunsTheEffectKindItWasWrittenWith) {
  TTempFolder tmp;
  std::string why;
  ASSERT_TRUE(CopyDemoGame(tmp.Real(), why)) << why;
  const std::string saved = wb_DataFolder;
  FindResourceFolders(tmp.Client());
  {
    TFep_EventPack pack;
    pack.LoadMapObjects(1000);
    struct TCase {
      const char* Who;
      int32_t Event;
      uint8_t Kind;
    };
    const TCase cases[] = {
        {"the waiter", 1, 35},
        {"the station master's office", fixtures::DemoStationOfficeEvent, 27},
        {"the shopkeeper", fixtures::DemoShopEvent, 10},
        {"the unique-skill master", fixtures::DemoUniqueEvent, 130},
        {"the boxing teacher", fixtures::DemoTeacherEvent, 15},
        {"the summit envoy", fixtures::DemoSummitEvent, 47},
        {"the forgetting master", fixtures::DemoForgetEvent, 17},
        {"the old man of the moon", fixtures::DemoMoonOldManEvent, 9},
        {"his proposal", fixtures::DemoProposalEvent, 19},
        {"his wedding booking", fixtures::DemoBookingEvent, 19},
        {"the smith's sparring", fixtures::DemoSmithSparEvent, 2},
        {"the weapon master", fixtures::DemoWeaponMasterEvent, 9},
        {"his weapon raising", fixtures::DemoWeaponRaisingEvent, 19},
        {"his ancient weapon", fixtures::DemoAncientWeaponEvent, 19},
        {"his guardian recall", fixtures::DemoGuardianRecallEvent, 19},
        {"the slot host's old machine", fixtures::DemoSlotOldEvent, 27},
        {"the slot host's lucky machine", fixtures::DemoSlotLuckyEvent, 27},
    };
    for (const TCase& c : cases) {
      SCOPED_TRACE(c.Who);
      ASSERT_LT(static_cast<size_t>(c.Event), pack.FEvents.size());
      const TFep_Event& ev = pack.FEvents[static_cast<size_t>(c.Event)];
      ASSERT_FALSE(ev.Effects.empty());
      const TFep_Effect* e = pack.Effect(ev.Effects.front());
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->FKind, c.Kind);
    }
    EXPECT_EQ(pack.Effect(pack.FEvents[fixtures::DemoShopEvent].Effects.front())->FP1, fixtures::DemoShopNo);
    // The sparring's battle is the guided one, on its prepared map.
    EXPECT_EQ(pack.Effect(fixtures::DemoSmithSparEffect)->FWar.Map, static_cast<int32_t>(fixtures::DemoGuidedMap));
  }
  wb_DataFolder = saved;
}

}  // namespace
