#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "engine/Forward.h"
#include "engine/math/Vector2.h"

namespace engine {
struct WidgetEvent;
}

// The faction choice: the three factions as a carousel; the one tapped (or swiped to) moves
// to the centre, and join passes it on to the change confirmation.
class CampChooseView : public View {
public:
    GAME_VIEW(CampChooseView, View);
    static constexpr std::string_view kModuleName = "CampChooseView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_choose.ui";
    static constexpr int64_t kSelectEffect = 2021;
    static constexpr double kTweenSeconds = 0.3;
    static constexpr double kCentreScale = 0.9;
    static constexpr double kSideScale = 0.72;

    // The server's recommendation, kept and not shown.
    struct Args {
        int recommendedCamp = 0;
    };

    // The factions in the left, centre and right slots with `selected` in the centre.
    static std::array<int, 3> slotsFor(int selected);

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    std::optional<int> getSelectCamp() const { return mSelectCamp; }
    int getRecommendedCamp() const { return mRecommendedCamp; }
    // The faction in each slot, left to right.
    const std::array<int, 3>& getSlots() const { return mSlots; }

private:
    void selectCamp(int camp);
    void onItemClick(const engine::WidgetEvent& e);
    void onTouchBegan(const engine::WidgetEvent& e);
    void onTouchMoved(const engine::WidgetEvent& e);
    void onTouchEnded(const engine::WidgetEvent& e);
    void onJoinClick();
    void onExitClick();
    void disposeEffect();

    std::array<std::shared_ptr<engine::Widget>, 3> mItems;
    std::array<engine::Vector2, 3> mSlotPositions{};
    std::array<int, 3> mSlots{1, 2, 3};
    std::shared_ptr<engine::Widget> mTouchArea;
    std::shared_ptr<engine::Widget> mLabNow;
    std::shared_ptr<engine::Widget> mBtnJoin;
    std::shared_ptr<engine::Widget> mBtnExit;
    std::optional<int> mSelectCamp;
    std::shared_ptr<engine::Widget> mSelectEffect;
    int mRecommendedCamp = 0;
    bool mTouching = false;
    int mTouchId = -1;
    engine::Vector2 mBeginPoint{};
    engine::Vector2 mLastPoint{};
};
