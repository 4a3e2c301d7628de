#include "game/base/view/BaseViewT103.h"

#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "game/fightUp/FightUpConst.h"
#include "game/scene/URLManager.h"

// Read here so that a layout without them fails at set-up, the close button at binding.
void BaseViewT103::configUI() {
    mBtnClose = getUI()->seek<engine::Button>("btnClose");
    mImgTitle = getWidget<engine::Picture>("imgTitle");
}

void BaseViewT103::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&BaseViewT103::onBtnCloseClickedHandler>(mBtnClose, engine::WidgetEvents::Clicked);
}

void BaseViewT103::onBtnCloseClickedHandler() { close(); }

void BaseViewT103::setTitle(const std::string& name) {
    mImgTitle->loadTexture(URLManager::getBaseViewTTitleURL(name));
    mImgTitle->sizeToImage();
}

std::optional<int> BaseViewT103::getFightUpType() { return static_cast<int>(FightUpConst::Type::Normal); }
