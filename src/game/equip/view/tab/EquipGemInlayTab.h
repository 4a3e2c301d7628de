/*
 * Declares a page built on a chain of selections: a tier narrows the pieces, a piece gives the
 * holes, and a hole narrows the gems on offer. The three optional selection fields hold that
 * chain, and the list, middle and right-hand drawing methods share them along with the cached
 * widgets and gem data. Taps, server replies, bag changes and guide updates each have their own
 * handler, while the public select methods let outside code drive the same state. Widgets are held
 * by shared pointers, except the per-cell maps, which hold weak ones.
 */
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/base/view/ITabPage.h"
#include "game/guide/GuideParticipant.h"

// These types are used here only through pointers and references, so declarations are enough. Code
// that reads their members must include the full definitions.
class EquipDataVo;
class PropsBaseVo;
class PropsVo;
class SynthesisPropsBaseVo;
namespace engine {
// Widget and ScopedConnection are not declared here, so they must arrive through the includes
// above. ScopedConnection is held by value and needs its complete type.
class Button;
class GridView;
class Label;
class Picture;
class RichLabel;
class ScrollView;
} // namespace engine

// The stone window's gem page: a rebirth tier, a worn piece of it, one of the piece's holes,
// and the gems of the bag that fit it; inlays, replaces, unloads and upgrades hole gems.
class EquipGemInlayTab : public View, public ITabPage {
public:
    GAME_VIEW(EquipGemInlayTab, View);
    static constexpr std::string_view kModuleName = "EquipGemInlayTab";
    static constexpr const char* UI_FILENAME = "ui/equip/equipGemInlayTab.ui";
    static constexpr int64_t kInlayEffect = 7001, kUnloadEffect = 7002;
    static constexpr int64_t kMaxLevelText = 60094, kSuitConditionText = 60095, kGemTypeTextBase = 71000;
    static constexpr int64_t kGemAccessId = 106;
    static constexpr double kGuideGemDelay = 0.3;
    static constexpr double kFadeTime = 0.15, kSlideTime = 0.2;
    // The two positions are 143 units apart, so changing either one also changes the distance
    // between the shown and hidden places.
    static constexpr double kMidShownX = -10, kMidHiddenX = 133;
    static constexpr double kZsListMaxHeight = 440;
    // The equipment list's animated scrolls, in the scroll view's units a frame.
    static constexpr double kAutoScrollSpeed = 200;

    explicit EquipGemInlayTab(const ViewInit& init);
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void clearSelectData() override;
    // Always returns a value, so callers of this page never get the empty case that the interface
    // allows.
    std::optional<std::string> getViewTitle() override { return std::string("equipGem"); }

    // An empty result means no tier is selected, which is different from a tier of 0. Test for a
    // value before using the number.
    std::optional<int> getNowSelectZsLv() const { return mNowSelectZsLv; }
    std::optional<int> getNowSelectEquipType() const { return mNowSelectEquipType; }
    std::optional<int> getNowSelectGemIndex() const { return mNowSelectGemIndex; }
    bool getIsShowGemList() const { return mIsShowGemList; }
    bool getGemState() const { return mGemState; }
    size_t getZsBtnCount() const { return mZsItemList.size(); }
    // Returns a reference to the live member, not a copy. It must not outlive the page, and
    // iterators into it can break when the list is refilled.
    const std::vector<std::shared_ptr<const PropsVo>>& getShowGemDataList() const { return mShowGemDataList; }
    // The equipment cells on screen, by position.
    const std::map<int, std::weak_ptr<engine::Widget>>& getEquipItemList() const { return mEquipItemList; }

    // Drive the page as a tap would.
    void selectZsLv(int zs);
    void selectEquip(int pos);
    // Passing an empty optional stands for no selection. Here force defaults to false, whereas
    // setIsShowGemList makes the caller state it.
    void setNowSelectGemIndex(std::optional<int> index, bool force = false);
    void setIsShowGemList(bool show, bool force);

private:
    struct Hole {
        std::shared_ptr<engine::Widget> ui;
        int index = 0;
        // The gem the piece's record holds for it.
        const PropsBaseVo* gem = nullptr;
    };
    // Each cell carries its own tid and required amount, so its count can be worked out again
    // without searching for the recipe.
    struct MaterialCell {
        std::shared_ptr<engine::Widget> ui;
        int64_t tid = 0;
        int64_t need = 0;
        bool enough = false;
    };

    std::shared_ptr<const PropsVo> selectedPiece() const;
    // Returns a raw pointer that the caller does not own and must not delete.
    const EquipDataVo* recordOf(const PropsVo* item) const;
    int64_t holeCount() const;
    int64_t maxGemLevel() const;
    bool isSacredPiece(const PropsVo& item) const;
    // The fitting bag gems, merged by tid; sorted by level, highest first, when asked.
    std::vector<std::shared_ptr<const PropsVo>> getCandidates(bool sorted) const;
    // The first item recipe raising the gem one level within the tier's highest level.
    const SynthesisPropsBaseVo* findUpgradeRecipe(const PropsBaseVo* gem) const;

    void setData();
    void updateZsList();
    void updateEquipList();
    void onEquipItemEnter(int index, const std::shared_ptr<engine::Widget>& cell);
    // Gets the cell but no index, unlike the enter handler, so an entry in the position map has to
    // be found through the cell itself.
    void onEquipItemLeave(const std::shared_ptr<engine::Widget>& cell);
    void drawEquipItem(int pos, const std::shared_ptr<engine::Widget>& cell);
    void drawEquipItemGems(int pos, engine::Widget& cell);
    void bindEquipItem(int pos, const std::shared_ptr<engine::Widget>& cell);
    void updateMidInfo();
    void clearHole(Hole& hole);
    void updateMidDynamicInfo();
    void updateSuits(const EquipDataVo& record);
    void checkAutoSelectGem();
    void setRightGemList();
    void onGemItemEnter(int index, const std::shared_ptr<engine::Widget>& cell);
    void onGemItemLeave(const std::shared_ptr<engine::Widget>& cell);
    void bindGemItem(int index, const std::shared_ptr<engine::Widget>& cell);
    void clearMaterials();
    void updateMaterialNum(MaterialCell& cell);
    void fitGemList();

    void checkThingTip();
    void checkEquipItemThingTip(int pos, const std::shared_ptr<engine::Widget>& cell);
    bool holeThingTip(const Hole& hole) const;
    void checkGemHoleThingTip();
    void checkUpgradeThingTip();

    void checkGuide();
    void updateGuide();
    void stopGuideTimer();

    void onClickHoleHandler(int index);
    void onClickGemItemHandler(int index);
    void onClickUnloadHandler(int index);
    void onClickUpgradeHandler();
    void onClickGoMixHandler();
    void onClickGetEquipHandler();
    void onEquipDataBackHandler(const EquipDataVo& vo);
    void onInlaySuccessHandler(const int& hole);
    void onUnloadSuccessHandler(const int& hole);
    // Ignores the event's value: true, false and empty all run the same check, which decides from
    // the page's current state.
    void onGuideUpdateHandler(const std::optional<bool>&) { checkGuide(); }
    void onBagUpdateHandler();
    void onZsLvChangeHandler();

    std::array<int, 10> mEquipTypeList{};
    std::shared_ptr<engine::ScrollView> mSvZs;
    std::shared_ptr<engine::Widget> mTemplateZsBtn;
    std::vector<std::shared_ptr<engine::Button>> mZsItemList;
    std::shared_ptr<engine::GridView> mGvEquip;
    // Weak pointers let a cell be destroyed while its entry remains, so lock an entry and test the
    // result before using it.
    std::map<int, std::weak_ptr<engine::Widget>> mEquipItemList;
    // Declared after the grid and the cell map, so these are destroyed before them when the page
    // is torn down.
    engine::ScopedConnection mEquipEnter, mEquipLeave;

    std::shared_ptr<engine::Widget> mMidArea;
    std::shared_ptr<engine::Widget> mEquipArea;
    std::shared_ptr<engine::Widget> mMidItemCon;
    std::shared_ptr<engine::Label> mLabEquipName;
    std::shared_ptr<engine::Picture> mImgGemBg;
    // Exactly two slots exist, so a valid array index is 0 or 1. holeCount() returns a plain
    // int64_t that carries no such limit.
    std::array<Hole, 2> mHoles;
    double mHoleLeftX = 0;
    double mHoleCentreX = 0;
    std::shared_ptr<engine::Label> mLabGemType;
    std::shared_ptr<engine::Label> mLabMaxLevel;
    std::shared_ptr<engine::Widget> mSuitArea;
    std::shared_ptr<engine::Widget> mTemplateSuit;
    std::vector<std::shared_ptr<engine::Widget>> mSuitItemList;
    std::shared_ptr<engine::Widget> mNoEquipArea;
    std::shared_ptr<engine::Picture> mImgNoEquipPos;
    std::shared_ptr<engine::Button> mBtnGetEquip;

    std::shared_ptr<engine::Widget> mRightArea;
    std::shared_ptr<engine::GridView> mGvGem;
    // Follows the same weak ownership as the equipment cell map, so expired entries are possible
    // here too.
    std::map<int, std::weak_ptr<engine::Widget>> mGemItemList;
    engine::ScopedConnection mGemEnter, mGemLeave;
    std::shared_ptr<engine::Widget> mImgEmpty;
    std::shared_ptr<engine::Widget> mUpgradeArea;
    std::shared_ptr<engine::Widget> mCanUpgradeArea;
    std::shared_ptr<engine::Widget> mCannotUpgradeArea;
    std::shared_ptr<engine::Widget> mMaterialCon;
    std::shared_ptr<engine::Widget> mTemplateMaterial;
    std::vector<MaterialCell> mMaterialItemList;
    std::shared_ptr<engine::Button> mBtnUpgrade;
    std::shared_ptr<engine::Button> mBtnGoMix;
    double mGemListTop = 0;

    std::optional<int> mNowSelectZsLv;
    std::optional<int> mNowSelectEquipType;
    std::optional<int> mNowSelectGemIndex;
    // A strong reference, unlike the cell maps: the icon stays alive until this is reset or
    // replaced, even if its cell has gone.
    std::shared_ptr<engine::Widget> mNowSelectGemIcon;
    bool mIsShowGemList = false;
    std::vector<std::shared_ptr<const PropsVo>> mShowGemDataList;
    bool mGemState = false;
    int64_t mGuideTimer = 0;
    // The gem guide: hole 1's add image, the first gem cell, the host's close button.
    GuideParticipant mGuidePart;
};
