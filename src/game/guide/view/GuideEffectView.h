#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "game/guide/view/GuideGeometry.h"

// The tutorial's highlight: four corner pieces framing a widget and a small arrow beside it.
// Both overlays are cloned once from the layout's templates and move to each new target.
class GuideEffectView : public View {
public:
    GAME_VIEW(GuideEffectView, View);
    static constexpr std::string_view kModuleName = "GuideEffectView";
    static constexpr const char* UI_FILENAME = "ui/guide/guideEffectView.ui";
    // The draw order of an overlay raised within its window.
    static constexpr int kRaisedOrder = 10000;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override;

    // hideArrow absent hides the arrow; uiTop raises the overlays within the target's window,
    // allTop above every window.
    void show(const GuideEffectData& data, const std::shared_ptr<engine::Widget>& node, std::optional<bool> hideArrow,
              bool uiTop, bool allTop);

    const std::shared_ptr<engine::Widget>& getCornerOverlay() const { return mCorners; }
    const std::shared_ptr<engine::Widget>& getArrowOverlay() const { return mArrow; }

private:
    void hideOverlays();
    static void clearRaise(engine::Widget& w);
    static void raise(engine::Widget& w, bool uiTop, bool allTop);

    std::shared_ptr<engine::Widget> mCornerTemplate;
    std::shared_ptr<engine::Widget> mArrowTemplate;
    std::shared_ptr<engine::Widget> mCorners;
    std::shared_ptr<engine::Widget> mArrow;
};
