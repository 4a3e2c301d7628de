/*
 * Fills a player summary from either a dynamic record or a protobuf message. Both parsers assign
 * all nine fields, so parsing into a used object replaces its earlier values, and isRole compares
 * the parsed id with that of the own role.
 */
#include "game/base/vo/PlayerShowBaseVo.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/role/ServerRecord.h"
#include "game/role/model/RoleManager.h"
#include "pt.pb.h"

void PlayerShowBaseVo::parseMsgVo(const DynValue& record) {
    using ServerRecord::intField;
    mPlayerID = intField(record, "player_id");
    mPlayerName = ServerRecord::textField(record, "name");
    mCareer = intField(record, "career");
    mSex = intField(record, "sex");
    mLevel = intField(record, "lvl");
    mHeadIcon = intField(record, "head_icon");
    mVipLevel = intField(record, "vip_level");
    mCampNoble = intField(record, "camp_noble");
    mCampId = intField(record, "camp_id");
}

namespace {

// Pairs a field's has and get accessors, so a level sent as 0 becomes a present 0, while a level
// that was not sent becomes nullopt.
template <class R, class V>
std::optional<int64_t> present(const R& record, bool (R::*has)() const, V (R::*get)() const) {
    return (record.*has)() ? std::optional<int64_t>(static_cast<int64_t>((record.*get)())) : std::nullopt;
}

} // namespace

void PlayerShowBaseVo::parseMsgVo(const pt::pt_player_show& r) {
    using R = pt::pt_player_show;
    mPlayerID = present(r, &R::has_player_id, &R::player_id);
    mPlayerName = r.has_name() ? std::optional<std::string>(r.name()) : std::nullopt;
    mCareer = present(r, &R::has_career, &R::career);
    mSex = present(r, &R::has_sex, &R::sex);
    mLevel = present(r, &R::has_lvl, &R::lvl);
    mHeadIcon = present(r, &R::has_head_icon, &R::head_icon);
    mVipLevel = present(r, &R::has_vip_level, &R::vip_level);
    mCampNoble = present(r, &R::has_camp_noble, &R::camp_noble);
    mCampId = present(r, &R::has_camp_id, &R::camp_id);
}

// The presence test comes first: a record without an id is not the own player, and an empty
// optional must not be dereferenced.
bool PlayerShowBaseVo::isRole() const {
    return mPlayerID && *mPlayerID == AppContext::current().modules().get<RoleManager>().getRoleBaseVo().getID();
}
