#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/ServerNoticeWriter.h"

FUZZ_SEEDS(mall_catalogue) {
  seeds.Add("demo", BuildMallCatalogue(DemoMallCatalogue()));
  seeds.Add("long_names", BuildMallCatalogue({{std::string(29, 'n') + "公告", {{std::string(40, 's'), {{1, 2}}}}}}));
  seeds.Add("no_series", BuildMallCatalogue({{"a", {}}, {"b", {}}}));
  std::string cut = BuildMallCatalogue(DemoMallCatalogue());
  cut.resize(cut.size() / 2);
  seeds.Add("cut", cut);
}
