// The own martial arts: study progress (104) and one learned-art record (128).
#include <string>

#include "engine/util/FileLog.h"
#include "features/martial/StudyWugon.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "shell/stage/StageCtrl.h"
#include "ui/Cursor.h"
#include "world/Role.h"

void Twb_StageCtrl::OnStudyWugon(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  const uint16_t art = r.U16("the art");
  const uint16_t level = r.U16("the level");
  const uint32_t exp = r.U32("the proficiency");
  const uint16_t points = r.U16("the learning points");
  const uint16_t essence = r.U16("the essence");
  if (exp & 0x8000'0000u) {
    WriteErrorLog(Format("study progress: proficiency %u out of range", exp));
    return;
  }
  const std::string text = IntToStr(art) + "@" + IntToStr(level) + "@" + IntToStr(exp) + "@" + IntToStr(points) +
                           "@" + IntToStr(essence) + "@";
  if (wb_StudyWugon) {
    NotBuilt("TOzm_StudyWugon.SetProgress");
    return;
  }
  if (!wb_Role1 || !wb_Role1->ApplyStudyResult(text, false)) return;
  if (wb_Cursor) wb_Cursor->UseCursorFile(2, 15, art == 1007 ? "cursor\\cur36_02.ani" : "cursor\\cur29_02.ani");
}

void Twb_StageCtrl::OnLearnedSkillRecord(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  const uint16_t art = r.U16("the art");
  const uint16_t level = r.U16("the level");
  const uint32_t third = r.U32("the experience");
  if (wb_Role1) wb_Role1->SetArtRecord(art, level, third);
}
