#pragma once
#include <memory>
#include <string_view>

#include "game/asynOneVsOne/view/AsynOneVsOneResultBase.h"

// The lose window: the own rank and score before and after, the rewards and three entries of
// the become-stronger guide, the recommended one marked.
class AsynOneVsOneResultFailView : public AsynOneVsOneResultBase {
public:
    GAME_VIEW(AsynOneVsOneResultFailView, AsynOneVsOneResultBase);
    static constexpr std::string_view kModuleName = "AsynOneVsOneResultFailView";
    static constexpr const char* UI_FILENAME = "ui/asynOneVsOne/resultFailView.ui";
    static constexpr int kEntries = 3;
    static constexpr double kArrowGap = 20;
    static constexpr double kScoreGap = 50;

    using AsynOneVsOneResultBase::AsynOneVsOneResultBase;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return AsynOneVsOneResultBase::deactive(); }
    void bindAllEvents() override;
    const std::shared_ptr<engine::Widget>& getRecommendMark() const { return mMark; }

protected:
    Look look() const override { return {"ui_jjc_lose", 5003, "imgFailIcon", 110, 50}; }
    void fill(const AsynOneVsOneResultVo& result) override;
    void disposeEffects() override;

private:
    void onEntry(int id);

    std::shared_ptr<engine::Widget> mMark;
};
