#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "core/common/Lifetime.h"
#include "core/framework/Controller.h"
#include "engine/Forward.h"
#include "game/guide/view/GuideEffectView.h"

// The tutorial's display controller, as far as it is used so far: the four-corner highlight
// around a widget, and its closing.
class Guide : public Controller {
public:
    static constexpr std::string_view kModuleName = "Guide";
    explicit Guide(AppContext& ctx) : Controller(ctx) {}
    void listNotification() override;

    // Closes the highlight this controller opened, then opens the highlight window and shows
    // it around the node. The parent is not used; uiTop absent counts as false.
    void showGuideEffectView(const GuideEffectData& data, View* parent, const std::shared_ptr<engine::Widget>& node,
                             std::optional<bool> hideArrow, std::optional<bool> uiTop = std::nullopt,
                             bool allTop = false);
    // Closes the highlight window when this controller opened it.
    void onCloseGuideEffectView();

    // The highlight window this controller opened, while it is there.
    GuideEffectView* getGuideEffectView() const;

private:
    GuideEffectView* mGuideEffectView = nullptr;
    LifetimeToken mGuideEffectViewToken;
};
