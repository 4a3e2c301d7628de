#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Connection.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/vo/CampMemberVo.h"

namespace engine {
class GridView;
}

// The own faction's page: emblem, level, experience, notice and the player's own rank; the
// number of territories held; the member list, fetched from the server page by page in the
// order a header asks for; and two panels, the god-demon armour's skill and the territory
// privileges.
class CampSelfInfoView : public BaseFullScreenViewT {
public:
    GAME_VIEW(CampSelfInfoView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "CampSelfInfoView";
    static constexpr const char* UI_FILENAME = "ui/campNewHall/campSelfInfo.ui";
    static constexpr const char* kBg = "unpack/campBg2.jpg";
    static constexpr const char* kArrowImage = "component2.Btn_13.png";
    static constexpr const char* kArrowDownImage = "component2.Btn_14.png";
    static constexpr const char* kEmptyIcon = "common2.Icon_23.png";
    static constexpr const char* kOwnColour = "#b58c60";
    static constexpr const char* kOtherColour = "#c6c4bb";
    static constexpr int64_t kLevelText = 2031;
    static constexpr int64_t kArmorMaxText = 15993;
    static constexpr int64_t kArmorCanLvUpText = 15994;
    static constexpr int64_t kArmorHelpText = 15995;
    static constexpr int64_t kArmorNeedCampText = 15996;
    static constexpr int64_t kArmorLockedText = 11099;
    static constexpr int64_t kLandLockedText = 40020;
    static constexpr int64_t kNoPrivilegeText = 40044;
    static constexpr int64_t kOwnRowText = 70075;
    static constexpr int64_t kMemberNumText = 70076;
    // Rows per half page: the next page is asked for when such a row comes into view.
    static constexpr int kHalfPage = CampConst::EACH_PAGE_NUM / 2;

    // A sort header: its button and arrow, and the two orders it toggles between.
    struct SortHeader {
        const char* button;
        const char* arrow;
        int first;
        int second;
    };
    static constexpr std::array<SortHeader, 3> kSortHeaders{{
        {"btnSortLevel", "imgArrowLevel", CampConst::MemeberSortStatus::Level_1, CampConst::MemeberSortStatus::Level_2},
        {"btnSortStep", "imgArrowStep", CampConst::MemeberSortStatus::Knighthood_1,
         CampConst::MemeberSortStatus::Knighthood_2},
        {"btnSortFight", "imgArrowFight", CampConst::MemeberSortStatus::Fight_1, CampConst::MemeberSortStatus::Fight_2},
    }};

    using BaseFullScreenViewT::BaseFullScreenViewT;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    int getCurPage() const { return mCurPage; }
    int getLastPage() const { return mLastPage; }
    int getSortState() const { return mSortState; }
    int getMemberTotal() const { return mMemberTotal; }
    // None until the first member page of this opening arrived.
    const std::optional<std::vector<CampMemberVo>>& getShownMembers() const { return mShownMembers; }
    bool getLandRequested() const { return mLandRequested; }

private:
    void resetState();
    void onCampInfoUpdate();
    void updateCampInfo();
    void updateLandCount();
    void onMemberListUpdate();
    void onMemberEnter(size_t index, const std::shared_ptr<engine::Widget>& row);
    void fillMember(size_t index, const std::shared_ptr<engine::Widget>& row);
    void onMemberTap(size_t index);
    void onSortHeader(const SortHeader& header);
    void updateSortArrows();
    void selectPanel(bool armor);
    void showArmorPanel();
    void updateArmorPanel();
    void updateArmorLimit();
    void showLandPanel();
    void updateLandPanel();
    void onPrivilegeEnter(size_t index, const std::shared_ptr<engine::Widget>& row);
    void onFlagValueChange(const std::optional<CampConst::FlagKey>& key);
    void updateRedPoint();

    std::shared_ptr<engine::GridView> mGvMember;
    std::shared_ptr<engine::GridView> mGvLand;
    engine::ScopedConnection mMemberEnter;
    engine::ScopedConnection mLandEnter;

    int mCurPage = 1;
    int mLastPage = 1;
    int mSortState = CampConst::MemeberSortStatus::Default;
    int mMemberTotal = 0;
    std::optional<std::vector<CampMemberVo>> mShownMembers;
    bool mLandRequested = false;
};
