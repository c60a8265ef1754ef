// The shops the scene's event effects open: the NPC shop, the organisation resource
// store and the battle-zone shop, all with the trade feature.
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/Fep_ZoneStoreResForm.h"
#include "features/trade/Qor_DotaStore.h"
#include "scene/SceneShopLink.h"
#include "shell/stage/GameSeams.h"

void InstallSceneShopLink() {
  SetSceneShopLink({[](int32_t shop) { OpenNpcShop(shop); }, [] { TFep_ZoneStoreResForm::OpenFromEffect(); },
                    [](uint8_t kind) { TQor_DotaStore::OpenShop(kind); }});
}
