// The shows over the map the server starts: the wedding announcement's fireworks and
// flight (174), a sky lantern (184/1), the light overlays characters wear (50/130),
// and the barbecue window of a campfire (184/26-28).
#include <string>

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "world/FlashPicManager.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_CartManager.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "ui/MenuHandler.h"
#include "world/Player.h"
#include "world/Role.h"
#include "world/cs_AirLightManager.h"
#include "world/cs_Pet.h"

namespace {

using handlers::KnownPlayer;
using handlers::ManOnMap;
using note_form::Notice;

// Turns the server's messages into shows on the map and notices, and keeps the own role's spouse
// and partner names. Players are looked up by id, and notices that name players are left out when
// one of them is unknown. The fireworks and the flight are only switched on here, through fields
// of the map view, while lanterns go to their manager and light overlays to the character who
// wears them. The light overlays are read with a lenient reader of their own instead of the
// payload reader. RegisterShowHandlers binds all this to messages 174, 184 and 50.
constexpr uint32_t kWeddingPet = 52016;

// True only if the character is on the map and has a pet of the wedding kind with it.
bool HasWeddingPet(int32_t id) {
  const Twb_Man* man = ManOnMap(id);
  return man && man->FPet && man->FPet->FKind == kWeddingPet;
}

std::string TrimBlanks(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  // A text of blanks only ends here; without this test substr would get npos as its start and
  // throw.
  if (first == std::string::npos) return {};
  // For two blanks, "ab" and one more blank, the first character is at 2 and the last at 3, so 3 -
  // 2 + 1 = 2 characters are kept.
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A field the body does not hold reads as 0.
struct TLenientReader {
  // Only a reference, so the string must live as long as the reader does.
  const std::string& Data;
  // Reading starts at the second byte of the body; the first is passed over.
  size_t Pos = 1;
  // Reads n bytes, lowest first, for n up to 8. The position moves on even past the end, so every
  // field after a short body is 0 too. If only 0x2C is left of a 2-byte field, the result is 44.
  uint64_t Take(size_t n) {
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i, ++Pos)
      if (Pos < Data.size()) v |= static_cast<uint64_t>(static_cast<uint8_t>(Data[Pos])) << (8 * i);
    return v;
  }
};

// 174/6: the wedding announcement.
void OnWeddingMessage(TStageContext&, TPayloadReader& r) {
  const auto a = static_cast<int32_t>(r.U32("the groom"));
  const auto b = static_cast<int32_t>(r.U32("the bride"));
  const Twb_Player* pa = KnownPlayer(a);
  const Twb_Player* pb = KnownPlayer(b);
  // Both players must be known: otherwise neither the fireworks nor the notice comes.
  if (!pa || !pb) return;
  if (Twb_MapCtrl* view = wb_MapCtrl) {
    view->FFireworks.WaveCount = 0;
    view->FFireworks.On = 1;
    view->FFireworks.OpeningPending = 1;
    // The flight is added to the fireworks if at least one of the two has the wedding pet on this
    // map.
    if (HasWeddingPet(a) || HasWeddingPet(b)) view->FWedding.On = 1;
  }
  Notice("恭喜" + pa->GetName() + "与" + pb->GetName() + "结婚");
}

// 174/13: the wedding's closing fireworks.
void OnWeddingFireworks(TStageContext&, TPayloadReader&) {
  if (Twb_MapCtrl* view = wb_MapCtrl) {
    // Here the wave count starts at 65 instead of the announcement's 0, and OpeningPending is left
    // as it is.
    view->FFireworks.WaveCount = 65;
    view->FFireworks.On = 1;
  }
}

void OnSkyLantern(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the lantern");
  uint16_t map = r.U16("the map");
  const auto id = static_cast<int32_t>(r.U32("the sender"));
  uint32_t x = r.U32("x");
  uint32_t y = r.U32("y");
  std::string label = r.Bytes(8, "the label");
  // The label is a fixed field of 8 bytes that ends at its first zero byte. Without a zero, find
  // gives npos and all 8 bytes stay.
  label = label.substr(0, label.find('\0'));
  std::string name;
  if (const Twb_Player* p = KnownPlayer(id)) {
    name = p->GetNameForDisplay();
    // A rider of a cart lets the lantern rise where the cart is.
    const Twb_Man* man = ManOnMap(id);
    // The cart is looked up only if the sender is on the map and rides one. If any step finds
    // nothing, the map and place from the message stand.
    const TOzm_Cart* cart = man && man->FOnCartId != 0 && wb_CartManager
                                ? wb_CartManager->CartAt(wb_CartManager->FindCart(man->FOnCartId))
                                : nullptr;
    if (cart) {
      map = man->GetMapNo();
      x = static_cast<uint32_t>(cart->FX);
      y = static_cast<uint32_t>(cart->FY);
    }
  } else {
    // The name at the end of the message is used only for a sender who is not known here.
    name = TrimBlanks(r.Rest());
  }
  // The check comes after the cart's place may have replaced the one in the message, so it covers
  // the place really used.
  if (!handlers::OnSomeMap(x, y, "sky lantern (184/1)")) return;
  // The lantern table is made with the world.
  if (!SessionSlot(&TWorldState::wb_AirLightManager)) return;
  SessionSlot(&TWorldState::wb_AirLightManager)->AddLantern(name, item, label, static_cast<int32_t>(x), static_cast<int32_t>(y), wb_NowTime, map);
}

void OnLightEffectMessage(TStageContext&, TPayloadReader& Reader) {
  // The whole body is copied into a local string, since the lenient reader refers to it until the
  // handler ends.
  const std::string payload(Reader.Whole());
  TLenientReader r{payload};
  const auto kind = static_cast<uint8_t>(r.Take(1));
  if (kind == 0) return;
  const uint64_t id = r.Take(4);
  // Ids from 0x80000000 up would turn negative in the signed id used below, so they end the
  // message.
  if (id >= 0x80000000u) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // The own character is taken straight from the manager, and only other ids are looked up on the
  // map.
  Twb_Man* target = own && own->FId == static_cast<int32_t>(id) ? wb_ManManager->FOwnMan : ManOnMap(static_cast<int32_t>(id));
  const auto recordName = [](int32_t key) -> std::string {
    const TFlashPicRecord* rec = SessionSlot(&TWorldState::wb_FlashPicManager) ? SessionSlot(&TWorldState::wb_FlashPicManager)->FindRecord(key) : nullptr;
    return rec ? rec->DisplayNameText() : std::string();
  };
  const bool isOwn = target && target == own;
  switch (kind) {
    case 1: {
      uint16_t keys[3];
      uint64_t seconds[3];
      for (int i = 0; i < 3; ++i) {
        keys[i] = static_cast<uint16_t>(r.Take(2));
        seconds[i] = r.Take(4);
        // All three pairs are read and checked before the first is applied, so one duration out of
        // range drops the whole message and no part of it takes effect.
        if (seconds[i] >= 0x80000000u) return;
      }
      if (!target) return;
      for (int i = 0; i < 3; ++i)
        if (keys[i] != 0) target->SetLightEffect(keys[i], static_cast<uint32_t>(seconds[i]));
      return;
    }
    case 2:
    case 4: {
      const auto key = static_cast<uint16_t>(r.Take(2));
      const uint64_t seconds = r.Take(4);
      // Key 0 means no overlay. It is also what a body that ends too early gives, so such a
      // message changes nothing.
      if (seconds >= 0x80000000u || key == 0 || !target) return;
      const bool set = target->SetLightEffect(key, static_cast<uint32_t>(seconds));
      // Kinds 2 and 4 both set the overlay. Only 2 tells the player, and only for the own
      // character, when the overlay was set and its record is known.
      if (kind == 2 && set && isOwn && SessionSlot(&TWorldState::wb_FlashPicManager) && SessionSlot(&TWorldState::wb_FlashPicManager)->FindRecord(key))
        Notice("恭喜你！获得光影[" + recordName(key) + "]");
      return;
    }
    case 3: {
      const auto key = static_cast<uint16_t>(r.Take(2));
      if (key == 0 || !target) return;
      // The removal stands first in the condition so that it is done for any character; the tests
      // after it decide only about the notice.
      if (target->RemoveLightEffect(key) && isOwn && SessionSlot(&TWorldState::wb_FlashPicManager) && SessionSlot(&TWorldState::wb_FlashPicManager)->FindRecord(key))
        Notice("你已删除光影[" + recordName(key) + "]");
      return;
    }
    default:
      return;
  }
}

void OnWeddingGiftsSet(TStageContext&, TPayloadReader& r) {
  switch (r.U8("the result")) {
    case 1: Notice("设定抽奖礼品成功"); break;
    case 2: Notice("设定抽奖礼品失败"); break;
    case 3: Notice("没预约"); break;
    case 4: Notice("婚礼已经结束"); break;
    default: break;
  }
}

void OnWeddingRefused(TStageContext&, TPayloadReader& r) {
  // Both ids are read before either is tested, as the text begins right behind them.
  const Twb_Player* pa = KnownPlayer(r.NonNegative32("the first player"));
  const Twb_Player* pb = KnownPlayer(r.NonNegative32("the second player"));
  const std::string text = r.Rest();
  if (pa && pb) Notice(pa->GetName() + "与" + pb->GetName() + "拒绝结成连理，" + text);
}

void OnInvitationSent(TStageContext&, TPayloadReader& r) {
  const Twb_Player* p = KnownPlayer(r.NonNegative32("the sender"));
  r.U16("a value");
  r.U16("a value");
  if (p) Notice(p->GetName() + "寄喜帖给你");
}

// 174/12: the divorce answer; the spouse name goes even when neither player is known.
void OnDivorceAnswer(TStageContext&, TPayloadReader& r) {
  const Twb_Player* pa = KnownPlayer(r.NonNegative32("the first player"));
  const Twb_Player* pb = KnownPlayer(r.NonNegative32("the second player"));
  const uint8_t result = r.U8("the result");
  // This comes before the test of the two players, so the own spouse name is cleared even if no
  // notice can be shown.
  if (result == 1 && wb_Role1) wb_Role1->FSpouseName.clear();
  if (!pa || !pb) return;
  Notice(result == 1 ? pa->GetName() + "与" + pb->GetName() + "同意离婚" : std::string("不同意离婚"));
}

// True for an empty name as well as for one of blanks only.
bool BlankName(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

void OnSpouseName(TStageContext&, TPayloadReader& r) {
  const std::string name = r.Rest().substr(0, 16);
  if (!wb_Role1) return;
  wb_Role1->FSpouseName = name;
  // A blank name ends the marriage in the role's state; a real name leaves the flag as it was.
  if (BlankName(name)) wb_Role1->FMarried = 0;
}

void OnPartnerName(TStageContext&, TPayloadReader& r) {
  const std::string name = r.Rest().substr(0, 16);
  if (!wb_Role1) return;
  wb_Role1->FPartnerName = name;
  // The same rule for the partner: a blank name clears the flag, and a real one does not set it.
  if (BlankName(name)) wb_Role1->FPartnerFlag = 0;
}

void OnBonusExchanged(TStageContext&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  const std::string points = std::to_string(r.U16("the points"));
  // Only 1 is a success; every other result is told as too few points. The points left are shown
  // in both cases.
  if (result == 1) {
    Notice("兑换成功，剩余红利点数：" + points);
    Notice("玩家可至灯笼中的装备，点选”其它”查看及核对物品");
  } else {
    Notice("红利点数不足，剩余红利点数：" + points);
  }
}

// Sub-codes 0 and 22 and above carry nothing the client uses.
void OnWeddingIgnored(TStageContext&, TPayloadReader&) {}

}  // namespace

void RegisterIntroducerPromptHandlers(TDispatch& d);

// Sub-codes of 174 without a handler of their own go to one that does nothing. Of 184 and 50 just
// one sub-code each is registered here.
void RegisterShowHandlers(TDispatch& d) {
  d.Name(174, "OnWeddingMessage");
  d.AddSub(174, 6, "OnWeddingMessage", OnWeddingMessage);
  d.AddSub(174, 13, "OnWeddingFireworks", OnWeddingFireworks);
  d.AddSub(174, 3, "OnWeddingGiftsSet", OnWeddingGiftsSet);
  d.AddSub(174, 7, "OnWeddingRefused", OnWeddingRefused);
  d.AddSub(174, 8, "OnInvitationSent", OnInvitationSent);
  d.AddSub(174, 12, "OnDivorceAnswer", OnDivorceAnswer);
  d.AddSub(174, 14, "OnSpouseName", OnSpouseName);
  d.AddSub(174, 15, "OnPartnerName", OnPartnerName);
  d.AddSub(174, 19, "OnBonusExchanged", OnBonusExchanged);
  RegisterIntroducerPromptHandlers(d);
  d.AddRest(174, "OnWeddingMessage", OnWeddingIgnored);
  d.AddSub(184, 1, "OnSkyLantern", OnSkyLantern);
  d.AddSub(50, 130, "OnLightEffectMessage", OnLightEffectMessage);
}
