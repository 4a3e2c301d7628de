/*
 * Turns one costume row into arrays with a slot per sex, and answers the getters from the slot of
 * the own character. Parsing happens in the constructor and does not ask the manager anything. The
 * getters ask it for the sex index on each call, so a record built before the role is known
 * follows the sex once it arrives. Live records run through the same constructor and so hold their
 * own copy of these arrays.
 */
#include "game/fashion/model/vo/FashionBaseVo.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/fashion/model/FashionManager.h"
#include "game/props/model/PropsManager.h"

namespace {

// A two-entry list of the row, by sex code; a shorter list leaves the rest empty.
template <class T, class Read>
std::array<T, 2> bySex(const cfg::View& row, std::string_view field, Read read) {
    std::array<T, 2> out{};
    if (!row.has(field)) {
        return out;
    }
    const cfg::View list = row.getTable(field);
    for (size_t i = 0; i < out.size() && i < list.size(); ++i) {
        // Config lists count from 1 and the array from 0, so list entry 2 lands in slot 1. Slots
        // not reached keep the zero or empty value set above.
        out[i] = read(list, static_cast<int64_t>(i + 1));
    }
    return out;
}

} // namespace

FashionBaseVo::FashionBaseVo(cfg::View row, int64_t tid, const FashionManager& manager)
    : BaseVo(std::move(row)), mTid(tid), mManager(&manager) {
    parseConfigData();
}

void FashionBaseVo::parseConfigData() {
    const cfg::View& r = row();
    mType = static_cast<FashionConst::Type>(getInt("type"));
    auto text = [](const cfg::View& l, int64_t k) { return l.getString(k); };
    auto number = [](const cfg::View& l, int64_t k) { return l.getInt(k); };
    mNameBySex = bySex<std::string_view>(r, "name", text);
    mModelIdBySex = bySex<int64_t>(r, "model", number);
    mIconBySex = bySex<int64_t>(r, "icon", number);
    mDesBySex = bySex<std::string_view>(r, "des", text);
    if (!has("activity_item")) {
        return;
    }
    const cfg::View items = r.getTable("activity_item");
    for (size_t i = 1; i <= items.size(); ++i) {
        const cfg::View item = items.getTable(static_cast<int64_t>(i));
        const int64_t sex = item.getInt("activity_sex");
        const int64_t kind = item.getInt("timelimit");
        // Both numbers become array indices below, so a row with other codes has to be dropped
        // first. Sex 2 with kind 1 is stored at [1][1].
        if (sex < 1 || sex > 2 || kind < 0 || kind > 1) {
            continue;
        }
        // A later entry of the same sex and kind replaces an earlier one.
        mActivityItemBySex[sex - 1][kind] = KeyValueVo(item.getInt("consume"), item.getInt("consume_num"));
    }
}

std::string_view FashionBaseVo::getName() const { return mNameBySex[manager().getOwnSexIndex()]; }
int64_t FashionBaseVo::getModelId() const { return mModelIdBySex[manager().getOwnSexIndex()]; }
int64_t FashionBaseVo::getIcon() const { return mIconBySex[manager().getOwnSexIndex()]; }
std::string_view FashionBaseVo::getDes() const { return mDesBySex[manager().getOwnSexIndex()]; }

std::optional<KeyValueVo> FashionBaseVo::getActivityItem(FashionConst::LimitType kind) const {
    // The enum value is the index, which relies on Permanent being 0 and Timeliness 1; a new kind
    // needs a wider array and a wider range check in the parser.
    return mActivityItemBySex[manager().getOwnSexIndex()][static_cast<size_t>(kind)];
}

const PropsBaseVo* FashionBaseVo::getActivityPropsBaseVo(FashionConst::LimitType kind) const {
    const std::optional<KeyValueVo> item = getActivityItem(kind);
    return item ? manager().ctx().modules().get<PropsManager>().getPropsBaseVoByTid(item->getKey()) : nullptr;
}

bool FashionBaseVo::checkTidIsMaterial(int64_t itemTid) const {
    for (const auto& kinds : mActivityItemBySex) {
        for (const std::optional<KeyValueVo>& item : kinds) {
            if (item && item->getKey() == itemTid) {
                return true;
            }
        }
    }
    return false;
}

// The star rows live in the manager, so the answer comes from there, and is 0 for a costume that
// has none.
int FashionBaseVo::getMaxStar() const { return manager().getMaxStarByTid(mTid); }
