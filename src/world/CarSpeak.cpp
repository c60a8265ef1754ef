// What escorted persons and mercenaries say when clicked: a line by their route, the
// state of the escort job, the game calendar or chance.
#include <array>
#include <string>

#include "platform/Random.h"
#include "world/Car.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

// The places of the talk table's rows, 0..4.
constexpr std::array<const char*, 5> kPlaces = {"西夏", "大理", "华山山脚", "衡山山脚", "京城"};
// Same order as kPlaces, but the two mountains are named without their foot (山脚), because entries
// 15..19 speak of the scenery on the road.
constexpr std::array<const char*, 5> kSights = {"西夏", "大理", "华山", "衡山", "京城"};
// These index both tables above and are the offsets within Talk's rows of five, so the three
// orders must change together.
enum : int { kXixia = 0, kDali = 1, kHuashan = 2, kHengshan = 3, kCapital = 4 };

// Entries 25..29. The escorted persons reach them as Talk(a + 21) with a from 4 to 8.
constexpr std::array<const char*, 5> kTalkTail = {
    "今天天气真好！", "你看起来很强的样子，值得人信赖", "走得好累啊，真想休息一下", "真想早点到达目的地",
    "这么久没回去了，好想念我的故乡呀"};
constexpr std::array<const char*, 10> kLove = {
    "不管你在天涯海角，我的心都在想著你!",
    "我不相信永远的爱情，因为我只会一天比一天更爱你!",
    "爱是什么?爱就是在你有需要的时候陪著你!在你不需要的时候，会等你!",
    "爱你的心天荒、爱你的人地老，此情不渝...",
    "你是我一生最爱的人，只要想著你、牵著你的手，我就回不了头!",
    "你不是我的回忆，你是我永远的恋人，所以我们无法成为朋友，因为对你还是爱...",
    "相遇、认识已有段日子了，也该是我鼓起勇气的时候，我想对你说三个字：「我爱你」",
    "我决定...爱你一万年～",
    "钱财难随，命运无常，唯有真爱，地久天长...",
    "我没有甜言蜜语，只有一句：「我爱你」!"};
// Mercenary picks these by fixed index: 0 before the new year, 1..2 at new year, 3..5 around the
// lantern festival, 6..8 the dragon boat festival, 9..11 mid-autumn. Moving a line means changing
// its index there.
constexpr std::array<const char*, 12> kFestival = {
    "快要过年了，得赶快去采购一些年货才行",
    "恭喜发财，新年快乐，祝你早日名扬岚霄星侣世界",
    "又过了一年，今年也要好好的努力",
    "元宵节又快到了，得先想好几个灯谜",
    "我得快去买灯笼、吃元宵、猜灯谜，过个好元宵节了",
    "元宵过了，今年的年节也过了，有点寂寞...",
    "过几天就端午了，好想吃粽子哦",
    "今天是端午节，别忘了吃粽子、喝雄黄酒、赏龙舟",
    "粽子吃太多了，肚子不太舒服",
    "天气有点凉了，再过几天就是中秋节了",
    "人有悲欢离合，月有阴晴圆缺，中秋节快乐",
    "中秋又过了，今年有赏到月亮吗?"};
// Four lines for each season from spring to winter, so a line sits at 4 * season + 0..3.
constexpr std::array<const char*, 16> kSeason = {
    "春天的天气真暖和，是个游山玩水的好天气", "春天百花齐放，别忘了停下脚步来欣赏风景",
    "已经春天了，怎么还是有点冷",             "最近天气不太稳定，各地都在打春雷",
    "好热的夏天呀，真想喝杯茶休息一下",       "夏天还是要到海边看星星最好呀",
    "炎炎夏日，好想找个地方小睡一番",         "今天是阳光普照的好天气，趁机会把自己晒黑",
    "已经秋天了，难怪有点寒意",               "今年的枫叶很漂亮哦，要不要一起去赏枫",
    "秋天到了，记得出门多带件衣服",           "秋风清，秋月明，又到中秋了",
    "快下雪了，天气会越来起冷",               "这么冷的天气，老天爷真是不给人好日子过",
    "手都快冻僵了，快到京城喝杯热酒暖暖身子", "冬季万物凋零，令人感叹人生的无奈、世道的无情呀"};
// The mercenaries' sayings about the martial path.
constexpr std::array<const char*, 4> kSayings = {"习武之人，先修心，后修身", "一日练一日功，一日不练十日空",
                                                  "刀剑无眼，出手之前要三思", "武道无尽头，强中自有强中手"};

// The talk table, entries 0..39.
std::string Talk(int Entry) {
  // Entries 0..24 are five rows of five places. Entry 17, for example, is row 15 plus place 2: the
  // scenery on the way to 华山.
  if (Entry >= 0 && Entry <= 4) return std::string("我来自") + kPlaces[static_cast<size_t>(Entry)];
  if (Entry >= 5 && Entry <= 9) return std::string("我正要去") + kPlaces[static_cast<size_t>(Entry - 5)];
  if (Entry >= 10 && Entry <= 14) return std::string("麻烦你送我去") + kPlaces[static_cast<size_t>(Entry - 10)];
  if (Entry >= 15 && Entry <= 19)
    return std::string("没想到到") + kSights[static_cast<size_t>(Entry - 15)] + "的路上，风景真不错";
  if (Entry >= 20 && Entry <= 23)
    return std::string("还有多久到") + kPlaces[static_cast<size_t>(Entry - 20)] + "？我有要紧事啊";
  // Has its own branch because its text uses a half-width question mark, unlike entries 20..23.
  if (Entry == 24) return "还有多久到京城?我有要紧事啊";
  if (Entry >= 25 && Entry <= 29) return kTalkTail[static_cast<size_t>(Entry - 25)];
  if (Entry >= 30 && Entry <= 39) return kLove[static_cast<size_t>(Entry - 30)];
  // A number outside 0..39 gives an empty text instead of indexing past a table.
  return {};
}

// The same words as Talk's entries 0..4 but without its range check, so Place must be 0..4.
std::string From(int Place) { return std::string("我来自") + kPlaces[static_cast<size_t>(Place)]; }
std::string GoingTo(int Place) { return std::string("我正要去") + kPlaces[static_cast<size_t>(Place)]; }

// The line of a person on its way to Place: asked by its own escort (the job's state
// picks the row; nothing without the job item) or by a passer-by.
std::string Underway(bool Own, int Cond, int Place) {
  if (!Own) return GoingTo(Place);
  if (Cond < 0) return {};
  // Each step of Cond moves one row down the talk table: 0 asks to be taken to the place, 1
  // praises the scenery, 2 asks how long it still takes. Cond 1 with kHuashan gives 10 + 5 + 2 =
  // 17.
  return Talk(10 + 5 * Cond + Place);
}

// The first escorted persons, 51019..51054.
std::string FirstPersons(int32_t Code, bool Own, int Cond) {
  // Three destinations for each home, the homes in the order of kPlaces without the capital; a
  // home is not among its own three.
  static constexpr std::array<int, 12> kRoute = {kDali,     kHuashan, kHengshan, kXixia,     kHuashan, kHengshan,
                                                 kDali,     kXixia,   kHengshan, kDali,      kXixia,   kHuashan};
  // The 36 codes run through the twelve routes three times. 51035 gives 16 % 12 = 4: home 4 / 3 =
  // 1, 大理, and destination kHuashan.
  const int r = (Code - 51019) % 12;
  const int a = Random(9);
  // Must come before the a >= 4 test, which would otherwise turn 8 into entry 29; these persons
  // stay silent instead.
  if (a == 8) return {};
  if (a == 3) return Talk(r / 3);
  if (a >= 4) return Talk(a + 21);
  return Underway(Own, Cond, kRoute[static_cast<size_t>(r)]);
}

// The later escorted persons, 51297..51320 and 51501.
std::string LaterPersons(int32_t Code, bool Own, int Cond) {
  // Destination and home share one index, so both tables must be changed in step.
  static constexpr std::array<int, 8> kRoute = {kHuashan, kHengshan, kXixia, kDali, kCapital, kCapital, kCapital, kCapital};
  static constexpr std::array<int, 8> kHome = {kCapital, kCapital, kCapital, kCapital, kHuashan, kHengshan, kXixia, kDali};
  // 51501 lies outside the run of 24 codes, yet still gets a valid index: 204 % 8 = 4, the capital
  // as its destination.
  const int r = (Code - 51297) % 8;
  const bool yangzhou = Code == 51501;
  const int a = Random(9);
  if (a == 3) return yangzhou ? "我来自扬州" : From(kHome[static_cast<size_t>(r)]);
  if (a >= 4) return Talk(a + 21);
  // Stands before Underway, so the owner of this person hears the home line whatever the job's
  // state, while a passer-by hears the destination.
  if (Own && yangzhou) return "我来自扬州";
  return Underway(Own, Cond, kRoute[static_cast<size_t>(r)]);
}

// The rich officials, 51204..51209 and 51283..51296.
std::string RichOfficials(int32_t Code, bool Own, int Cond) {
  const int a = Random(9);
  if (Code <= 51209) {
    static constexpr std::array<int, 6> kRoute = {kDali, kHuashan, kHengshan, kHuashan, kHengshan, kXixia};
    const int r = (Code - 51204) % 6;
    // The first three codes start from 西夏 and the last three from 大理, matching the two halves of
    // kRoute.
    if (a == 3) return From(r >= 3 ? kDali : kXixia);
    if (a >= 4) return Talk(a + 21);
    return Underway(Own, Cond, kRoute[static_cast<size_t>(r)]);
  }
  static constexpr std::array<int, 14> kHome = {kCapital, kCapital, kCapital, kCapital,  kHuashan,  kHengshan, kXixia,
                                                kDali,    kHuashan, kHuashan, kHuashan,  kHengshan, kHengshan, kHengshan};
  static constexpr std::array<int, 14> kRoute = {kHuashan, kHengshan, kXixia, kDali,  kCapital, kCapital, kCapital,
                                                 kCapital, kXixia,    kDali,  kHengshan, kXixia, kDali,    kHuashan};
  // One index for both tables: 51291 gives 8, from 华山 to 西夏.
  const int r = (Code - 51283) % 14;
  if (a == 3) return From(kHome[static_cast<size_t>(r)]);
  if (a >= 4) return Talk(a + 21);
  return Underway(Own, Cond, kRoute[static_cast<size_t>(r)]);
}

// A mercenary talks of the season, the festivals near the day, or the martial path;
// another's mercenary may also say whose bodyguard it is.
std::string Mercenary(bool Own, const Twb_Man* Owner) {
  // Months count from 0. Without a scene state month and day are both 0, which leads to spring
  // lines below.
  const int month = wb_SceneState ? wb_SceneState->FMonth : 0;
  const int day = wb_SceneState ? wb_SceneState->FDay : 0;
  const int s = (month / 3) % 4;
  const auto season = [](int Entry) { return std::string(kSeason[static_cast<size_t>(Entry)]); };
  const auto festival = [](int Entry) { return std::string(kFestival[static_cast<size_t>(Entry)]); };
  // The owner's draw stops at 6, so the bodyguard line at the end is left to other listeners, who
  // reach it with 7 or 8.
  const int a = Random(Own ? 7 : 9);
  if (a <= 2) return season(4 * s + Random(4));
  if (a <= 4) {
    // Drawn before the switch for the branches that fall back to one of the first three lines of a
    // season.
    const int k = Random(3);
    switch (month) {
      case 0:
        if (day == 0) return season(k);
        if (day == 1) return festival(1);
        if (day <= 8) return festival(2);
        if (day <= 14) return festival(3);
        if (day == 15) return festival(4);
        if (day <= 29) return festival(5);
        return {};
      // Month 3 is in season 1, hence the fixed 4 + k for summer.
      case 3: return day >= 6 && day <= 29 ? festival(6) : season(4 + k);
      case 4:
        if (day <= 3) return festival(6);
        if (day == 4) return festival(7);
        return day <= 29 ? festival(8) : std::string();
      case 7:
        if (day <= 13) return festival(9);
        if (day == 14) return festival(10);
        return day <= 29 ? festival(11) : std::string();
      case 11: return festival(0);
      default: {
        const int j = Random(5);
        // Five equal chances: the season's four lines and the general remark on fine weather.
        return j == 4 ? Talk(25) : season(4 * s + j);
      }
    }
  }
  if (a <= 6) return kSayings[static_cast<size_t>(Random(4))];
  return std::string("我是") + (Owner ? Owner->GetName() : std::string()) + "的" + "保镖";
}

}  // namespace

// The code ranges tested here keep the subtractions and remainders in the helpers from going
// negative, so a new range needs matching tables there. A kind or code not listed gives an empty
// line.
std::string Twb_Car::ChooseLine() const {
  const bool own = FOwner && wb_ManManager && wb_ManManager->FOwnMan == FOwner;
  // The rating is looked up by the person's own code, which serves as the job item's number; -1
  // makes Underway give the owner no line.
  const int cond = wb_Role1 ? wb_Role1->GetItemWearRating(static_cast<uint16_t>(FCode)) : -1;
  const auto in = [this](int32_t lo, int32_t hi) { return FCode >= lo && FCode <= hi; };
  switch (FKind) {
    case 3:
    case 4:
    case 5:
      if (in(51019, 51054)) return FirstPersons(FCode, own, cond);
      if (in(51297, 51320) || FCode == 51501) return LaterPersons(FCode, own, cond);
      return {};
    case 6:
      if (in(51204, 51209) || in(51283, 51296)) return RichOfficials(FCode, own, cond);
      return {};
    case 7: return Mercenary(own, FOwner);
    default: return {};
  }
}
