// Code 19: a character on the map plays an emote toward another party, only while the
// emote setting is on; ids the map does not hold are ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageFixture.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "world/GameSet.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

// Swaps two globals for members of the fixture, so a test can flip a setting without touching the
// main form's and read the notices back from FLines.
struct ManEmote : StageFixture {
  void SetUp() override {
    StageFixture::SetUp();
    GoTo(3);
    ASSERT_NE(wb_ManManager, nullptr);
    FSavedSettings = wb_GameSet;  // the main form's, made once and kept
    wb_GameSet = &FSettings;
    FSaved = SetNoticeSink(
        TNoticeSink{nullptr, [this](const std::string& text, int, bool, int) { FLines.push_back(text); }});
    // AddMan gives a slot index, not the id, so GetByIndex has to turn it into the character.
    FOwn = wb_ManManager->GetByIndex(wb_ManManager->AddMan(10001));
    wb_ManManager->FOwnMan = FOwn;
    FOther = wb_ManManager->GetByIndex(wb_ManManager->AddMan(20001));
    FOther->SetName("Ann");
  }
  void TearDown() override {
    // The sink's lambda holds this and wb_GameSet points at FSettings, so both go back before the
    // fixture is destroyed.
    SetNoticeSink(FSaved);
    wb_GameSet = FSavedSettings;
    StageFixture::TearDown();
  }
  Twb_GameSet FSettings;
  Twb_GameSet* FSavedSettings = nullptr;
  TNoticeSink FSaved;
  std::vector<std::string> FLines;
  Twb_Man* FOwn = nullptr;
  Twb_Man* FOther = nullptr;
};

TEST_F(ManEmote, AKnownCharacterPlaysItsEmoteOnTheOtherParty) {
  // The payload is the acting character's id, the other party's id and one emote byte: Ann (20001)
  // plays 3 toward the own figure (10001).
  Receive(19, IntToBytes(20001) + IntToBytes(10001) + std::string(1, '\x03'));
  TickAt(kStart + 20);
  EXPECT_EQ(FOther->FEmoteShown, 1);
  EXPECT_EQ(FLines, (std::vector<std::string>{std::string("Ann") + "很用力的为你鼓掌，好感动喔！"}));
}

TEST_F(ManEmote, TheSettingOffAnUnknownIdOrAShortMessageDoNothing) {
  FSettings.FShowEmotes = 0;
  Receive(19, IntToBytes(20001) + IntToBytes(0) + std::string(1, '\x01'));
  TickAt(kStart + 20);
  // On again, so the next two messages are ignored for their own faults and not for the setting.
  FSettings.FShowEmotes = 1;
  Receive(19, IntToBytes(30001) + IntToBytes(0) + std::string(1, '\x01'));
  // Ann's id is known here, but the emote byte is missing.
  Receive(19, IntToBytes(20001) + IntToBytes(0));
  TickAt(kStart + 40);
  EXPECT_EQ(FOther->FEmoteShown, 0);
  EXPECT_TRUE(FLines.empty());
}

}  // namespace
