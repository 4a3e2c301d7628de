/*
 * Runs the role creation screen as a chain of steps: career and sex, hair and head, clothes and
 * name, then the faction. Each step is a row of kSteps: setState hides the controls and starts the
 * model and camera glides, and onTweenModelComplete shows what the row asks for and fills its part
 * lists. Career and sex together form the key of the config row that lists the parts on offer. The
 * operate button does not open the faction step itself; it dispatches CHECK_CREATE_NAME, and
 * checkNameSuccess moves on. Joining a faction dispatches CREATE_ROLE with the choices made.
 */
#include "game/login/view/LoginCreateRoleView.h"

#include <algorithm>
#include <random>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampConst.h"
#include "game/common/FilterWordsManager.h"
#include "game/common/view3D/View3DCreatePlayerModelComponent.h"
#include "game/debug/model/DebugManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/login/LoginEvents.h"
#include "game/login/LoginRoleSceneManager.h"
#include "game/login/model/LoginManager.h"
#include "game/message/Message.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/URLManager.h"
#include "game/sdk/SdkUser.h"

namespace {

using ViewState = LoginCreateRoleView::ViewState;

// What each step shows and where its glides go. The model spot "by sex" is the stage's
// standing point of the chosen sex; a step without a model spot does not move the model.
struct StepRow {
    // Empty only in kNoStep.
    std::optional<ViewState> step;
    const char* cameraSpot;
    bool modelBySex;
    const char* modelSpot;
    // True switches the shadow cascade for the camera spot on when the glide starts; false
    // switches it off when the step is shown.
    bool floorInView;
    bool showCareer;
    bool showFigure;
    bool showName;
    bool showOperate;
    bool showCamp;
    // The two part lists: the row's field and the list type; none in steps without lists.
    const char* list1Field;
    const char* list1Type;
    const char* list2Field;
    const char* list2Type;
};

// The order of the two lists matters beyond this table: updateBtnLabel and
// onClickOperateBtnHandler name list 0 as hair or body and list 1 as head or leg. Swapping the
// columns here means changing both of them too.
constexpr StepRow kSteps[] = {
    {ViewState::CareerAndSex, "NodeC1", true, nullptr, true, true, false, false, true, false, nullptr, nullptr, nullptr,
     nullptr},
    {ViewState::HeadAndHair, "NodeC2", true, nullptr, false, false, true, false, true, false, "hair", "Hair", "head",
     "Head"},
    {ViewState::NameAndCloth, "NodeEditor", false, "NodeInit", true, false, true, true, true, false, "body", "Cloth",
     "leg", "Pants"},
    {ViewState::ChooseCamp, "NodeC1", false, "NodeAllies", false, false, false, false, false, true, nullptr, nullptr,
     nullptr, nullptr},
};
// While resetting.
constexpr StepRow kNoStep{std::nullopt, "NodeC1", false, nullptr, false,   false,   false,
                          false,        false,    false, nullptr, nullptr, nullptr, nullptr};

// An empty step equals no row of kSteps, since each of those holds a value, so it ends at kNoStep.
const StepRow& rowOf(std::optional<ViewState> step) {
    for (const StepRow& r : kSteps) {
        if (r.step == step) {
            return r;
        }
    }
    return kNoStep;
}

// The faction carousel: the slot of each faction (by faction - 1) once a faction is selected.
constexpr std::array<std::array<int, 3>, 3> kCampSlots{{
    {2, 3, 1},
    {1, 2, 3},
    {3, 1, 2},
}};

constexpr const char* kWhiteSpace = " \t\n\v\f\r";

void playSound(const char* id) { app().game().audio().playEffect(URLManager::getAudioURL(id), 1, 1); }

} // namespace

void LoginCreateRoleView::configUI() {
    View::configUI();
    mCareerShowArea = getWidget("careerShowArea");
    mImgNowCareer = getWidget<engine::Picture>("imgNowCareer");
    mLabCareerDes = getWidget<engine::Label>("labCareerDes");
    mSelecCareerArea = getWidget("selecCareerArea");
    for (int i = 0; i < 3; ++i) {
        mCareerItems[i] = getWidget("imgCareer" + std::to_string(i + 1));
    }
    mSexArea = getWidget("sexArea");
    for (int i = 0; i < 2; ++i) {
        mSexButtons[i] = getWidget("btnSex" + std::to_string(i + 1));
    }
    mChooseFigureArea = getWidget("chooseFigureArea");
    mTemplateFigureItem = getWidget("templateFigureItem");
    mTemplateFigureItem->setVisible(false);
    mNameArea = getWidget("nameArea");
    mEditBoxName = getWidget<engine::EditBox>("editBoxName");
    mBtnDice = getWidget("btnDice");
    mBtnOperate = getWidget("btnOperate");
    mImgBtnLab = getWidget<engine::Picture>("imgBtnLab");
    mBtnBack = getWidget("btnBack");
    mModelArea = getWidget("modelArea");
    mChooseCampArea = getWidget("chooseCampArea");
    for (int i = 0; i < 3; ++i) {
        mCampItems[i] = getWidget("campItem_" + std::to_string(i + 1));
    }
    mCampItemTouchArea = getWidget("campItemTouchArea");
    mBtnJoinCamp = getWidget("btnJoinCamp");
    mImgalphaBg = getWidget("imgalphaBg");

    engine::Widget::Ptr first = getWidget("figureArea1");
    mLists[0].area = SharedPtr(first);
    // The clone is taken before setFigureItemData adds any part items to the first area, so none
    // are copied along.
    engine::Widget::Ptr second = first->clone();
    second->setName("figureArea2");
    mChooseFigureArea->addChild(second);
    mLists[1].area = SharedPtr(second);
    for (FigureList& l : mLists) {
        l.imgTitle = l.area->seek<engine::Picture>("imgTitle");
        l.items.clear();
        l.type.clear();
    }
    // Records the layout places of the faction items, so it has to run before setSelectCampItem
    // moves them.
    initItem();
    mChooseCampArea->setVisible(false);
    mImgalphaBg->setVisible(false);
    mEditBoxName->setMaxLength(kMaxNameChars);
    // Agrees with the places just recorded: faction n stands in slot n.
    mCampSlot = {1, 2, 3};
    // With the step, career and sex empty, the equality checks in setState, setSelectCareer and
    // setSelectSex let the first real values through.
    mState.reset();
    mCareer.reset();
    mSex.reset();
    mHead.reset();
    mHair.reset();
    mCloth.reset();
    mPants.reset();
}

void LoginCreateRoleView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&LoginCreateRoleView::onClickDiceBtnHandler>(mBtnDice, engine::WidgetEvents::Clicked);
    bindEvent<&LoginCreateRoleView::onClickOperateBtnHandler>(mBtnOperate, engine::WidgetEvents::Clicked);
    bindEvent<&LoginCreateRoleView::onClickBackBtnHandler>(mBtnBack, engine::WidgetEvents::Clicked);
    bindEvent<&LoginCreateRoleView::onJoinCampClickHandler>(mBtnJoinCamp, engine::WidgetEvents::Clicked);
    // Each press chooses what its widget carries.
    auto carried = [](const engine::Widget* w, std::string_view name) {
        return static_cast<int>(w->getParamInt(name));
    };
    for (int i = 0; i < 3; ++i) {
        bindEvent(mCareerItems[i], engine::WidgetEvents::Clicked,
                  [this, carried, w = mCareerItems[i].get()](const engine::WidgetEvent&) {
                      onClickCareerHandler(carried(w, "career"));
                  });
        bindEvent(mCampItems[i], engine::WidgetEvents::Clicked,
                  [this, carried, w = mCampItems[i].get()](const engine::WidgetEvent&) {
                      onClickCampItemHandler(carried(w, "camp"));
                  });
    }
    for (int i = 0; i < 2; ++i) {
        bindEvent(mSexButtons[i], engine::WidgetEvents::Clicked,
                  [this, carried, w = mSexButtons[i].get()](const engine::WidgetEvent&) {
                      onClickSexHandler(carried(w, "sex"));
                  });
    }
    bindEvent<&LoginCreateRoleView::onCampAreaTouchBeginHandler>(mCampItemTouchArea, engine::WidgetEvents::TouchBegan);
    bindEvent<&LoginCreateRoleView::onCampAreaTouchMovedHandler>(mCampItemTouchArea, engine::WidgetEvents::TouchMoved);
    bindEvent<&LoginCreateRoleView::onCampAreaTouchEndedHandler>(mCampItemTouchArea, engine::WidgetEvents::TouchEnded);
    bindEvent<&LoginCreateRoleView::onCampAreaTouchLeavedHandler>(mCampItemTouchArea,
                                                                  engine::WidgetEvents::TouchLeaved);
    // This listener sits on LoginManager and not on a widget, so unbindAllEvents has to remove it
    // with the same event and handler.
    service<LoginManager>().addEventListener<&LoginCreateRoleView::onRecommendCampChangeHandler>(
        LoginManager::LocalEvent::RECOMMEND_CAMP_CHANGE, this);
}

void LoginCreateRoleView::unbindAllEvents() {
    View::unbindAllEvents();
    service<LoginManager>().removeEventListener<&LoginCreateRoleView::onRecommendCampChangeHandler>(
        LoginManager::LocalEvent::RECOMMEND_CAMP_CHANGE, this);
}

// The order counts. initModel supplies the stage that the steps move, and resetView empties the
// old choices so that the first step, Warrior and Man count as changes. Choosing the career loads
// no figure yet, because the sex is still empty; choosing the sex then completes the pair and
// loads it.
void LoginCreateRoleView::active(const ViewArgs& args) {
    View::active(args);
    initModel();
    resetView();
    setState(ViewState::CareerAndSex, true);
    setSelectCareer(LivethingConst::Career::Warrior);
    setSelectSex(LivethingConst::Sex::Man);
    // Draws the marks from what LoginManager holds already; later changes come through
    // onRecommendCampChangeHandler.
    renderCampItem();
    SdkUser::roleReport(ReportRoleType::ROLE_CREATE_PAGE);
}

bool LoginCreateRoleView::deactive() {
    if (mModel) {
        // Cleared together with the stage, so the checks on mModel elsewhere skip it from here on.
        mModel = nullptr;
        app().modules().get<LoginRoleSceneManager>().destroyShowPlayerComponent();
    }
    UIEffectManager::disposeIfLive(mSelectEffect);
    mSelectEffect.reset();
    // No press of a part item reaches a screen that is not shown.
    for (FigureList& l : mLists) {
        for (auto& item : l.items) {
            // Assigning an empty connection drops the old one; setFigureItemData connects the item
            // again when it next fills it.
            item->press = engine::ScopedConnection();
        }
    }
    return View::deactive();
}

// The career entries, sex buttons and faction items carry what they choose; the faction
// items' layout places are the carousel's slots.
void LoginCreateRoleView::initItem() {
    for (int i = 0; i < 3; ++i) {
        // The carried values count from 1, so code that indexes the widget arrays with them
        // subtracts 1.
        mCareerItems[i]->setParam("career", int64_t{i + 1});
        mCampItems[i]->setParam("camp", int64_t{i + 1});
        mSlotPositions[i] = mCampItems[i]->getPosition();
    }
    for (int i = 0; i < 2; ++i) {
        mSexButtons[i]->setParam("sex", int64_t{i + 1});
    }
}

// Redraws only the state marks; the faction the player has selected stays.
void LoginCreateRoleView::onRecommendCampChangeHandler() { renderCampItem(); }

void LoginCreateRoleView::initModel() {
    // Points at a component the view does not own; deactive clears the pointer when it has the
    // component destroyed.
    mModel = &app().modules().get<LoginRoleSceneManager>().showRoleStage(mModelArea);
}

void LoginCreateRoleView::onClickCareerHandler(int career) { setSelectCareer(career); }

// Moves the selection mark, hangs the sex buttons under the chosen career entry and loads that
// career's default figure. An empty career, or one outside 1 to 3, hides the sex buttons and
// leaves the model alone.
void LoginCreateRoleView::setSelectCareer(std::optional<int> career) {
    if (career == mCareer) {
        return;
    }
    mCareer = career;
    for (int i = 0; i < 3; ++i) {
        if (auto mark = mCareerItems[i]->seekByName("imgSelect")) {
            mark->setVisible(career == i + 1);
        }
    }
    if (!career || *career < 1 || *career > 3) {
        mSexArea->setVisible(false);
        return;
    }
    const engine::Widget::Ptr& entry = mCareerItems[*career - 1];
    if (mSexArea->getParent() != entry.get()) {
        // The local pointer holds the widget while it has no parent.
        engine::Widget::Ptr keep = mSexArea;
        keep->removeFromParent();
        entry->addChild(keep);
    }
    mSexArea->setVisible(true);
    mImgNowCareer->loadTexture("unpack/loginCreateRoleCareer" + numberToText(*career) + ".png");
    // Career 1 reads language entry 203 and career 3 reads entry 205.
    mLabCareerDes->setText(LanguageUtil::getLanguage(int64_t{*career} + 202));
    // Parts picked for the previous career are given up here, as the part lists depend on the
    // career.
    setNormalModel();
}

void LoginCreateRoleView::onClickSexHandler(int sex) { setSelectSex(sex); }

void LoginCreateRoleView::setSelectSex(std::optional<int> sex) {
    if (sex == mSex) {
        return;
    }
    mSex = sex;
    for (int i = 0; i < 2; ++i) {
        if (auto mark = mSexButtons[i]->seekByName("imgSelect")) {
            mark->setVisible(sex == i + 1);
        }
    }
    // Clearing the sex only takes the marks off; without a sex there is no config row to load a
    // figure from.
    if (sex) {
        setNormalModel();
    }
}

std::optional<int64_t> LoginCreateRoleView::rowKey() const {
    if (!mCareer || !mSex) {
        return std::nullopt;
    }
    // Career 2 with sex 1 gives 2001.
    return int64_t{*mCareer} * 1000 + *mSex;
}

// Reads one part list of the config row for the current career and sex. The result is empty when
// either choice, the row or the list is missing, so callers test for emptiness instead of telling
// these cases apart.
std::vector<int64_t> LoginCreateRoleView::rowList(std::string_view field) const {
    std::vector<int64_t> out;
    std::optional<int64_t> key = rowKey();
    if (!key) {
        return out;
    }
    cfg::View row = ConfigManager::getCreateRoleModelData(*key);
    if (!row) {
        return out;
    }
    cfg::View list = row.getTable(field);
    if (!list) {
        return out;
    }
    // Config lists count from 1 while the returned vector counts from 0, so config entry 1 becomes
    // index 0.
    for (size_t i = 1; i <= list.size(); ++i) {
        out.push_back(list.getInt(static_cast<int64_t>(i)));
    }
    return out;
}

// Puts each part back to the first entry of its list. That entry is the default and is not offered
// as an item, so unless its id is repeated later in the list, checkIsSelect reports the part as
// still to be chosen.
void LoginCreateRoleView::setNormalModel() {
    if (!mCareer || !mSex) {
        return;
    }
    auto first = [&](std::string_view field) -> std::optional<int64_t> {
        std::vector<int64_t> l = rowList(field);
        return l.empty() ? std::nullopt : std::optional<int64_t>(l.front());
    };
    mHead = first("head");
    mHair = first("hair");
    mCloth = first("body");
    mPants = first("leg");
    updateModel();
    if (mModel) {
        mModel->resetRotation();
    }
}

// Builds the appearance from the config row and the chosen parts and hands it to the stage.
// Without a stage, a career, a sex or a config row it changes nothing.
void LoginCreateRoleView::updateModel() {
    std::optional<int64_t> key = rowKey();
    if (!key || !mModel) {
        return;
    }
    cfg::View row = ConfigManager::getCreateRoleModelData(*key);
    if (!row) {
        return;
    }
    // A part that is not set falls back to the first entry of its list, or to 0 when the list is
    // empty.
    auto part = [&](const std::optional<int64_t>& chosen, std::string_view field) -> int64_t {
        if (chosen) {
            return *chosen;
        }
        std::vector<int64_t> l = rowList(field);
        return l.empty() ? 0 : l.front();
    };
    ShowModelComponent::Appearance record;
    record.career = static_cast<int>(row.getInt("career"));
    record.sex = static_cast<int>(row.getInt("sex"));
    record.head = part(mHead, "head");
    record.hair = part(mHair, "hair");
    record.body = part(mCloth, "body");
    record.leg = part(mPants, "leg");
    record.leftWeapon = row.getInt("leftWeapon");
    record.rightWeapon = row.getInt("rightWeapon");
    mModel->resetRotation();
    // selectFigure sets the flag when only a part changed, and the model on show is then updated.
    // Otherwise the career or sex changed, so the current model is deactivated and another one is
    // added.
    if (mFigureChanged) {
        mModel->updateShowModel(mSex, *key, record);
        mFigureChanged = false;
    } else {
        mModel->deactiveModel();
        mModel->addShowModel(mSex, *key, record);
    }
}

// Switches to another step by hiding the controls, then starting the glides; the controls come
// back in onTweenModelComplete. Asking for the current step does nothing, not even when forced.
void LoginCreateRoleView::setState(std::optional<ViewState> step, bool forced) {
    if (step == mState) {
        return;
    }
    mSelecCareerArea->setVisible(false);
    mCareerShowArea->setVisible(false);
    mChooseFigureArea->setVisible(false);
    mNameArea->setVisible(false);
    mBtnOperate->setVisible(false);
    // This also forgets the selected faction, so entering the faction step again starts from the
    // recommended one.
    showChooseCampView(false);
    // Set before the glides start, because onTweenModelComplete picks its row by mState.
    mState = step;
    const StepRow& row = rowOf(step);
    if (mModel) {
        // A glide may outlast the view; with the token expired the callback does not touch this.
        LifetimeToken life = lifetimeToken();
        auto done = [this, life] {
            if (!life.expired()) {
                onTweenModelComplete();
            }
        };
        if (row.modelBySex) {
            mModel->tweenAvatarToNode(mSex == LivethingConst::Sex::Man ? View3DCreatePlayerModelComponent::kManSpot
                                                                       : View3DCreatePlayerModelComponent::kOtherSpot,
                                      kGlideSeconds, done);
        } else if (row.modelSpot) {
            mModel->tweenAvatarToNode(row.modelSpot, kGlideSeconds, done);
        }
        // The camera glide gets the same callback as the model glide, so onTweenModelComplete has
        // to bear being called more than once for a step.
        mModel->tweenCameraToNode(row.cameraSpot, kGlideSeconds, done);
        if (row.floorInView) {
            mModel->setLightShadowCascade(row.cameraSpot, true);
        }
    }
    // Shows the controls at once instead of after a glide, and does so even when there is no stage
    // to glide on.
    if (forced) {
        onTweenModelComplete();
    }
}

void LoginCreateRoleView::onTweenModelComplete() {
    // A glide can end after the screen was deactivated, and its controls must not be shown then.
    if (!isActived()) {
        return;
    }
    const StepRow& row = rowOf(mState);
    if (!row.floorInView && mModel) {
        mModel->setLightShadowCascade(row.cameraSpot, false);
    }
    mSelecCareerArea->setVisible(row.showCareer);
    mCareerShowArea->setVisible(row.showCareer);
    mChooseFigureArea->setVisible(row.showFigure);
    mNameArea->setVisible(row.showName);
    mBtnOperate->setVisible(row.showOperate);
    updateBtnLabel();
    // Neither the first step nor the reset state has part lists or factions, so the rest does not
    // apply.
    if (!mState || *mState == ViewState::CareerAndSex) {
        return;
    }
    // Both lists are filled before the second is placed below, since filling the first one sets
    // its height.
    if (row.list1Field) {
        setFigureItemData(0, rowList(row.list1Field), row.list1Type);
        setFigureItemData(1, rowList(row.list2Field), row.list2Type);
        if (*mState == ViewState::NameAndCloth) {
            // Showing this step puts a new random name in the box, replacing the text it held.
            setRandomName();
        }
    }
    if (row.showCamp) {
        showChooseCampView(true);
    }
    const engine::Widget::Ptr& first = mLists[0].area.shared();
    // The second list begins where the first one ends: a first area at y 100 with a height of 260
    // puts it at y 360.
    mLists[1].area->setPosition(first->getPositionX(), first->getPositionY() + first->getSize().height);
    // setFigureItemData took the marks off, so they are set again here; a part chosen earlier
    // shows as selected when the player returns to its step.
    updateFigureSelect(0);
    updateFigureSelect(1);
}

// The button's picture tells what the next press will do: go on when both parts of the step are
// chosen from the offered items, otherwise draw the missing ones at random. The career step has
// nothing to draw and counts as ready.
void LoginCreateRoleView::updateBtnLabel() {
    if (mState == ViewState::ChooseCamp) {
        return;
    }
    bool ready = true;
    if (mState == ViewState::HeadAndHair) {
        ready = checkIsSelect(0, mHair) && checkIsSelect(1, mHead);
    } else if (mState == ViewState::NameAndCloth) {
        ready = checkIsSelect(0, mCloth) && checkIsSelect(1, mPants);
    }
    mImgBtnLab->loadTexture(ready ? "login.CreateRoleNextStep.png" : "login.CreateRoleRandomFashion.png");
    mImgBtnLab->sizeToImage();
}

void LoginCreateRoleView::layoutList(FigureList& list) {
    const engine::Size size = mTemplateFigureItem->getSize();
    const double top = list.imgTitle ? list.imgTitle->getPositionY() + list.imgTitle->getSize().height : 0;
    // With no filled item the area ends right below the title.
    double bottom = top;
    int shown = 0;
    for (auto& item : list.items) {
        if (!item->id) {
            continue;
        }
        const int column = shown % kItemsPerRow;
        const int line = shown / kItemsPerRow;
        item->widget->setPosition(column * size.width, top + line * size.height);
        bottom = top + (line + 1) * size.height;
        ++shown;
    }
    list.area->setSize({list.area->getSize().width, bottom});
}

// Fills one list for a step, reusing its item widgets. The items are all emptied first, so those
// left over from a longer list stay hidden and without an id, and new ones are cloned only when
// the list needs more than it has.
void LoginCreateRoleView::setFigureItemData(int list, const std::vector<int64_t>& entries, const std::string& type) {
    FigureList& l = mLists[list];
    for (auto& item : l.items) {
        item->widget->setVisible(false);
        item->type.reset();
        item->id.reset();
    }
    l.type = type;
    if (l.imgTitle) {
        l.imgTitle->loadTexture("login.CreateRoleTitle" + type + ".png");
    }
    const std::string sex = numberToText(mSex.value_or(0));
    // Entry 1 is the default and is never offered.
    for (size_t e = 1; e < entries.size(); ++e) {
        // Entry e goes to item e - 1, and pickMissing counts on the same offset.
        const size_t at = e - 1;
        if (at >= l.items.size()) {
            // Each item lives in its own allocation, so its address stays valid when the vector
            // grows; the press handler below keeps a raw pointer to it.
            auto item = std::make_unique<FigureItem>();
            engine::Widget::Ptr w = mTemplateFigureItem->clone();
            l.area->addChild(w);
            item->widget = SharedPtr(w);
            item->imgIcon = w->seek<engine::Picture>("imgIcon");
            item->imgSelect = w->seekByName("imgSelect");
            l.items.push_back(std::move(item));
        }
        FigureItem& item = *l.items[at];
        // Only a new item, or one disconnected by deactive, needs connecting. The handler reads
        // the type and id at the time of the press, so refilling an item needs no new handler.
        if (!item.press.connected()) {
            FigureItem* raw = &item;
            item.press = item.widget->connect(engine::WidgetEvents::Clicked, [this, raw](const engine::WidgetEvent&) {
                onClickFigureItemHandler(*raw);
            });
        }
        const int64_t id = entries[e];
        item.imgIcon->loadTexture(URLManager::getCreateRoleFigureIconURL(type, sex, numberToText(id)));
        item.type = type;
        item.id = id;
        item.widget->setVisible(true);
        item.imgSelect->setVisible(false);
    }
    layoutList(l);
}

// Maps a list type to the member that holds its choice. The texts have to match the list types in
// kSteps; any other text gives null, including the empty type of a list not filled yet.
std::optional<int64_t>* LoginCreateRoleView::choiceOf(const std::string& type) {
    if (type == "Hair") {
        return &mHair;
    }
    if (type == "Head") {
        return &mHead;
    }
    if (type == "Cloth") {
        return &mCloth;
    }
    if (type == "Pants") {
        return &mPants;
    }
    return nullptr;
}

void LoginCreateRoleView::updateFigureSelect(int list) {
    FigureList& l = mLists[list];
    std::optional<int64_t>* choice = choiceOf(l.type);
    // Goes through the whole list, so choosing one item also takes the mark off the previous one.
    for (auto& item : l.items) {
        item->imgSelect->setVisible(choice && item->id && *item->id == **choice);
    }
}

void LoginCreateRoleView::onClickDiceBtnHandler() { setRandomName(); }

void LoginCreateRoleView::setRandomName() {
    mEditBoxName->setText(service<LoginManager>().getRandonNameBySex(mSex.value_or(LivethingConst::Sex::Man)));
}

void LoginCreateRoleView::onClickFigureItemHandler(FigureItem& item) {
    // An emptied item carries no type or id and chooses nothing.
    if (!item.type || !item.id) {
        return;
    }
    selectFigure(*item.type, *item.id);
    // This pick may have completed the pair, which changes the button's picture.
    updateBtnLabel();
}

// Stores a part choice, moves the mark in the list of that type and refreshes the model. An
// unknown type, or the part already chosen, changes nothing.
void LoginCreateRoleView::selectFigure(const std::string& type, int64_t id) {
    std::optional<int64_t>* choice = choiceOf(type);
    if (!choice || *choice == id) {
        return;
    }
    *choice = id;
    for (int i = 0; i < 2; ++i) {
        if (mLists[i].type == type) {
            updateFigureSelect(i);
        }
    }
    // Must be set before the call, as updateModel reads it to tell a part change from a new career
    // or sex.
    mFigureChanged = true;
    updateModel();
}

void LoginCreateRoleView::onClickBackBtnHandler() {
    if (!mState) {
        return;
    }
    switch (*mState) {
    case ViewState::CareerAndSex: {
        close();
        const auto& roles = service<LoginManager>().getPlayerList();
        // With at least one role on the account the way back leads to the role selection; with no
        // list held, or an empty one, it leads to the login detail view.
        if (roles && !roles->empty()) {
            app().globalEvents().dispatchEvent(Event::OPEN_LOGIN_SELECT_ROLE_VIEW);
        } else {
            app().globalEvents().dispatchEvent(Event::OPEN_LOGIN_DETAIL_VIEW);
        }
        break;
    }
    // Going back keeps the career, sex and parts chosen so far, because setState clears only the
    // faction.
    case ViewState::HeadAndHair: setState(ViewState::CareerAndSex); break;
    case ViewState::NameAndCloth: setState(ViewState::HeadAndHair); break;
    case ViewState::ChooseCamp: setState(ViewState::NameAndCloth); break;
    }
}

// A list with fewer than two entries offers nothing to draw from; the part stays as chosen.
bool LoginCreateRoleView::pickMissing(int list, std::optional<int64_t> chosen, std::string_view field) {
    // False means the part was already chosen. True means it was missing, whether or not a draw
    // could fill it, and keeps the caller on its step for this press.
    if (checkIsSelect(list, chosen)) {
        return false;
    }
    const size_t entries = rowList(field).size();
    if (entries < 2) {
        return true;
    }
    // Leaves out index 0, the default. With 4 entries r is 1, 2 or 3, which stands for item 0, 1
    // or 2.
    std::uniform_int_distribution<size_t> draw(1, entries - 1);
    const size_t r = draw(app().random());
    FigureList& l = mLists[list];
    // The item may not be there or may be empty, in which case nothing is chosen.
    if (r - 1 < l.items.size() && l.items[r - 1]->type && l.items[r - 1]->id) {
        selectFigure(*l.items[r - 1]->type, *l.items[r - 1]->id);
    }
    return true;
}

void LoginCreateRoleView::onClickOperateBtnHandler() {
    // The client's one random source is seeded once at start-up; it is not seeded again here.
    if (mState == ViewState::CareerAndSex) {
        setState(ViewState::HeadAndHair);
    } else if (mState == ViewState::HeadAndHair) {
        // Both calls are made before the test, so one press fills both parts; joined in one
        // condition, the second could be skipped.
        const bool hair = pickMissing(0, mHair, "hair");
        const bool head = pickMissing(1, mHead, "head");
        // A press that found a part missing stays on the step, so the player sees the drawn figure
        // before the next press goes on.
        if (!hair && !head) {
            setState(ViewState::NameAndCloth);
        }
    } else if (mState == ViewState::NameAndCloth) {
        const bool cloth = pickMissing(0, mCloth, "body");
        const bool pants = pickMissing(1, mPants, "leg");
        if (!cloth && !pants) {
            const std::string name = mEditBoxName->getText();
            if (checkName(name)) {
                app().globalEvents().dispatchEvent(Event::CHECK_CREATE_NAME, name);
            }
        }
    }
    updateBtnLabel();
}

// Tests the name in a fixed order and toasts only the first reason for refusing it, so the caller
// needs no message of its own.
bool LoginCreateRoleView::checkName(const std::string& name) {
    Message& toast = app().modules().get<Message>();
    if (name.empty()) {
        toast.show("名字不能为空");
        return false;
    }
    // A blank anywhere in the name refuses it, not just one at either end.
    if (name.find_first_of(kWhiteSpace) != std::string::npos) {
        toast.show("名字不能包含空白字符");
        return false;
    }
    if (app().modules().get<FilterWordsManager>().checkHasFileter(name)) {
        toast.show("名字包含不合法的字符");
        return false;
    }
    // The size of the string counts bytes, so one Chinese character in UTF-8 would already pass as
    // 3; hence the separate length function.
    if (ExtendString::GetStringLen(name) < 2) {
        toast.show("名字不能少于2个字");
        return false;
    }
    return true;
}

// Tells whether the id is among the items the list offers now, not merely whether a part is set.
// Emptied items cannot match, since the id asked for has a value here.
bool LoginCreateRoleView::checkIsSelect(int list, std::optional<int64_t> id) const {
    if (!id) {
        return false;
    }
    const FigureList& l = mLists[list];
    return std::any_of(l.items.begin(), l.items.end(), [&](const auto& item) { return item->id == id; });
}

void LoginCreateRoleView::resetView() {
    // Going to no step first lets active enter the first step even if the screen was last left on
    // it.
    if (mState) {
        setState(std::nullopt);
    }
    // Emptied for the same reason: choosing the same career or sex again would otherwise be
    // ignored and no figure loaded.
    setSelectCareer(std::nullopt);
    setSelectSex(std::nullopt);
    mHead.reset();
    mHair.reset();
    mCloth.reset();
    mPants.reset();
    showChooseCampView(false);
}

void LoginCreateRoleView::checkNameSuccess() { setState(ViewState::ChooseCamp); }

// Hiding the area also drops the selection. Showing it selects the recommended faction; if that is
// not one of the three, none is selected, and the join button does nothing beyond its sound until
// the player presses one.
void LoginCreateRoleView::showChooseCampView(bool visible) {
    mChooseCampArea->setVisible(visible);
    if (!visible) {
        mSelectCamp.reset();
        return;
    }
    const int recommended = service<LoginManager>().getRecommendCamp();
    if (recommended >= CampConst::CAMP_1 && recommended <= CampConst::CAMP_3) {
        setSelectCampItem(recommended);
    }
}

void LoginCreateRoleView::renderCampItem() {
    LoginManager& l = service<LoginManager>();
    const int r = l.getRecommendCamp();
    const bool crowded = l.getNotRecommendIsCrow().value_or(false);
    DebugManager::log(app(), DebugManager::DebugLogType::Login, "当前推荐战盟：" + numberToText(r),
                      " 另外两个是否拥挤：", std::string(crowded ? "true" : "false"));
    for (int camp = CampConst::CAMP_1; camp <= CampConst::CAMP_3; ++camp) {
        auto state = mCampItems[camp - 1]->seek<engine::Picture>("imgState");
        // With faction 2 recommended and the crowded flag set, factions 1 and 3 are marked
        // crowded. A recommendation of 0 marks none.
        const bool crow = crowded && r != 0 && camp != r;
        state->loadTexture(crow ? "login.CreateRoleCampState.Crow.png" : "login.CreateRoleCampState.Normal.png");
    }
}

// Plays the selection effect on a faction and turns the carousel so that it stands in the middle
// slot. The faction must be 1 to 3, as it indexes the arrays unchecked.
void LoginCreateRoleView::setSelectCampItem(int camp) {
    UIEffectManager& effects = app().modules().get<UIEffectManager>();
    // The previous effect goes before the next one plays, so the view holds one at most.
    if (mSelectEffect) {
        effects.dispose(mSelectEffect);
        mSelectEffect.reset();
    }
    playSound("ui_qiehuan");
    const engine::Widget::Ptr& item = mCampItems[camp - 1];
    engine::Widget::Ptr holder = item->seekByName("effectArea");
    mSelectEffect = effects.play(kCampEffect, holder);
    if (mSelectEffect) {
        engine::Size s = holder->getSize();
        mSelectEffect->setPosition(s.width / 2, s.height / 2);
    }
    // Choosing the same faction again repeats the sound and effect, but the carousel is already in
    // place.
    if (mSelectCamp == camp) {
        return;
    }
    // The chosen faction gets slot 2 in each row: for faction 1 the row is 2, 3, 1, so faction 2
    // goes to slot 3 and faction 3 to slot 1.
    mCampSlot = kCampSlots[camp - 1];
    for (int i = 0; i < 3; ++i) {
        const engine::Widget::Ptr& w = mCampItems[i];
        const int slot = mCampSlot[i];
        const engine::Vector2 to = mSlotPositions[slot - 1];
        const double scale = slot == 2 ? 1.0 : 0.8;
        // A second choice can come during a glide; the old tween would go on pulling the item
        // towards its former slot.
        TweenLite::killTweenOf(w);
        TweenOptions o;
        o.x = to.x;
        o.y = to.y;
        o.scaleX = scale;
        o.scaleY = scale;
        o.ease = Ease::ExponentialOut;
        TweenLite::to(w, kCampTweenSeconds, std::move(o));
        // The item in slot 2 is full size and gets the higher order, the two others are at 0.8
        // with the lower one.
        w->setOrder(slot == 2 ? 2 : 1);
    }
    // Stored last, because the comparison above needs the previous faction.
    mSelectCamp = camp;
}

void LoginCreateRoleView::onClickCampItemHandler(int camp) { setSelectCampItem(camp); }

// Gathers the choices of the earlier steps into one record and dispatches it. Choices that are not
// set go out as 0, but without a selected faction nothing is sent.
void LoginCreateRoleView::onJoinCampClickHandler() {
    playSound("ui_star");
    if (!mSelectCamp) {
        return;
    }
    CreateRoleRecord record;
    record.name = mEditBoxName->getText();
    record.career = mCareer.value_or(0);
    record.sex = mSex.value_or(0);
    record.head = static_cast<int>(mHead.value_or(0));
    record.hair = static_cast<int>(mHair.value_or(0));
    record.cloth = static_cast<int>(mCloth.value_or(0));
    record.pants = static_cast<int>(mPants.value_or(0));
    record.camp = *mSelectCamp;
    // Stored before the dispatch, so handlers of CREATE_ROLE can already read the career from
    // LoginManager.
    service<LoginManager>().setSelectRoleCareer(record.career);
    app().globalEvents().dispatchEvent(Event::CREATE_ROLE, record);
}

void LoginCreateRoleView::onCampAreaTouchBeginHandler(const engine::WidgetEvent& e) {
    // One finger at a time drives the swipe; another touch beginning meanwhile does not move the
    // starting point.
    if (mIsTouch) {
        return;
    }
    mIsTouch = true;
    mTouchId = e.touchId;
    mBeginPoint = e.point;
    mLastPoint = e.point;
}

void LoginCreateRoleView::onCampAreaTouchMovedHandler(const engine::WidgetEvent& e) {
    if (mIsTouch && e.touchId == mTouchId) {
        mLastPoint = e.point;
    }
}

void LoginCreateRoleView::onCampAreaTouchEndedHandler(const engine::WidgetEvent& e) {
    if (!mIsTouch) {
        return;
    }
    mIsTouch = false;
    mTouchId = -1;
    // A swipe steps on from the selected faction, so without one there is nowhere to start.
    if (!mSelectCamp) {
        return;
    }
    // The end event's point decides; the last move point is not looked at.
    const double offset = e.point.x - mBeginPoint.x;
    // A swipe towards larger x goes to the previous faction and one towards smaller x to the next,
    // round in a circle: from 1 back to 3, from 3 on to 1. A plain tap with no offset changes
    // nothing.
    if (offset > 0) {
        setSelectCampItem(*mSelectCamp == CampConst::CAMP_1 ? CampConst::CAMP_3 : *mSelectCamp - 1);
    } else if (offset < 0) {
        setSelectCampItem(*mSelectCamp == CampConst::CAMP_3 ? CampConst::CAMP_1 : *mSelectCamp + 1);
    }
}

// Leaving the area finishes the swipe like lifting the finger. It clears mIsTouch, so an end event
// that still follows is ignored.
void LoginCreateRoleView::onCampAreaTouchLeavedHandler(const engine::WidgetEvent& e) { onCampAreaTouchEndedHandler(e); }
