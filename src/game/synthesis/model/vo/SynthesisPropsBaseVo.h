#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"

// One item recipe: a row of `compose_item_cfg`, keyed by its product.
class SynthesisPropsBaseVo : public BaseVo {
public:
    SynthesisPropsBaseVo(int64_t tid, cfg::View row);

    // The product.
    int64_t getTid() const { return mTid; }
    // The materials: template id and count (`tid`, `number`), in row order.
    const std::vector<KeyValueVo>& getConSumeList() const { return mConsumeList; }

private:
    int64_t mTid;
    std::vector<KeyValueVo> mConsumeList;
};
