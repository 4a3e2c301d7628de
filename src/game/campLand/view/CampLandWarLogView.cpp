/*
 * Shows the faction's header, a station count for each size and a list of war events. Opening the
 * window draws the header from the data at hand and requests the log; the counts and the list are
 * filled when LAND_WAR_LOG_INFO arrives. Each row is drawn from the manager's log as its cell
 * enters, with the station's full progress looked up so that eventText can turn a raw value into a
 * percentage.
 */
#include "game/campLand/view/CampLandWarLogView.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/StringUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/CampLandViewUtil.h"

namespace {
using CampLandE = CampLandManager::LocalEvent;
using CampLandViewUtil::land;
// Counted from zero, so this is the fourth parameter.
constexpr size_t kProgressParam = 3;
// Sizes run from 1 to this number and match the labels labStation1 to labStation4.
constexpr int64_t kSizes = 4;
} // namespace

std::string CampLandWarLogView::eventText(const CampLandManager::WarLogEntry& entry, std::optional<int64_t> maxValue) {
    // A copy, so that the log keeps the raw value and the row can be drawn again from it.
    std::vector<std::string> params = entry.paramList;
    if (entry.type == CampLandConst::EventType::Fight && params.size() > kProgressParam && maxValue && *maxValue > 0) {
        const std::string& raw = params[kProgressParam];
        int64_t value = 0;
        const auto [end, err] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
        // A value that is not a whole number is shown as sent.
        if (err == std::errc() && end == raw.data() + raw.size()) {
            // Cut down to two decimals, never rounded up: 2 of 3 gives 6666.67, floored to 6666,
            // hence 66.66. Likewise 99999 of 100000 stays at 99.99 and does not read as complete.
            const double share = std::floor(10000.0 * double(value) / double(*maxValue)) / 100;
            params[kProgressParam] = numberToText(share) + "%";
        }
    }
    ExtendString::TextValueList values;
    // Escaped last, after the share has been worked out, because the text ends in a RichLabel,
    // where markup inside a value would be taken as formatting.
    for (const std::string& p : params) {
        values.emplace_back(HtmlUtil::escape(p));
    }
    return LanguageUtil::getLanguage(entry.langId, values);
}

void CampLandWarLogView::configUI() {
    BaseViewT101::configUI();
    setTitle("campLandLog");
    mGvLog = getWidget<engine::GridView>("gvLog");
    mEnter = mGvLog->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onLogEnter(e); });
}

void CampLandWarLogView::active(const ViewArgs& args) {
    BaseViewT101::active(args);
    updateCampInfo();
    land().dispatchEvent(CampLandE::CS_LAND_WAR_LOG);
}

void CampLandWarLogView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    land().addEventListener<&CampLandWarLogView::onWarLogHandler>(CampLandE::LAND_WAR_LOG_INFO, this);
}

void CampLandWarLogView::removeAllGlobalEventHandler() {
    if (CampLandManager* m = CampLandViewUtil::liveLand()) {
        m->removeEventListener<&CampLandWarLogView::onWarLogHandler>(CampLandE::LAND_WAR_LOG_INFO, this);
    }
    BaseViewT101::removeAllGlobalEventHandler();
}

void CampLandWarLogView::updateCampInfo() { CampLandViewUtil::showOwnCampHeader(*this); }

void CampLandWarLogView::onWarLogHandler() {
    const CampLandManager::WarLog& log = land().getMyLogInfo();
    for (int64_t size = 1; size <= kSizes; ++size) {
        int64_t count = 0;
        // A size missing from the list counts as 0. The loop does not stop at a match, so if a
        // size occurred twice the later entry would win.
        for (const auto& [key, value] : log.scopeList) {
            if (key == size) {
                count = value;
            }
        }
        getWidget<engine::Label>("labStation" + std::to_string(size))->setText(std::to_string(count));
    }
    mGvLog->setVisible(!log.logList.empty());
    getWidget("wtNone")->setVisible(log.logList.empty());
    mGvLog->setItemCount(log.logList.size());
    mGvLog->reloadData();
}

void CampLandWarLogView::onLogEnter(const engine::WidgetEvent& e) {
    const auto& list = land().getMyLogInfo().logList;
    if (e.index < 0 || !e.item || size_t(e.index) >= list.size()) {
        return;
    }
    const CampLandManager::WarLogEntry& entry = list[size_t(e.index)];
    e.item->setVisible(true);
    auto icon = e.item->seek<engine::Picture>("imgIcon");
    icon->loadTexture("campHall.land.logType" + std::to_string(entry.type) + ".png");
    // Has to follow loadTexture, since it fits the widget to the picture just set.
    icon->sizeToImage();
    e.item->seek<engine::Label>("labTime")->setText(TimeUtil::timeConversion(entry.time, "yyyy-mm-dd hh:MM", TimeUtil::Zone::Device));
    // Stays empty when the station is unknown, and eventText then leaves the fourth value as sent.
    std::optional<int64_t> max;
    if (const StationVo* station = land().getStationVo(entry.stationId)) {
        max = station->getMaxValue();
    }
    e.item->seek<engine::RichLabel>("richDesc")->setText(eventText(entry, max));
}
