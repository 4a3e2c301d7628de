/*
 * Declares the win window, which leaves opening and closing to its base class and supplies the
 * look, the filling of both sides and one effect on the opponent's head.
 */
#pragma once
#include <memory>
#include <string_view>

#include "game/asynOneVsOne/view/AsynOneVsOneResultBase.h"

// The win window: both sides with rank and score before and after, the rewards.
class AsynOneVsOneResultView : public AsynOneVsOneResultBase {
public:
    GAME_VIEW(AsynOneVsOneResultView, AsynOneVsOneResultBase);
    static constexpr std::string_view kModuleName = "AsynOneVsOneResultView";
    static constexpr const char* UI_FILENAME = "ui/asynOneVsOne/resultView.ui";

    using AsynOneVsOneResultBase::AsynOneVsOneResultBase;
    void configUI() override;
    // Adds nothing to the base; the head effect is started from onOpened instead.
    void active(const ViewArgs& args) override { AsynOneVsOneResultBase::active(args); }
    bool deactive() override { return AsynOneVsOneResultBase::deactive(); }
    const std::shared_ptr<engine::Widget>& getHeadEffect() const { return mHeadEffect; }

protected:
    Look look() const override { return {"ui_jjc_win", 5002, "imgWinIcon", 125, 50}; }
    void fill(const AsynOneVsOneResultVo& result) override;
    void onOpened() override;
    void disposeEffects() override;

private:
    // Result of the last play call, which may be null; disposeEffects and the next onOpened
    // dispose of it.
    std::shared_ptr<engine::Widget> mHeadEffect;
};
