/*
 * Turns a star row into its arguments, ids and display text. The row is stored first and the text
 * is left pending under its star kind; the first getDesc builds it and later calls return the kept
 * string. parseDesc forces that build at once.
 */
#include "game/duplicate/model/vo/DupStarVo.h"

#include <vector>

#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "game/att/AttConst.h"

namespace {

ExtendString::SubstituteArg argOf(const cfg::Value* v) {
    if (!v) {
        return std::nullopt;
    }
    if (v->isInt()) {
        return v->intValue();
    }
    if (v->isReal()) {
        return v->realValue();
    }
    if (v->isString()) {
        return v->stringValue();
    }
    // A missing or unsupported value still takes up its place, so the arguments after it keep
    // their positions in the text.
    return std::nullopt;
}

} // namespace

void DupStarVo::parseDesc(int starType, const cfg::View& row) {
    parseArgs(starType, row);
    getDesc();
}

void DupStarVo::parseArgs(int starType, const cfg::View& row) {
    mArgs = row.getTable("args");
    mLanguageId = row.getInt("lang");
    mStarId = row.getInt("star_id");
    mDesc.clear();
    mDescKind = starType;
}

const std::string& DupStarVo::getDesc() const {
    if (mDescKind) {
        const int kind = *mDescKind;
        // Clearing the pending kind makes the build happen once per parse.
        mDescKind.reset();
        buildDesc(kind);
    }
    return mDesc;
}

void DupStarVo::buildDesc(int starType) const {
    const size_t count = mArgs ? mArgs.size() : 0;
    if (count == 0) {
        mDesc = LanguageUtil::getLanguage(mLanguageId);
        return;
    }
    // The first argument here is an attribute id, so it goes into the text as the attribute's
    // name.
    if (starType == int(StarType::STAR_TYPE_ANTI_FAIL)) {
        const std::string att = AttConst::getAttStr(mArgs.getInt(1));
        mDesc = LanguageUtil::getLanguage(mLanguageId, att, argOf(mArgs.get(2)));
        return;
    }
    std::vector<ExtendString::SubstituteArg> values;
    values.reserve(count);
    // Config tables count from 1, so the loop runs from 1 to count inclusive.
    for (size_t i = 1; i <= count; ++i) {
        values.push_back(argOf(mArgs.get(int64_t(i))));
    }
    mDesc = LanguageUtil::getLanguageArgs(mLanguageId, values);
}
