#pragma once
#include <cstdint>
#include <optional>

#include "game/investmentActivity/model/vo/InvestMentEntryVo.h"
#include "game/investmentActivity/model/vo/LayBossInvestMentBaseVo.h"

// An entry of the expedition boss plan, with the fort and layer of its row.
class LayBossInvestMentVo : public InvestMentEntryVo<LayBossInvestMentBaseVo> {
public:
    std::optional<int64_t> getFortId() const { return mBase ? std::optional(mBase->getFortId()) : std::nullopt; }
    std::optional<int64_t> getLayer() const { return mBase ? std::optional(mBase->getLayer()) : std::nullopt; }
};
