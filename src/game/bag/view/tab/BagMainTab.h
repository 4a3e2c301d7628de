#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/TwoPhase.h"
#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/bag/view/tab/BagExchangeFollow.h"
#include "game/base/view/ITabPage.h"
#include "game/guide/GuideParticipant.h"

class PropsVo;
class View3DModelComponent;
struct BagUpdateRecord;
struct EquipUpdateRecord;
struct ViewTargetRecord;
namespace engine {
class Button;
class GridView;
class Label;
class ListView;
class Picture;
} // namespace engine

// The bag page of the bag window: the bag's items in a grid of the bag's capacity with five
// filters, the worn set of one rebirth level around the avatar with its combat power, the
// rebirth levels reached, and the exchange and devour buttons. Only the cells in view hold an
// item cell.
class BagMainTab : public View, public ITabPage {
public:
    GAME_VIEW(BagMainTab, View);
    static constexpr std::string_view kModuleName = "BagMainTab";
    static constexpr const char* UI_FILENAME = "ui/bag/bagMainTab.ui";
    static constexpr double kZsListMaxHeight = 440;

    // One equipment slot: its slot, its star pictures, the item shown and its quality effect.
    struct EquipSlot {
        int type = 0;
        std::shared_ptr<engine::Widget> widget;
        std::vector<std::shared_ptr<engine::Widget>> starList;
        std::shared_ptr<const PropsVo> data;
        std::shared_ptr<engine::Widget> effect;
    };

    explicit BagMainTab(const ViewInit& init);
    ~BagMainTab() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    // A rebirth level to show; ignored above the role's level or when no whole number.
    void setParam(const ViewArgs& args) override;
    std::optional<std::string> getViewTitle() override { return std::string("bag"); }

    // The background of the more-stars box by the item's quality.
    static std::string getEquipMoreStarBgByByColor(int64_t colour);

    std::optional<int> getNowSelectZsLv() const { return mNowSelectZsLv; }
    std::optional<int> getNowSelectBagType() const { return mNowSelectBagType; }
    const std::vector<std::shared_ptr<const PropsVo>>& getNowShowBagDataList() const;
    const std::vector<std::shared_ptr<engine::Widget>>& getZsItemList() const { return mZsItemList; }
    const std::vector<std::shared_ptr<engine::Button>>& getBagTypeItemList() const { return mBagTypeItemList; }
    const std::map<int, EquipSlot>& getEquipItemList() const { return mEquipItemList; }
    bool isFollowingExchangeView() const { return getExchangeView() != nullptr; }
    View3DModelComponent* getModel() const { return mModel.get(); }
    const std::shared_ptr<engine::Widget>& getUnlockEffect() const { return mUnlockEffect; }
    const std::shared_ptr<engine::Widget>& getLockEffect() const { return mLockEffect; }

private:
    void initItems();
    void setData();
    void updateModel();
    void onShowModelChangeHandler() { updateModel(); }
    void onZsLvChangeHandler();
    void updateZsList();
    void bindZsItem(const std::shared_ptr<engine::Widget>& item);
    void onClickZsItemHandler(int level);
    void selectZsLv(std::optional<int> level);
    void updateEquipFight();
    void correctionZsLv(bool tween);
    void updateEquipList();
    void onEquipUpdateHandler(const EquipUpdateRecord& record);
    void updateEquipItem(EquipSlot& slot, bool withEffect);
    void onClickEquipItemHandler(int slot);
    void getSuitFight();
    void onSuitFightBackHandler(const int& bagType, const int64_t& power);
    void onClickBagTypeBtnHandler(int filter);
    void selectBagType(std::optional<int> filter);
    void onBagSizeChangeHandler() { updateBagCount(); }
    void onBagInitHandler();
    void updateBagCount();
    void updateBagList(bool jumpToTop = true);
    void updateCountTxt();
    void onBagUpdateHandler(const BagUpdateRecord& record);
    void onUpdatePetBagHandler();
    void onModuleOpenHandler(const std::vector<int64_t>& ids);
    void checkExchangeCoinBtnThingTip();
    void onPropsItemEnterHandler(int index, const std::shared_ptr<engine::Widget>& cell);
    void onPropsItemLeaveHandler(const std::shared_ptr<engine::Widget>& cell);
    void cacheItem(engine::Widget& cell);
    void onClickExchangeCoinBtnHandler();
    void openExchangeView();
    void releaseExchangeView();
    View* getExchangeView() const { return mExchangeFollow.view(); }
    void updateEquipZsState();
    void onClickUnlockBtnHandler();
    void onUnlockFinished();
    void checkBtnShow();
    void onClickDevourBtnHandler();
    void resetView();
    // The tutorial's advance on the exchange button's tap.
    void updateGuide();
    void disposeLockEffect();
    void disposeUnlockEffect();
    bool isAboveRoleLv(int level) const;
    int roleZsLv() const;

    std::shared_ptr<engine::Widget> mZsArea;
    std::shared_ptr<engine::ListView> mLvZs;
    std::shared_ptr<engine::Widget> mTemplateZsItem;
    std::shared_ptr<engine::Widget> mFightArea;
    std::shared_ptr<engine::Label> mLabFight;
    std::shared_ptr<engine::Widget> mImgBagIcon;
    std::shared_ptr<engine::Label> mLabBagSize;
    std::shared_ptr<engine::Button> mTemplateBagTypeItem;
    std::shared_ptr<engine::Button> mBtnExchangeCoin;
    std::shared_ptr<engine::Button> mBtnDevour;
    std::shared_ptr<engine::GridView> mGvBag;
    std::shared_ptr<engine::Widget> mEquipArea;
    std::shared_ptr<engine::Widget> mEquipItemArea;
    std::shared_ptr<engine::Widget> mTemplateEquipStar;
    std::shared_ptr<engine::Button> mBtnUnlock;

    std::vector<std::shared_ptr<engine::Widget>> mZsItemList;
    std::vector<std::shared_ptr<engine::Button>> mBagTypeItemList;
    std::vector<std::shared_ptr<engine::Widget>> mEquipStarCachePool;
    std::map<int, EquipSlot> mEquipItemList;
    std::optional<int> mNowSelectZsLv;
    std::optional<int> mNowSelectBagType;
    // The store's shared list: a refresh with the bag unchanged copies no items. Null: none.
    std::shared_ptr<const std::vector<std::shared_ptr<const PropsVo>>> mNowShowBagDataList;
    framework::Owned<View3DModelComponent> mModel;
    std::shared_ptr<engine::Widget> mLockEffect;
    std::shared_ptr<engine::Widget> mUnlockBtnEffect;
    std::shared_ptr<engine::Widget> mUnlockEffect;
    engine::ScopedConnection mUnlockDone;
    // The tutorial's step 2 of the tavrin-coin guides on the exchange button.
    GuideParticipant mGuidePart;
    // The exchange window followed, forgotten when it goes.
    BagExchangeFollow mExchangeFollow{*this};
    engine::ScopedConnection mCellEnter;
    engine::ScopedConnection mCellLeave;
};
