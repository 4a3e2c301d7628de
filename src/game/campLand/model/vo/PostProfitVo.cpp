/*
 * Sorts a privilege row into one of three kinds when the object is built, in a fixed order: a
 * value above 0 wins over an award, and an award over a shop good. The chosen kind supplies one
 * argument that goes into both language texts. A row of none of these kinds leaves both texts
 * unset and the item list empty.
 */
#include "game/campLand/model/vo/PostProfitVo.h"

#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsCatalogue.h"
#include "game/props/model/vo/PropsVo.h"

namespace {

// The item's name in its quality colour; the bare id's text for an unknown item.
std::string colouredName(PropsCatalogue& props, int64_t tid, std::string_view suffix = {}) {
    const PropsBaseVo* base = props.getPropsBaseVoByTid(tid);
    std::string name = base ? std::string(base->getName()) : std::to_string(tid);
    name += suffix;
    return HtmlUtil::color(name, Color::getPropsColorStr(base ? base->getColor() : 0));
}

} // namespace

PostProfitVo::PostProfitVo(int64_t id, cfg::View row, std::shared_ptr<const PropsVo> gift, PropsCatalogue& props)
    : BaseVo(std::move(row)), mId(id) {
    // A row with both a value and an award still keeps its gift here, though its texts and item
    // list then ignore it.
    if (getAwardId() > 0 && gift) {
        mGifts.push_back(std::move(gift));
    }
    std::optional<std::string> arg;
    if (getValue() > 0) {
        arg = valueText();
    } else if (getAwardId() > 0) {
        // A wage whose gift row is missing keeps its texts with "{0}" empty.
        std::string joined;
        for (const auto& g : mGifts) {
            if (!joined.empty()) {
                joined += ",";
            }
            joined += colouredName(props, g->getTid(), "*" + ExtendString::convertNumberUnit(double(g->getCount()), 0.01));
            mItems.push_back({g->getTid(), g->getCount()});
        }
        arg = std::move(joined);
    } else if (getShopTid() > 0) {
        arg = colouredName(props, getShopTid());
        mItems.push_back({getShopTid(), 1});
    }
    if (arg) {
        mDesc = LanguageUtil::getLanguage(getInt("language"), *arg);
        mFinishDesc = LanguageUtil::getLanguage(getInt("language_occ"), *arg);
    }
}

std::string PostProfitVo::valueText() const {
    if (!isPre()) {
        return ExtendString::convertNumberUnit(double(getValue()), 0.01);
    }
    const int64_t v = getValue();
    // Integer arithmetic keeps the hundredths exact: 500 gives "5%", 550 gives "5.5%" and 505
    // gives "5.05%", where the zero has to be put in by hand.
    std::string text = std::to_string(v / 100);
    if (int64_t frac = v % 100; frac != 0) {
        text += frac % 10 == 0 ? "." + std::to_string(frac / 10) : (frac < 10 ? ".0" : ".") + std::to_string(frac);
    }
    return text + "%";
}
