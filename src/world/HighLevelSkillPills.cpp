// The notices of the pills whose effect runs on the server.
#include "world/Wix_HighLevelSkill.h"

// Looks up the in-use notices by effect or pill index and answers an index out of range with an
// empty text, so callers never receive null.
const char* Twix_HighLevelSkill::EffectNotice(int Index) {
  static const char* const kNotices[kEffectCount] = {
      "自修加倍丹药效中...", "海洋之心药效中...",   "圣洁之心药效中...",   "热血之心药效中...",
      "涌泉之心药效中...",   "正露丸药效中...",     "战斗狼烟药效中...",   "朝阳无极丹药效中...",
      "烈阳乾坤丹药效中...", "炽阳扭转丹药效中...", "幸运之星药效中...",   "无敌幸运之星药效中...",
      "自修加倍丹(大)药效中...", "无极武卷使用中...", "无极铠卷使用中...", "爆击丹药效中...",
      "闪避丹药效中..."};
  return Index >= 0 && Index < kEffectCount ? kNotices[Index] : "";
}

// Indexes follow FElementPills, whose entry 0 is reported to the server as pill 1.
const char* Twix_HighLevelSkill::ElementPillNotice(int Index) {
  static const char* const kNotices[4] = {"烈日丹药效中...", "月痕丹药效中...", "星梦丹药效中...", "寒冰丹药效中..."};
  return Index >= 0 && Index < 4 ? kNotices[Index] : "";
}
