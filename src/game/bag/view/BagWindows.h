#pragma once
#include <cstdint>
#include <memory>

#include "core/utils/DynTable.h"

class PropsVo;

// What the bag controller asks of the windows it opens; the windows implement it.
class BagTabWindow {
public:
    virtual ~BagTabWindow() = default;
    // Shows the tab (a `BagConst::RightTabType` type) with the caller's parameter: for the
    // main tab, a rebirth level to show.
    virtual void setTab(int64_t tab, const DynValue& tabParam) = 0;
};

class ExchangeOptionalGiftWindow {
public:
    virtual ~ExchangeOptionalGiftWindow() = default;
    // The gift item to open, and the tips source it came from.
    virtual void setData(const std::shared_ptr<const PropsVo>& item, int tipsSource) = 0;
};
