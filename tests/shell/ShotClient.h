#pragma once
// The demo client of a road that looks at its frames: with WB_SCREENSHOT_DIR=folder the
// fonts are the readable outline ones and Shot writes the frame as a PNG file there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "FrameShot.h"
#include "fixtures/OutlineFonts.h"
#include "shell/DemoServerClient.h"
#include "text/Fonts.h"

struct TShotClient : TDemoServerClient {
  void SetUp() override {
    TDemoServerClient::SetUp();
    // Frames to look at are drawn in the readable fonts.
    if (std::getenv("WB_SCREENSHOT_DIR")) {
      std::string why;
      ASSERT_TRUE(fixtures::WriteOutlineFonts(tmp.Real(), fixtures::kDefaultCjkOutlineFont,
                                              fixtures::kDefaultLatinOutlineFont, why))
          << why;
      ASSERT_TRUE(LoadFonts());
    }
  }
  const std::vector<uint16_t>& Frame() const { return host.FrontBuffer(); }
  void Shot(const std::string& Name) const {
    if (const char* dir = std::getenv("WB_SCREENSHOT_DIR")) {
      setenv("WB_SHOT_FILE", (std::string(dir) + "/" + Name + ".png").c_str(), 1);
      MaybeSaveFrameOf(Frame(), "WB_SHOT_FILE");
    }
  }
};
