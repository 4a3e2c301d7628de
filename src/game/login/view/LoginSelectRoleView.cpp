/*
 * Shows the account's roles in a fixed row of slots, with a 3D model, fight value and career
 * picture for the selected one. setRoleList fills the slots from LoginManager and picks a slot;
 * selectItem is the one way to change the selection, and it updates the slot looks and the model.
 * The handlers then act on the selected slot's role by sending global events. The model stage must
 * be ready before the first selection, and a slot's role must be set before the slot is selected.
 */
#include "game/login/view/LoginSelectRoleView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GameConfig.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/camp/model/CampConst.h"
#include "game/common/view3D/View3DCreatePlayerModelComponent.h"
#include "game/login/LoginEvents.h"
#include "game/login/LoginRoleSceneManager.h"
#include "game/login/model/LoginManager.h"
#include "game/model/ViewModelConst.h"
#include "game/role/PlayerDisplayVo.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/URLManager.h"
#include "game/tip/Alert.h"

namespace {

// The look of a slot by selection.
struct SlotLook {
    // Both looks below are filled by position, so a change in the order of these fields must be
    // made there too.
    double campScale;
    double headScale;
    double bgScale;
    double nameFont;
    double levelFont;
};
// Selecting a slot enlarges it a little: the head goes from 0.35 to 0.4 and the name font from 20
// to 22.
constexpr SlotLook kSelectedLook{1, 0.4, 1, 22, 20};
constexpr SlotLook kNormalLook{0.95, 0.35, 0.9, 20, 18};

} // namespace

void LoginSelectRoleView::configUI() {
    View::configUI();
    mRoleItem = getWidget("roleItem");
    mFightArea = getWidget("fightArea");
    mLabFight = getWidget<engine::Label>("labFight");
    mImgCareer = getWidget<engine::Picture>("imgCareer");
    mBtnStart = getWidget("btnStart");
    mBtnDelete = getWidget("btnDelete");
    mBtnBack = getWidget("btnBack");
    mModelArea = getWidget("modelArea");
    initRoleList();
    mSelected.reset();
    // Read once, when the screen is built; a later change of the setting does not reach the
    // button.
    mBtnDelete->setVisible(app().config().CanDeleteRole);
}

// Builds the slots from one template widget. Slot 0 is the template itself, and each further slot
// is a clone placed kSlotStep further along y than the one before, so slot 2 lies at the
// template's y plus twice the step.
void LoginSelectRoleView::initRoleList() {
    engine::Widget* parent = mRoleItem->getParent();
    for (int i = 0; i < ROLE_COUNT; ++i) {
        Slot& s = mSlots[i];
        if (i == 0) {
            s.item = SharedPtr(mRoleItem);
        } else {
            const engine::Widget::Ptr& before = mSlots[i - 1].item.shared();
            s.item = SharedPtr(mRoleItem->clone());
            parent->addChild(s.item.shared());
            s.item->setPosition(before->getPositionX(), before->getPositionY() + kSlotStep);
        }
        // Children are looked up inside the slot's own item, since the clones carry the same
        // names.
        const engine::Widget& w = *s.item.shared();
        s.haveArea = w.seekByName("haveArea");
        s.noArea = w.seekByName("noArea");
        s.btnCreate = w.seekByName("btnCreate");
        s.labName = w.seek<engine::Label>("labName");
        s.labLv = w.seek<engine::Label>("labLv");
        s.imgHeadIcon = w.seek<engine::Picture>("imgHeadIcon");
        s.imgCamp = w.seek<engine::Picture>("imgCamp");
        s.imgBg = w.seekByName("imgBg");
        s.imgSelectBg = w.seekByName("imgSelectBg");
        s.imgNoSelectBg = w.seekByName("imgNoSelectBg");
        // Gives the slot the normal look, which matches the empty selection set in configUI.
        setItemState(s, false);
    }
}

void LoginSelectRoleView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&LoginSelectRoleView::onClickStartBtnHandler>(mBtnStart, engine::WidgetEvents::Clicked);
    bindEvent<&LoginSelectRoleView::onClickDeleteBtnHandler>(mBtnDelete, engine::WidgetEvents::Clicked);
    bindEvent<&LoginSelectRoleView::onClickBackBtnHandler>(mBtnBack, engine::WidgetEvents::Clicked);
    for (int i = 0; i < ROLE_COUNT; ++i) {
        // The index is captured by value: every slot has its own, and the loop variable is gone by
        // the time of a click.
        bindEvent(mSlots[i].haveArea, engine::WidgetEvents::Clicked,
                  [this, i](const engine::WidgetEvent&) { onSelectItemHandler(i); });
        bindEvent<&LoginSelectRoleView::onClickCreateBtnHandler>(mSlots[i].btnCreate, engine::WidgetEvents::Clicked);
    }
}

void LoginSelectRoleView::active(const ViewArgs& args) {
    log_warn("LoginSelectRoleView  active");
    View::active(args);
    // The order matters. Dropping the old selection first keeps selectItem from returning early
    // when the same slot is chosen again, and the stage must exist before setData, because
    // updateModel does nothing without it.
    resetView();
    showScene();
    setData();
}

bool LoginSelectRoleView::deactive() {
    // The pointer doubles as the mark that a stage is open, so a second call skips the teardown.
    // The models are cleaned before the component that shows them is destroyed.
    if (mModel) {
        mModel->cleanShowModels();
        mModel = nullptr;
        app().modules().get<LoginRoleSceneManager>().destroyShowPlayerComponent();
    }
    return View::deactive();
}

void LoginSelectRoleView::onShow(const ViewArgs& args) { View::onShow(args); }

void LoginSelectRoleView::setData() { setRoleList(); }

// Fills the slots from the current role list and makes sure that a filled slot is selected if
// there is one. It also runs for a list that arrives while the screen is open, and then keeps the
// present selection as long as that slot still has a role.
void LoginSelectRoleView::setRoleList() {
    LoginManager& l = service<LoginManager>();
    const auto& list = l.getPlayerList();
    // No list counts as an empty one. With two roles, slots 0 and 1 are filled and the others
    // offer creation; roles beyond ROLE_COUNT are not shown.
    const size_t n = list ? list->size() : 0;
    for (int i = 0; i < ROLE_COUNT; ++i) {
        Slot& s = mSlots[i];
        const bool filled = static_cast<size_t>(i) < n;
        s.noArea->setVisible(!filled);
        s.haveArea->setVisible(filled);
        if (!filled) {
            // Forgets the role of an earlier, longer list; the start and delete handlers rely on
            // an empty role to do nothing.
            s.role.reset();
            continue;
        }
        const pt::pt_login_player& r = (*list)[i];
        s.labName->setText(r.nick());
        s.labLv->setText(numberToText(r.lvl()) + "级 " + std::string(LivethingConst::getCareerName(r.career())));
        const int64_t icon = app().modules().get<RoleInfoManager>().getPlayerAvatarHeadIconResIdByTid(r.avatar_id());
        s.imgHeadIcon->loadTexture(URLManager::getHeadIconURL(icon));
        s.imgCamp->loadTexture(CampConst::CampIcon(r.camp()));
        // Has to come before the selection below, as selectItem reads the role for the fight value
        // and the model.
        s.role = r;
        // Looks for a preferred role only while nothing is selected, so the first slot that
        // matches wins. The new role's id is cleared once used and so does not steer a later
        // opening; the last login's id stays.
        if (!mSelected) {
            if (l.getNewRoleId() && *l.getNewRoleId() == r.player_id()) {
                selectItem(i);
                l.setNewRoleId(std::nullopt);
            } else if (l.getLastLoginId() && *l.getLastLoginId() == r.player_id()) {
                selectItem(i);
            }
        }
    }
    // Falls back to slot 0 when no id matched or the selected slot has lost its role. Roles fill
    // from the front, so an empty slot 0 means there are none, and the selection is cleared.
    if (!mSelected || !mSlots[*mSelected].role) {
        selectItem(mSlots[0].role ? std::optional<int>(0) : std::nullopt);
    }
}

void LoginSelectRoleView::showScene() {
    mModel = &app().modules().get<LoginRoleSceneManager>().showRoleStage(mModelArea);
}

// Rebuilds the model from the selected slot's role; without a selection, a role or a stage it
// leaves things as they are.
void LoginSelectRoleView::updateModel() {
    if (!mSelected || !mSlots[*mSelected].role || !mModel) {
        return;
    }
    const pt::pt_login_player& r = *mSlots[*mSelected].role;
    PlayerDisplayVo display;
    display.parseMsgData(r.player_display());
    ShowModelComponent::Appearance look = ViewModelConst::calcPlayerViewModel(display, r.career());
    // Set after the calculation, whose result replaces the whole look.
    look.sex = r.sex();
    look.career = r.career();
    // The model shown before is put away before the next one is added.
    mModel->deactiveModel();
    mModel->addShowModel(r.sex(), r.player_id(), look);
    mModel->resetRotation();
}

void LoginSelectRoleView::onSelectItemHandler(int slot) { selectItem(slot); }

// Moves the selection to a slot, or to none. Two empty values compare equal, so clearing an empty
// selection also ends here at once.
void LoginSelectRoleView::selectItem(std::optional<int> slot) {
    if (slot == mSelected) {
        return;
    }
    // The old slot gets its normal look back while mSelected still names it.
    if (mSelected) {
        setItemState(mSlots[*mSelected], false);
    }
    mSelected = slot;
    if (!slot) {
        return;
    }
    Slot& s = mSlots[*slot];
    setItemState(s, true);
    // A slot without a role can take the selected look, but there is nothing to show for it.
    if (!s.role) {
        return;
    }
    // The text must be set before the area is sized, because the width comes from the label's
    // content: a label at x 30 with 80 of text gives a width of 110.
    mLabFight->setText(ExtendString::convertFightNumber(static_cast<double>(s.role->fight())));
    // The area ends where the label's text ends.
    mFightArea->setSize({mLabFight->getPositionX() + mLabFight->getContentSize().width, mFightArea->getSize().height});
    updateModel();
    mImgCareer->loadTexture("unpack/loginCreateRoleCareer" + numberToText(s.role->career()) + ".png");
}

// Sets both backgrounds on each call, so exactly one of them is visible whatever the slot showed
// before.
void LoginSelectRoleView::setItemState(Slot& slot, bool selected) {
    const SlotLook& look = selected ? kSelectedLook : kNormalLook;
    slot.imgSelectBg->setVisible(selected);
    slot.imgNoSelectBg->setVisible(!selected);
    slot.imgCamp->setScale(look.campScale);
    slot.imgHeadIcon->setScale(look.headScale);
    slot.imgBg->setScale(look.bgScale);
    slot.labName->setFontSize(look.nameFont);
    slot.labLv->setFontSize(look.levelFont);
}

void LoginSelectRoleView::onClickStartBtnHandler() {
    if (!mSelected || !mSlots[*mSelected].role) {
        return;
    }
    const pt::pt_login_player& r = *mSlots[*mSelected].role;
    app().game().audio().playEffect(URLManager::getAudioURL("ui_star"), 1, 1);
    // Stored before the request goes out, so a handler of the event already finds the career of
    // the chosen role.
    service<LoginManager>().setSelectRoleCareer(r.career());
    app().globalEvents().dispatchEvent(Event::PLAYER_REQ_LOGIN, r.player_id());
}

// The event carries no slot number, so all the create buttons do the same.
void LoginSelectRoleView::onClickCreateBtnHandler() {
    app().globalEvents().dispatchEvent(Event::OPEN_LOGIN_CREATE_ROLE_VIEW);
}

// Only opens the question; the delete request is sent from onSureDeleteRole on a yes.
void LoginSelectRoleView::onClickDeleteBtnHandler() {
    AlertData data;
    data.type = 2;
    data.showCheckbox = false;
    data.content = "是否确定删除角色？";
    data.sender = this;
    data.yesCallback = [this] { onSureDeleteRole(); };
    app().modules().get<Alert>().show(std::move(data));
}

// The role is taken from the selection at the moment of the answer. Clearing the selection
// afterwards lets the next role list choose afresh, and until then start and delete have no role
// to act on.
void LoginSelectRoleView::onSureDeleteRole() {
    if (mSelected && mSlots[*mSelected].role) {
        app().globalEvents().dispatchEvent(Event::DELETE_ROLE, mSlots[*mSelected].role->player_id());
    }
    selectItem(std::nullopt);
}

void LoginSelectRoleView::onClickBackBtnHandler() {
    close();
    app().globalEvents().dispatchEvent(Event::OPEN_LOGIN_DETAIL_VIEW);
}

void LoginSelectRoleView::resetView() { selectItem(std::nullopt); }
