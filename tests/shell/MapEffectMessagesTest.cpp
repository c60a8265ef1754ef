// The server's map effects in the game stage: gifts (184/4), the weather switch
// (184/164) and the server's weather (188/64), each cut at every length.
#include <gtest/gtest.h>

#include <string>

#include "StageFixture.h"
#include "scene/B_WeatherManager.h"
#include "scene/Ozm_LetCashGift.h"
#include "scene/SceneCtrl.h"
#include "support/ByteString.h"
#include "scene/SceneStayState.h"

namespace {

struct MapEffectMessages : StageFixture {
  void SetUp() override {
    StageFixture::SetUp();
    GoTo(3);
    ASSERT_NE(wb_SceneCtrl, nullptr);
    wb_SceneCtrl->FMapNo = 1000;
    SessionValue(&TSceneStayState::wb_ServerWeather) = {};
  }
  void TearDown() override {
    FreeWeather();
    EndCashGiftShow();
    StageFixture::TearDown();
  }
  void Message(uint8_t Code, const std::string& Payload) {
    Receive(Code, Payload);
    TickAt(wb_NowTime + 20);
  }
};

TEST_F(MapEffectMessages, GiftsStartOneScatteringAtATime) {
  Message(184, ByteString({4, 2, 0x10, 0x27, 100, 0, 200, 3}));
  ASSERT_NE(SessionValue(&TSceneStayState::wb_CashGiftShow), nullptr);
  ASSERT_EQ(SessionValue(&TSceneStayState::wb_CashGiftShow)->FGifts.size(), 1u);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_CashGiftShow)->FGifts[0]->FItem, 10000);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_CashGiftShow)->FGifts[0]->FKind, 4);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_CashGiftShow)->FGifts[0]->FLandX, 100);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_CashGiftShow)->FGifts[0]->FLandY, 968);
  // A second scattering while one runs is ignored.
  TOzm_LetCashGift* first = SessionValue(&TSceneStayState::wb_CashGiftShow).get();
  Message(184, ByteString({4, 1, 1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_CashGiftShow).get(), first);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_CashGiftShow)->FGifts.size(), 1u);
}

TEST_F(MapEffectMessages, TheWeatherSwitchAndTheServersWeather) {
  Message(184, ByteString({164}));
  EXPECT_EQ(wb_SceneCtrl->FWeatherOn, 1);
  ASSERT_NE(wb_Weather, nullptr);
  EXPECT_TRUE(wb_Weather->FMapHasWeather);
  // Rain at strength 3: level 1, 200 drops.
  Message(188, ByteString({64, 2, 3}));
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_ServerWeather).Kind, 3);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_ServerWeather).Level, 1);
  EXPECT_EQ(wb_Weather->FKind, 3);
  EXPECT_EQ(wb_Weather->FElements.size(), 200u);
}

// Each cut is taken as far as it goes and never beyond: a gift only from a whole
// six-byte record (item, x, y), the server's weather only with its kind and strength
// both there, the weather switch only with its sub-code.
TEST_F(MapEffectMessages, EveryCutOfTheMessagesIsTakenNoFurtherThanItGoes) {
  const std::string gifts = ByteString({4, 1, 1, 0, 100, 0, 200, 0, 2, 0, 50, 0, 60, 0});
  for (size_t n = 0; n <= gifts.size(); ++n) {
    SCOPED_TRACE(n);
    Message(184, gifts.substr(0, n));
    const auto& show = SessionValue(&TSceneStayState::wb_CashGiftShow);
    const size_t whole = n >= 2 ? (n - 2) / 6 : 0;
    if (n < 2) {
      EXPECT_EQ(show, nullptr) << "no scattering without its mode";
    }
    if (show) {
      EXPECT_LE(show->FGifts.size(), whole) << "no gift from a cut record";
    }
    if (n == gifts.size()) {
      ASSERT_NE(show, nullptr);
      EXPECT_EQ(show->FGifts.size(), 2u);
    }
    EndCashGiftShow();
  }
  const std::string weather = ByteString({64, 4, 2});
  for (size_t n = 0; n <= weather.size(); ++n) {
    SCOPED_TRACE(n);
    Message(188, weather.substr(0, n));
    EXPECT_EQ(int{SessionValue(&TSceneStayState::wb_ServerWeather).Kind}, n == weather.size() ? 4 : 0);
  }
  wb_SceneCtrl->FWeatherOn = 0;
  Message(184, std::string());
  EXPECT_EQ(wb_SceneCtrl->FWeatherOn, 0) << "no sub-code, no switch";
  Message(184, ByteString({164}));
  EXPECT_EQ(wb_SceneCtrl->FWeatherOn, 1);
}

}  // namespace
