#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/View.h"
#include "game/guide/view/GuideGeometry.h"

// The forced-guide mask: four panels cover the screen around one hole over the widget the
// player must touch; touches on the panels only shake the arrow. Beside the hole an arrow with
// a text, around it the four-corner highlight. Opened as a child of the window that asked, so
// it closes with it.
class ForceGuideView : public View {
public:
    GAME_VIEW(ForceGuideView, View);
    static constexpr std::string_view kModuleName = "ForceGuideView";
    static constexpr const char* UI_FILENAME = "guide/forceGuide.ui";
    static constexpr int64_t kArrowEffect = 3011;
    static constexpr engine::Vector2 kArrowEffectPos{170, 45};

    struct Args {
        // x and y in screen pixels, w and h in design units.
        GuideGeometry::HoleRect screenRect;
        // Empty: no arrow.
        std::string arrowStr;
        // Only false suppresses the highlight.
        std::optional<bool> showTargetEffect;
        std::function<void()> callBack;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    void onMaskTouch();
    void onCloseClick();
    void showArrowShake();

    std::optional<GuideGeometry::ArrowDir> getArrowDir() const { return mArrowDir; }
    std::optional<engine::Vector2> getArrowPos() const { return mArrowPos; }

private:
    void layoutPanels(const GuideGeometry::HoleRect& rect, double uiScale, engine::Size screen);
    void placeArrow(const GuideGeometry::HoleRect& rect, double uiScale, engine::Size screen);
    void showHighlight(const GuideGeometry::HoleRect& rect);
    void closeOwnHighlight();
    void stopShake();
    void shakeOut();
    void shakeIn();

    std::shared_ptr<engine::Widget> mForce;
    std::shared_ptr<engine::Widget> mArrow;
    std::shared_ptr<engine::Widget> mMoveArea;
    std::shared_ptr<engine::Widget> mEffectHolder;
    std::function<void()> mCallBack;
    std::optional<engine::Vector2> mArrowPos;
    std::optional<GuideGeometry::ArrowDir> mArrowDir;
    int mShakeCount = 0;
    std::shared_ptr<engine::Widget> mArrowEffect;
    bool mOpenedHighlight = false;
};
