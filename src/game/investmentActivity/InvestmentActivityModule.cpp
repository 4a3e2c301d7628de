#include "core/global/FeatureRegistry.h"
#include "game/investmentActivity/model/InvestmentActivityManager.h"

void registerInvestmentActivity(FeatureRegistry& r) { r.model<InvestmentActivityManager>(); }
