#include "shell/Tol_ForTeststr.h"

#include "engine/Folders.h"
#include "platform/Files.h"
#include "platform/Streams.h"

void TTol_ForTeststr::TouchLoginFile(int mode) {
  // The data folder ends with a separator already; the doubled one is harmless.
  const std::string name = wb_DataFolder + "\\prlfile\\login.dat";
  if (mode == 1) {
    if (FileExists(name)) TFileStream(name, fmOpenRead);
  } else if (mode == 2) {
    WriteWholeFile(name, "");
  }
}
