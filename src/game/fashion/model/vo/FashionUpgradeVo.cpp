/*
 * Reads one star's row into a cost per sex and a list of attributes. The manager files the record
 * by tid and star, and the cost is picked by the own sex at the time of the question.
 */
#include "game/fashion/model/vo/FashionUpgradeVo.h"

#include "game/fashion/model/FashionManager.h"

FashionUpgradeVo::FashionUpgradeVo(cfg::View row, const FashionManager& manager)
    : BaseVo(std::move(row)), mTid(getInt("fashionid")), mStar(static_cast<int>(getInt("star"))), mManager(&manager) {
    if (has("star_item")) {
        // The parameter was moved into the base and hides the accessor of the same name, so this->
        // is needed to reach the stored row.
        const cfg::View items = this->row().getTable("star_item");
        for (size_t i = 1; i <= items.size(); ++i) {
            const cfg::View item = items.getTable(static_cast<int64_t>(i));
            const int64_t sex = item.getInt("star_sex");
            // Other sex codes would index outside the array; a repeated sex keeps its last entry.
            if (sex == 1 || sex == 2) {
                mUpgradeProps[sex - 1] = KeyValueVo(item.getInt("star_item"), item.getInt("star_num"));
            }
        }
    }
    if (has("star_attr")) {
        const cfg::View attrs = this->row().getTable("star_attr");
        for (size_t i = 1; i <= attrs.size(); ++i) {
            const cfg::View attr = attrs.getTable(static_cast<int64_t>(i));
            mAttList.emplace_back(attr.getInt("type"), attr.getInt("val"));
        }
    }
}

std::optional<KeyValueVo> FashionUpgradeVo::getUpgradeProps() const {
    return mUpgradeProps[mManager->getOwnSexIndex()];
}
