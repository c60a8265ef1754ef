#include "features/mall/PlayAssistantForm.h"

#include "engine/Folders.h"
#include "engine/tables/PlugIn_Common.h"

TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;

TForm3::TForm3() { Form3 = this; }
TForm3::~TForm3() {
  if (wb_PlugInCommon == FMoveTable.get()) wb_PlugInCommon = nullptr;
  if (Form3 == this) Form3 = nullptr;
}

void TForm3::FormCreate() {
  FMoveTable = std::make_unique<TPlugIn_Common>();
  wb_PlugInCommon = FMoveTable.get();
  FMoveTable->Load(wb_DataFolder + "dat\\PlugIn_MoveMap.dat");
}

TForm4::TForm4() { Form4 = this; }
TForm4::~TForm4() {
  if (Form4 == this) Form4 = nullptr;
}
