#include "shell/ClientRun.h"

#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "engine/pictures/LightMasks.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FileLog.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "scene/ElmHandle.h"
#include "shell/MainForm.h"
#include "shell/Ping.h"
#include "shell/TuningSettings.h"
#include "text/LocaleText.h"
#include "text/TextUnit.h"

namespace {

// The units' set-up and finalisation, in the order of the program's unit table.
void AddUnits(TApplication& app) {
  app.AddUnit("folders", [] {
    FindResourceFolders(GameFolder());
    MigrateResourceFolders();
    // A client killed while it saved (at its exit, say) left a temporary file beside
    // the kept one; nothing else would ever remove it.
    RemoveStaleWriteTemporaries(wb_DataFolder);
    if (wb_ProgramFolder != wb_DataFolder) RemoveStaleWriteTemporaries(wb_ProgramFolder);
    ForgetDamagedArchivesTold();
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

int RunClient(const std::vector<std::string>& Params, unsigned long long FrameLimit) {
  int exitCode = 0;
  TApplication app;
  app.SetFrameLimit(FrameLimit);
  app.SetParams(Params);
  try {
    AddUnits(app);
    app.InitializeUnits();
    app.CreateForm<TForm1>();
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
  return exitCode;
}
