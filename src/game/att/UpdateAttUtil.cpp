/*
 * Applies one reported attribute to an actor record. The id finds a table row, the row's
 * conversion kind turns the number or text into a setter argument, and the record is called with
 * both. An empty argument is the one failure signal between the two functions, and it leaves the
 * record untouched.
 */
#include "game/att/UpdateAttUtil.h"

#include <optional>

#include "core/utils/LogUtil.h"
#include "game/att/AttTable.h"
#include "game/scene/AttRecord.h"

namespace UpdateAttUtil {
namespace {

std::optional<AttArg> convert(AttConv conv, const AttValue& value) {
    if (conv == AttConv::Text) {
        const std::string* text = std::get_if<std::string>(&value);
        return text ? std::optional<AttArg>(*text) : std::nullopt;
    }
    const int64_t* n = std::get_if<int64_t>(&value);
    // The remaining kinds all need a number, even TargetLose, which then ignores it; a text ends
    // here.
    if (!n) {
        return std::nullopt;
    }
    switch (conv) {
    case AttConv::ZeroIsTrue: return AttArg(*n == 0);
    case AttConv::OneIsTrue: return AttArg(*n == 1);
    case AttConv::Percent: return AttArg(double(*n) / 100);
    case AttConv::TargetPlayer: return AttArg(AttTarget{*n, LivethingConst::Player});
    case AttConv::TargetPet: return AttArg(AttTarget{*n, LivethingConst::Pet});
    case AttConv::TargetMonster: return AttArg(AttTarget{*n, LivethingConst::Monster});
    case AttConv::TargetLose: return AttArg(AttTarget{});
    case AttConv::MakeUp: return AttArg(AttMakeUp{*n, false});
    case AttConv::Plain: return AttArg(*n);
    case AttConv::None:
    case AttConv::Text: break;
    }
    return std::nullopt;
}

} // namespace

void updateAtt(AttRecord& cusVo, int64_t cusType, const AttValue& cusValue) {
    const AttRow* row = AttTable::find(cusType);
    // An unknown id, a row without a setter and a value of the wrong kind all end as an empty
    // argument.
    std::optional<AttArg> arg = row && row->conv != AttConv::None ? convert(row->conv, cusValue) : std::nullopt;
    if (!arg) {
        // Server input: a value of the wrong kind is treated like an attribute we do not know.
        log_error("更新了前端没有的属性 key = " + std::to_string(cusType));
        return;
    }
    cusVo.applyAtt(row->setter, *arg);
}

} // namespace UpdateAttUtil
