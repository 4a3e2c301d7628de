#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/Controller.h"
#include "engine/Forward.h"
#include "game/guide/GuideConst.h"
#include "game/guide/view/GuideEffectView.h"
#include "game/guide/view/GuideGeometry.h"

class GuideView;
class ForceGuideView;

// The tutorial's display controller: every feature points through it. It puts the arrow box
// with the step's text beside a widget, frames the widget with the four-corner highlight and
// lays the forced-guide mask. It keeps only the names of the windows it opened and asks the UI
// manager whether they are still open.
class Guide : public Controller {
public:
    static constexpr std::string_view kModuleName = "Guide";
    explicit Guide(AppContext& ctx) : Controller(ctx) {}
    void listNotification() override;

    // The arrow box for the current step beside the node, and the highlight around it. No
    // guide or no step: the guide is dropped and any arrow and highlight close. uiTop absent
    // raises both within their window; showGuideEffect absent or true hides the highlight's
    // small arrow.
    void showGuideView(const std::shared_ptr<engine::Widget>& node,
                       GuideConst::DirectionType directionType = GuideConst::DirectionType::Left, bool is3dView = false,
                       std::optional<bool> uiTop = std::nullopt, bool allTop = false,
                       std::optional<bool> showGuideEffect = std::nullopt,
                       std::optional<int64_t> languageId = std::nullopt, bool hideEffectView = false,
                       bool touchClose = false);
    // Closes the highlight this controller opened, then opens the highlight window and shows
    // it around the node. The parent is not used; uiTop absent counts as false.
    void showGuideEffectView(const GuideEffectData& data, View* parent, const std::shared_ptr<engine::Widget>& node,
                             std::optional<bool> hideArrow, std::optional<bool> uiTop = std::nullopt,
                             bool allTop = false);
    // The arrow window and the highlight.
    void closeGuideView();
    // Closes any mask, then opens it as a child of the parent, so that it closes with it.
    void showForceGuide(View* parent, const GuideGeometry::HoleRect& screenRect, const std::string& arrowStr = {},
                        std::optional<bool> showTargetEffect = std::nullopt, std::function<void()> callBack = {});
    void exitForceGuide();

    // Closes the arrow window, and the highlight unless kept.
    void onCloseGuideViewHandler(const std::optional<bool>& keepEffect);
    // Closes the highlight window when this controller opened it.
    void onCloseGuideEffectView();
    void onGuideModuleEndHandler(const std::optional<bool>& starting);
    void onForceGuideMaskClickHandler();

    // The windows this controller opened, while they are open.
    GuideView* getGuideView() const;
    GuideEffectView* getGuideEffectView() const;

private:
    std::optional<std::string> mGuideView;
    bool mGuideEffectView = false;
};
