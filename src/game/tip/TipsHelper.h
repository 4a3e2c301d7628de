#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Forward.h"
#include "game/tip/TipsConst.h"
#include "game/tip/model/vo/RoleMenuTipsVo.h"

class View;

// Floating tips shown near the widget they explain.
namespace TipsHelper {

// The data of a typed tip.
using TipsData = std::variant<TipsConst::EquipSuitActiveData, TipsConst::AccessData, TipsConst::NormalEquipsData,
                              TipsConst::NumberKeyboradData, TipsConst::NormalPropsData, TipsConst::PetEquipTipsData,
                              TipsConst::EquipMaterialAddData, RoleMenuTipsVo, TipsConst::BuffDetailData,
                              TipsConst::ArmorShieldOverViewData, TipsConst::OneVsManyHpAwardData,
                              TipsConst::CampRedPocketAwardData, TipsConst::CampWarMvpData,
                              TipsConst::PropsGiftBagData, TipsConst::MoonCardTipsData,
                              TipsConst::EquipEnchantAttData, TipsConst::GrowSkillTipsData>;

// Where a caller placed a tip: the point, its alignments and the tip service's two last
// values, passed through as given.
struct TipsPos {
    double x = 0;
    double y = 0;
    int hAlign = 0; // engine::Widget::HAlign
    int vAlign = 0; // engine::Widget::VAlign
    double a = 0;
    double b = 0;
};

// One typed tip asked for: its kind, anchor and data; where its caller placed it, and
// whether it is still open (a tip its caller closes by kind).
struct TipsRequest {
    std::string type;
    std::shared_ptr<engine::Widget> anchor;
    TipsData data;
    std::optional<TipsPos> pos;
    bool opened = true;
    // The overview's transformation, for an armour and shield overview; 0 for other kinds.
    int getOverViewType() const;
};

// The typed tips asked for in this run, oldest first.
class TipsRequestLog {
public:
    static constexpr std::string_view kModuleName = "TipsRequestLog";
    std::vector<TipsRequest> requests;
};

// Opens the view of the tip kind (a `TipsConst::TipsType`) with the anchor widget and the
// texts as its arguments, in that order.
void showTips(std::string_view type, const std::shared_ptr<engine::Widget>& anchor,
              const std::vector<std::string>& texts);
// Opens the view of the tip kind with the anchor and the kind's data, and notes the request.
// Answers the tip's view, for a caller that places it; null when the kind has no view.
View* showTips(std::string_view type, const std::shared_ptr<engine::Widget>& anchor, TipsData data);
// Places the last tip of the kind opened: on its view when it has one, and in its request.
void setPos(std::string_view type, const TipsPos& pos);
// The open tip of the kind, or null; and closing it.
const TipsRequest* getOpenedTipsByType(std::string_view type);
void hideTips(std::string_view type);

} // namespace TipsHelper
