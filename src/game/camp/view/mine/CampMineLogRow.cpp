/*
 * Turns a log into the texts and visible parts of a row, and presses on the row into global
 * events. The two halves meet in the id that fill stores as a row parameter: the handlers hold a
 * weak pointer to the row and no log, and read that id when pressed. So fill has to run before a
 * press can find its log, and it may run again on the same row without new bindings.
 */
#include "game/camp/view/mine/CampMineLogRow.h"

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampMineManager.h"
#include "game/camp/model/vo/CampMineLogVo.h"
#include "game/camp/model/vo/CampMineVo.h"
#include "game/message/Message.h"

namespace CampMineLogRow {
namespace {

constexpr const char* kLogIdParam = "mineLogId";
constexpr const char* kGrey = "#c6c4bb";
constexpr const char* kNameColour = "#ff8604";
constexpr const char* kFightColour = "#ff3636";
constexpr int64_t kRequestedToast = 60230;

namespace LogType = CampConst::MineLogType;

// Both types are a robbery the player suffered; the second one marks that help has already been
// asked for. Wherever the two are treated alike, this test is used.
bool robbedOfOwn(int type) { return type == LogType::BeLoot || type == LogType::BeLootWasRequest; }

// A camp without a name gives an empty string, so the row text simply goes on without a prefix or
// an empty colour tag.
std::string campPrefix(int64_t camp) {
    const CampConst::CampLogName name = CampConst::getCampNameForLog(camp);
    return name.name.empty() ? std::string() : HtmlUtil::color(name.name, name.colour);
}

std::string campMineLogRowLang(int64_t id) { return LanguageUtil::getLanguage(id); }
} // namespace

// The name and the fight value are escaped because the result is markup for a rich label: a name
// containing angle brackets would otherwise be read as tags. The closing bracket is added after
// the number, so the opening one has to come from text 70107.
std::string robbedByText(const CampMineLogVo& log) {
    return campPrefix(log.getPlayerCamp()) + HtmlUtil::color(HtmlUtil::escape(log.getPlayerName()), kNameColour) +
           HtmlUtil::color(campMineLogRowLang(70107) + HtmlUtil::escape(log.getPlayerFight()) + "）", kFightColour) +
           HtmlUtil::color(campMineLogRowLang(70110), kGrey);
}

// The name stands between two grey texts here, and the fight value is left out.
std::string robbedSomeoneText(const CampMineLogVo& log) {
    return HtmlUtil::color(campMineLogRowLang(70108), kGrey) + campPrefix(log.getPlayerCamp()) +
           HtmlUtil::color(HtmlUtil::escape(log.getPlayerName()), kNameColour) + HtmlUtil::color(campMineLogRowLang(70109), kGrey);
}

// A grid row may have shown another log before, so visibility is set to true or false on each
// call, not just switched on.
void fill(const engine::Widget::Ptr& row, const CampMineLogVo& log, int zsLv) {
    row->setParam(kLogIdParam, log.getId());
    row->seek<engine::Label>("labDay")->setText(TimeUtil::timeConversion(log.getTime(), "date"));
    row->seek<engine::Label>("labTime")->setText(TimeUtil::timeConversion(log.getTime(), "hh:MM:ss"));
    const int type = log.getLogType();
    row->seekByName("beLootArea")->setVisible(robbedOfOwn(type));
    row->seekByName("wasSendArea")->setVisible(type == LogType::BeLootWasRequest);
    // Only Loot reads as the player's own robbery. Expired and taken-back logs use the robbed-by
    // text too, as they began with someone robbing the player.
    row->seek<engine::RichLabel>("labDes")->setText(type == LogType::Loot ? robbedSomeoneText(log) : robbedByText(log));
    row->seek<engine::Label>("labType")->setText(campMineLogRowLang(70111));
    // Stays empty without a config or an award, and is written all the same, so a reused row does
    // not keep the amount of its former log. A first award of 30 gives x30.
    std::string amount;
    if (const CampMineVo* config = service<CampMineManager>().getConfigDataByType(log.getMineType())) {
        if (const auto* awards = config->getLootAwardList(zsLv); awards && !awards->empty()) {
            amount = "x" + std::to_string(awards->front().getValue());
        }
    }
    row->seek<engine::Label>("labNum")->setText(amount);
    auto result = row->seek<engine::Label>("labResult");
    // Hidden for both robbed types, which is why the chain below has no branch for them: an old
    // text may remain in the label but is not seen.
    result->setVisible(!robbedOfOwn(type));
    if (type == LogType::Loot) {
        result->setText(campMineLogRowLang(70112));
        Color::setLabelColor(*result, "#f5ed92");
    } else if (type == LogType::TimeOut) {
        result->setText(campMineLogRowLang(60229));
        Color::setLabelColor(*result, kGrey);
    } else if (type == LogType::TakeBack || type == LogType::AssistTakeBack) {
        result->setText(campMineLogRowLang(70113));
        Color::setLabelColor(*result, "#74fd55");
    }
}

int64_t shownLogId(const engine::Widget& row) { return row.getParamInt(kLogIdParam); }

// Nothing here checks for earlier bindings, so a caller whose rows are reused must call this once
// per row. Both callbacks are moved into the take-back handler and live as long as it does.
void bindButtons(View& view, const engine::Widget::Ptr& row, std::function<int64_t(int64_t)> takeBackId,
                 std::function<void()> afterTakeBack) {
    // The row is read again at the press: grid rows are reused for other logs.
    const std::weak_ptr<engine::Widget> weak = row;
    view.bindEvent(row->seekByName("btnFindHelp"), engine::WidgetEvents::Clicked, [weak](const engine::WidgetEvent&) {
        const auto r = weak.lock();
        // Null when the row is gone or the manager no longer has a log with that id; the press
        // then does nothing.
        const CampMineLogVo* log = r ? service<CampMineManager>().getLogVoById(shownLogId(*r)) : nullptr;
        if (!log) {
            return;
        }
        // Help was already asked for this robbery, so the press answers with a message instead of
        // a second request.
        if (log->getLogType() == LogType::BeLootWasRequest) {
            app().modules().get<Message>().show(campMineLogRowLang(kRequestedToast));
            return;
        }
        app().globalEvents().dispatchEvent(Event::CAMP_ASSIST_REQUEST, CampConst::AssistPlayType::Mine, log->getId());
    });
    view.bindEvent(row->seekByName("btnGetBack"), engine::WidgetEvents::Clicked,
                   [weak, takeBackId = std::move(takeBackId), after = std::move(afterTakeBack)](const engine::WidgetEvent&) {
                       const auto r = weak.lock();
                       if (!r) {
                           return;
                       }
                       // The callback decides which log is meant: the log window returns the row's
                       // id unchanged, while the award window ignores it and gives the current
                       // dig's log id. The event goes out before the follow-up runs, which in both
                       // windows closes them.
                       app().globalEvents().dispatchEvent(Event::CAMP_MINE_TAKE_BACK, takeBackId(shownLogId(*r)));
                       after();
                   });
}

} // namespace CampMineLogRow
