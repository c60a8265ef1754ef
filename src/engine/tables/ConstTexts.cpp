/*
 * Holds the fixed interface texts and builds the pass-code table on first use. The order of the
 * entries is their numbering, so inserting or moving one shifts what readers get. An array given
 * too few texts still compiles and ends in null pointers.
 */
#include "engine/tables/ConstTexts.h"

#include <cstdint>

const TTextArray<1, 32> SpecialOptionOnLabels({
    "切磋叫战 开", "接受参战 开", "加入组织 开", "加入队伍 开", "显示人名 开", "遗物漂浮 开", "情感指令 开",
    "安全交易 开", "技能称号 开", "战斗快捷 开", "建立默契 开", "武功光影 开", "显示天灯 开", "组织合并 开",
    "Q 宝交易 开", "战斗门技 开", "Q 宝邮件 开", "点人密频 开", "Q 宝观摩 开", "师徒关系 开", "自动连线 开",
    "NPC 特技 开", "全萤幕模式", "自动天书 开", "脚夫合成 开", "原料筛选 开", "讯息开关 开", "门派并派 开",
    "损血显示 开", "人物置中 开", "损益效果 图", "总坛光影 开",
});

// Entry n must describe the same switch as entry n of SpecialOptionOnLabels. Entries 23 and 31
// name two modes instead of on and off.
const TTextArray<1, 32> SpecialOptionOffLabels({
    "切磋叫战 关", "接受参战 关", "加入组织 关", "加入队伍 关", "显示人名 关", "遗物漂浮 关", "情感指令 关",
    "安全交易 关", "技能称号 关", "战斗快捷 关", "建立默契 关", "武功光影 关", "显示天灯 关", "组织合并 关",
    "Q 宝交易 关", "战斗门技 关", "Q 宝邮件 关", "点人密频 关", "Q 宝观摩 关", "师徒关系 关", "自动连线 关",
    "NPC 特技 关", "视窗模式", "自动天书 关", "脚夫合成 关", "原料筛选 关", "讯息开关 关", "门派并派 关",
    "损血显示 关", "人物置中 关", "损益效果 字", "总坛光影 关",
});

const TTextArray<0, 14> HelpPageTitles({
    "注意事项", "新手说明", "门派介绍", "武功介面", "装备介面", "指令介面", "系统介面",
    "学习武功", "生活技能", "安全交易", "商店买卖", "物品拍卖", "组织说明", "拜师创派",
});

const TTextArray<0, 8> ChatChannelNames({
    "千里传音", "传音入密", "轻声细语", "门派交谈", "组织交谈", "队伍交谈", "好友交谈", "客服中心",
});

const char* const SceneActionRefusal = "此场景无法";
const TTextArray<0, 8> SceneActionNames({
    "组队", "PK", "切磋", "交易", "使用挪动仪", "使用凌波微步", "抓拿公敌", "叫战",
});

// The lower bound is the character code, so index 'c' reads element 2, "C".
const TTextArray<'a', 26> UpperLetters({
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
});

namespace {

// Our own codes, agreed with our server: a fixed generator, so the table is the same
// constant in every build.
std::array<std::string, 10000> MakePassCodes() {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::array<std::string, 10000> codes;
  uint32_t state = 0x2F6B1D93u;
  for (std::string& code : codes) {
    code.resize(4);
    for (char& c : code) {
      // The state wraps modulo 2^32 and runs on from one code to the next, so changing a constant,
      // the alphabet or the order of draws changes the table and breaks the agreement with the
      // server.
      state = state * 1664525u + 1013904223u;
      c = alphabet[(state >> 16) % 62];
    }
  }
  return codes;
}

}  // namespace

const std::string& PassCodeAt(int row, int column) {
  static const std::array<std::string, 10000> codes = MakePassCodes();
  if (row < 1 || row > 100 || column < 1 || column > 100)
    throw std::out_of_range("pass code " + std::to_string(row) + "/" + std::to_string(column));
  // Row 1, column 1 is element 0; row 2, column 3 is element 102; row 100, column 100 is element
  // 9999.
  return codes[static_cast<size_t>((row - 1) * 100 + column - 1)];
}

const TTextArray<0, 15> BasicSkillNames({
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术", "基本轻功",
    "基本毒术", "基本医术", "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器",
});
