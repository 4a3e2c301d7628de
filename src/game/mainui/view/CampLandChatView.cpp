#include "game/mainui/view/CampLandChatView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Widget.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"

namespace {
AppContext& app() { return AppContext::current(); }

constexpr double kListWidth = 468;
constexpr double kContentWidth = 464;
constexpr double kBgWidth = 478;
constexpr double kChatAreaY = -2;

void setWidth(engine::Widget& w, double width) { w.setSize({width, w.getSize().height}); }
} // namespace

void CampLandChatView::configUI() {
    // Before the base clones its line template.
    setWidth(*getWidget("lvChat"), kListWidth);
    engine::Widget::Ptr line = getWidget("templateChatItem");
    setWidth(*line, kListWidth);
    setWidth(*line->seek<engine::Widget>("labContent"), kContentWidth);
    setWidth(*getWidget("imgChatBg"), kBgWidth);
    engine::Widget::Ptr area = getWidget("chatArea");
    area->setPosition(area->getPositionX(), kChatAreaY);
    MainChatView::configUI();
}

bool CampLandChatView::isGuiding(int64_t guideTid, int64_t stepId) {
    return guideTid == GuideConst::GuideType::CampLandMap &&
           (stepId == GuideConst::GuideStep::Three || stepId == GuideConst::GuideStep::Five);
}

void CampLandChatView::onClickChatAreaHandler() {
    const GuideManager& guide = app().modules().get<GuideManager>();
    if (isGuiding(guide.getCurrentGuideTid(), guide.getCurrentGuideStepId())) {
        app().globalEvents().dispatchEvent(Event::FORCE_GUIDE_MASK_CLICK);
        return;
    }
    MainChatView::onClickChatAreaHandler();
}
