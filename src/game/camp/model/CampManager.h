#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "core/global/ConfigView.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/vo/CampActivityCfgVo.h"
#include "game/camp/model/vo/CampArmorPreSaleVo.h"
#include "game/camp/model/vo/CampDescCfgVo.h"
#include "game/camp/model/vo/CampEventInfoVo.h"
#include "game/camp/model/vo/CampInfoVo.h"
#include "game/camp/model/vo/CampMemberVo.h"
#include "game/camp/model/vo/CampUpgradeCfgVo.h"
#include "game/camp/model/vo/CampWarPlayVo.h"

namespace pt {
class pt_camp_kv;
class pt_camp_kv_str;
class pt_camp_member;
class pt_camp_event;
} // namespace pt
namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

// The faction's data: the own faction's information, the member and event pages the server
// sent, the territory privileges, the red-point flags every faction feature writes, and the
// faction tables, each read on its first use and kept.
class CampManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampManager";
    // The private events; the numbers are the faction's own (12 and 14 are not assigned).
    struct LocalEvent {
        // 1: the whole information or an update arrived.
        static constexpr EventName<> CAMP_INFO_UPDATE{"CAMP_INFO_UPDATE"};
        // 2, 3: raised by nothing.
        static constexpr EventName<> CAMP_KNIGHTHOOD_INFO_UPDATE{"CAMP_KNIGHTHOOD_INFO_UPDATE"};
        static constexpr EventName<> CAMP_MEMBER_INFO_UPDATE{"CAMP_MEMBER_INFO_UPDATE"};
        // 4: a member page was stored.
        static constexpr EventName<> CAMP_MEMBER_LIST_UPDATE{"CAMP_MEMBER_LIST_UPDATE"};
        // 5: an event page was stored.
        static constexpr EventName<> CAMP_EVENT_LIST_UPDATE{"CAMP_EVENT_LIST_UPDATE"};
        // 6 to 9: raised by nothing here.
        static constexpr EventName<> CAMP_MY_EXP_RANK_UPDATE{"CAMP_MY_EXP_RANK_UPDATE"};
        static constexpr EventName<> CAMP_REPUTATION_AWARD_UPDATE{"CAMP_REPUTATION_AWARD_UPDATE"};
        static constexpr EventName<> CAMP_EXP_EXTRA_INFO_UPDATE{"CAMP_EXP_EXTRA_INFO_UPDATE"};
        static constexpr EventName<> CAMP_BAN_INFO_UPDATE{"CAMP_BAN_INFO_UPDATE"};
        // 10: a flag changed (its key); the red envelopes raise it without one.
        static constexpr EventName<std::optional<CampConst::FlagKey>> FLAG_VALUE_CHANGE{"FLAG_VALUE_CHANGE"};
        // 11: asks the controller for yesterday's experience award.
        static constexpr EventName<> CS_CAMP_GET_OLD_AWARD{"CS_CAMP_GET_OLD_AWARD"};
        // 13: opens the armour pre-sale window.
        static constexpr EventName<> CAMP_ARMOR_VIEW{"CAMP_ARMOR_VIEW"};
        // 15: opens the faction war's rule window.
        static constexpr EventName<> OPEN_WAR_RULE_VIEW{"OPEN_WAR_RULE_VIEW"};
        // 16: the academy page's title name; 17: hides it.
        static constexpr EventName<std::string> SHOW_TITLE{"SHOW_TITLE"};
        static constexpr EventName<> HIDDEN_TITLE{"HIDDEN_TITLE"};
        // 18: raised by nothing.
        static constexpr EventName<> POSITION_UP_SUCCESS{"POSITION_UP_SUCCESS"};
        // 19: the activity page selects that activity (`CampHallConst::ActivityTab`).
        static constexpr EventName<int64_t> UPDATE_DEFAULT_ACTIVITY{"UPDATE_DEFAULT_ACTIVITY"};
        // 20: the territory privileges were stored.
        static constexpr EventName<> LAND_PRIVILEGE_CHANGE{"LAND_PRIVILEGE_CHANGE"};
        // 21, 22: ask the controller for the privileges, and whether the notice may be edited.
        static constexpr EventName<> CS_LAND_PRIVILEGE{"CS_LAND_PRIVILEGE"};
        static constexpr EventName<> CS_CAN_NOTICE{"CS_CAN_NOTICE"};
    };
    using KvList = google::protobuf::RepeatedPtrField<pt::pt_camp_kv>;
    using KvStrList = google::protobuf::RepeatedPtrField<pt::pt_camp_kv_str>;
    using MemberList = google::protobuf::RepeatedPtrField<pt::pt_camp_member>;
    using EventList = google::protobuf::RepeatedPtrField<pt::pt_camp_event>;
    // Whether the own role is in a faction, and which.
    struct JoinCamp {
        bool joined = false;
        int64_t camp = 0;
        explicit operator bool() const { return joined; }
    };

    explicit CampManager(AppContext& ctx);
    ~CampManager() override;

    // The server's data.
    void parseCampInfo(int64_t camp, int64_t level, int64_t curExp, std::string notice, int64_t yesterdayExp,
                       int64_t memberNum);
    // Dropped whole before the first full information; otherwise each key is taken from the
    // list of its type only, and CAMP_INFO_UPDATE goes once.
    void parseCampInfoUpdate(const KvList& attrList, const KvStrList& stringAttrList, const KvList& int64AttrList);
    void parseCampMemberList(int curPage, const MemberList& memberList);
    void parseCampEventInfo(int eventTotalNum, int curPage, const EventList& eventList);
    void setLandPrivilegeList(std::vector<int64_t> list);
    void setRecommonGetAwardType(int64_t value) { mRecommonGetAwardType = value; }
    int64_t getRecommonGetAwardType() const { return mRecommonGetAwardType; }

    // None before the first full information.
    const CampInfoVo* getCampInfoVo() const { return mCampInfo.get(); }
    bool getWasInitData() const { return mWasInitData; }
    JoinCamp isJoinCamp() const;
    // None when that page has not arrived.
    const std::vector<CampMemberVo>* getMemberList(int page) const;
    void clearMemberDic() { mMemberDic.clear(); }
    int getEventTotalNum() const { return mEventTotalNum; }
    const std::vector<CampEventInfoVo>* getEventList(int page) const;
    // The total stays.
    void clearEventDic() { mEventDic.clear(); }
    const std::vector<int64_t>& getLandPrivilegeList() const { return mLandPrivilegeList; }

    // The tables.
    const CampDescCfgVo* getCampDescCfgVo(int64_t camp) const;
    // The own faction's without an id (empty without faction information); empty for an id
    // without a row.
    std::string getCampName(std::optional<int64_t> camp = std::nullopt) const;
    const CampUpgradeCfgVo* getCampUpgradeCfgVo(int64_t level) const;
    int64_t getCampMaxLevel() const;
    // False without faction information.
    bool getCampIsMaxLevel() const;
    const std::vector<CampActivityCfgVo>& getActivityCfgList() const;
    const CampActivityCfgVo* getActivityCfgVo(int64_t id) const;
    const std::vector<CampArmorPreSaleVo>& getCampArmorPreSaleList() const;
    // The first piece above the own faction level (0 without information), else the last.
    const CampArmorPreSaleVo* getShowArmorVo() const;
    // The own career's items of that level's shop row, then every career's.
    std::vector<int64_t> getItemListByCampLev(int64_t campLev) const;
    // The war rule entries by type, each by ascending sub type.
    const std::map<int64_t, std::vector<const CampWarPlayVo*>>& getShowWarPlayTypeList() const;
    size_t getMaxCountByType() const;
    // Empty for a type without entries.
    const std::vector<const CampWarPlayVo*>& getWarSubTypeList(int64_t type) const;
    const CampWarPlayVo* getActorVo(int64_t id) const;

    // The red-point flags. A key never set differs from false.
    void setFlagValue(CampConst::FlagKey key, bool value);
    bool getFlagValue(CampConst::FlagKey key) const;
    bool checkNeedShowRedPoint() const;

    // Moves the running guide from cusStep to nextStep when it is guideTid.
    bool goToNextGuide(int64_t cusStep, int64_t nextStep, int64_t guideTid);
    void setActivityTaskState(std::optional<bool> isTask) { mActivityTask = isTask; }
    std::optional<bool> getActivityTask() const { return mActivityTask; }

    // After a restart or a reconnection: the privileges and the flags (without an event)
    // go, and the information counts as not arrived; the rest stays.
    void clear();
    // Back to login: the faction information and the pages go as well, so the next role
    // does not read this one's faction.
    void clearCampData();

private:
    void relayInfoToTerritory();
    struct WarPlay {
        std::unordered_map<int64_t, CampWarPlayVo> byId;
        std::map<int64_t, std::vector<const CampWarPlayVo*>> byType;
        size_t maxCount = 0;
    };
    int64_t ownCamp() const;
    void ensureCampDesc() const;
    void ensureCampUpgrade() const;
    void ensureActivity() const;
    void ensureArmorPreSale() const;
    void ensureLvlShop() const;
    void ensureWarIntroduce() const;

    std::unique_ptr<CampInfoVo> mCampInfo;
    bool mWasInitData = false;
    std::map<int, std::vector<CampMemberVo>> mMemberDic;
    std::map<int, std::vector<CampEventInfoVo>> mEventDic;
    int mEventTotalNum = 0;
    std::vector<int64_t> mLandPrivilegeList;
    std::array<std::optional<bool>, CampConst::kFlagKeyCount + 1> mFlags{};
    int64_t mRecommonGetAwardType = 0;
    std::optional<bool> mActivityTask;

    mutable std::optional<std::map<int64_t, CampDescCfgVo>> mCampDesc;
    mutable std::optional<std::map<int64_t, CampUpgradeCfgVo>> mCampUpgrade;
    mutable int64_t mCampMaxLevel = 0;
    mutable std::optional<std::vector<CampActivityCfgVo>> mActivity;
    mutable std::optional<std::vector<CampArmorPreSaleVo>> mArmorPreSale;
    // A level's `index` map of `campLvl_shop`.
    mutable std::optional<std::unordered_map<int64_t, cfg::View>> mLvlShop;
    mutable std::optional<WarPlay> mWarPlay;
};
