#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "PropsProtocol.pb.h"
#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/camp/model/CampBossConst.h"
#include "game/camp/model/vo/CampBossHurtVo.h"

class PropsVo;

// The faction boss as the server reports it: the state and end time, each faction's progress,
// the damage ranks, the inspire figures, the drop bonus bands, the next start and the last
// result. Filled by the boss controller; read by its windows, the faction's own checks and the
// HUD. Bonus figures are hundredths of a percent (250 is 2.5 %).
class CampBossManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampBossManager";
    using BossState = CampBossConst::BossState;
    using PropsList = std::vector<std::shared_ptr<const PropsVo>>;

    // One faction's progress: its boss's hit points and those it has lost (its damage).
    struct CampHurt {
        int campId = 0;
        int64_t maxHp = 0;
        int64_t cusHp = 0;
        bool operator==(const CampHurt&) const = default;
    };
    // Absent figures read as 0.
    struct InspireInfo {
        int64_t hurtRate = 0;
        int64_t curHurtRate = 0;
        int64_t time = 0;
        int64_t cast = 0;
    };
    struct ResultInfo {
        int campRank = 0;
        int64_t useTime = 0;
        int64_t awardRate = 0;
        int64_t hurt = 0;
        int64_t hurtRank = 0;
        // Highest colour first.
        std::vector<PropsProtocol::pt_bag_props> awardList;
    };
    struct DropBand {
        int key = 0;
        int64_t value = 0;
    };

    struct LocalEvent {
        static constexpr EventName<> CAMP_RANK_CHANGE{"CAMP_RANK_CHANGE"};
        static constexpr EventName<> BOSS_STATE_CHANGE{"BOSS_STATE_CHANGE"};
        static constexpr EventName<> PLAYER_RANK_CHANGE{"PLAYER_RANK_CHANGE"};
        static constexpr EventName<> MY_RANK_CHANGE{"MY_RANK_CHANGE"};
        static constexpr EventName<> SUCCESS_COMPLETE{"SUCCESS_COMPLETE"};
        // The minion wave's countdown end and its number of minions.
        static constexpr EventName<int64_t, int64_t> MON_NOTIC{"MON_NOTIC"};
        static constexpr EventName<> DETAIL_RANK_UPDATE{"DETAIL_RANK_UPDATE"};
        static constexpr EventName<> CS_REQUEST_RANK_DETAIL{"CS_REQUEST_RANK_DETAIL"};
        static constexpr EventName<> OPEN_DETAIL_VIEW{"OPEN_DETAIL_VIEW"};
        static constexpr EventName<> INSPIRE_CHANGE{"INSPIRE_CHANGE"};
        static constexpr EventName<> CS_REQUEST_INSPIRE{"CS_REQUEST_INSPIRE"};
        static constexpr EventName<> HURT_RATE_CHANGE{"HURT_RATE_CHANGE"};
        static constexpr EventName<> OPEN_INSPIRE_VIEW{"OPEN_INSPIRE_VIEW"};
        // 14 and 15 are sent by the return button on itself.
        static constexpr EventName<> REQUEST_RETURN_BOSS{"REQUEST_RETURN_BOSS"};
        static constexpr EventName<> ACTIVE_CLOSE_BOSS_RETURN{"ACTIVE_CLOSE_BOSS_RETURN"};
        // Raised by nobody.
        static constexpr EventName<> OPEN_TASK_TIP_VIEW{"OPEN_TASK_TIP_VIEW"};
        static constexpr EventName<> NOTICE_TIME_CHANGE{"NOTICE_TIME_CHANGE"};
        static constexpr EventName<> COMPLETE_STATE_CHANGE{"COMPLETE_STATE_CHANGE"};
    };

    explicit CampBossManager(AppContext& ctx) : Model(ctx) {}

    // A state equal to the stored one changes nothing, its finish time included.
    void setBossStateInfo(BossState state, int64_t finishTime);
    void parseProfitAdd(const std::vector<DropBand>& dropRate);
    void updateCampHurtInfo(int campId, int64_t maxHp, int64_t lossHp);
    void parseSimplePlayerHurtInfo(const std::vector<CampBossHurtRecord>& ranks);
    void parseMyHurtInfo(const CampBossHurtRecord& my);
    void parseRankDetailMsg(const std::vector<CampBossHurtRecord>& ranks, int64_t awardId);
    void parseInspireInfoMsg(int64_t hurtRate, int64_t curHurtRate, int64_t time, int64_t cast);
    void setHurtRate(int64_t rate);
    void parseResultMsg(int res, int campRank, int64_t useTime, int64_t awardRate, int64_t hurt, int64_t hurtRank,
                        std::vector<PropsProtocol::pt_bag_props> awards);
    void setBossCompleteState(bool isWin);
    void setNoticeTime(int64_t time);
    void reset() override;

    BossState getBossState() const { return mState; }
    // Live, and the player stands in the own faction base.
    bool isCampBossState() const;
    // 0 unless live.
    int64_t getFinishTime() const;
    const std::vector<CampHurt>& getCampHurtInfo() const { return mCampHurts; }
    const std::vector<CampBossHurtVo>& getSimplePlayerList() const { return mSimpleList; }
    const std::optional<CampBossHurtVo>& getMyHurtInfo() const { return mMyHurt; }
    const std::vector<CampBossHurtVo>& getRankPlayer() const { return mRankList; }
    // Resolved from the package once per detail message; empty for package 0.
    const PropsList& getDetailAwardList();
    InspireInfo getInspireInfo() const { return mInspire.value_or(InspireInfo{}); }
    bool hasInspireInfo() const { return mInspire.has_value(); }
    int64_t getHurtRate() const { return mHurtRate.value_or(0); }
    const std::optional<ResultInfo>& getRusultInfo() const { return mResult; }
    bool getCompleteState() const { return mIsWin; }
    int64_t getProfitAddByRank(int rank) const;
    std::optional<int64_t> getNoticeTime() const { return mNoticeTime; }

private:
    BossState mState = BossState::FINISH;
    int64_t mFinishTime = 0;
    std::vector<CampHurt> mCampHurts;
    std::vector<CampBossHurtVo> mSimpleList;
    std::optional<CampBossHurtVo> mMyHurt;
    std::vector<CampBossHurtVo> mRankList;
    int64_t mDetailAwardId = 0;
    std::optional<PropsList> mDetailAwards;
    // The bonus by the last rank of its band.
    std::map<int, int64_t> mProfitAdd;
    int64_t mProfitFallback = 0;
    std::optional<InspireInfo> mInspire;
    std::optional<int64_t> mHurtRate;
    std::optional<ResultInfo> mResult;
    bool mIsWin = true;
    std::optional<int64_t> mNoticeTime;
};
