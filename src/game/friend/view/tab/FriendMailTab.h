/*
 * Declares the mailbox tab, which keeps no mails of its own beyond the selected record and reads
 * the rest from the manager. Grid notices drive the filling methods, clicks drive the request
 * methods, and manager events lead back to setList or setMailInfo. These paths share the selection
 * members and the map of visible rows.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/base/view/ITabPage.h"

class MailVo;
namespace engine {
class GridView;
class Label;
class Picture;
class RichLabel;
} // namespace engine

// The friend window's mailbox tab: the mails newest first, fetched page by page, with take-all
// and delete-all, and the selected mail in the detail area with its attachments and its take
// or delete button. Requests go out as global events; `MailManager` holds what is shown.
class FriendMailTab : public View, public ITabPage {
public:
    GAME_VIEW(FriendMailTab, View);
    static constexpr std::string_view kModuleName = "FriendMailTab";
    static constexpr const char* UI_FILENAME = "ui/friend/friendMail.ui";
    static constexpr double kListGap = 15;
    // The sender line sits at one of two heights, 90 units apart, depending on whether the
    // attachment area is shown. Change these together with the layout.
    static constexpr double kSendInfoYWithAttach = -226;
    static constexpr double kSendInfoYWithout = -136;

    using View::View;
    void configUI() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    std::optional<std::string> getViewTitle() override { return std::string("mail"); }

    // Can hold an id while the selected row is scrolled out of view, so a value here does not mean
    // that a row is highlighted.
    std::optional<int64_t> getSelectId() const { return mSelectId; }
    // Null before the first selection and after deactivation; test it before use.
    const std::shared_ptr<MailVo>& getSelectVo() const { return mSelectVo; }

private:
    void setList(bool jumpToTop);
    // Shared by the mail list and the attachment grid.
    void refill(engine::GridView& grid, size_t count);
    void onListItemEnter(const engine::WidgetEvent& e);
    void onListItemLeave(const engine::WidgetEvent& e);
    void refreshItemState(const engine::Widget::Ptr& cell, const MailVo& vo);
    void setSelect(const engine::Widget::Ptr& cell);
    void setMailInfo();
    void onAttachItemEnter(const engine::WidgetEvent& e);
    void onAttachItemLeave(const engine::WidgetEvent& e);
    void onScrollToBottom();
    void onClickAllGet();
    void onClickAllDelete();
    void onClickGet();
    void onClickDelete();
    void onListChange();
    void onNewMail(const std::shared_ptr<MailVo>& vo);
    void onDeleteMailBack(const std::vector<int64_t>& ids);
    void onMailRefresh(const int64_t& id);

    engine::Widget::Ptr mHasListArea;
    std::shared_ptr<engine::GridView> mGvList;
    engine::Widget::Ptr mBtnAllGet;
    engine::Widget::Ptr mBtnAllDelete;
    engine::Widget::Ptr mNoListArea;
    engine::Widget::Ptr mMidArea;
    std::shared_ptr<engine::Label> mLabViewTitle;
    std::shared_ptr<engine::RichLabel> mLabContent;
    engine::Widget::Ptr mSendInfoArea;
    std::shared_ptr<engine::Label> mLabViewSendName;
    std::shared_ptr<engine::Label> mLabViewSendTime;
    engine::Widget::Ptr mAttachArea;
    std::shared_ptr<engine::GridView> mGvAttach;
    engine::Widget::Ptr mBtnGet;
    engine::Widget::Ptr mBtnDelete;

    std::optional<int64_t> mSelectId;
    // Null while the selected mail is out of view; mSelectId and mSelectVo carry the selection
    // meanwhile.
    engine::Widget::Ptr mSelectRow;
    std::shared_ptr<MailVo> mSelectVo;
    // Filled and emptied by the list's enter and leave notices, and keyed by mail id.
    std::map<int64_t, engine::Widget::Ptr> mVisibleRows;
    // The handlers capture this tab. Declared last, the connections are destroyed before the
    // members those handlers use.
    std::vector<engine::ScopedConnection> mGridConnections;
};
