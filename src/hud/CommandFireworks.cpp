// The firework items launched by the command panel: the character firework 37012
// (its text asked first), the show fireworks 37013..37015 and the plain ones at the
// mouse. Each launch also tells the server, with the characters around who should
// see it.
#include <array>
#include <span>
#include <string>

#include "engine/util/StrUtils.h"
#include "hud/CommandForm.h"
#include "net/requests/GuardedRequests.h"
#include "platform/Random.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_LetCharFire.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "scene/SceneStayState.h"

namespace {

constexpr uint16_t kCharFirework = 37012;
// The prompt speaks of eight characters: sixteen bytes of double-byte text.
constexpr size_t kFireworkTextBytes = 16;

// Up to 255 characters within 500 pixels across and 400 up and down of the own
// figure (the own one among them).
size_t CharactersAround(const Twb_Man& Own, std::array<int64_t, 255>& Ids) {
  size_t n = 0;
  const Twb_ManManager* mm = wb_ManManager;
  if (!mm) return 0;
  for (int32_t i = 0; i < mm->FCount && n < Ids.size(); ++i) {
    const Twb_Man* m = mm->GetByIndex(i);
    if (!m) continue;
    if (m->GetX() < Own.GetX() - 500 || m->GetX() > Own.GetX() + 500 || m->GetY() < Own.GetY() - 400 ||
        m->GetY() > Own.GetY() + 400)
      continue;
    Ids[n++] = m->FId;
  }
  return n;
}

}  // namespace

void Twb_CommandForm::LaunchFirework(uint16_t Item, uint16_t Value, uint8_t Extra) {
  const Twb_Man* own = OwnMan();
  if (!own || Item < 37006 || Item > 37261) return;
  const int c = 1 + Random(5);
  const int k = Item - 37006;
  std::array<int64_t, 255> ids{};
  const int count = static_cast<int>(CharactersAround(*own, ids));
  const std::span<const int64_t> list(ids.data(), static_cast<size_t>(count));
  Twb_MsgSender* sender = wb_MsgSender;
  Twb_MapCtrl* view = wb_MapCtrl;
  if (Item >= 37013 && Item <= 37015) {
    const int style = Item - kCharFirework;
    if (view) view->FFireworks.Start(0, static_cast<uint8_t>(style));
    if (sender) SendAreaEffect(*sender, 5, own->GetX(), own->GetY(), c, style, Item, Value, Extra, count, list, "");
    return;
  }
  if (Item == kCharFirework) {
    TTextFireShow& show = SessionValue(&TSceneStayState::wb_TextFireShow);
    if (show.FreeSlot() < 0) return;
    const int s = 1 + Random(6);
    show.Start(1, own->GetX(), own->GetY(), static_cast<uint8_t>(s), FFireworkText, 7);
    if (sender)
      SendAreaEffect(*sender, 2, own->GetX(), own->GetY(), s, k, Item, Value, Extra, count, list, FFireworkText);
    return;
  }
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : 0, my = wb_MenuHandler ? wb_MenuHandler->MouseY : 0;
  int32_t x = mx, y = my;
  if (view) {
    view->FFireworks.Start(1000, view->FFireworks.Style);
    view->AddFireworks(mx, my, k, c);
    x += view->FViewX;
    y += view->FViewY;
  }
  if (sender && x >= 1 && y >= 1) SendAreaEffect(*sender, 1, x, y, c, k, Item, Value, Extra, count, list, "");
}

void Twb_CommandForm::FireworkTextEntered(bool Ok, const std::string& Text) {
  const std::string text = CutAtCharacter(Text, kFireworkTextBytes);
  if (Ok && !text.empty()) {
    if (Twb_CommandForm* panel = wb_CommandForm) {
      panel->FFireworkText = text;
      panel->LaunchFirework(kCharFirework, 0, 200);
    }
    return;
  }
  if (Ok) return;
  // Taken from the item bar: the slot gets its firework back.
  const uint8_t slot = wb_Cursor ? wb_Cursor->ShortcutSlot : 255;
  if (!wb_Role1 || slot >= wb_Role1->FItemBar.size()) return;
  TRoleItemBarSlot& s = wb_Role1->FItemBar[slot];
  s.Item = kCharFirework;
  s.Value = 0;
  s.Wear = 200;
  s.Set = 1;
}
