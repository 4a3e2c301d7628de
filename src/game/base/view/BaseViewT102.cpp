/*
 * Builds a column of text tabs from one template button and keeps at most one of them selected
 * with its page open. configUI creates the buttons, bindAllEvents connects their clicks, and each
 * click reaches setTab, which closes the old page before it opens the new one. Closing the window
 * clears the selection, so the next opening only lays out the column until something calls setTab.
 * Selection, button list and page are the state that these steps share.
 */
#include "game/base/view/BaseViewT102.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/base/view/BaseViewParts.h"
#include "game/base/view/TabButtons.h"
#include "game/scene/URLManager.h"

namespace {

constexpr const char* kBaseViewT102SelectedColour = "#FFFFFF";
constexpr const char* kBaseViewT102NormalColour = "#b3b2bf";
constexpr double kBaseViewT102TabStartY = 10;
constexpr double kBaseViewT102TabStep = 67;

using BaseViewParts::childOf;

} // namespace

void BaseViewT102::configUI() {
    TabWindowBase::configUI();
    mTabBtnArea = getWidget("tabBtnArea");
    mTemplateTabBtn = getWidget<engine::Button>("templateTabBtn");
    mBtnClose = getWidget<engine::Button>("btnClose");
    mTitleArea = getWidget("wtTitleArea");
    mImgTitle = getWidget<engine::Picture>("imgTitle");
    mTemplateTabBtn->setVisible(false);
    mTabBtnList.clear();
    mTabBtnDic.clear();
    mNowSelectTabBtn.reset();
    getUI()->addChild(mTitleArea);
    getUI()->addChild(mBtnClose);
    initTabBtn();
}

// Each clone starts in the normal colour. A repeated type leaves both buttons in mTabBtnList,
// while mTabBtnDic points to the later one.
void BaseViewT102::initTabBtn() {
    const std::vector<TabEntry>& entries = getTabBtnList();
    mTabBtnArea->setVisible(!entries.empty());
    for (const TabEntry& entry : entries) {
        auto button = std::static_pointer_cast<engine::Button>(mTemplateTabBtn->clone());
        // Called only for childOf's assert that the template contains this line.
        childOf(*button, "imgBottomLine");
        button->setParam("type", entry.type);
        button->setParam("scale_disabled", int64_t(1));
        button->setPosition({1, button->getPositionY()});
        if (entry.viewName) {
            button->setParam("viewName", *entry.viewName);
        }
        button->setVisible(true);
        auto label = childOf<engine::Label>(*button, "labTxt");
        label->setText(entry.tabLabel);
        Color::setLabelColor(*label, kBaseViewT102NormalColour);
        mTemplateTabBtn->getParentPtr()->addChild(button);
        mTabBtnList.push_back(button);
        mTabBtnDic[entry.type] = button;
    }
}

void BaseViewT102::setTabLook(const std::shared_ptr<engine::Button>& button, bool selected) {
    button->loadTextures(selected ? "component2.Btn_60.png" : "");
    Color::setLabelColor(*childOf<engine::Label>(*button, "labTxt"), selected ? kBaseViewT102SelectedColour : kBaseViewT102NormalColour);
}

void BaseViewT102::active(const ViewArgs& args) {
    TabWindowBase::active(args);
    updateTabBtnShowState();
}

bool BaseViewT102::deactive() {
    // The base's answer is kept and returned unchanged; the tab is cleared afterwards whatever
    // that answer was.
    bool was = TabWindowBase::deactive();
    if (!getTabBtnList().empty()) {
        setTab(std::nullopt);
    }
    return was;
}

void BaseViewT102::bindAllEvents() {
    TabWindowBase::bindAllEvents();
    bindEvent<&BaseViewT102::onBtnCloseClickedHandler>(mBtnClose, engine::WidgetEvents::Clicked);
    TabButtons::bindClicks(*this, mTabBtnList, [this](const auto& button) { onClickTabBtnHandler(button); });
}

void BaseViewT102::onBtnCloseClickedHandler() { close(); }

void BaseViewT102::setTitle(const std::string& name) {
    mImgTitle->loadTexture(URLManager::getBaseViewTTitleURL(name));
    mImgTitle->sizeToImage();
}

// Lays the column out again and passes the selected type through setTab. That changes nothing
// while pickTab returns the same button, but follows it if it picks another.
void BaseViewT102::updateTabBtnShowState() {
    if (getTabBtnList().empty()) {
        return;
    }
    stackTabs(kBaseViewT102TabStartY, kBaseViewT102TabStep);
    updateTabLineShowState();
    if (mNowSelectTabBtn) {
        setTab(mNowSelectTabBtn->getParamInt("type"));
    }
}

void BaseViewT102::onClickTabBtnHandler(const std::shared_ptr<engine::Button>& button) {
    setTab(button->getParamInt("type"));
}

// An empty type leaves the target null, so the page closes, the highlight goes and no tab is
// selected. With tab 1 open, setTab(3) closes its page, dims its button, stores the button picked
// for 3, then highlights it and opens its page.
void BaseViewT102::setTab(std::optional<int64_t> type, const ViewArgs& args) {
    std::shared_ptr<engine::Button> target;
    if (type) {
        target = pickTab(*type);
        // Choosing the current tab again changes nothing, and its arguments are not passed on to
        // the open page.
        if (target == mNowSelectTabBtn) {
            return;
        }
    }
    closeTabShowView();
    if (mNowSelectTabBtn) {
        setTabLook(mNowSelectTabBtn, false);
    }
    // Stored before showTabShowView, which opens the page of whichever button is held here.
    mNowSelectTabBtn = target;
    if (mNowSelectTabBtn) {
        setTabLook(mNowSelectTabBtn, true);
        showTabShowView(args);
    }
    updateTabLineShowState();
}

void BaseViewT102::showTabShowView(const ViewArgs& args) {
    TabButtons::openPage(mTabPage, *this, mNowSelectTabBtn, args);
}

std::string BaseViewT102::getNeedShowViewName() const { return TabButtons::viewNameOf(mNowSelectTabBtn); }

void BaseViewT102::updateTabLineShowState() {
    BaseFullScreenViewT::updateTabLines(mTabBtnList, mNowSelectTabBtn.get());
}

// Places the badge by the template's width, not the button's own: a template 140 wide gives x =
// 138. An unknown type shows nothing.
void BaseViewT102::showTabThingTip(int64_t type, const BadgeValue& num) {
    if (auto button = TabButtons::find(mTabBtnDic, type)) {
        ThingTipIcon::show(button, mTemplateTabBtn->getSize().width - 2, 12, num);
    }
}
