#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "game/tip/TipsConst.h"
#include "game/tip/view/PropsTipsView.h"

struct TipsEquipInfo;

// The tip of an equipment item: the item tip's part, then the catalogue's attributes, score
// and suit lines (a tier lit when the item's worn set holds enough pieces). From
// `JustLookHaveCom` the own worn piece of that slot stands beside it with its own name, score
// and attributes.
class NormalEquipsTipsView : public PropsTipsView {
public:
    GAME_VIEW(NormalEquipsTipsView, PropsTipsView);
    static constexpr std::string_view kModuleName = TipsConst::TipsType::NormalEquips;
    static constexpr const char* UI_FILENAME = "ui/tips/equipTips.ui";
    using Args = TipsConst::NormalEquipsData;

    using PropsTipsView::PropsTipsView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // Whose piece it is and the source of that set, as the opener gave them.
    int64_t getPlayerId() const { return mPlayerId; }
    int getSourceType() const { return mSourceType; }
    // The own piece shown beside it, if any.
    const std::shared_ptr<const PropsVo>& getCompared() const { return mCompared; }

    // The attribute lines of a piece, one "name value" a line.
    static std::string attText(const TipsEquipInfo& info);
    // The suit's heading and tiers, lit ones in green.
    static std::string suitText(const TipsEquipInfo& info);

protected:
    bool setData(const ViewArgs& args) override;
    void showDetail(const PropsVo& item) override;
    // The own piece stands on the side of the panel that has room.
    void onPlaced() override;

private:
    std::shared_ptr<engine::Label> mLabScore;
    std::shared_ptr<engine::RichLabel> mRlblAtt;
    std::shared_ptr<engine::RichLabel> mRlblSuit;
    std::shared_ptr<engine::Widget> mImgCom;
    std::shared_ptr<engine::Label> mLabComName;
    std::shared_ptr<engine::Label> mLabComScore;
    std::shared_ptr<engine::RichLabel> mRlblComAtt;
    std::shared_ptr<const PropsVo> mCompared;
    int64_t mPlayerId = 0;
    int mSourceType = 0;
};
