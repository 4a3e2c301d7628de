#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/common/Timer.h"
#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT103.h"

namespace engine {
class GridView;
class Label;
class ProgressBar;
struct WidgetEvent;
} // namespace engine

// The week's assist count against the weekly award steps: a bar, and one row per step with
// its award, its need and its get button or the claimed mark.
class CampAssistAwardView : public BaseViewT103 {
public:
    GAME_VIEW(CampAssistAwardView, BaseViewT103);
    static constexpr std::string_view kModuleName = "CampAssistAwardView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_assist_award.ui";

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The row to bring into view: the first unclaimed step's (step minus 1), or none when every
    // step is claimed (the list goes to its bottom).
    static std::optional<size_t> firstUnclaimedRow(const std::function<bool(int step)>& claimed, int steps);

private:
    void showBar();
    void showList(bool animated, bool nextFrame);
    void scrollToStep(bool animated);
    void onGiftStateChange();
    void onItemEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);

    std::shared_ptr<engine::ProgressBar> mPb;
    std::shared_ptr<engine::Label> mLblScore;
    std::shared_ptr<engine::GridView> mSv;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
    TimerHandle mScrollCall;
};
