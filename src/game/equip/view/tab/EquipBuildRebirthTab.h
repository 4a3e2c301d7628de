/*
 * Declares a page that plugs into EquipTierListTab through overridden hooks for red marks, cells,
 * the middle panel, worn-piece details and bag changes, while its private handlers answer the
 * page's own events. The materials chosen for a request live in mAddRow: getAddRow() lets other
 * code read them and dropPieceChoices() empties them. The attribute display is kept as two row
 * lists of the same type, one for each column. mLock holds the input state, and isInputLocked()
 * reports it without changing it.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/att/model/vo/KeyValueVo.h"
#include "game/equip/view/AddEquipSlotRow.h"
#include "game/equip/view/InputLock.h"
#include "game/equip/view/tab/EquipTierListTab.h"

// Forward declarations are enough here because these types appear only behind pointers and
// references, and shared_ptr accepts an incomplete type. A file that calls into them needs their
// full headers.
class EquipDataVo;
class PropsVo;
namespace engine {
class Button;
class Label;
class Picture;
class RichLabel;
} // namespace engine

// The rebirth page of the build window: a rebirth tier, its ten worn positions, the chosen
// piece's gained and still open attributes with the bonus of its last rebirth, and the price
// of its next rebirth. Input is locked from the request until the answer's animation ends.
class EquipBuildRebirthTab : public EquipTierListTab {
public:
    GAME_VIEW(EquipBuildRebirthTab, EquipTierListTab);
    static constexpr std::string_view kModuleName = "EquipBuildRebirthTab";
    static constexpr const char* UI_FILENAME = "ui/equip/equipBuildRebirthTab.ui";
    static constexpr int64_t kNoItemText = 60077, kCountText = 70340, kBonusText = 70341, kStarWordText = 60087;
    static constexpr int64_t kSpecialGoneEffect = 30001, kSpecialGainEffect = 30002, kNormalGoneEffect = 30003,
                             kNormalGainEffect = 30004, kMaxEffect = 30005, kMaterialEffect = 30006,
                             kMaxRowEffect = 8017;
    // The hide, refill and unlock delays rise in that order and all stay well under the 10.0 of
    // kLockGuard. Raising one of them towards the guard would let the guard run out during a
    // normal animation.
    static constexpr double kHideDelay = 0.8, kRefillDelay = 1.0, kUnlockDelay = 2.0, kMaxRowStep = 0.15;
    // No answer to a request within this time gives input back.
    static constexpr double kLockGuard = 10.0;
    static constexpr const char* kLockTimeoutLog = "rebirth answer overdue, input given back";

    using EquipTierListTab::EquipTierListTab;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    std::optional<std::string> getViewTitle() override { return std::string("equipBuildRebirth"); }

    bool isInputLocked() const { return mLock.isHeld(); }
    // Dereferences mAddRow, which is null until the page has made the row, so calling this earlier
    // is undefined behaviour.
    const AddEquipSlotRow& getAddRow() const { return *mAddRow; }

protected:
    bool tierRed(int zs) const override;
    bool posRed(int zs, int pos) const override;
    void updateEquipItemData(size_t index) override;
    void updateMidEquipData() override;
    void onWornDetailHandler(const EquipDataVo& vo) override;
    void onBagUpdateHandler() override;
    void dropPieceChoices() override { mAddRow->clearSelections(); }
    void checkThingTip() override;

private:
    // The attribute is optional, so a row can keep its widget while it has no attribute to show.
    struct AttRow {
        std::shared_ptr<engine::Widget> ui;
        std::optional<KeyValueVo> att;
    };

    const EquipDataVo* selectedRecord() const;
    void updateAttShow();
    // Takes the row list by non-const reference, so the caller's own vector is changed; mCurRows
    // and mNextRows both fit.
    void setAttList(std::vector<AttRow>& rows, const std::shared_ptr<engine::Widget>& area,
                    const std::vector<KeyValueVo>& list);
    void setMaterialNumLabel();
    void checkAddItemThingTip();
    void resetView();
    void stopSteps();
    void after(double delay, std::function<void()> step);
    std::shared_ptr<engine::Widget> playOn(int64_t id, const std::shared_ptr<engine::Widget>& widget);

    void onClickRebirthBtnHandler();
    void onEquipMaterialSelectListChangeHandler();
    // Both arguments come by reference, so a step put off with after() has to capture copies: the
    // originals may be gone when it runs.
    void onRebirthSuccessHandler(const int64_t& id, const std::vector<KeyValueVo>& attrs);
    void onAttListBackHandler(const int& zs, const int& pos);
    void onGameRestartedHandler();
    void onLockGuardHandler();

    std::shared_ptr<engine::Widget> mTargetItemCon;
    std::shared_ptr<engine::Picture> mImgTargetPos;
    std::shared_ptr<engine::Label> mLabRebirthNum;
    std::shared_ptr<engine::Widget> mGetEquipArea;
    std::shared_ptr<engine::Widget> mAttArea;
    std::shared_ptr<engine::Widget> mCurArea;
    std::shared_ptr<engine::Widget> mImgNoAtt;
    std::shared_ptr<engine::Widget> mImgArrow;
    std::shared_ptr<engine::Widget> mNextArea;
    std::shared_ptr<engine::Picture> mImgNextTitle;
    std::shared_ptr<engine::RichLabel> mRlblBonus;
    std::shared_ptr<engine::Widget> mTemplateAtt;
    std::vector<AttRow> mCurRows;
    std::vector<AttRow> mNextRows;
    std::shared_ptr<engine::Widget> mCostArea;
    std::shared_ptr<engine::Widget> mMaterialCon;
    // The page is the sole owner. Destroying the row through unique_ptr needs its complete type,
    // hence the full include of AddEquipSlotRow.h instead of a forward declaration.
    std::unique_ptr<AddEquipSlotRow> mAddRow;
    std::shared_ptr<engine::Button> mBtnRebirth;
    std::shared_ptr<engine::Widget> mMaxArea;
    double mCurAreaX = 0;
    InputLock mLock;
    int64_t mGuardTimer = 0;
    std::vector<int64_t> mSteps;
};
