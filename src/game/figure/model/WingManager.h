#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "core/framework/Model.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/figure/model/FigureBaseManager.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/IGrowthLine.h"
#include "game/figure/model/vo/FigureAdvBaseVo.h"
#include "game/figure/model/vo/FigureBaseVo.h"
#include "game/figure/model/vo/FigureSkillBaseVo.h"
#include "game/figure/model/vo/FigureSkillVo.h"
#include "game/figure/model/vo/FigureSoulVo.h"
#include "game/figure/model/vo/FigureUpgradeBaseVo.h"
#include "game/figure/model/vo/FigureVo.h"

class BagManager;

namespace GrowWingProtocol {
class pt_grow_info;
class pt_grow_skin;
class pt_grow_skill;
} // namespace GrowWingProtocol

// The wing line: its five tables, what the server reports (advance level and exp, owned
// skins, the worn skin and its show state, five skills, three soul kinds), the sums over
// them, the red points and the display order of the special skins. The lists and maps the
// queries hand out are the model's own, valid until the next feed.
class WingManager : public Model, public IGrowthLine {
public:
    static constexpr std::string_view kModuleName = "WingManager";
    using RedPoint = FigureConst::RedPoint;
    // The shared names of the growth lines, and the wing's own.
    struct LocalEvent : FigureBaseManager::EventName {
        static constexpr ::EventName<> UPDATE_WING_LIST{"UPDATE_WING_LIST"}; // 2013
        static constexpr ::EventName<> CLOSE_GAIN_VIEW{"CLOSE_GAIN_VIEW"};   // 2014
        static constexpr ::EventName<> UPDATE_STEP_UP{"UPDATE_STEP_UP"};     // 2015
    };
    // Red-point values.
    static constexpr int kRed = 1;
    static constexpr int kNotRed = 2;

    explicit WingManager(AppContext& ctx);

    // Packet feeds.
    void parseGrowInfoMsg(const GrowWingProtocol::pt_grow_info& info);
    void parseGrowUpdateMsg(const GrowWingProtocol::pt_grow_skin& skin, int64_t curFight);
    void parseGrowGainMsg(const GrowWingProtocol::pt_grow_skin& skin, int64_t fight, int64_t curFight);
    // Answers the stored skill, none for a skill without a row.
    const FigureSkillVo* parseGrowSkillMsg(const GrowWingProtocol::pt_grow_skill& skill);
    void parseGrowSoulMsg(const std::vector<pt::pt_grow_soul>& souls, int64_t soulFight, int64_t curFight);
    void parseGrowLvUpMsg(int lv, int64_t exp, int64_t fight);
    void parseGrowNextFightMsg(int64_t curFight, int64_t newFight, int64_t skinTid);
    void parseGrowFigureUpdateMsg(int64_t skinTid);
    void parseFigureStateMsg(int state);

    // Requests: each raises its event with the grow type first; the server decides.
    void reqSkinActive(int64_t figureId);
    void reqStarUP(int64_t figureId);
    void reqNormalLvUp();
    void reqActiveSkill(int64_t skillId);
    void reqSkillLvUp(int64_t skillId);
    void reqSoulUp(int64_t soulId);
    void reqNextAddFight(int64_t figureId, int nextType);
    void reqFigureSkin(int64_t skin);
    void reqFigureSkinState();
    void reqSkinLvUp(int64_t figureId);

    // Rows.
    // ADV_SKIN by tid, SPE_SKIN in display order; none for another kind.
    const std::vector<const FigureBaseVo*>* getSkinListByTabType(int skinType) const;
    const std::vector<FigureBaseVo>& getFigureBaseVoList() const { return mWingList; }
    const FigureBaseVo* getFigureBaseVoByTid(int64_t tid) const;
    const FigureBaseVo* getWingBaseVoByCostTid(int64_t itemTid) const;
    const FigureUpgradeBaseVo* getFigureGradeBaseVo(int64_t figureTid, int64_t lv, int64_t star) const;
    const FigureAdvBaseVo* getFigureAdvBaseVoByLv(int64_t lv) const;
    // None, with an error line, for a soul id without a row.
    const FigureSoulBaseVo* getSoulBaseVoById(int64_t soulId) const;
    // None, with an error line, for a skill id without a row.
    const FigureSkillBaseVo* getFigureSkillBaseVoById(int64_t skillId) const;
    const FigureSkillBaseVo* getFigureSkillBaseVoByPos(int64_t pos) const;
    const FigureSkillUpBaseVo* getFigureSkillGradeBaseVoByIdAndLv(int64_t skillId, int64_t lv) const;

    // Server state.
    const FigureVo* getFigureVoById(int64_t figureId) const;
    const std::map<int64_t, FigureVo>& getFigureDic() const { return mFigureDic; }
    const FigureSoulVo* getSoulVoById(int64_t soulId) const;
    const std::vector<FigureSoulVo>& getSoulList() const { return mSoulList; }
    const FigureSkillVo* getSkillBaseVoById(int64_t skillId) const;
    const std::map<int64_t, FigureSkillVo>& getSkillData() const { return mSkillDic; }
    // Position → skill id.
    const std::map<int64_t, int64_t>& getSkillPosData() const { return mSkillPosDic; }
    const FigureSkillVo* getSkillByPos(int64_t pos) const;
    int getCurAdvLv() const { return mAdvLv; }
    int getAdvLv() const { return mAdvLv; }
    int getAdvMaxLv() const { return mAdvMaxLv; }
    int64_t getAdvExp() const { return mAdvExp; }
    void setAdvExp(int64_t exp) { mAdvExp = exp; }
    int64_t getFigureSkinId() const { return mFigureSkinId; }
    void setFigureSkinId(int64_t skinId);
    int getFigureState() const { return mFigureState; }
    void setFigureState(int state);
    int64_t getFight() const { return mFight; }
    void setFight(int64_t fight) { mFight = fight; }
    int64_t getSoulFight() const { return mSoulFight; }
    int64_t getCurShowTid() const { return mCurShowTid; }
    void setCurShowTid(int64_t tid);
    int getFigureTabType() const { return FigureConst::TabType::Wing.type; }
    bool getIsRecInitData() const override { return mIsRecInitData; }
    // A test stands in for the full info with it.
    void setIsRecInitData(bool received) { mIsRecInitData = received; }

    // Sums.
    const std::vector<KeyValueVo>& getAllAttrData() const { return mAllAttrList; }
    const std::vector<KeyValueVo>& getAllRareAttrList() const { return mRareAttrList; }
    const std::map<int64_t, int64_t>& getSoulAttData() const { return mSoulAttDic; }
    const std::map<int64_t, int64_t>& getSoulSpeAttDic() const { return mSoulSpeAttDic; }
    const std::map<int64_t, int64_t>& getSoulAddAttData() const { return mSoulAddAttDic; }
    const std::map<int64_t, int64_t>& getSoulSpeAddAttDic() const { return mSoulSpeAddAttDic; }
    // Level → (attribute id, rare value): each distinct value at the lowest level carrying it.
    const std::map<int, KeyValueVo>& getAdvSpeAttLvDic() const { return mAdvSpeAttLvDic; }
    struct Milestone {
        std::optional<KeyValueVo> current;
        int nextLv = 0;
    };
    Milestone getAdvSpeAttVoByLv(int lv) const;
    // The lowest-positioned skill still at level 0 and its first level's limit; (0, 0) when none.
    std::pair<int64_t, int64_t> getNextOpenSkillIdAndLv() const;
    // The row's model, else its effect, else 0.
    int64_t getModelIdById(int64_t tid) const;

    // Red points; the candidate operations recompute their own kind and set.
    bool getIsCanAdvLv();
    const std::map<int64_t, int>& getCanActiveList();
    const std::map<int64_t, int64_t>& getCanUseSoulList();
    const std::set<int64_t>& getCanSkillLvUp();
    const std::map<int64_t, int>& getCanStarUpList();
    const std::map<RedPoint, int>& getRedPointData() const { return mRedPointDic; }
    std::optional<int> getRedPointByType(RedPoint type) const;
    bool getSpeBtnRedPointState(int skinType) const;
    void calRedPoints() override;
    void sortWingList();
    std::string_view getViewTitle() const { return "wing"; }

    // Clears what the server said; the tables and the special order stay.
    void resetData();
    void reset() override { resetData(); }

private:
    void storeSkill(const GrowWingProtocol::pt_grow_skill& msg);
    void rebuildSoulSums();
    void calAllAttr();
    void calRareAttr();
    void deriveMilestones();
    int64_t bagCount(int64_t tid) const;

    // Tables.
    std::vector<FigureBaseVo> mWingList;
    std::vector<const FigureBaseVo*> mAdvSkinList;
    std::vector<const FigureBaseVo*> mSpeSkinList;
    std::map<int64_t, FigureUpgradeBaseVo> mUpgradeDic;
    std::map<int64_t, FigureSoulBaseVo> mSoulBaseDic;
    std::map<int64_t, FigureSkillBaseVo> mSkillBaseDic;
    std::map<int64_t, const FigureSkillBaseVo*> mSkillBasePosDic;
    std::map<int64_t, FigureAdvBaseVo> mAdvDic;
    int mAdvMaxLv = 0;
    std::map<int, KeyValueVo> mAdvSpeAttLvDic;

    // The server's word.
    std::map<int64_t, FigureVo> mFigureDic;
    std::map<int64_t, FigureSkillVo> mSkillDic;
    std::map<int64_t, int64_t> mSkillPosDic;
    std::vector<FigureSoulVo> mSoulList;
    int mAdvLv = 0;
    int64_t mAdvExp = 0;
    int64_t mFigureSkinId = 0;
    int64_t mFight = 0;
    int64_t mSoulFight = 0;
    int mFigureState = 0;
    bool mIsRecInitData = false;
    int64_t mCurShowTid = 0;

    // Derived.
    std::vector<KeyValueVo> mAllAttrList;
    std::vector<KeyValueVo> mRareAttrList;
    std::map<int64_t, int64_t> mSoulAttDic;
    std::map<int64_t, int64_t> mSoulSpeAttDic;
    std::map<int64_t, int64_t> mSoulAddAttDic;
    std::map<int64_t, int64_t> mSoulSpeAddAttDic;
    std::map<RedPoint, int> mRedPointDic;
    std::map<int64_t, int> mCanActiveList;
    std::map<int64_t, int64_t> mCanUseSoulList;
    std::map<int64_t, int> mCanStarUpList;
    std::set<int64_t> mCanSkillList;
};
