/*
 * Builds recipes from table rows. Each public constructor picks the reader for its table's
 * spelling and passes the finished list to the protected one; the equipment recipe then parses its
 * add list on top.
 */
#include "game/synthesis/model/vo/SynthesisPropsBaseVo.h"

#include "game/props/EquipIdCode.h"

namespace SynthesisConsume {

namespace {
std::vector<KeyValueVo> read(const cfg::View& list, std::string_view item, std::string_view count) {
    std::vector<KeyValueVo> out;
    if (!list) {
        return out;
    }
    // Config lists count from 1.
    for (size_t i = 1; i <= list.size(); ++i) {
        cfg::View entry = list.getTable(int64_t(i));
        // Entries without the item field are dropped, so a wrong spelling gives an empty list
        // instead of materials with a meaningless id.
        if (entry && entry.has(item)) {
            out.emplace_back(entry.getInt(item), entry.getInt(count));
        }
    }
    return out;
}
} // namespace

std::vector<KeyValueVo> readTidNumberList(const cfg::View& list) { return read(list, "tid", "number"); }
std::vector<KeyValueVo> readConsumeNumList(const cfg::View& list) { return read(list, "consume", "num"); }

} // namespace SynthesisConsume

SynthesisPropsBaseVo::SynthesisPropsBaseVo(int64_t tid, cfg::View row)
    : SynthesisPropsBaseVo(tid, row, SynthesisConsume::readTidNumberList(row.getTable("consume"))) {}

SynthesisEquipBaseVo::SynthesisEquipBaseVo(int64_t tid, cfg::View row)
    : SynthesisPropsBaseVo(tid, row, SynthesisConsume::readConsumeNumList(row.getTable("consume"))) {
    // The parameter hides the base's row(), hence the explicit this.
    if (cfg::View adds = this->row().getTable("add")) {
        for (size_t i = 1; i <= adds.size(); ++i) {
            mAddList.emplace_back().parseConfigData(adds.getTable(int64_t(i)));
        }
    }
}

int64_t SynthesisEquipBaseVo::getZsLv() const {
    // The band layout is tried first, and the star layout only when that fails.
    if (auto band = EquipIdCode::decodeBand(getTid())) {
        return band->tier;
    }
    if (auto star = EquipIdCode::decodeStar(getTid())) {
        return star->tier;
    }
    return -1;
}
