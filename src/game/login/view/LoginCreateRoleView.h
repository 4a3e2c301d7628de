/*
 * Declares a role creation screen that keeps its progress in optionals: the step, career, sex, the
 * four figure parts and the faction all start without a value, so "not chosen yet" stays distinct
 * from every real choice. Click handlers take the player's input, and the setters for step, career
 * and sex accept an empty value as well as a choice. Two part lists share one FigureList layout,
 * and the faction area's touch handlers have one common set of touch fields. Control returns from
 * the login flow through checkNameSuccess, which is called on the screen's base type.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Ptr.h"
#include "core/framework/View.h"
#include "engine/Forward.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Connection.h"
#include "game/login/view/LoginRoleScreens.h"

// A forward declaration is enough because this header only stores and returns a pointer; code that
// calls into the result of getModel() needs the full type.
class View3DCreatePlayerModelComponent;

// The screen on which a new role is made in four steps (career and sex, head and hair, name
// and costume, faction) while the camera and the model glide between the spots of the shared
// preview scene. It collects the choices; the login flow checks the name and creates.
class LoginCreateRoleView : public View, public LoginCreateRoleScreen {
public:
    GAME_VIEW(LoginCreateRoleView, View);
    static constexpr std::string_view kModuleName = "LoginCreateRoleView";
    static constexpr const char* UI_FILENAME = "ui/login/loginCreateRole.ui";
    static constexpr double kGlideSeconds = 0.6;
    static constexpr double kCampTweenSeconds = 0.3;
    static constexpr int64_t kCampEffect = 2021;
    static constexpr size_t kMaxNameChars = 6;
    static constexpr int kItemsPerRow = 3;

    enum class ViewState : int {
        // Numbering starts at 1, so the underlying int of a named step is never 0. The absence of
        // a step is an empty optional, not a further enumerator.
        CareerAndSex = 1,
        HeadAndHair = 2,
        NameAndCloth = 3,
        ChooseCamp = 4,
    };

    // One item of a part list.
    struct FigureItem {
        // Members are destroyed in reverse order of declaration, so press goes first and the
        // subscription ends before the widgets it belongs to are released. Keep press last when
        // adding fields.
        StrongHolder<engine::Widget> widget;
        std::shared_ptr<engine::Picture> imgIcon;
        std::shared_ptr<engine::Widget> imgSelect;
        std::optional<std::string> type;
        std::optional<int64_t> id;
        // Its own press subscription: it reacts while the global input is off.
        engine::ScopedConnection press;
    };
    struct FigureList {
        StrongHolder<engine::Widget> area;
        std::shared_ptr<engine::Picture> imgTitle;
        std::string type;
        // Each item has its own allocation, so a FigureItem& passed to onClickFigureItemHandler
        // stays valid while the vector grows; it ends when that item is erased or the list is
        // cleared.
        std::vector<std::unique_ptr<FigureItem>> items;
    };

    using View::View;
    void configUI() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void initItem();
    void onRecommendCampChangeHandler();
    void initModel();
    void onClickCareerHandler(int career);
    void setSelectCareer(std::optional<int> career);
    void onClickSexHandler(int sex);
    void setSelectSex(std::optional<int> sex);
    void setNormalModel();
    void updateModel();
    void setState(std::optional<ViewState> step, bool forced = false);
    void onTweenModelComplete();
    void updateBtnLabel();
    // `list` from 0.
    void setFigureItemData(int list, const std::vector<int64_t>& entries, const std::string& type);
    void updateFigureSelect(int list);
    void onClickDiceBtnHandler();
    void setRandomName();
    void onClickFigureItemHandler(FigureItem& item);
    void selectFigure(const std::string& type, int64_t id);
    void onClickBackBtnHandler();
    void onClickOperateBtnHandler();
    bool checkIsSelect(int list, std::optional<int64_t> id) const;
    void resetView();
    void checkNameSuccess() override;
    void showChooseCampView(bool visible);
    void renderCampItem();
    // Factions 1 to 3.
    void setSelectCampItem(int camp);
    void onClickCampItemHandler(int camp);
    void onJoinCampClickHandler();
    void onCampAreaTouchBeginHandler(const engine::WidgetEvent& e);
    void onCampAreaTouchMovedHandler(const engine::WidgetEvent& e);
    void onCampAreaTouchEndedHandler(const engine::WidgetEvent& e);
    void onCampAreaTouchLeavedHandler(const engine::WidgetEvent& e);

    // What the screen holds, for tests.
    std::optional<ViewState> getState() const { return mState; }
    std::optional<int> getCareer() const { return mCareer; }
    std::optional<int> getSex() const { return mSex; }
    std::optional<int64_t> getHead() const { return mHead; }
    std::optional<int64_t> getHair() const { return mHair; }
    std::optional<int64_t> getCloth() const { return mCloth; }
    std::optional<int64_t> getPants() const { return mPants; }
    // There is no range check: list must be 0 or 1, as any other index into the array is undefined
    // behaviour. The reference is valid only as long as the view.
    const FigureList& getFigureList(int list) const { return mLists[list]; }
    std::optional<int> getSelectCamp() const { return mSelectCamp; }
    // The slot (1 to 3) of each faction, by faction - 1.
    const std::array<int, 3>& getCampSlots() const { return mCampSlot; }
    const std::shared_ptr<engine::Widget>& getSelectEffect() const { return mSelectEffect; }
    View3DCreatePlayerModelComponent* getModel() const { return mModel; }

private:
    // Gives the address of a choice instead of its value, so a caller that knows only the type
    // string can read, set or empty the matching optional.
    std::optional<int64_t>* choiceOf(const std::string& type);
    std::vector<int64_t> rowList(std::string_view field) const;
    std::optional<int64_t> rowKey() const;
    bool pickMissing(int list, std::optional<int64_t> chosen, std::string_view field);
    bool checkName(const std::string& name);
    void layoutList(FigureList& list);

    // A plain pointer, so destroying the view does not by itself delete the model. It is null
    // until assigned, and getModel() passes that null on.
    View3DCreatePlayerModelComponent* mModel = nullptr;
    std::optional<ViewState> mState;
    std::optional<int> mCareer;
    std::optional<int> mSex;
    std::optional<int64_t> mHead;
    std::optional<int64_t> mHair;
    std::optional<int64_t> mCloth;
    std::optional<int64_t> mPants;
    bool mFigureChanged = false;

    std::shared_ptr<engine::Widget> mCareerShowArea;
    std::shared_ptr<engine::Picture> mImgNowCareer;
    std::shared_ptr<engine::Label> mLabCareerDes;
    std::shared_ptr<engine::Widget> mSelecCareerArea;
    std::array<std::shared_ptr<engine::Widget>, 3> mCareerItems;
    std::shared_ptr<engine::Widget> mSexArea;
    std::array<std::shared_ptr<engine::Widget>, 2> mSexButtons;
    std::shared_ptr<engine::Widget> mChooseFigureArea;
    std::shared_ptr<engine::Widget> mTemplateFigureItem;
    std::array<FigureList, 2> mLists;
    std::shared_ptr<engine::Widget> mNameArea;
    std::shared_ptr<engine::EditBox> mEditBoxName;
    std::shared_ptr<engine::Widget> mBtnDice;
    std::shared_ptr<engine::Widget> mBtnOperate;
    std::shared_ptr<engine::Picture> mImgBtnLab;
    std::shared_ptr<engine::Widget> mBtnBack;
    std::shared_ptr<engine::Widget> mModelArea;
    std::shared_ptr<engine::Widget> mChooseCampArea;
    std::array<std::shared_ptr<engine::Widget>, 3> mCampItems;
    std::array<engine::Vector2, 3> mSlotPositions{};
    // Both numberings start at 1 while arrays start at 0: {3, 1, 2} would mean that faction 1
    // stands in slot 3, faction 2 in slot 1 and faction 3 in slot 2. A slot needs 1 subtracted
    // before it can index a three-element array.
    std::array<int, 3> mCampSlot{1, 2, 3};
    std::shared_ptr<engine::Widget> mCampItemTouchArea;
    std::shared_ptr<engine::Widget> mBtnJoinCamp;
    std::shared_ptr<engine::Widget> mImgalphaBg;
    std::optional<int> mSelectCamp;
    std::shared_ptr<engine::Widget> mSelectEffect;

    bool mIsTouch = false;
    // Starts at -1, together with mIsTouch being false, so a fresh view holds no touch.
    int mTouchId = -1;
    engine::Vector2 mBeginPoint;
    engine::Vector2 mLastPoint;
};
