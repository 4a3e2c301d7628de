#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/TwoPhase.h"
#include "core/framework/View.h"
#include "game/common/view3D/View3DCampWarAwardComponent.h"

namespace engine {
class GridView;
class Label;
class Widget;
struct WidgetEvent;
} // namespace engine

// The war's four awards: per kind an area with its items and claim state, the participation
// title, the MVP titles browsed with two arrows, the rank's title and the rank discount with a
// jump into the faction shop. The four chests stand on a stage of their own, one per tab.
class CampWarAwardTab : public View {
public:
    GAME_VIEW(CampWarAwardTab, View);
    static constexpr std::string_view kModuleName = "CampWarAwardTab";
    static constexpr const char* UI_FILENAME = "ui/campWar/campWarAward.ui";
    static constexpr double kTitledHeight = 295;
    static constexpr double kPlainHeight = 165;
    static constexpr double kTitleRow = kTitledHeight - kPlainHeight;
    static constexpr const char* kHadColour = "#74fd54";
    static constexpr const char* kNoColour = "#ff5f5f";
    static constexpr const char* kStageScene = "wargift_simple";

    using View::View;
    void configUI() override;
    void bindAllEvents() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    void showAwardInfo();
    void updateDiscountAward();
    void updateAttendTip();
    void onClickMvpTitleLeftBtnHandler();
    void onClickMvpTitleRightBtnHandler();

    // What the chest stage reports of a touch: the kind hit and the screen point of its pop-up.
    using ChestTouch = View3DCampWarAwardComponent::ChestTouch;
    // A touch on a claimable chest claims it; on another chest it shows that award's area;
    // any touch first closes the open areas and shows every sign.
    void onTouchEndModelHandler(const std::optional<ChestTouch>& touch);
    // A chest came to rest: its sign pops in.
    void onModelPlayDownCompleteHandler(int kind);
    const std::shared_ptr<engine::Widget>& signOf(int kind) const { return mAreas.at(static_cast<size_t>(kind - 1)).sign; }

    int getMvpIndex() const { return mMvpIndex; }
    bool isStateShown() const { return mStageUpdated; }
    // The area of a kind (1..4).
    const std::shared_ptr<engine::Widget>& areaOf(int kind) const { return mAreas.at(static_cast<size_t>(kind - 1)).area; }
    View3DCampWarAwardComponent* getStage() const { return mStage.get(); }

private:
    struct AwardArea {
        std::shared_ptr<engine::Widget> area;
        std::shared_ptr<engine::GridView> grid;
        std::shared_ptr<engine::Widget> cellTemplate;
        std::shared_ptr<engine::Label> state;
        std::shared_ptr<engine::Widget> titleCell;
        std::shared_ptr<engine::Label> titleName;
        std::shared_ptr<engine::Widget> left;
        std::shared_ptr<engine::Widget> right;
        std::shared_ptr<engine::Widget> titlePicture;
        // The sign shown above the chest, held strongly.
        std::shared_ptr<engine::Widget> sign;
    };
    AwardArea& of(int kind) { return mAreas.at(static_cast<size_t>(kind - 1)); }
    void updateAttachTitle(int64_t tid);
    void updateMvpTitle();
    void updateTitleDirectionBtnState();
    void drawTitle(AwardArea& a, int64_t tid);
    void updateStateLabel(int kind);
    void onAwardInfoHandler();
    void onAwardStateChangeHandler(const std::vector<int>& kinds);
    void onClickJumpBuyBtnHandler();
    void onClickHelpIconHandler();
    void onPropsItemEnterHandler(int kind, const engine::WidgetEvent& e);
    void onPropsItemLeaveHandler(const engine::WidgetEvent& e);
    void onClickModelAreaHandler(const engine::WidgetEvent& e);

    std::array<AwardArea, 4> mAreas{};
    // The layout y of the participation grid and state label with a title row.
    double mAttendGridY = 0;
    double mAttendStateY = 0;
    std::shared_ptr<engine::Widget> mJumpBuyArea;
    std::shared_ptr<engine::Widget> mDiscountCell;
    std::shared_ptr<engine::Widget> mModelArea;
    framework::Owned<View3DCampWarAwardComponent> mStage;
    int mMvpIndex = 1;
    bool mStageUpdated = false;
};
