#pragma once
#include <memory>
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
                              TipsConst::EquipMaterialAddData, RoleMenuTipsVo>;

// One typed tip asked for: its kind, anchor and data.
struct TipsRequest {
    std::string type;
    std::shared_ptr<engine::Widget> anchor;
    TipsData data;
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

} // namespace TipsHelper
