#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT102.h"
#include "game/friend/model/FriendManager.h"

namespace engine {
class Button;
class EditBox;
class GridView;
class Label;
class Picture;
} // namespace engine

// The add-friend window: recommended players and a search on one page, the friend requests
// with their answers on the other. It asks through global events and shows what
// `FriendManager` holds or hands on.
class FriendAddView : public BaseViewT102 {
public:
    GAME_VIEW(FriendAddView, BaseViewT102);
    static constexpr std::string_view kModuleName = "FriendAddView";
    static constexpr const char* UI_FILENAME = "ui/friend/friendAdd.ui";
    // Seconds between two accepted refresh presses.
    static constexpr int64_t kRefreshSeconds = 3;

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // 0 for no page, else `FriendAddPage`.
    int getPage() const;
    bool getIsSearch() const { return mIsSearch; }
    const FriendManager::List& getAddShowList() const { return mAddShowList; }

private:
    void setPage(const std::shared_ptr<engine::Button>& button);
    void setPageLook(const std::shared_ptr<engine::Button>& button, bool selected);
    void resetGvAddItem();
    void setBeAddList();
    void checkBeAddThingtip();
    void fillPlayer(const engine::Widget::Ptr& cell, const FriendVo& vo);
    void onAddItemEnter(const engine::WidgetEvent& e);
    void onBeAddItemEnter(const engine::WidgetEvent& e);
    void onClickAdd(const std::shared_ptr<FriendVo>& vo, const engine::Widget::Ptr& cell);
    void onClickRefresh();
    void onClickSearch();
    void onSearchTextChanged();
    void reply(std::vector<int64_t> ids, int type);
    void replyAll(int type);
    void onApplyListChange();
    void onFindPlayerBack(const FriendManager::List& list);
    void onRecommendListBack(const FriendManager::List& list);

    std::shared_ptr<engine::Button> mBtnPageAdd;
    std::shared_ptr<engine::Button> mBtnPageBeAdd;
    std::shared_ptr<engine::Button> mNowPage;
    engine::Widget::Ptr mAddArea;
    std::shared_ptr<engine::GridView> mGvAdd;
    engine::Widget::Ptr mBtnRefreshRecommend;
    std::shared_ptr<engine::EditBox> mEditBoxSearch;
    engine::Widget::Ptr mBtnSearch;
    engine::Widget::Ptr mImgAddCantFind;
    engine::Widget::Ptr mBeAddArea;
    std::shared_ptr<engine::GridView> mGvBeAdd;
    engine::Widget::Ptr mImgNoBeAdd;
    std::shared_ptr<engine::Label> mLabNoBeAdd;
    engine::Widget::Ptr mBtnYes;
    engine::Widget::Ptr mBtnAllRefuse;
    engine::Widget::Ptr mBtnAllConfirm;

    engine::ScopedConnection mAddEnter;
    engine::ScopedConnection mBeAddEnter;
    bool mIsSearch = false;
    FriendManager::List mRecommendList;
    FriendManager::List mSearchList;
    // The list the add grid shows until its next refill.
    FriendManager::List mAddShowList;
    // Kept for as long as the window object lives, also across a cached close.
    int64_t mLastRefreshTime = 0;
};
