// Emotes and speech: the emote table with its nine lines per emote, the speech line
// over the head, the fight marker and the martial-art effect some items start.
#include <array>
#include <string>

#include "engine/pictures/CachePicDB.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "platform/SysUtils.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/ManProcs.h"

namespace {

// Per emote: the frame count of its face and the nine lines, one per case of who acts
// on whom: [0] own alone, [1] other alone, [2]/[3] own on another (before and after the
// target's name), [4]/[5] another on a third, [6] another on the own character, [7]
// own on itself, [8] another on itself.
struct TEmote {
  // Reaches callers through EmoteFrames; PlayEmote copies it into FEmoteFrames beside the picture
  // number.
  int Frames;
  // The lines are fragments without names: EmoteLine puts the names in and adds no spaces or
  // punctuation of its own, so any mark that belongs between a name and the text has to stand in
  // the fragment.
  std::array<const char*, 9> Lines;
};

// The row position is the emote number, so a row may not be moved or inserted in the middle
// without shifting the picture key and the text of all rows after it. The array takes its size
// from kEmoteCount, the same bound that EmoteKey, EmoteFrames, EmoteLine and PlayEmote check
// against.
const std::array<TEmote, Twb_Man::kEmoteCount> kEmotes = {{
    {4, {"你气的满脸通红，一副怒发冲冠的模样。", "气的满脸通红，一副怒发冲冠的模样。", "你气愤的注视著", "", "气愤的注视著", "", "似乎对你非常的生气，你最好小心一点罗！", "你因为自己的愚蠢而气的直跺脚。", "不知道为了什么在生自己的气。"}},  // 0 fce001
    {4, {"你的脸忽然红了起来，不知道是想到什么？", "的脸忽然红了起来，不知道是想到什么？", "你一看到", "，就不由自主的脸红。", "一看到", "，就不由自主的脸红了起来，关系很暧昧喔！", "一看到你，就不由自主的脸红，你做过什么让人脸红的事吗？", "你为自己的愚蠢感到脸红。", "为了自己的愚蠢感到脸红。"}},  // 1 fce002
    {4, {"你双手向四面一拱，说道：『大家再见！』", "双手向四面一拱，对大家说道：『大家再见！』", "你双手一拱，对", "说道：『后会有期！』", "双手一拱，对", "说道：『后会有期！』", "双手一拱，对你说道：『后会有期！』", "对自己说再见？你确定吗？", "对著自己说再见，难道他想抹脖子自刎？"}},  // 2 fce003
    {4, {"啪啪啪啪啪啪啪...", "忽然间拍起手来，有什么热闹可瞧吗？", "你很用力的为", "鼓掌。", "很用力的为", "鼓掌，手都拍红了。", "很用力的为你鼓掌，好感动喔！", "你对著自己拍拍手，看来你很满意自己的表现。", "对著自己拍拍手，不过那姿势好像猩猩..."}},  // 3 fce004
    {4, {"你感到十分委屈，不由得放声大哭。", "一个人坐在路旁嚎啕大哭，好可怜喔！", "你趴在", "的肩膀上嚎啕大哭", "趴在", "肩膀上嚎啕大哭，把", "趴在你的肩膀上痛哭失声，害你好想抱抱他安慰他。", "老天爷呀！为什么！为什么！为什么！！", "忽然间对著上天捶胸顿足，看来是遇到什么悲惨遭遇了..."}},  // 4 fce005
    {4, {"你翻了翻白眼，『咚！』的一声倒在地上，真是被打败了。", "翻了翻白眼，『咚！』的一声倒在地上晕了过去。", "你昏倒在", "的怀里。", "昏倒在", "的怀里，真甜蜜呀！", "好死不死的昏倒在你的怀里，好... 重... 呀！！", "你感到一阵晕眩，直挺挺的倒在地上。", "忽然间昏死在地上，快帮他急救吧！"}},  // 5 fce006
    {4, {"你高兴的对著大家说：『安～ 安～～ 呀～』", "高兴的对著大家说：『安～ 安～ 呀～』", "你高兴的对著", "说：『安～ 安～ 呀～』", "高兴的对著", "说：『安～ 安～ 呀～』", "高兴的对著你说：『安～ 安～ 呀～』", "你好像从来没看过自己的对自己说：『安～ 安～ 呀～』", "大概太久没上来了，连自己都不认识，对著自己高兴的说：『安～ 安～ 呀～』"}},  // 6 fce007
    {4, {"你快乐的跳起来大叫：『哦～ 耶～～ 』", "快乐的跳起来大叫：『哦～ 耶～～ 』", "你快乐的拉起", "的手一起手舞足蹈。", "拉著", "的手快乐的一起手舞足蹈。", "快乐的拉著你的手兴奋的手舞足蹈。", "你兴奋的手舞足蹈，连路过的行人也感染了你的快乐。", "兴高采烈的手舞足蹈，连你看了也跟着高兴起来。"}},  // 7 fce008
    {4, {"你勾勾你的手指头。", "勾勾他的手指头，是在叫你吗？", "你对著", "勾勾你的手指头，说：『过来～ 过来～』", "边对", "勾勾手指头，边说：『过来～ 过来～』", "边对著你勾勾手指头，边说：『过来～ 过来～』", "你不是已经在这里了吗？", "看起来一副要跟他自己打架的样子。"}},  // 8 fce009
    {4, {"你不怀好意的看着四周，谁是你的下一个猎物呢？", "不怀好意的打量著四周，还不时发出『嘿嘿嘿...』的笑声。", "你上下打量著", "，并露出邪恶而神秘的奸笑。", "带著邪恶而神秘的奸笑上下打量著", "。", "带著邪恶而神秘的奸笑上下打量著你。", "你忽然露出邪恶而神秘的奸笑，想到什么好主意了吗？", "忽然露出邪恶而神秘的奸笑，谁是下一个倒楣鬼呢？"}},  // 9 fce010
    {4, {"你抬起腿来在空中虚踢了几脚，忽然间鞋子跟着飞了出去。", "抬起腿在空中踢了几脚，忽然间鞋子跟着飞了出去。", "你抬起你的臭脚丫瞄准", "的屁屁，用力的踹了几脚。", "抬起他的臭脚丫把", "踹的死去活来。", "抬起他的臭脚丫朝你的屁屁用力的踹了下去，呜～ 好痛...", "你试着想要... 踹你自己？... 好吧, 小心别扭到了...", "想试著把脚抬到屁股上，最好还是先去练练瑜珈吧。"}},  // 10 fce011
    {4, {"你寂寞的望着天空，暗自祈求：『神啊～请赐给我一个知心的男朋友吧！！』", "寂寞的望着天空，暗自祈求：『神啊～请赐给我一个知心的男朋友吧！！』", "你对著", "用力的点头，大喊：『我～愿～～意～～～』", "忽然间对著", "大喊：『我～愿～～意～～～』", "忽然冲到你面前，大喊：『我～愿～～意～～～』", "你不屑的哼了一声，说道：『哼！男人算什么！！』", "不屑的哼了一声，说道：『哼！男人算什么！！』"}},  // 11 fce012
    {4, {"你对著老天爷大喊：『神啊～请赐给我一个女朋友吧！！』", "对著老天爷大喊：『神啊～请赐给我一个女朋友吧！！』", "你鼓起勇气对", "大声的说：『请做我的女朋友！！』", "鼓起勇气对", "大声的说：『请做我的女朋友！！』", "鼓起勇气对你大声的说：『请做我的女朋友！！』", "你自我介绍的说：『嗨！我是帅哥，目前还没有女朋友。』", "自我介绍的说：『嗨！我是帅哥，目前还没有女朋友。』"}},  // 12 fce013
    {4, {"你大声喊叫著：『猪头！猪头！猪头！！！』", "大声喊叫著：『猪头！猪头！猪头！！！』", "你对", "大吼著：『猪头！猪头！猪头！！！』", "对", "大吼著：『猪头！猪头！猪头！！！』", "对你大吼著：『猪头！猪头！猪头！！！』", "你用力敲打著自己的头，还不时喃喃自语：『猪头！猪头！猪头！！！』", "用力敲打著自己的头，还不时喃喃自语：『猪头！猪头！猪头！！！』"}},  // 13 fce014
    {4, {"你不高兴的嘟起了嘴。", "不高兴的嘟起了嘴。", "你不高兴的对", "嘟起了嘴。", "不高兴的对", "嘟起了嘴。", "不高兴的对你嘟起了嘴。", "你嘟起嘴巴，想试试看可以吊几斤猪肉。", "嘟起嘴巴，想试试看可以吊几斤猪肉。"}},  // 14 fce015
    {4, {"你的脸色一阵发青，『哇』的一声吐出一条蜥蜴。", "的脸色一阵发青，『哇』的一声吐出一条蜥蜴。", "你『哇』的一声将胃里的东西一股脑儿的全吐在", "的身上。", "『哇』的一声将胃里的东西一股脑儿的全吐在", "的身上。", "『哇』的一声将胃里的东西一股脑儿的全吐在你的身上，真恶心。", "你『哇』的一声吐的自己满身都是。", "『哇』的一声吐的自己满身都是。"}},  // 15 fce016
    {5, {"你感到非常痛苦，整个表情都扭曲了。", "似乎十分痛苦，整个表情都扭曲了。", "你对著", "露出了十分痛苦的神色。", "对", "露出了十分痛苦的神色。", "对你露出了十分痛苦的神色。", "你十分痛苦的扭曲著脸孔，把路过的行人都吓了一跳。", "十分痛苦的扭曲著脸孔，把你吓了好大一跳。"}},  // 16 fce017
    {5, {"你脸上一红，害羞的低下头。", "脸上一红，害羞的低下头。", "你偷偷的瞄了", "一眼，立刻又害羞的低下头。", "偷偷的瞄了", "一眼，立刻又害羞的低下头。", "偷偷的瞄了你一眼，立刻又害羞的低下头。", "你羞得满脸通红，几乎要滴出血来。", "羞得满脸通红，几乎要滴出血来。"}},  // 17 fce018
    {5, {"唉......", "叹了一口气。", "你为了", "的愚蠢而深深的叹了一口气。", "为了", "的愚蠢而深深的叹了一口气。", "为了你的愚蠢而深深的叹了一口气。", "你十分懊悔的哀声叹气。", "十分懊悔的哀声叹气。"}},  // 18 fce019
    {5, {"嘻嘻嘻...", "偷偷的暗自窃笑。", "你对", "的愚蠢偷偷的笑着。", "对", "的愚蠢暗自窃笑。", "对你的遭遇偷偷的暗自窃笑。", "你拼命的想忍住你的笑，小心别得内伤了。", "拼命的想忍住笑，脸涨成猪肝红色，几乎快得内伤了。"}},  // 19 fce020
    {5, {"你感到一阵伤心，呜呜哀哀的低声啜泣。", "伤心的泪如雨下，似乎十分难过。", "你有感于", "对你的态度，伤心的啜泣起来。", "对著", "伤心的哭泣。", "对你的态度感到十分难过，哀哀的伤心哭泣。", "你无声的啜泣，默默的流著泪。", "在一旁默默的垂泪，不知道发生什么事了。"}},  // 20 fce021
    {5, {"你若有所思的仰望天际。", "若有所思的仰望天际。", "你含情脉脉的凝视著", "，希望他能感受到你的爱意。", "含情脉脉的凝视著", "，多罗曼蒂克呀！", "含情脉脉的凝视著你，你不禁被他深邃的眼神所吸引。", "啊！... 我... 真... 美......", "自恋的搔首弄姿，对自己摆出各种姿势。"}},  // 21 fce022
    {4, {"你笑得前俯后仰，只差没在地上打滚。", "笑得前俯后仰，只差没在地上打滚。", "你对著", "哈哈大笑。", "对著", "哈哈大笑，到底什么事那么好笑呢？", "对著你哈哈大笑，你不禁摸摸自己的脸，有什么不对吗？", "你嘻嘻哈哈的傻笑个不停，不晓得是发生了什么好笑的事。", "嘻嘻哈哈的笑个不停，你真担心他的肚子会笑破。"}},  // 22 fce023
    {5, {"你恶狠狠的瞪著四周的空气... 看到鬼了吗？", "用想咬人的眼神四处张望，是不是有狂犬病呀？", "你恶狠狠的瞪著", "，给我小心一点...", "恶狠狠的瞪著", "，好像想扑过去把他撕裂一般。", "恶狠狠的瞪著你，你最好小心一点。", "你恶狠狠的瞪著... 自己？", "恶狠狠的挤眉弄眼，看起来很滑稽，你不禁被他的鬼脸逗笑了。"}},  // 23 fce024
    {5, {"你打了个哈欠伸伸懒腰，懒洋洋的说：『大家晚安！』", "看起来一副快睡着的样子，懒洋洋的说：『大家晚安！』", "你靠在", "的肩上舒服的呼呼大睡。", "靠在", "的肩上呼呼大睡，口水还很恶心的从微张的嘴角流下。", "靠在你的身上呼呼大睡，口水还很恶心的流到你身上。", "你一个不小心就打起瞌睡。", "忽然间打起瞌睡，口水还滴答滴答的滴在地上。"}},  // 24 fce025
    {4, {"你大声的唱著：『恭喜～恭喜～恭喜你！！』", "大声的唱著：『恭喜～恭喜～恭喜你！！』", "你拍拍", "的背，高兴的说：『恭喜～恭喜～』", "拍拍", "的背，高兴的说：『恭喜～恭喜～』", "拍拍你的背，高兴的说：『恭喜～恭喜～』", "你得意的为自己鼓掌，边说：『我真是太厉害了～』", "骄傲的为自己鼓掌，边说：『我真是太厉害了～』"}},  // 25 fce026
    {5, {"", "", "", "", "", "", "", "", ""}},  // 26 fce027
    {5, {"", "", "你用崇拜的眼神注视著师父", "说：『师父好！！』", "", "", "用崇拜的眼神注视著您说：『师父好！！』", "", ""}},  // 27 fce028
}};

// Emote 4 on a third character names the target once more at the end.
constexpr int kCryOnShoulder = 4;
// Fragment [5] of row 4 breaks off in the middle of a sentence; the target's name and this ending
// complete it.
const char* const kCryOnShoulderEnd = "的肩膀都哭湿了。";

// One item that starts an effect on its wearer: the item number to match, the effect number and
// the offset handed on to SetKongFuEffect.
struct TKongFuItem {
  uint16_t Item;
  int32_t Effect;
  // Signed pixel-style offsets, passed on unchanged; each row has its own because the effects do
  // not all sit at the same spot.
  int32_t DX, DY;
};
// The item numbers are unique, which lets StartKongFuEffectByItem stop at the first match.
constexpr TKongFuItem kKongFuItems[] = {
    {40304, 900001, -5, -40}, {40305, 900004, -1, -35}, {40306, 900005, 0, -40}, {58509, 900011, 0, -40},
    {58510, 900012, 0, -40},  {58511, 900013, 0, -40},  {58512, 900014, 0, -40},
};
// One duration for every item of the table; SetKongFuEffect itself takes any duration.
constexpr uint32_t kKongFuItemMs = 45000;

}  // namespace

// Table numbers count from 0 and picture keys from 1, hence the one added. A number outside the
// table gives an empty key.
std::string Twb_Man::EmoteKey(int Emote) {
  if (Emote < 0 || Emote >= kEmoteCount) return std::string();
  // The prefix changes so that the key keeps three digits: emote 8 gives "fce00" + "9" = fce009,
  // emote 9 gives "fce0" + "10" = fce010. Testing for 9 here instead would turn emote 9 into
  // fce0010.
  return (Emote <= 8 ? "fce00" : "fce0") + IntToStr(Emote + 1);
}

// Zero frames stand for a number outside the table, so a caller that divides by the result has to
// check it first.
int Twb_Man::EmoteFrames(int Emote) {
  if (Emote < 0 || Emote >= kEmoteCount) return 0;
  return kEmotes[static_cast<size_t>(Emote)].Frames;
}

// Builds the chat text for one case. Actor is used only by the cases in which another character
// acts, since the own lines already begin with the word for "you"; Target is used only where a
// third party's name belongs in the sentence. The other arguments are ignored, so callers may pass
// them regardless.
std::string Twb_Man::EmoteLine(int Emote, TEmoteCase Case, const std::string& Actor, const std::string& Target) {
  if (Emote < 0 || Emote >= kEmoteCount) return std::string();
  const auto& t = kEmotes[static_cast<size_t>(Emote)].Lines;
  switch (Case) {
    case TEmoteCase::OwnAlone: return t[0];
    // The name goes between two fragments: emote 3 on a target named A gives 你很用力的为 + A + 鼓掌。
    case TEmoteCase::OwnOnOther: return t[2] + Target + t[3];
    case TEmoteCase::OwnOnSelf: return t[7];
    case TEmoteCase::OtherAlone: return Actor + t[1];
    case TEmoteCase::OtherOnOwn: return Actor + t[6];
    case TEmoteCase::OtherOnSelf: return Actor + t[8];
    case TEmoteCase::OtherOnThird: {
      std::string line = Actor + t[4] + Target + t[5];
      // Emote 4 by A on B reads A 趴在 B 肩膀上嚎啕大哭，把 B 的肩膀都哭湿了。 so the target is named twice.
      if (Emote == kCryOnShoulder) line += Target + kCryOnShoulderEnd;
      return line;
    }
  }
  // Reached only with a Case value that the switch does not list, as each listed case returns.
  return std::string();
}

// Starts the face over the head and writes the matching chat line. A number outside the table
// changes nothing, so an emote already showing goes on. TargetId 0 means no target.
void Twb_Man::PlayEmote(int Emote, int32_t TargetId) {
  if (Emote < 0 || Emote >= kEmoteCount) return;
  // Without the picture store the number is -1, yet the emote still counts as shown and the chat
  // line is still written.
  FEmotePic = wb_CachePicDB ? wb_CachePicDB->GetPictureNo(EmoteKey(Emote)) : -1;
  FEmoteFrames = EmoteFrames(Emote);
  FEmoteShown = 1;
  // Starting again during a running emote restarts its clock.
  FEmoteTime = wb_NowTime;

  // With no manager or no own character this stays null, and the emote is then worded as another
  // character's.
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  const bool byOwn = own == this;
  const bool onSelf = TargetId != 0 && TargetId == FId;
  // Leaves out the own character as actor, so that its emote on itself falls under onSelf and not
  // here.
  const bool onOwn = !byOwn && own && TargetId != 0 && TargetId == own->FId;
  std::string target;
  // The name is looked up only for a target other than the actor, because the self cases have no
  // place for it.
  if (TargetId != 0 && !onSelf && wb_ManManager) {
    // A target that has left the map gives an empty name.
    if (const Twb_Man* m = wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(TargetId))) target = m->GetShownName();
  }
  // Four cases arise for others and three for the own character. With own id 7 and an actor with
  // id 9, target 0 gives OtherAlone, 9 gives OtherOnSelf, 7 gives OtherOnOwn and 12 gives
  // OtherOnThird.
  TEmoteCase c;
  if (byOwn)
    c = TargetId == 0 ? TEmoteCase::OwnAlone : onSelf ? TEmoteCase::OwnOnSelf : TEmoteCase::OwnOnOther;
  else
    c = TargetId == 0 ? TEmoteCase::OtherAlone
        : onSelf      ? TEmoteCase::OtherOnSelf
        : onOwn       ? TEmoteCase::OtherOnOwn
                      : TEmoteCase::OtherOnThird;
  AddNoticeChatLine(EmoteLine(Emote, c, GetShownName(), target), 7, true, -1);
}

// Replaces whatever speech was showing: position, start time and text are all set anew, so the new
// line gets its full time.
void Twb_Man::ShowSpeech(const std::string& Text, bool CheckLinks) {
  FSpeechDX = -83;
  FSpeechDY = -118;
  FSpeaking = 1;
  FSpeechTime = wb_NowTime;
  // The stored text is the expanded one; CheckLinks is only handed through to the expansion.
  FSpeechText = ExpandItemLinks(Text, CheckLinks);
}

// Calling it again while the marker shows restarts its time. The picture number is -1 when there
// is no picture store.
void Twb_Man::ShowFightMarker() {
  FFightMarker = 1;
  FFightMarkerTime = wb_NowTime;
  FFightMarkerPic = wb_CachePicDB ? wb_CachePicDB->GetPictureNo("FGT002") : -1;
}

// Only stores the values. It leaves FKongFuShown alone, so a caller that wants the effect visible
// sets that flag itself, as StartKongFuEffectByItem does.
void Twb_Man::SetKongFuEffect(int32_t DX, int32_t DY, int32_t EffectNo, uint8_t Variant, uint32_t Start,
                              uint32_t Duration) {
  FKongFuDX = DX;
  FKongFuDY = DY;
  FKongFuNo = EffectNo;
  FKongFuVariant = Variant;
  FKongFuStart = Start;
  FKongFuDuration = Duration;
}

// An item that is not in the table leaves a running effect as it is. Item 40305, for example,
// starts effect 900004 at offset -1, -35 with variant 0, counted from the current frame time.
void Twb_Man::StartKongFuEffectByItem(uint16_t Item) {
  for (const TKongFuItem& k : kKongFuItems) {
    if (k.Item != Item) continue;
    FKongFuShown = 1;
    SetKongFuEffect(k.DX, k.DY, k.Effect, 0, wb_NowTime, kKongFuItemMs);
    return;
  }
}
