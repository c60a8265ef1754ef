// The command panel's icons and names by group, and the run of a command.
#include <array>
#include <span>
#include <string>

#include "hud/CommandForm.h"
#include "ui/WidgetPaint.h"
#include "world/SceneState.h"
#include "world/WorldState.h"

namespace {

// Both members point at string literals, so copies and spans of these entries stay valid for the
// whole run. Name is the text shown; Picture is a key that PictureNo turns into a number when it
// is asked for.
struct TCommand {
  const char* Name;
  const char* Picture;
};

// An entry's place is its index, counted from 0. 天外飞仙 at index 12 has to stay last, because
// GetCommandPicture hides whichever entry ends this group; a command appended behind it would be
// hidden in its stead.
constexpr TCommand kGroup1[] = {
    {"千里传音", "btn003"},   {"传音入密", "btn004"},     {"轻声细语", "btn005"},     {"门派交谈", "btn006"},
    {"组织交谈", "btn007"},   {"队伍交谈", "btn008"},     {"好友交谈", "btn151"},     {"拒听名单", "btn121"},
    {"设定好友名单", "btn127"}, {"查看线上好友", "btn128"}, {"切换频道", "btn147"},     {"设定切换频道", "btn148"},
    {"天外飞仙", "btn010"},
};

// Inserting in the middle shifts the index of every later command, so a caller's fixed number
// would then mean another command. Pictures may repeat: 拒收名单 at index 22 uses btn121, as 拒听名单 in
// group 1 does.
constexpr TCommand kGroup2Commands[] = {
    {"PK战斗", "btn015"},           {"评估", "btn016"},         {"求救", "btn017"},
    {"叫战", "btn019"},             {"切磋", "btn026"},         {"多方参战", "btn139"},
    {"参战", "btn028"},             {"观战", "btn131"},         {"组织队伍", "btn021"},
    {"招募队员", "btn022"},         {"逐出队伍", "btn023"},     {"脱离队伍", "btn024"},
    {"解散队伍", "btn025"},         {"威吓", "btn027"},         {"捉拿公敌", "btn138"},
    {"乞讨", "btn142"},             {"小队康乐活动之一", "btn137"}, {"Q宝状态", "btn158"},
    {"Q宝交易", "btn157"},          {"佣兵属性", "btn146"},     {"化缘", "btn159"},
    {"娱乐场", "btn169"},           {"拒收名单", "btn121"},     {"恩爱", "btn179"},
    {"雇用脚夫(仆人)", "btn185"},   {"取消雇用脚夫(仆人)", "btn186"}, {"雇用书僮", "btn191"},
    {"取消雇用书僮", "btn192"},     {"镶嵌", "btn187"},         {"家的状态", "btn161"},
    {"缴房屋税", "btn162"},
};

// Entries 7 and 9 share btn155, and 8 and 10 share btn156, so only the index tells the talisman
// commands apart.
constexpr TCommand kGroup3Commands[] = {
    {"修炼内力1", "btn030"},    {"练习武功", "btn031"},        {"设定内力成数", "btn032"},
    {"施展内功", "btn033"},     {"建立默契", "btn133"},        {"取消默契", "btn134"},
    {"培养感情", "btn135"},     {"制作生死符或寒冰生死符", "btn155"}, {"解生死符或寒冰生死符", "btn156"},
    {"制作玄冰生死符", "btn155"}, {"解玄冰生死符", "btn156"},     {"自宫", "btn166"},
};

// Indexes 0 to 24 run in step with btn040 to btn064, but index 25 jumps to btn164, so the picture
// key must be read from the table and not computed from the index.
constexpr TCommand kGroup4[] = {
    {"生气", "btn040"},     {"脸红", "btn041"},     {"大家再见", "btn042"}, {"掌声鼓励", "btn043"},
    {"哭天喊地", "btn044"}, {"昏倒", "btn045"},     {"安安", "btn046"},     {"欢天喜地", "btn047"},
    {"照过来", "btn048"},   {"不怀好意", "btn049"}, {"踹一脚", "btn050"},   {"征求男友", "btn051"},
    {"征求女友", "btn052"}, {"猪头", "btn053"},     {"嘟嘴", "btn054"},     {"想吐", "btn055"},
    {"非常痛苦", "btn056"}, {"害羞", "btn057"},     {"叹气", "btn058"},     {"偷笑", "btn059"},
    {"伤心啜泣", "btn060"}, {"含情脉脉", "btn061"}, {"哈哈大笑", "btn062"}, {"耍狠", "btn063"},
    {"想睡觉", "btn064"},   {"恭喜", "btn164"},
};

// The keys follow no single pattern here (btn068, btnN153, ptbm), and each is passed on exactly as
// written.
constexpr TCommand kGroup5[] = {
    {"推举帮主", "btn068"},         {"创立组织", "btn069"},     {"订立组织规定", "btn070"},
    {"让位给其他人", "btn071"},     {"宣战", "btn072"},         {"求援", "btn141"},
    {"谈和", "btn073"},             {"缔结同盟", "btn074"},     {"解除同盟", "btn075"},
    {"指定位阶", "btn076"},         {"提钱", "btn077"},         {"寄信给全组织人员", "btn126"},
    {"赠与封号", "btn081"},         {"招收帮众", "btn082"},     {"开除帮众", "btn083"},
    {"捐钱", "btn084"},             {"脱离组织", "btn085"},     {"罢免现任帮主", "btn086"},
    {"取消罢免帮主", "btn087"},     {"查看组织上线人员", "btn088"}, {"查询组织所有名单", "btnN153"},
    {"查看组织干部", "btn089"},     {"组织情报", "btn143"},     {"捐献物资", "btn145"},
    {"总坛布置", "btn144"},         {"查询总坛物品", "btn149"}, {"组织合并", "btnN154"},
    {"组织解散", "btnN152"},        {"设定收购金额", "ptbm"},
};

// btn145, btn122 and btn167 each occur twice in this group, so a picture number cannot be traced
// back to one command.
constexpr TCommand kGroup6[] = {
    {"背叛师门", "btn067"},       {"更改外号", "btn090"},     {"拍卖", "btn091"},
    {"删除角色", "btn092"},       {"安全交易", "btn114"},     {"授权捡取遗物物品", "btn110"},
    {"新手说明", "btn112"},       {"充值", "btn117"},         {"查询剩余点数", "btn122"},
    {"寄喜帖", "btn140"},         {"查询死亡公告", "btn168"}, {"查询拍卖物品", "btn079"},
    {"寄信给客服中心", "btn178"}, {"音乐选单", "btn184"},     {"商城交易", "kbtn001"},
    {"娱乐币兑换", "ExBonus"},    {"每日登入好礼", "btn145"}, {"兑换选单", "outfort"},
    {"贴心提醒", "btn190"},       {"积分兑奖", "btn193"},     {"简/繁转换", "move457"},
    {"光影信息", "btn167"},       {"系统背包", "btn145"},     {"内挂", "btn122"},
    {"丹药时效显示", "btn167"}, {"门派", "btn065"},
    // The master-and-apprentice commands, beside the sect's.
    {"为人师表", "btn066"},     {"拜师", "btn029"},         {"查询师父", "btn018"},
    {"学武消点", "btn020"},
};

// Stops the build when an entry is added or dropped without the count being changed too. It does
// not notice two entries swapped, which would silently change what their indexes mean.
static_assert(std::size(kGroup1) == 13 && std::size(kGroup2Commands) == 31 && std::size(kGroup3Commands) == 12 &&
              std::size(kGroup4) == 26 && std::size(kGroup5) == 29 && std::size(kGroup6) == 30);

// The span refers to the static tables and copies nothing. An unknown group gives an empty span,
// so the range checks in both callers refuse every index without a case of their own.
std::span<const TCommand> Group(int32_t group) {
  switch (group) {
    case 1: return kGroup1;
    case 2: return kGroup2Commands;
    case 3: return kGroup3Commands;
    case 4: return kGroup4;
    case 5: return kGroup5;
    case 6: return kGroup6;
    default: return {};
  }
}

}  // namespace

// Gives the picture number, or -1 for an unknown group, an index out of range or a command hidden
// from this session.
int32_t Twb_CommandForm::GetCommandPicture(int32_t Group, int32_t Index) {
  // The parameter hides the function of the same name, hence the leading colons. The span is not
  // const because the next step may shorten it: with wb_GMView at 0, group 1 goes from 13 entries
  // to 12 and index 12 yields -1.
  std::span<const TCommand> commands = ::Group(Group);
  // The last command of group 1 is the game master's.
  if (Group == 1 && SessionValue(&TWorldState::wb_GMView) == 0) commands = commands.first(commands.size() - 1);
  // The sign is tested before the cast, since a negative number turned into size_t becomes a huge
  // one.
  if (Index < 0 || static_cast<size_t>(Index) >= commands.size()) return -1;
  return WidgetPaint().PictureNo(commands[static_cast<size_t>(Index)].Picture);
}

// Here wb_GMView plays no part: index 12 of group 1 has a name even when GetCommandPicture answers
// -1 for it. Visibility must therefore be judged by the picture, while an empty name only means
// that the group or index does not exist.
std::string Twb_CommandForm::GetCommandName(int32_t Group, int32_t Index) {
  const std::span<const TCommand> commands = ::Group(Group);
  if (Index < 0 || static_cast<size_t>(Index) >= commands.size()) return {};
  return commands[static_cast<size_t>(Index)].Name;
}
