/*
 * Fills a popup with the name and icon of a skill looked up by its id, writing into widgets that
 * configUI must have fetched before setViewData is called.
 */
#include "game/common/view/GetNewSkillView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/skill/model/SkillManager.h"
#include "game/scene/URLManager.h"

void GetNewSkillView::configUI() {
    mImgIcon = getWidget<engine::Picture>("imgIcon");
    mLabName = getWidget<engine::Label>("labName");
    mBtnOk = getWidget<engine::Button>("btnOk");
}

void GetNewSkillView::active(const ViewArgs& args) { View::active(args); }

bool GetNewSkillView::deactive() {
    if (!View::deactive()) {
        return false;
    }
    // Only the id is cleared; the source keeps its last value until the next setViewData.
    mSkillId = 0;
    return true;
}

void GetNewSkillView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&GetNewSkillView::onOkClick>(mBtnOk, engine::WidgetEvents::Clicked);
}

void GetNewSkillView::setViewData(int64_t skillId, int source) {
    mSkillId = skillId;
    mSource = source;
    // Null for an id without a record: the name is then emptied and the picture left as it was.
    const SkillBaseVo* skill = AppContext::current().modules().get<SkillManager>().getSkillBaseVoByTid(skillId);
    mLabName->setText(skill ? skill->getName() : std::string());
    if (skill) {
        mImgIcon->loadTexture(URLManager::getSkillIconURL(skill->getIcon()));
    }
}
