#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"

// One level of one node of the academy's role tree (`academy_body`).
class CampStudyRoleVo : public BaseVo {
public:
    CampStudyRoleVo(int64_t id, cfg::View row);

    int64_t getId() const { return mId; }
    int getType() const { return mType; }
    int getLv() const { return mLv; }
    // How many of the role academy item this level takes.
    int64_t getCast() const { return mCast; }
    int64_t getCampLv() const { return mCampLv; }
    const std::vector<int64_t>& getUnLockArr() const { return mUnlock; }
    std::string_view getIcon() const { return getString("icon"); }
    std::string_view getName() const { return getString("name"); }
    // The node's whole bonus at this level, in table order.
    const std::vector<KeyValueVo>& getAttrList() const { return mAttrList; }

private:
    // Read once: the red points read them on every bag change.
    int64_t mId;
    int mType;
    int mLv;
    int64_t mCast;
    int64_t mCampLv;
    std::vector<int64_t> mUnlock;
    std::vector<KeyValueVo> mAttrList;
};
