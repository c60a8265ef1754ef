// Out to sea as a player goes, for the road tests that play on the water: from the
// meadow on foot to the shipwright, his harbour's "领船出海", the ship picked from the
// list, the set-sail cursor's click on open water, the crew window's OK and the
// question "确定要出海吗？". Every step is a pointer press; the local server answers
// as it does any client.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "features/ships/Ozm_AllotWork.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Ozm_InvitManGetOnShip.h"
#include "features/ships/Ozm_MainSelForm.h"
#include "features/ships/Ozm_SelReBuildShip.h"
#include "fixtures/DemoTileMap.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "hud/TalkForm.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "world/MapView.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "features/ships/ShipsState.h"
#include "hud/HudState.h"

struct TAtSeaClient : TDemoServerClient {
  // The harbour pool south-east of the shipwright: open water a ship puts out on.
  static constexpr int32_t kPoolX = fixtures::kDemoPoolLeft * 48 + 48, kPoolY = fixtures::kDemoPoolTop * 48 + 48;
  // The sea zone setting sail brings the ship to.
  static constexpr int32_t kSeaMap = 9804;

  // The ship requests (9C) the server saw with this sub-code, after the sub-code.
  std::vector<std::string> SeenShip(uint8_t Sub) const { return SentBodies(0x9C, Sub); }
  static std::string U16(int V) { return std::string{static_cast<char>(V & 0xFF), static_cast<char>(V >> 8 & 0xFF)}; }
  static const Twb_NPC* NpcNamed(const std::string& Name) {
    for (int32_t i = 0; i < wb_NPCManager->FCount; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == Name) return n;
    return nullptr;
  }
  // A click on the map point (X, Y) of the view.
  void ClickMapPoint(int32_t X, int32_t Y) { ClickMap(X - wb_MapView->FViewX, Y - wb_MapView->FViewY); }

  // Finds a point of the ship's picture under the pointer and clicks it; false when no
  // point of the view picks it. The message log is put away meanwhile, as its rows
  // take the pointer over their text.
  bool ClickShip(const TOzm_Boat& Ship) {
    const bool shown = wb_NoteForm && wb_NoteForm->Visible;
    if (shown) wb_NoteForm->SetVisible(false);
    bool found = false;
    for (int dy = -80; dy <= 20 && !found; dy += 10)
      for (int dx = -60; dx <= 60 && !found; dx += 10) {
        const int x = Ship.FX - wb_MapView->FViewX + dx, y = Ship.FY - wb_MapView->FViewY + dy;
        MoveTo(x, y);
        if (wb_MenuHandler->Hover == &Ship) {
          Click(x, y);
          found = true;
        }
      }
    if (shown) wb_NoteForm->SetVisible(true);
    return found;
  }

  // On foot to the spot east of the shipwright.
  void WalkToShipwright() {
    const Twb_NPC* wright = NpcNamed("船坞老板");
    ASSERT_NE(wright, nullptr);
    ASSERT_TRUE(WalkByClicks(wright->FX + 72, wright->FY + 24));
  }

  // On foot to the shipwright, his harbour, "领船出海" and the one ship of the list:
  // the set-sail cursor then waits for the water.
  void TakeShipOut() {
    ASSERT_NO_FATAL_FAILURE(WalkToShipwright());
    ASSERT_TRUE(ClickNpc(*NpcNamed("船坞老板")));
    ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; }));
    const TRect harbour = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[1];
    Click(harbour.Left + 4, harbour.Top + 4);
    ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_MainSelForm) != nullptr; }));
    const TOzm_MainSelForm& menu = *SessionSlot(&TShipsState::wb_MainSelForm);
    ASSERT_EQ(menu.FEntries[0], "领船出海");
    Click(menu.Left + 140, menu.Top + menu.FFirstRowOffset + 5);
    ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_SelReBuildShip) != nullptr && SessionSlot(&TShipsState::wb_SelReBuildShip)->FRows.size() == 1; }));
    const TOzm_SelReBuildShip& list = *SessionSlot(&TShipsState::wb_SelReBuildShip);
    EXPECT_EQ(list.FTitle, "请选择要启航的船只");
    Click(list.Left + 30, list.Top + 85);
    ASSERT_EQ(SessionSlot(&TShipsState::wb_SelReBuildShip), nullptr);
    ASSERT_EQ(wb_Cursor->Kind, 49) << "the cursor waits for the water";
  }

  // The set-sail cursor's click on the map point (X, Y): the ship lies there.
  void PutOutAt(int32_t X, int32_t Y) {
    ClickMapPoint(X, Y);
    ASSERT_EQ(wb_Cursor->Kind, 0) << "the water at " << X << "," << Y << " is taken";
    ASSERT_TRUE(Until([] { return wb_BoatManager && wb_BoatManager->FOwnShip; }));
  }

  // Nobody to invite: OK in the crew window, OK to the question, and the ship is on
  // the sea zone with the two other ships around.
  void SetSail() {
    ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_InvitManGetOnShip) && SessionSlot(&TShipsState::wb_InvitManGetOnShip)->Visible; }));
    ClickOn(SessionSlot(&TShipsState::wb_InvitManGetOnShip)->FOkButton);
    ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible && wb_OKCancelForm->Prompt == "确定要出海吗？"; }));
    ClickOn(wb_OKCancelForm->OKButton);
    ASSERT_TRUE(Until([] { return wb_SceneCtrl->FMapNo == kSeaMap && wb_BoatManager && wb_BoatManager->FShipCount == 3; }));
    ASSERT_TRUE(Until([] { return wb_SceneCtrl->FAwaitingPlacement == 0; }));
    Frames(3);
  }

  // At sea, the posts window (分配, F5) sends the mate to the second mast; the captain
  // keeps the gun deck.
  void MateToSecondMast() {
    TOzm_CtrlBoat& ship = *SessionSlot(&THudState::wb_CtrlBoat);
    Key(116);
    ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_AllotWork) && SessionSlot(&TShipsState::wb_AllotWork)->Visible; }, 20));
    TOzm_AllotWork& posts = *SessionSlot(&TShipsState::wb_AllotWork);
    ClickOn(posts.FPickButtons[2]);
    ASSERT_TRUE(Until([&] { return posts.FPop->Visible; }, 10));
    const auto mast = std::find(posts.FFreePosts.begin(), posts.FFreePosts.end(), "第二桅杆");
    ASSERT_NE(mast, posts.FFreePosts.end());
    Click(posts.FPop->Left + 30, posts.FPop->Top + 22 + 20 * static_cast<int>(mast - posts.FFreePosts.begin()) + 8);
    ASSERT_EQ(posts.FChosen[2], "第二桅杆");
    ClickOn(posts.FOkButton);
    ASSERT_TRUE(Until([&] { return ship.FOnGun; }, 30));
  }

  // The whole way for a player in the world: under way on the sea zone.
  void ToSea() {
    ASSERT_NO_FATAL_FAILURE(TakeShipOut());
    ASSERT_NO_FATAL_FAILURE(PutOutAt(kPoolX, kPoolY));
    ASSERT_NO_FATAL_FAILURE(SetSail());
  }
};
