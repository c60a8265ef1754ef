// The client's entry: choose the host, set up the units, create the forms and run
// the message loop; a halt anywhere ends here with the destroy steps and the unit
// finalisation still run.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/HostNull.h"
#include "platform/sdl/HostSdl.h"
#include "engine/Folders.h"
#include "engine/pictures/LightMasks.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/EngineLog.h"
#include "features/mall/PlayAssistantForm.h"
#include "text/LocaleText.h"
#include "platform/Paths.h"
#include "scene/ElmHandle.h"
#include "engine/util/FileLog.h"
#include "shell/MainForm.h"
#include "shell/Ping.h"
#include "shell/RunOptions.h"
#include "shell/TuningSettings.h"
#include "text/TextUnit.h"

namespace {
// The units' set-up and finalisation, in the order of the program's unit table.
void AddUnits(TApplication& app) {
  app.AddUnit("folders", [] {
    FindResourceFolders(GameFolder());
    MigrateResourceFolders();
  }, nullptr);
  app.AddUnit("settings", [] { ReadTuningSettings(); }, nullptr);
  app.AddUnit("text", [] { InitTextUnit(); }, [] { FinalizeTextUnit(); });
  app.AddUnit("locale", [] { InitLocale(); }, nullptr);
  app.AddUnit("main", [&app] {
    wb_LineName.clear();
    wb_ServerName.clear();
    wb_GatewayAddress.clear();
    wb_GatewayPort = 0;
    CreateLogs();
    app.ErrorLogger = [](const std::string& text) { WriteErrorLog(text); };
    SetEngineLogSink([](const std::string& text) { WriteErrorLog(text); });
  }, [&app] {
    SetEngineLogSink(nullptr);
    app.ErrorLogger = nullptr;
    FreeLogs();
  });
  app.AddUnit("keep-alive", [] { CreatePing(); }, [] { FreePing(); });
  app.AddUnit("screen pictures", [] { CreateScreenPictures(); }, [] { FreeScreenPictures(); });
  app.AddUnit("light masks", [] { LoadLightMasks(); }, [] { FreeLightMasks(); });
  app.AddUnit("scene elements", [] { OpenScenePicArchive(); }, [] { CloseScenePicArchive(); });
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  const TRunOptions opts = TakeRunOptions(args);
  if (!opts.Ok()) {
    std::fprintf(stderr, "client: %s\n", opts.Error.c_str());
    return 2;
  }

  THostNull nullHost;
  TManualClock manualClock(TRealClock().Now());
  std::unique_ptr<IHost> sdlHost;
  if (!opts.Headless) {
    std::string whyNot;
    sdlHost = CreateSdlHost(whyNot);
    if (!sdlHost) std::fprintf(stderr, "no display (%s): running headless\n", whyNot.c_str());
  }
  if (sdlHost) {
    SetHost(sdlHost.get());
  } else {
    // A headless run with a frame limit runs on a manual clock that the idle loop
    // advances: frames run as fast as they are computed, with the same timing as a
    // real run. Without a limit it keeps real time, like a window would.
    if (opts.Frames != 0) SetClock(&manualClock);
    nullHost.EchoMessageBoxes = true;
    nullHost.KeepAudio = false;
    SetHost(&nullHost);
  }

  int exitCode = 0;
  {
    TApplication app;
    app.SetFrameLimit(opts.Frames);
    app.SetParams(args);
    try {
      AddUnits(app);
      app.InitializeUnits();
      app.CreateForm<TForm1>();
      app.CreateForm<TForm3>();
      app.CreateForm<TForm4>();
      app.Run();
    } catch (const THalt& halt) {
      exitCode = halt.ExitCode;
    }
    try {
      app.DestroyForms();
    } catch (const THalt& halt) {
      exitCode = halt.ExitCode;
    }
    app.FinalizeUnits();
  }
  SetHost(nullptr);
  sdlHost.reset();
  SetClock(nullptr);
  return exitCode;
}
