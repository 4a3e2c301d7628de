#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/framework/TwoPhase.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/campHall/view/View3DCampHallComponent.h"

// The faction hall: the hall stage behind, the faction's level, name, emblem and experience,
// the next or running faction activity, buttons for activities, tasks, the faction base and
// the event book, and the hall chat strip. Each building and button leads to a faction
// function; buildings show their red points and locks, and three tutorial guides take one
// step here.
class CampHallView : public BaseFullScreenViewT {
public:
    GAME_VIEW(CampHallView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "CampHallView";
    static constexpr const char* UI_FILENAME = "ui/campNewHall/campHall.ui";
    static constexpr const char* kScene = "my_alliance";
    static constexpr const char* kChatView = "CampHallChatView";
    static constexpr int64_t kLevelText = 2031;
    static constexpr int64_t kComingText = 14032;
    static constexpr int64_t kRunningText = 14033;
    static constexpr int64_t kInBaseText = 70079;
    static constexpr int64_t kMarkerEffect = 2024;
    static constexpr int kTopOrder = 9001;

    // One building: its key, label template, the guide its press names (0 for none) and its
    // function id (0 for none).
    struct BuildingRow {
        std::string_view key;
        std::string_view label;
        int64_t guide;
        int64_t function;
    };
    static const std::vector<BuildingRow>& buildings();

    using BaseFullScreenViewT::BaseFullScreenViewT;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    const std::vector<ShopConst::CurrencyType>& getCurrencyTypeList() override;

    // Starts the stage's camera flight; nothing before the stage exists.
    void sceneOpenEffect();

    // The state the building table gives the building now.
    int buildingState(std::string_view key) const;
    View3DCampHallComponent* getStage() const { return mStage.get(); }
    const std::shared_ptr<engine::Widget>& getMarker() const { return mMarker; }

protected:
    void dtor() override;

private:
    void onFuncClickEventHandler(const std::string& key);
    void onUpdateModelState(const std::string& key);
    void initFuncTitle();
    void initFlagValue();
    void onFlagValueChangeHandler(int key);
    void onUpdateCampInfoHandler();
    void onActvityStateChangeHandler();
    void refreshBuilding(std::string_view key);
    void activityRedPointState();
    void taskRedPointState();

    bool isPostGuide(int64_t guideType);
    void updateGuide();
    void checkGuide();
    void startForceGuide();
    void liftClose(bool top);

    void onActivityHandler();
    void onActivityNoticeHandler();
    void onTaskHandler();
    void onEnterCampLandHandler();
    void onEventHandler();
    void onHeadHandler();

    framework::Owned<View3DCampHallComponent> mStage;
    std::shared_ptr<engine::Widget> mMarker;
    // Owns the faction subscriptions of one opening.
    std::unique_ptr<Lifetime> mOpening;
    std::optional<int> mCloseOrder;
    // The stage's reports so far, and the touch whose release on the background reported one.
    int mReports = 0;
    std::optional<int> mReleaseReported;
};
