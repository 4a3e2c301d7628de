#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT102.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/view/FigureWindows.h"

class GrowWeaponManager;
class PropsVo;
namespace engine {
class GridView;
class ScrollView;
struct WidgetEvent;
} // namespace engine

// The spirit-stone window: the six holes of one hand (the hand with stones to set first when
// both are open), what each hole gives, the hand's stone fight, and setting, replacing and
// taking out stones from the bag. Closing it tells `GrowRightWeaponManager`
// (`CLOSE_SPIRIT_VIEW`), whichever hand was shown.
class WeaponSpiritView : public BaseViewT102 {
public:
    GAME_VIEW(WeaponSpiritView, BaseViewT102);
    static constexpr std::string_view kModuleName = FigureWindows::WeaponSpiritView;
    static constexpr const char* UI_FILENAME = "ui/figure/weaponSpirit.ui";
    static constexpr const char* kTitle = "weaponSpirit";
    static constexpr int64_t kOpenAtText = 25013;
    static constexpr int64_t kNotInsertedText = 202022;
    static constexpr int64_t kGoShopText = 2088;
    static constexpr const char* kInsertText = "镶 嵌";
    // The where-to-get ids of the holes: this base plus the hole, for both hands.
    static constexpr int64_t kAccessBase = 1920;
    static constexpr const char* kGrey = "a7a5a6";
    static constexpr const char* kGold = "e7cb6b";
    static constexpr const char* kLockBg = "figure.weapon.lock.png";
    static constexpr const char* kEmptyBg = "common2.Bg_36.png";
    static constexpr double kShortEntry = 30;
    static constexpr double kStoneEntry = 35;
    static constexpr double kRowHeight = 24;
    static constexpr double kRowGap = 22;

    using BaseViewT102::BaseViewT102;
    ~WeaponSpiritView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void close() override;

    FigureConst::Weapon getHand() const { return mHand; }
    int getSelectPos() const { return mSelectPos; }
    size_t getSelectIndex() const { return mSelectIndex; }
    const std::vector<std::shared_ptr<const PropsVo>>& getBagList() const { return mBagList; }
    // The list entries in use, hole 1 first, and the attribute rows of each.
    const std::vector<std::shared_ptr<engine::Widget>>& getEntries() const { return mEntries; }
    const std::shared_ptr<engine::Widget>& getHoleEffect(int pos) const { return mHoleEffects[size_t(pos - 1)]; }
    // The bag panel and the operation menu (lifted onto the screen mask while they show).
    const std::shared_ptr<engine::Widget>& getBagPanel() const { return mConBag; }
    const std::shared_ptr<engine::Widget>& getOperMenu() const { return mConOper; }
    void switchHand(FigureConst::Weapon hand);
    void onHoleTap(int pos);

protected:
    void dtor() override;

private:
    GrowWeaponManager& model() const;
    static int64_t rebirth();
    int64_t openLevel(int pos) const;
    std::vector<std::shared_ptr<const PropsVo>> bagListFor(int pos) const;
    void chooseHand();
    void redraw();
    void drawHoles();
    void drawAttList();
    void drawBadges();
    void releaseEntries();
    std::shared_ptr<engine::Widget> takeEntry();
    std::shared_ptr<engine::Widget> takeAttRow();
    void disposeHoleEffect(int pos);
    void disposeHoleEffects();
    void openBagPanel(int pos);
    void hideBagPanel();
    void rebuildBag();
    void markCells();
    void releaseCells();
    void onBagCellEnter(const engine::WidgetEvent& e);
    void onBagCellLeave(const engine::WidgetEvent& e);
    void onBagCellTap(size_t index);
    void onSubmit();
    void onReplace();
    void onRemove();
    void hideOperMenu();
    void onBagUpdate();
    void onSpiritUpdate();
    void onRedPointUpdate();

    FigureConst::Weapon mHand = FigureConst::Weapon::Right;
    int mSelectPos = 1;
    // From 1, as the grid shows it.
    size_t mSelectIndex = 1;
    std::vector<std::shared_ptr<const PropsVo>> mBagList;
    std::array<std::shared_ptr<engine::Widget>, FigureConst::SPIRIT_POS_COUNT> mHoleEffects;

    std::shared_ptr<engine::ScrollView> mSvAtt;
    std::shared_ptr<engine::Widget> mSpiritTemp;
    std::shared_ptr<engine::Widget> mAttTemp;
    std::string mEntryBg;
    std::vector<std::shared_ptr<engine::Widget>> mEntries;
    std::vector<std::shared_ptr<engine::Widget>> mEntryPool;
    std::vector<std::shared_ptr<engine::Widget>> mAttRows;
    std::vector<std::shared_ptr<engine::Widget>> mAttRowPool;
    std::shared_ptr<engine::Widget> mConBag;
    std::shared_ptr<engine::GridView> mGvBag;
    std::shared_ptr<engine::Widget> mConOper;
    std::vector<std::pair<std::weak_ptr<engine::Widget>, engine::ScopedConnection>> mCellClicks;
};
