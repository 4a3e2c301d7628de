/*
 * Turns the server's record of an assist request into stored fields and a finished display text.
 * The text is built once, while parsing, by a branch for the play type that fills the places of
 * the record's language text. Record parameters are either escaped or read as whole numbers; an
 * unreadable number is logged and a text still comes out.
 */
#include "game/camp/model/vo/CampAssistVo.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "CampAssistProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/StringUtil.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterBaseVo.h"

namespace {

using Type = CampConst::AssistPlayType;

// A whole integer and nothing else; none for any other text.
std::optional<int64_t> wholeNumber(std::string_view text) {
    int64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character that doesn't fit, so "12a" yields 12 with the end
    // short of the text; comparing the end rejects it. A number too large for 64 bits sets the
    // error code.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return n;
}

// The parameters as plain text: names and numbers from the server must not become markup.
ExtendString::TextValueList escapedParams(const CampAssistProtocol::pt_camp_help& record) {
    ExtendString::TextValueList list;
    for (const std::string& p : record.content_params()) {
        list.emplace_back(HtmlUtil::escape(p));
    }
    return list;
}

} // namespace

void CampAssistVo::parseServierMsg(AppContext& ctx, const CampAssistProtocol::pt_camp_help& record) {
    mHelpId = record.help_id();
    // Reset first, so that refilling from a record without inviter info doesn't keep the previous
    // inviter.
    mInviter = PlayerShowBaseVo();
    if (record.has_inviter_info()) {
        mInviter.parseMsgVo(record.inviter_info());
    }
    mPlayType = record.type();
    mAwardValue = record.award();
    mState = record.status();
    mSceneTid = mPlayType == int(Type::TaskDup) ? SceneConst::CampTaskSceneTid : record.map_id();
    // Must come after the assignments: the builder switches on mPlayType and logs mHelpId.
    mPlayDesc = buildDesc(ctx, record);
}

std::string CampAssistVo::buildDesc(AppContext& ctx, const CampAssistProtocol::pt_camp_help& record) const {
    const int64_t langId = record.content_lang_id();
    const auto& params = record.content_params();
    switch (Type(mPlayType)) {
    case Type::WorldBoss: {
        const std::optional<int64_t> tid = params.empty() ? std::nullopt : wholeNumber(params[0]);
        if (!params.empty() && !tid) {
            log_warn("assist request with a world boss that is not a number:", params[0], "help id", mHelpId);
        }
        const MonsterBaseVo* boss =
            tid && *tid > 0 ? ctx.modules().get<SceneManager>().getMonsterBaseDataByTid(*tid) : nullptr;
        // A missing parameter, an unreadable one, a tid of 0 or below and an unknown monster all
        // end here, with placeholder name and level.
        if (!boss) {
            return LanguageUtil::getLanguage(langId, "name is nil", "9999");
        }
        return LanguageUtil::getLanguage(langId, boss->getName(), boss->getLevel());
    }
    case Type::SingleBoss:
    case Type::SingleBoss_CD: return LanguageUtil::getLanguage(langId, escapedParams(record));
    case Type::TaskDup: return LanguageUtil::getLanguage(langId);
    case Type::Mine: {
        ExtendString::TextValueList list = escapedParams(record);
        if (!params.empty()) {
            const std::optional<int64_t> camp = wholeNumber(params[0]);
            if (!camp) {
                log_warn("assist request with a mine faction that is not a number:", params[0], "help id", mHelpId);
            }
            const CampConst::CampLogName name = CampConst::getCampNameForLog(camp.value_or(0));
            // Set after the escaping, because the colour markup has to survive; a faction without
            // a name leaves the place empty.
            list[0] = name.name.empty() ? std::string() : HtmlUtil::color(name.name, name.colour);
        }
        // The third place exists only with three parameters; an unreadable amount keeps its
        // escaped text.
        if (params.size() >= 3) {
            if (const std::optional<int64_t> amount = wholeNumber(params[2])) {
                list[2] = ExtendString::convertNumberUnit(double(*amount), 1);
            } else {
                log_warn("assist request with a mine amount that is not a number:", params[2], "help id", mHelpId);
            }
        }
        return LanguageUtil::getLanguage(langId, list);
    }
    default: break;
    }
    log_warn("assist request of an unknown play type", mPlayType);
    return "play type is nil ： type = " + std::to_string(mPlayType);
}
