#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/duplicate/view/DupComplete.h"

namespace engine {
class GridView;
class Label;
class RichLabel;
struct WidgetEvent;
} // namespace engine
class PropsVo;

// The attack dungeon's result: the failure panel, or the progress gained and the items won;
// either way a button that leaves the dungeon, counting ten seconds from the completion.
class CampLandAtkDupCompleteView : public DupComplete {
public:
    GAME_VIEW(CampLandAtkDupCompleteView, DupComplete);
    static constexpr std::string_view kModuleName = "CampLandAtkDupCompleteView";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandDupComplete.ui";
    static constexpr double kMaxWidth = 652;
    static constexpr double kItemGap = 18;
    static constexpr double kMargin = 12;
    static constexpr double kItemWidth = 84;
    static constexpr int64_t kCountdown = 10;
    static constexpr int64_t kFailButtonText = 11453;
    static constexpr int64_t kSuccessButtonText = 202015;
    static constexpr int64_t kProgressText = 70047;

    using DupComplete::DupComplete;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // The result (0 failure), the items won and the progress gained.
    void setData(int64_t result, std::vector<std::shared_ptr<PropsVo>> awardList, int64_t progress);
    virtual void setProgressText(int64_t progress);
    // Closes and leaves the dungeon.
    void onSure();

    // The award row's width for n items.
    static double awardRowWidth(size_t n);
    int64_t getResult() const { return mCusType; }
    bool isCounting() const { return mTimerIndex != 0; }

protected:
    void dtor() override;
    std::shared_ptr<engine::RichLabel> mRichText;

private:
    void startTimer();
    void stopTimer();
    void updateTime();
    std::string buttonText() const;
    void onItemEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);

    std::shared_ptr<engine::GridView> mGvList;
    std::shared_ptr<engine::Label> mLabText;
    engine::Widget::Ptr mBtnSure;
    engine::Widget::Ptr mSucArea;
    int64_t mCusType = 0;
    std::vector<std::shared_ptr<PropsVo>> mAwardList;
    int64_t mCusTime = 0;
    int64_t mTimerIndex = 0;
    bool mStarting = false;
};
