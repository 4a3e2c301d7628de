#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Ptr.h"
#include "engine/ui/Connection.h"
#include "engine/ui/GridView.h"
#include "game/base/view/BaseViewT101.h"
#include "game/login/model/LoginManager.h"

// The server choice over the entry screen: a column of tabs (servers with own roles, the
// recommended servers, the built-in list, the server groups) and a grid of the servers of the
// selected tab. A pick becomes the chosen server and closes the window.
class LoginSelectServerView : public BaseViewT101 {
public:
    GAME_VIEW(LoginSelectServerView, BaseViewT101);
    static constexpr std::string_view kModuleName = "LoginSelectServerView";
    static constexpr const char* UI_FILENAME = "ui/login/loginSelectServer.ui";
    static constexpr const char* kSelectedColour = "ffffff";
    static constexpr const char* kNormalColour = "b3b2bf";

    struct PageDescriptor {
        std::string title;
        std::string type;
    };

    using BaseViewT101::BaseViewT101;
    void configUI() override;
    void initRoleItem() {}
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void setData();
    void setPageList();
    void onClickPageItemHandler(const std::shared_ptr<engine::Widget>& item);
    void selectPage(const std::shared_ptr<engine::Widget>& item);
    void resetNowPageItem();
    void removeAllServerItem() {}
    void setRoleList() {}
    void onServerItemEnterHandler(int index, const std::shared_ptr<engine::Widget>& cell);
    void onServerItemLeaveHandler() {}
    void onClickServerItemHandler(const std::shared_ptr<engine::Widget>& cell);
    void onServerListUpdate();

    // The tabs to show now, in order.
    std::vector<PageDescriptor> pageDescriptors() const;
    const std::vector<StrongHolder<engine::Widget>>& pageItems() const { return mPageItems; }
    size_t pooledPageItems() const { return mPagePool.size(); }
    const std::shared_ptr<engine::Widget>& nowPageItem() const { return mNowPageItem; }
    const LoginManager::ServerList& shownServers() const { return mServerList; }

private:
    void markPage(const std::shared_ptr<engine::Widget>& item, bool selected);

    std::shared_ptr<engine::Widget> mTemplatePageItem;
    std::shared_ptr<engine::ListView> mLvPage;
    std::shared_ptr<engine::GridView> mGvServer;
    // Shown in display order, and the spares taken back last in, first out.
    std::vector<StrongHolder<engine::Widget>> mPageItems;
    std::vector<StrongHolder<engine::Widget>> mPagePool;
    std::shared_ptr<engine::Widget> mNowPageItem;
    // A list that comes for an earlier selection is dropped.
    uint64_t mPageRequest = 0;
    LoginManager::ServerList mServerList;
    engine::ScopedConnection mItemEnter;
    engine::ScopedConnection mItemLeave;
};
