#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "game/base/view/BaseViewT103.h"
#include "game/guide/GuideParticipant.h"

struct CurrencyChangeRecord;
namespace engine {
class Button;
class Label;
class ProgressBar;
class RichLabel;
} // namespace engine

// The small window in which a dig starts: the four pickaxes with what each digs, the one held,
// the luck towards the next, the free upgrades or the price, the digs left, the upgrade and dig
// buttons; it carries the mine tutorial's upgrade and dig steps.
class CampMinePickaxView : public BaseViewT103 {
public:
    GAME_VIEW(CampMinePickaxView, BaseViewT103);
    static constexpr std::string_view kModuleName = "CampMinePickaxView";
    static constexpr const char* UI_FILENAME = "ui/camp/campMinePickax.ui";
    static constexpr int kTypeCount = 4;

    explicit CampMinePickaxView(const ViewInit& init);

    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    // The cell of a pickaxe type (1 to 4).
    const std::shared_ptr<engine::Widget>& getCell(int type) const { return mCells[static_cast<size_t>(type - 1)]; }

private:
    void refresh();
    void updatePriceColour();
    void onGoldChange(const CurrencyChangeRecord& record);
    void onGuideUpdate(const std::optional<bool>& successor);
    void checkDigHighlight();

    void onBtnUpgrade();
    void onBtnDig();
    void onBtnQs();
    void confirmDig();

    std::array<std::shared_ptr<engine::Widget>, kTypeCount> mCells;
    std::shared_ptr<engine::Widget> mLuckyArea;
    std::shared_ptr<engine::ProgressBar> mPbLucky;
    std::shared_ptr<engine::Label> mLabValue;
    std::shared_ptr<engine::RichLabel> mLabUpgradeFreeTimes;
    std::shared_ptr<engine::Widget> mUpgradePriceArea;
    std::shared_ptr<engine::Label> mLabUpgradePrice;
    std::shared_ptr<engine::Button> mBtnUpgrade;
    std::shared_ptr<engine::RichLabel> mLabDigLastTimes;
    std::shared_ptr<engine::Button> mBtnDig;
    // The type shown last while open: a higher one plays the upgrade effect.
    std::optional<int> mLastType;
    GuideParticipant mGuidePart;
};
