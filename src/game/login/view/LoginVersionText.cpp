/*
 * Builds the version and pack-time texts from the running engine's build facts, read afresh on
 * each call, so a current AppContext with its engine must exist before any of these functions is
 * used.
 */
#include "game/login/view/LoginVersionText.h"

#include "core/common/AppContext.h"
#include "core/utils/NumberText.h"
#include "engine/Engine.h"

namespace LoginVersionText {

namespace {
const engine::BuildFacts& facts() { return AppContext::current().engine().app().buildFacts(); }
} // namespace

std::string resVersion() { return "资源版本:" + numberToText(facts().resVersion); }
std::string engineVersion() { return "引擎版本:" + numberToText(facts().engineVersion); }
std::string packTime() { return "打包时间:" + facts().packTime; }
std::string line() { return resVersion() + "    " + engineVersion() + "    " + packTime(); }

} // namespace LoginVersionText
