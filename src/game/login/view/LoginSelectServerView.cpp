/*
 * Fills a column of tabs and a grid of servers, and turns a click on a cell into the chosen
 * server. setData rebuilds the tabs and selects the first, which asks LoginManager for its
 * servers; the answer is sorted into mServerList, and the grid then has its cells filled from that
 * list by index. mPageRequest ties each answer to the selection that asked for it. configUI has to
 * run first, since the other methods use its widgets without a null check.
 */
#include "game/login/view/LoginSelectServerView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/GameConfig.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/NumberText.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "game/debug/model/DebugManager.h"
#include "game/login/LoginEvents.h"
#include "game/sdk/SdkUser.h"

namespace {

// A missing name fails the assertion, with the name in its text, so callers dereference the result
// without testing it.
template <class T = engine::Widget>
std::shared_ptr<T> childOf(const engine::Widget& w, std::string_view name) {
    auto found = w.template seek<T>(name);
    GAME_ASSERT(found != nullptr, "the widget is nil! " + std::string(name));
    return found;
}

// The channels are passed on as convertToRGB returns them, and alpha is fixed at 1, so a title is
// opaque whether selected or not.
void setTitleColour(engine::Label& label, const char* colour) {
    const Color::RGB c = Color::convertToRGB(colour);
    label.setTextColor(engine::Color4F{c.r, c.g, c.b, 1});
}

} // namespace

void LoginSelectServerView::configUI() {
    BaseViewT101::configUI();
    setTitle("loginSelectServer");
    mTemplatePageItem = getWidget("templatePageItem");
    // The template itself is never shown as a tab; setPageList clones it and makes each clone
    // visible.
    mTemplatePageItem->setVisible(false);
    mLvPage = getWidget<engine::ListView>("lvPage");
    mGvServer = getWidget<engine::GridView>("gvServer");
    // Tabs and spares from an earlier configUI are dropped, so later tabs are cloned from the
    // template just fetched.
    mPageItems.clear();
    mPagePool.clear();
}

void LoginSelectServerView::bindAllEvents() {
    BaseViewT101::bindAllEvents();
    // Filling cells is no player input: connected directly, so that it runs with input off.
    mItemEnter = mGvServer->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) {
        // The index refers to mServerList, which must therefore be filled before the grid is
        // reloaded.
        onServerItemEnterHandler(e.index, e.item);
    });
    mItemLeave = mGvServer->connect(engine::WidgetEvents::ItemLeave,
                                    [this](const engine::WidgetEvent&) { onServerItemLeaveHandler(); });
}

void LoginSelectServerView::unbindAllEvents() {
    BaseViewT101::unbindAllEvents();
    // These two were not made through bindEvent, so they are let go here by hand.
    mItemEnter = {};
    mItemLeave = {};
}

void LoginSelectServerView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    addGlobalEventHandler<&LoginSelectServerView::onServerListUpdate>(Event::SERVER_LIST_UPDATE);
}

void LoginSelectServerView::active(const ViewArgs& args) {
    BaseViewT101::active(args);
    // Each activation rebuilds the tabs from the present configuration and groups, and starts
    // again on the first tab.
    setData();
    SdkUser::roleReport(ReportRoleType::SERVER_PAGE);
}

bool LoginSelectServerView::deactive() {
    const bool was = BaseViewT101::deactive();
    // This also raises mPageRequest, so an answer arriving after the window was closed no longer
    // matches and cannot refill the grid.
    resetNowPageItem();
    // Emptied before the grid is reloaded: a cell entering from here on fails the range check in
    // onServerItemEnterHandler.
    mServerList.clear();
    mGvServer->setItemCount(0);
    mGvServer->reloadData();
    return was;
}

void LoginSelectServerView::setData() {
    setPageList();
    setRoleList();
}

// Two fixed tabs come first, then the local list unless the configuration hides it, then one tab
// per server group. With the local list shown and two groups that gives 2 + 1 + 2 = 5 tabs. A
// group's type is its id as text, and selectPage later hands the type to getServerListData.
std::vector<LoginSelectServerView::PageDescriptor> LoginSelectServerView::pageDescriptors() const {
    std::vector<PageDescriptor> out{{"已有角色", "PlayerList"}, {"推荐服务器", "Recommend"}};
    if (!app().config().HideLocalServerList) {
        out.push_back({"内网服", "LocalServer"});
    }
    // With no group list yet, the tabs before this point are still returned.
    if (const auto& groups = service<LoginManager>().getServerGroupList()) {
        for (const ServerGroupInfoVo& g : *groups) {
            out.push_back({g.getGroupName(), numberToText(g.getGroupId())});
        }
    }
    return out;
}

// Reuses tab widgets across rebuilds. Tabs go into the pool from the back and come out last in,
// first out, so they return in their old order: A, B, C are pooled as C, B, A, and A is taken
// first. Going from five tabs to six with an empty pool reuses five and clones one.
void LoginSelectServerView::setPageList() {
    while (!mPageItems.empty()) {
        mPagePool.push_back(std::move(mPageItems.back()));
        mPageItems.pop_back();
    }
    // The tabs were moved to the pool first, so they are still held when the list lets go of them.
    mLvPage->removeAllItems();
    // A rebuild asks for the first tab's servers again.
    resetNowPageItem();
    for (const PageDescriptor& page : pageDescriptors()) {
        StrongHolder<engine::Widget> item;
        if (mPagePool.empty()) {
            item = SharedPtr(mTemplatePageItem->clone());
            // Set only on a new clone, since a pooled tab keeps both settings.
            item->setVisible(true);
            item->setParam("scale_disabled", int64_t(1));
        } else {
            item = std::move(mPagePool.back());
            mPagePool.pop_back();
        }
        childOf<engine::Label>(*item.shared(), "labTitle")->setText(page.title);
        item->setParam("type", page.type);
        // A new clone has whatever look the layout gave the template, so the unselected look is
        // set explicitly.
        markPage(item.shared(), false);
        mLvPage->pushBackItem(item.shared());
        // A reused tab may still carry the handler of the previous build; without this, one click
        // could be handled twice.
        unbindEvent(item.shared(), engine::WidgetEvents::Clicked);
        bindEvent(item.shared(), engine::WidgetEvents::Clicked,
                  [this, weak = std::weak_ptr<engine::Widget>(item.shared())](const engine::WidgetEvent&) {
                      // The handler holds the tab weakly, so that it does not keep its own widget
                      // alive.
                      if (auto tab = weak.lock()) {
                          onClickPageItemHandler(tab);
                      }
                  });
        mPageItems.push_back(std::move(item));
    }
    if (!mPageItems.empty()) {
        selectPage(mPageItems.front().shared());
    }
}

void LoginSelectServerView::onClickPageItemHandler(const std::shared_ptr<engine::Widget>& item) { selectPage(item); }

void LoginSelectServerView::markPage(const std::shared_ptr<engine::Widget>& item, bool selected) {
    childOf(*item, "imgSelected")->setVisible(selected);
    setTitleColour(*childOf<engine::Label>(*item, "labTitle"), selected ? kSelectedColour : kNormalColour);
}

void LoginSelectServerView::selectPage(const std::shared_ptr<engine::Widget>& item) {
    // A click on the current tab sends no new request. setPageList clears the selection
    // beforehand, so its first tab passes this test even when it is the same widget as before.
    if (!item || item == mNowPageItem) {
        return;
    }
    resetNowPageItem();
    mNowPageItem = item;
    markPage(item, true);
    const uint64_t request = ++mPageRequest;
    service<LoginManager>().getServerListData(item->getParamString("type"),
                              LoginManager::ServerListCallback(
                                  [this, request](const LoginManager::ServerList& list) {
                                      if (request != mPageRequest) {
                                          return;
                                      }
                                      // A copy: the model's lists keep their order.
                                      mServerList = list;
                                      // Orders by ascending server id; entries with equal ids stay
                                      // in the order received.
                                      std::stable_sort(mServerList.begin(), mServerList.end(),
                                                       [](const auto& a, const auto& b) {
                                                           return a->getServerId() < b->getServerId();
                                                       });
                                      mGvServer->setItemCount(mServerList.size());
                                      mGvServer->reloadData();
                                  },
                                  lifetimeToken()));
}

void LoginSelectServerView::resetNowPageItem() {
    if (mNowPageItem) {
        markPage(mNowPageItem, false);
        mNowPageItem.reset();
    }
    // Whatever is still on its way belongs to no tab now.
    ++mPageRequest;
}

void LoginSelectServerView::onServerItemEnterHandler(int index, const std::shared_ptr<engine::Widget>& cell) {
    // The test for a negative index must come before the cast, which would turn it into a huge
    // unsigned number.
    if (!cell || index < 0 || static_cast<size_t>(index) >= mServerList.size()) {
        return;
    }
    const LoginManager::ServerRef& vo = mServerList[static_cast<size_t>(index)];
    childOf<engine::Picture>(*cell, "imgState")->loadTexture(vo->getShowStatus());
    childOf<engine::Label>(*cell, "labTitle")->setText(vo->getServerName());
    childOf(*cell, "imgNew")->setVisible(false);
    // A server without roles of the player has its count area hidden instead of showing 0.
    const int64_t roles = service<LoginManager>().getPlayerNumByServerId(vo->getServerId());
    childOf<engine::Label>(*cell, "labPlayerNum")->setText(numberToText(roles));
    childOf(*cell, "playerNumArea")->setVisible(roles > 0);
    // The cell carries the same object as the list, not a copy. The cast only removes const for
    // the parameter, so code reading it back must not modify the server.
    cell->setParamObject("server", std::const_pointer_cast<ServerInfoVo>(vo));
    cell->setParam("scale_disabled", int64_t(1));
    cell->setTouchEnabled(true);
    // A cell can enter again for another index, so its earlier click handler is removed before the
    // new one is bound.
    unbindEvent(cell, engine::WidgetEvents::Clicked);
    bindEvent(cell, engine::WidgetEvents::Clicked,
              [this, weak = std::weak_ptr<engine::Widget>(cell)](const engine::WidgetEvent&) {
                  if (auto c = weak.lock()) {
                      onClickServerItemHandler(c);
                  }
              });
}

void LoginSelectServerView::onClickServerItemHandler(const std::shared_ptr<engine::Widget>& cell) {
    std::shared_ptr<ServerInfoVo> vo = cell->getParamObject<ServerInfoVo>("server");
    // A cell that carries no server picks nothing and leaves the window open.
    if (!vo) {
        return;
    }
    DebugManager::log(app(), DebugManager::DebugLogType::Login, "选择服务器: " + vo->getServerName(), vo->getServerId(),
                      vo->getDomain(), vo->getClientPort());
    // Set before the event goes out, so that listeners asking LoginManager find the new choice.
    service<LoginManager>().setServerID(vo->getServerId());
    app().globalEvents().dispatchEvent(Event::SERVER_SELECTED);
    // Closing waits for the next frame because this still runs inside the click of a cell of this
    // window.
    app().game().timer().delayToNextFrame([](LoginSelectServerView& self, double) { self.close(); }, this);
}

// A new server list rebuilds the tabs, so a player on the fourth tab is put back on the first.
void LoginSelectServerView::onServerListUpdate() { setData(); }
