// The scene's queue of event effects: effects leave from the head with their sources.
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "scene/Fep_Effect.h"
#include "scene/SceneCtrl.h"

namespace {

TEST(EventEffectQueue, PopTakesTheHeadAndItsSourceAndEndsTheRunningEffect) {
  Twb_SceneCtrl scene;
  TObject a, b, c;
  scene.PushEffect(&a).FKind = 1;
  scene.PushEffect(&b).FKind = 2;
  scene.PushEffect(&c).FKind = 3;
  scene.FEffectRunning = 1;

  scene.PopEffect();
  ASSERT_EQ(scene.FEffectCount, 2);
  EXPECT_EQ(scene.FEffectRunning, 0);
  EXPECT_EQ(scene.FEffects[0]->FKind, 2);
  EXPECT_EQ(scene.FEffectSources[0], &b);
  EXPECT_EQ(scene.FEffectSources[1], &c);

  scene.PopEffect();
  scene.PopEffect();
  EXPECT_EQ(scene.FEffectCount, 0);
  EXPECT_TRUE(scene.FEffectSources.empty());
  // An empty queue only clears the flag.
  scene.FEffectRunning = 1;
  scene.PopEffect();
  EXPECT_EQ(scene.FEffectCount, 0);
  EXPECT_EQ(scene.FEffectRunning, 0);
}

}  // namespace
