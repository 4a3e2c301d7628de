#include "game/base/view/BaseViewT104.h"

#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "game/fightUp/FightUpConst.h"
#include "game/scene/URLManager.h"

// Read here so that a layout without them fails at set-up, the close button at binding.
void BaseViewT104::configUI() {
    mBtnClose = getUI()->seek<engine::Button>("btnClose");
    mImgTitle = getWidget<engine::Picture>("imgTitle");
}

void BaseViewT104::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&BaseViewT104::onBtnCloseClickedHandler>(mBtnClose, engine::WidgetEvents::Clicked);
}

void BaseViewT104::onBtnCloseClickedHandler() { close(); }

void BaseViewT104::setTitle(const std::string& name) {
    mImgTitle->loadTexture(URLManager::getBaseViewTTitleURL(name));
    mImgTitle->sizeToImage();
}

std::optional<int> BaseViewT104::getFightUpType() { return static_cast<int>(FightUpConst::Type::Normal); }
