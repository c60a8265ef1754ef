// The own martial arts: study progress (104) and one learned-art record (128).
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/NotBuilt.h"
#include "features/martial/StudyWugon.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Cursor.h"
#include "world/Role.h"

namespace {

void OnStudyWugon(TStageContext&, TPayloadReader& r) {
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
    NotBuilt("features/martial", "server message 104 (TOzm_StudyWugon.SetProgress)");
    return;
  }
  if (!wb_Role1 || !wb_Role1->ApplyStudyResult(text, false)) return;
  if (wb_Cursor) wb_Cursor->UseCursorFile(2, 15, art == 1007 ? "cursor\\cur36_02.ani" : "cursor\\cur29_02.ani");
}

void OnLearnedSkillRecord(TStageContext&, TPayloadReader& r) {
  const uint16_t art = r.U16("the art");
  const uint16_t level = r.U16("the level");
  const uint32_t third = r.U32("the experience");
  if (wb_Role1) wb_Role1->SetArtRecord(art, level, third);
}

}  // namespace

void RegisterArtHandlers(TDispatch& d) {
  d.Add(104, "OnStudyWugon", OnStudyWugon);
  d.Add(128, "OnLearnedSkillRecord", OnLearnedSkillRecord);
}
