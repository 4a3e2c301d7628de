/*
 * Copies the often-read columns of an item row into fields at construction, so that later reads
 * need no table lookup. Icons are copied only when they have the expected form; otherwise getIcon
 * goes back to the row on each call. The kind tests pass the stored type and sub-type to the
 * shared PropsConst predicates.
 */
#include "game/props/model/vo/PropsBaseVo.h"

#include "game/props/PropsConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"

PropsBaseVo::PropsBaseVo(int64_t tid, cfg::View row)
    : BaseVo(std::move(row)), mTid(tid), mName(getString("name")), mType(getInt("type")), mSubType(getInt("subtype")),
      mSubSubType(getInt("sub_subtype")), mSort(getInt("sort")), mJob(getInt("job")), mMinLv(getInt("min_level")),
      mMaxNum(getInt("max_num")), mBatch(getInt("is_batch") == 1), mColor(getInt("default_color")),
      mUICode(getInt("uicode")), mBagFastUse(getInt("bag_fastuse")) {
    // The qualified call is needed because the parameter `row`, already moved from, hides the
    // method of that name.
    const cfg::Value* icons = BaseVo::row().get("icon");
    if (!icons) {
        // An absent icon column also counts as read, so getIcon answers from the fields without
        // searching the row again.
        mIconsRead = true;
        return;
    }
    if (!icons->isTable()) {
        return;
    }
    const cfg::Table& list = icons->tableValue();
    const cfg::Value* first = list.size() != 0 ? list.find(int64_t{1}) : nullptr;
    const cfg::Value* second = list.size() >= 2 ? list.find(int64_t{2}) : nullptr;
    // Entries that are not integers are left to getIcon, which converts them through the view, so
    // `mIconsRead` is not set here.
    if ((first && !first->isInt()) || (second && !second->isInt())) {
        return;
    }
    mIconsRead = true;
    mIcon = first ? first->intValue() : 0;
    // A single icon serves both sexes: {501} gives 501 for a woman too, while {501, 502} gives her
    // 502.
    mWomanIcon = list.size() >= 2 ? (second ? second->intValue() : 0) : mIcon;
}

int64_t PropsBaseVo::getIcon(int sex) const {
    if (mIconsRead) {
        return sex == LivethingConst::Sex::Woman ? mWomanIcon : mIcon;
    }
    cfg::View icons = row().getTable("icon");
    if (!icons || icons.size() == 0) {
        return 0;
    }
    // This is the constructor's rule again: the second icon is used only for a woman and only if
    // the list has one. Both paths must change together.
    const int64_t at = sex == LivethingConst::Sex::Woman && icons.size() >= 2 ? 2 : 1;
    return icons.getInt(at);
}

int PropsBaseVo::getPlayerSex() {
    // The role model may not exist yet, and the sex is then reported as 0.
    const RoleManager* role = RoleManager::find();
    return role ? role->getRoleBaseVo().getSex() : 0;
}

// The list is read from the row anew on every call and returned by value; without an "access"
// table it is empty.
std::vector<int64_t> PropsBaseVo::getAccess() const {
    std::vector<int64_t> ids;
    cfg::View list = row().getTable("access");
    if (list) {
        for (size_t i = 1; i <= list.size(); ++i) {
            ids.push_back(list.getInt(int64_t(i)));
        }
    }
    return ids;
}

bool PropsBaseVo::getIsTaskProps() const { return PropsConst::isTaskProps(getType()); }
bool PropsBaseVo::getIsNormalProps() const { return PropsConst::isNormalProps(getType()); }
bool PropsBaseVo::getIsFigureProps() const { return PropsConst::isFigureProps(getType()); }
bool PropsBaseVo::getIsRoleEquip() const { return PropsConst::isRoleEquip(getType()); }
bool PropsBaseVo::getIsGem() const { return PropsConst::isGem(mType, mSubType); }
bool PropsBaseVo::getIsFigureMaterial() const { return PropsConst::isFigureMaterial(mType, mSubType); }
bool PropsBaseVo::getIsRightWeaponActiveItem() const { return PropsConst::isRightWeaponActiveItem(mType, mSubType); }
bool PropsBaseVo::getIsLeftWeaponActiveItem() const { return PropsConst::isLeftWeaponActiveItem(mType, mSubType); }
