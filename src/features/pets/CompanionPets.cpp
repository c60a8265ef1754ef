// The own companion pets (183/10-22, 25, 26, 32): buying and receiving one, renaming,
// the list of the player's pets, boarding and discarding, spent growth points, the
// lines after caring for the pet and what it does while the player works. A payload
// that ends early stops the handler at the missing field.
#include <array>
#include <string>

#include "features/pets/PetValues.h"
#include "features/pets/PetsState.h"
#include "features/pets/cs_PetListForm.h"
#include "features/pets/cs_PetTradeForm.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "scene/SceneCtrl.h"
#include "ui/MessageForm.h"
#include "world/PetItemStore.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "world/WorldState.h"

namespace {

void Box(const std::string& text) {
  if (wb_MessageForm) wb_MessageForm->ShowMessage(text);
}

// Gives an empty name when there is no role, so the notices built from it then show only their
// fixed text.
std::string PetName() { return GameContext().Role() ? GameContext().Role()->GetPetName() : std::string(); }

}  // namespace

void TPetsState::OnPetBought(TSessionContext& c, TPayloadReader& r) {
  r.U8("the first byte");
  const uint8_t result = r.U8("the result");
  // This is the new balance, not a price: both results store it over FMoney as it stands.
  const uint32_t money = r.U32("the money");
  Twb_Role* role = c.Role();
  if (result == 1) {
    if (role) {
      // The first free slot is taken and the search stops there. FPetOut counts from 1 because 0
      // means that no pet is out: with indexes 0 and 1 in use, index 2 is marked and FPetOut
      // becomes 3. With no free slot FPetOut stays as it was, while the money is still updated.
      for (size_t i = 0; i < role->FPets.size(); ++i)
        if (!role->FPets[i].InUse) {
          role->FPets[i].InUse = 1;
          role->FPetOut = static_cast<uint8_t>(i + 1);
          break;
        }
      role->FMoney = money;
    }
    // The same reply can end a trade or a plain purchase, and TakePetTradeEnd decides which text
    // is shown. OnPetDiscarded asks it in the same way.
    note_form::Notice(TakePetTradeEnd() ? "完成Q宝交易!" : "购买Q宝成功!", 2);
  } else if (result == 2) {
    if (role) role->FMoney = money;
    note_form::Notice(TakePetTradeEnd() ? "Q宝交易失败!" : "购买Q宝失败!", 1);
  }
}

void TPetsState::OnPetRenamed(TSessionContext& c, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  const std::string field = r.Bytes(10, "the name");
  if (result == 1) {
    // The name field has a fixed width of 10 bytes and is cut at its first zero byte. When there
    // is none, find gives npos and substr keeps all ten.
    if (c.Role()) c.Role()->SetPetName(field.substr(0, field.find('\0')));
    note_form::Notice("更改Q宝名称成功!", 0);
  } else if (result == 2) {
    note_form::Notice("更改Q宝名称失败!", 0);
  }
}

// 12 stores the records and opens the pet list, 22 only stores them.
void TPetsState::OnPetList(TSessionContext& c, TPayloadReader& r) {
  const uint8_t count = r.U8("the count");
  // An empty list stops here, so it does not open the window even for sub code 12, and the stored
  // records stay.
  if (count == 0) return;
  Twb_Role* role = c.Role();
  // Without a role the records are still read and passed over, with 5 as the limit, so the list
  // can open all the same.
  const int slots = role ? static_cast<int>(role->FPets.size()) : 5;
  for (int n = 1; n <= count; ++n) {
    // A list that ends before its count keeps what came.
    if (r.AtEnd()) break;
    // A sixth record has no place: the list ends there, without the window.
    if (n > slots) return;
    r.U8("the first byte");
    TRolePetRecord v;
    v.Species = r.U16("the species");
    v.Name = r.Text8("the name").substr(0, 10);
    handlers::ReadPetValues(r, v);
    const uint8_t sick = r.U8("the sick flag");
    v.GrowthPoints = r.U8("the growth points");
    v.FosterTime = r.I32("the kept value");
    v.Exp = r.I32("the experience");
    for (int32_t& e : v.SkillExp) e = r.I32("a skill experience");
    if (!role) continue;
    TRolePetRecord& rec = role->FPets[static_cast<size_t>(n - 1)];
    // These three fields are taken from the old record, because the assignment below replaces the
    // whole record and would lose them.
    v.Emotion = rec.Emotion;
    v.Sick = rec.Sick;
    v.Money = rec.Money;
    v.InUse = 1;
    rec = v;
    // Both setters must run after the assignment, or the copied record would overwrite what they
    // set. They are given the number n counted from 1, while the array index is n - 1.
    role->SetPetEmotionFromMood(n, v.Mood);
    role->SetPetSickFlag(n, sick);
  }
  if (r.CurrentSubCode() != 12) return;
  Tcs_PetListForm::Ensure().Open();
}

void TPetsState::OnPetFostered(TSessionContext& c, TPayloadReader& r) {
  // An empty payload leaves before PopEffect. With a result byte PopEffect runs whatever the
  // result is, even one that shows no box.
  if (r.AtEnd()) return;
  const uint8_t result = r.U8("the result");
  if (result == 1) {
    Box("寄养Q宝成功!");
    // Only the number of the pet that is out is cleared; its record in FPets is left alone here.
    if (c.Role()) c.Role()->FPetOut = 0;
  } else if (result == 2) {
    Box("寄养Q宝失败!");
  }
  if (wb_SceneCtrl) wb_SceneCtrl->PopEffect();
}

void TPetsState::OnPetDiscarded(TSessionContext& c, TPayloadReader& r) {
  if (r.AtEnd()) return;
  const uint8_t result = r.U8("the result");
  if (result == 1) {
    if (Twb_Role* role = c.Role()) {
      role->RemovePet(0);
      role->FPetOut = 0;
    }
    // The pet's item store and the two pending item lists are emptied even without a role, so that
    // nothing of the discarded pet is left in them.
    SessionValue(&TWorldState::wb_PetItems).Clear();
    if (TPetsState* pets = PetsState()) {
      pets->FPutItems.clear();
      pets->FTakeItems.clear();
    }
    Box(TakePetTradeEnd() ? "完成Q宝交易!" : "抛弃Q宝成功!");
  } else if (result == 2) {
    Box(TakePetTradeEnd() ? "Q宝交易失败!" : "抛弃Q宝失败!");
  }
}

void TPetsState::OnPetGrowFailed(TSessionContext& c, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  // Pairs of attribute and value follow until the payload ends, and they are applied whatever the
  // result is; the result only decides about the box. For example 2, 1, 30, 3, 12 sets learning to
  // 30 and stamina to 12 and then shows the failure.
  while (!r.AtEnd()) {
    const uint8_t attribute = r.U8("the attribute");
    const uint8_t value = r.U8("the value");
    Twb_Role* role = c.Role();
    // The pair is read before this test, so the loop also ends when there is no role.
    if (!role) continue;
    switch (attribute) {
      case 1: role->SetPetLearning(value); break;
      case 2: role->SetPetStrength(value); break;
      case 3: role->SetPetStamina(value); break;
      case 4: role->SetPetSpeed(value); break;
      default: break;
    }
  }
  if (result == 2) Box("Q宝成长失败!");
}

void TPetsState::OnPetCare(TSessionContext&, TPayloadReader& r) {
  const uint8_t flag = r.U8("the flag");
  if (flag != 1) return;
  const char* text = "";
  // One handler serves seven sub codes, and the code picks the line. Any other code returns, so
  // the pet's name is never shown without a line after it.
  switch (r.CurrentSubCode()) {
    case 17: text = "吃完食物后,一脸满足的样子"; break;
    case 18: text = "经过训练后,变得更加聪明乖巧了"; break;
    case 19: text = "收到礼物后,一脸很兴奋的样子"; break;
    case 20: text = "经过处罚后,更乖巧了,但一脸闷闷不乐的样子"; break;
    case 21: text = "经过责骂后,稍微听话了点,但看来不是很高兴"; break;
    case 25: text = "经过一番治疗后,恢复健康了"; break;
    case 26: text = "经过一夜的休息,精神饱满,活泼乱跳的"; break;
    default: return;
  }
  note_form::Notice(PetName() + text, 2);
}

namespace {

// What the pet does while the player works, by work kind (0 general, then wood
// cutting, sawing, mining and smithing, sword cooling, farming, weaving, fishing, fur
// work, cooking) and event.
const std::array<std::array<const char*, 11>, 10> kWorkTexts = {{
    {"在旁边安静地看着，一脸惹人疼爱的样子", "自动自发的帮忙你", "很乖巧的替你捶背歇一歇",
     "很高兴的蹦蹦跳跳，吵的你无法专心", "不小心绊倒撞著了你", "在一旁用力的打滚，不知道发什么脾气",
     "在一旁发出扰人的噪音，你听的心烦意乱", "不知道什么时候爬上你的背，好重-_-\"…."},
    {"在树上跳来跳去，竟然折下不少柴火", "很贴心的帮你把捆好的木头收好，你觉得工作的效率好多了",
     "自动自发的帮忙伐木，竟也有模有样", "一个不小心，把你捆好的柴火弄散了", "拼命摇著旁边的树，你的心思被打乱了",
     "不知道什么时候爬上你的背，好重-_-\"…."},
    {"自动自发的帮你整理材料，效率变高了", "帮你保养了一下锯子", "把地上的木屑扫干净，你觉得很贴心",
     "把地上剩余的材料打散了，你浪费不少时间整理"},
    {"敲了敲某个石块，没想到掉下了一块矿石O_o", "很认真的帮你寻找矿块，省了你不少力气",
     "在矿区上面跳来跳去，岩石好像产生了些裂痕", "拌了你一跤",
     "的尾巴卡在石块之间，你看了觉得哭笑不，放下手边的工作去拉他出来", "帮你整理矿铁，意外多了一颗？",
     "很认真的帮你传递工具", "乖巧的帮你拉风箱", "很好奇的盯著打铁炉看，不过却妨碍到了你",
     "在你耳边吵闹，有点没办法专心", "很淘气的往打铁炉里丢了一把泥沙，矿铁全毁了"},
    {"很认真的拿著水桶帮你冷却剑身", "不知道从哪里拿来一把铁锤也帮你敲敲打打", "一头栽进炉旁的泥堆里",
     "被你开锋时兵刃的反光吓到了…", "不小心打翻了水桶"},
    {"也学著你插秧、耕种", "正努力的施肥，好像很好玩的样子", "拿了顶斗笠给你带，你觉得好多了",
     "差点被你的锄头锄到，吓了一大跳", "在田里面玩耍，踩死了不少农作物…", "很鸡婆的帮你施肥，结果洒太多了…."},
    {"很乖巧的帮你操作织布机", "很迅速的帮你找到线头", "在织布机底下玩耍，把他拉出来花了你不少时间",
     "很顽皮的抓著线头把玩，却打结了…", "淘气的把你的线轴藏了起来，害你差点找不到",
     "帮你整理线团，使你能够专心工作", "被你的针刺到，吓了一跳", "跟你抢著布匹，害的你都不能专心"},
    {"帮你保养了一下钓竿", "在旁边打著水，竟打了一条鱼上来@_@", "很自动的帮你作鱼饵",
     "不小心跌进水里，花了你不少精神拉他上来", "发出嘈杂的噪音，把鱼都吓跑了"},
    {"七手八脚的想要帮忙你", "在一旁帮你整理皮毛，使你可以安心工作", "在一旁发出声响干扰你工作", "在火炉旁睡着了"},
    {"丢了一些奇怪的东西到灶里", "添了一些柴火到灶里", "偷尝了一下味道，顺便帮你调味",
     "不知道丢了什么东西到锅里去？", "不小心打翻了锅子"},
}};

}  // namespace

void TPetsState::OnPetState32(TSessionContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the work kind");
  const uint8_t event = r.U8("the event");
  // The kind is tested first because the second test uses it as an index. Every row has room for
  // 11 texts, so this test lets through events that a shorter row has no text for.
  if (kind >= kWorkTexts.size() || event >= kWorkTexts[kind].size()) return;
  const char* text = kWorkTexts[kind][event];
  // Places without a text hold null, which must not be added to a string. Kind 0 has 8 texts, so
  // event 9 shows the pet's name alone, while kind 3 fills all 11 places.
  note_form::Notice(PetName() + (text ? text : ""), 0);
}
