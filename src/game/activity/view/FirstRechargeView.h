#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/framework/TwoPhase.h"
#include "core/framework/View.h"
#include "engine/Forward.h"
#include "engine/ui/Connection.h"
#include "game/activity/model/ActivityConst.h"
#include "game/model/AvatarAppearance.h"

namespace engine {
class GridView;
}
class FirstRechargeBaseVo;
class View3DModelComponent;
class View3DSimpleModelComponentWithUrl;

// The first-recharge window: three days of rewards, a showcase of the selected day (the
// career's weapon on a stage, an effect, or the player in the day-3 costume) and one button
// that leads to the recharge page before the first recharge and claims a day afterwards.
class FirstRechargeView : public View {
public:
    GAME_VIEW(FirstRechargeView, View);
    static constexpr std::string_view kModuleName = "FirstRechargeView";
    static constexpr const char* UI_FILENAME = "ui/activity/firstRecharge.ui";
    static constexpr int64_t kDayCount = ActivityConst::FIRST_RECHARGE_MAX_DAY;
    static constexpr std::string_view kNotGotColour = "#fff396";
    static constexpr std::string_view kGotColour = "#252528";
    static constexpr int64_t kDay2Effect = 17001;
    static constexpr int64_t kClaimedText = 11501;
    using Status = ActivityConst::AwardStatus;

    // A tab's pictures (1 to 4 and 1 to 3), text and colour.
    struct TabLook {
        int background;
        int caption;
        int64_t text;
        std::string_view colour;
        bool operator==(const TabLook&) const = default;
    };
    static TabLook tabLook(Status status, bool claimed, bool selected);
    // The main button's caption and background; an empty background keeps the last one.
    struct ButtonLook {
        std::string caption;
        std::string background;
        bool operator==(const ButtonLook&) const = default;
    };
    static ButtonLook buttonLook(Status status, int64_t today, bool claimed, int64_t day);
    static bool redPoint(int64_t day, int64_t today, bool claimed);
    // What pressing the main button does: lead to the recharge page, claim the day, toast a
    // text, or nothing.
    struct Press {
        enum Kind { Recharge, Claim, Toast, Nothing } kind;
        int64_t text = 0;
        bool operator==(const Press&) const = default;
    };
    static Press press(Status status, int64_t today, bool claimed, int64_t day);
    // The first day not claimed, else the last.
    static int64_t autoDay(const std::set<int64_t>& claimed);
    // The weapon effects by career (1 to 3): on the model and over the showcase; 0 for none.
    static int64_t weaponEffect3D(int64_t career);
    static int64_t weaponEffect2D(int64_t career);

    // The player in the day-3 costume: body and legs from the costume models (0: the player's
    // own part stays), no weapons and no wings.
    static AvatarAppearance costumeLook(AvatarAppearance own, int64_t bodyModel, int64_t legModel);

    explicit FirstRechargeView(const ViewInit& init);
    ~FirstRechargeView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void setTab(int64_t day, bool force);
    int64_t getSelected() const { return mSelected; }
    bool isSlideInPending() const { return mSlideIn; }
    View3DSimpleModelComponentWithUrl* weaponStage() const { return mWeaponStage.get(); }
    View3DModelComponent* roleStage() const { return mRoleStage.get(); }
    bool hasWeaponEffect() const { return mWeaponEffect != nullptr; }
    bool hasDay2Effect() const { return mDay2Effect != nullptr; }

private:
    bool isClaimed(int64_t day) const { return mGotDays.count(day) != 0; }
    void copyStatus();
    void onAwardList();
    void updateTabs();
    void updateBtnRecharge();
    bool updateAward();
    void showModel(const FirstRechargeBaseVo& award);
    void clearModel();
    void updateRedPoint();
    void onRechargeClick();
    void onCloseClick();
    void onModelClick();
    void onItemEnter(size_t index, const engine::Widget::Ptr& cell);

    std::shared_ptr<engine::GridView> mGv;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
    double mListX = 0;
    int64_t mSelected = 0;
    Status mStatus = Status::NotEnable;
    std::set<int64_t> mGotDays;
    bool mSlideIn = true;
    bool mClaimed = false;
    bool mHasAward = false;
    framework::Owned<View3DSimpleModelComponentWithUrl> mWeaponStage;
    framework::Owned<View3DModelComponent> mRoleStage;
    std::shared_ptr<engine::Widget> mWeaponEffect;
    std::shared_ptr<engine::Widget> mDay2Effect;
};
