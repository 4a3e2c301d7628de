#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "game/guide/GuideConst.h"
#include "game/guide/view/IGuideStepView.h"

// The tutorial's arrow box: a short text with an arrow, standing beside the widget a step
// points at. The box is a clone of the layout's hidden `showArea`, attached to the target and
// held here while attached or detached; a target destroyed with its window takes the box out
// of the tree, and the hold keeps it until deactivation lets it go. The variants only differ
// in where they put the box.
class GuideView : public View, public IGuideStepView {
public:
    GAME_VIEW_BASE(GuideView, View);
    static constexpr const char* UI_FILENAME = "ui/guide/guideView.ui";
    static constexpr int64_t kArrowEffect = 3011;
    static constexpr engine::Vector2 kArrowEffectPos{170, 45};
    // The draw order of a box raised within its window.
    static constexpr int kRaisedOrder = 10000;

    struct ShowArgs {
        std::shared_ptr<engine::Widget> node{};
        GuideConst::DirectionType directionType = GuideConst::DirectionType::Left;
        bool is3dView = false;
        bool uiTop = true;
        bool allTop = false;
        bool isTween = true;
        std::optional<int64_t> languageId{};
        bool isTouchClose = false;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // The common part; a variant places the box after it.
    virtual void show(const ShowArgs& args);
    std::optional<int64_t> getViewGuideStepId() const override { return mStepId; }

    void showArrowShake();
    void stopArrowShake();
    void showArrowEffect();
    void hideArrowEffect();
    void onTouchCloseHandler();

    const std::shared_ptr<engine::Widget>& getArrowBox() const { return mBox; }
    // The box's resting position: on screen in 2D, in the target's coordinates in 3D.
    engine::Vector2 getArrowPos() const { return mArrowPos; }

protected:
    // The side variants' placement beside a 2D target or on a 3D stage.
    void placeBeside(const ShowArgs& args);
    void showArrowImage(int number);
    void raiseBox(bool uiTop, bool allTop);

    std::shared_ptr<engine::Widget> mBox;
    engine::Vector2 mArrowPos{};

private:
    void arrowShakeOut();
    void arrowShakeIn();

    std::shared_ptr<engine::Widget> mTemplate;
    std::shared_ptr<engine::Widget> mTouchArea;
    std::weak_ptr<engine::Widget> mTarget;
    GuideConst::DirectionType mDirection = GuideConst::DirectionType::Left;
    bool mIs3d = false;
    std::optional<engine::Vector2> mShakeFrom;
    int mShakeCount = 0;
    std::shared_ptr<engine::Widget> mArrowEffect;
    std::optional<int64_t> mStepId;
};

// The box right of the target.
class GuideLeftView : public GuideView {
public:
    GAME_VIEW(GuideLeftView, GuideView);
    static constexpr std::string_view kModuleName = "GuideLeftView";
    static constexpr const char* UI_FILENAME = "ui/guide/guideView.ui";
    using GuideView::GuideView;
    void active(const ViewArgs& args) override { GuideView::active(args); }
    bool deactive() override { return GuideView::deactive(); }
    void show(const ShowArgs& args) override;
};

// The box left of the target.
class GuideRightView : public GuideView {
public:
    GAME_VIEW(GuideRightView, GuideView);
    static constexpr std::string_view kModuleName = "GuideRightView";
    static constexpr const char* UI_FILENAME = "ui/guide/guideView.ui";
    using GuideView::GuideView;
    void active(const ViewArgs& args) override { GuideView::active(args); }
    bool deactive() override { return GuideView::deactive(); }
    void show(const ShowArgs& args) override;
};

// The box on an entry of the personal-boss list, at the position the boss hub gives for the
// entry's "_index".
class GuideSingleBossView : public GuideView {
public:
    GAME_VIEW(GuideSingleBossView, GuideView);
    static constexpr std::string_view kModuleName = "GuideSingleBossView";
    static constexpr const char* UI_FILENAME = "ui/guide/guideView.ui";
    static constexpr const char* kNoPosition = "个人引导获取坐标为空";
    static constexpr const char* kTraceHead = "打印当前错误的堆栈信息 = ";
    using GuideView::GuideView;
    void active(const ViewArgs& args) override { GuideView::active(args); }
    bool deactive() override { return GuideView::deactive(); }
    // No touch area: touch-to-close is ignored.
    void show(const ShowArgs& args) override;
};
