#include "game/synthesis/model/vo/SynthesisPropsBaseVo.h"

SynthesisPropsBaseVo::SynthesisPropsBaseVo(int64_t tid, cfg::View row) : BaseVo(std::move(row)), mTid(tid) {
    if (cfg::View list = this->row().getTable("consume")) {
        for (size_t i = 1; i <= list.size(); ++i) {
            cfg::View entry = list.getTable(int64_t(i));
            mConsumeList.emplace_back(entry.getInt("tid"), entry.getInt("number"));
        }
    }
}
