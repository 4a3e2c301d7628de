/*
 * Declares a window of three fixed slots, each pairing its widgets with an optional role message.
 * One optional index records which slot is selected, and a single preview model pointer serves the
 * whole window rather than each slot. The inline getters expose this state without changing it.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/common/Ptr.h"
#include "core/framework/View.h"
#include "engine/Forward.h"
#include "game/login/view/LoginRoleScreens.h"
#include "pt.pb.h"

// Naming the class is enough here because only a pointer to it is held; code that calls the model
// needs its full header.
class View3DCreatePlayerModelComponent;

// The roles of the account on the chosen server in three slots, the preview of the selected
// one on the shared stage, and entering, creating, deleting (where allowed) and going back.
class LoginSelectRoleView : public View, public LoginSelectRoleScreen {
public:
    GAME_VIEW(LoginSelectRoleView, View);
    static constexpr std::string_view kModuleName = "LoginSelectRoleView";
    static constexpr const char* UI_FILENAME = "ui/login/loginSelectRole.ui";
    // Fixes the size of mSlots at compile time, so valid slot indexes run from 0 to 2 and getSlot
    // does no range check of its own.
    static constexpr int ROLE_COUNT = 3;
    static constexpr double kSlotStep = 119;

    // One slot: its widgets and the role it carries, as received.
    struct Slot {
        StrongHolder<engine::Widget> item;
        std::shared_ptr<engine::Widget> haveArea;
        std::shared_ptr<engine::Widget> noArea;
        std::shared_ptr<engine::Widget> btnCreate;
        std::shared_ptr<engine::Label> labName;
        std::shared_ptr<engine::Label> labLv;
        std::shared_ptr<engine::Picture> imgHeadIcon;
        std::shared_ptr<engine::Picture> imgCamp;
        std::shared_ptr<engine::Widget> imgBg;
        std::shared_ptr<engine::Widget> imgSelectBg;
        std::shared_ptr<engine::Widget> imgNoSelectBg;
        // Empty while the slot carries no role, so test it before reading. The message is held by
        // value and does not depend on the packet it came from.
        std::optional<pt::pt_login_player> role;
    };

    using View::View;
    void configUI() override;
    void initRoleList();
    void bindAllEvents() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void onShow(const ViewArgs& args) override;
    void setData() override;
    void setRoleList();
    void showScene();
    void updateModel();
    void onSelectItemHandler(int slot);
    // From 0; none clears the selection.
    void selectItem(std::optional<int> slot);
    void setItemState(Slot& slot, bool selected);
    void onClickStartBtnHandler();
    void onClickCreateBtnHandler();
    void onClickDeleteBtnHandler();
    void onSureDeleteRole();
    void onClickBackBtnHandler();
    void resetView();

    // What the screen shows, for tests.
    const Slot& getSlot(int index) const { return mSlots[index]; }
    // Slot 0 is a valid selection, so callers must ask whether a value is present and not compare
    // with 0.
    std::optional<int> getSelectedSlot() const { return mSelected; }
    // Null as long as no model has been set.
    View3DCreatePlayerModelComponent* getModel() const { return mModel; }

private:
    // Held by value inside the view, so a reference from getSlot must not outlive the view.
    std::array<Slot, ROLE_COUNT> mSlots;
    std::optional<int> mSelected;
    // A plain pointer: destroying this view does not delete the model through it.
    View3DCreatePlayerModelComponent* mModel = nullptr;
    std::shared_ptr<engine::Widget> mFightArea;
    std::shared_ptr<engine::Label> mLabFight;
    std::shared_ptr<engine::Picture> mImgCareer;
    std::shared_ptr<engine::Widget> mBtnStart;
    std::shared_ptr<engine::Widget> mBtnDelete;
    std::shared_ptr<engine::Widget> mBtnBack;
    std::shared_ptr<engine::Widget> mModelArea;
    std::shared_ptr<engine::Widget> mRoleItem;
};
