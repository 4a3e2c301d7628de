#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/att/model/vo/KeyValueVo.h"
#include "game/base/view/BaseViewT105.h"

// What the master-suit and breakthrough pop-ups share: the step pictures and one row per
// attribute of the new step, its old value beside it when there was a step before.
class EquipStepSuccessView : public BaseViewT105 {
public:
    GAME_VIEW_BASE(EquipStepSuccessView, BaseViewT105);
    static constexpr const char* kActiveTitle = "equipStrengthenSuitSuccessActive";
    static constexpr const char* kUpgradeTitle = "equipStrengthenSuitSuccessUpgrade";
    // Where the new picture moves when the old one and the arrow stand before it.
    static constexpr double kNewStepShift = 120;
    static constexpr double kBodyTop = 140, kBodyBottom = 40;

    using BaseViewT105::BaseViewT105;
    void configUI() override;
    void active(const ViewArgs& args) override { BaseViewT105::active(args); }
    bool deactive() override { return BaseViewT105::deactive(); }

    size_t shownRowCount() const;
    const std::vector<std::shared_ptr<engine::Widget>>& getRows() const { return mRows; }

protected:
    // Without a previous step the pictures and values stand alone.
    void draw(const std::string& text, std::optional<std::string> oldPicture, const std::string& newPicture,
              const std::vector<KeyValueVo>& atts, const std::vector<KeyValueVo>* oldAtts);

private:
    std::shared_ptr<engine::Widget> mTemplateAtt;
    std::shared_ptr<engine::Widget> mAttCon;
    std::vector<std::shared_ptr<engine::Widget>> mRows;
    double mNewStepX = 0;
};
