#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/DemoMallArt.h"

FUZZ_SEEDS(mall_bulletins) {
  seeds.Add("demo", fixtures::BuildTolBulletinFile(fixtures::DemoTolBulletins()));
  seeds.Add("two_headers", fixtures::BuildTolBulletinFile({{"1", "a", "b"}}) +
                               fixtures::BuildTolBulletinFile({{"", "", std::string(100, 'x')}, {"2", "c", "公告"}}));
  seeds.Add("preamble", fixtures::BuildTolBulletinFile({{"1", std::string(70, 't'), "x"}}, {"no\theader\there"}));
}
