/*
 * Turns one config row into a quiz question with its options and right answers, all read in the
 * constructor. The raw text is kept beside a display text, so an answer can still be put in place
 * of the placeholder later.
 */
#include "game/campQuestion/model/vo/CampQuestionVo.h"

#include <string_view>

#include "core/global/ConfigValue.h"
#include "game/campQuestion/CampQuestionConst.h"

namespace {
constexpr std::string_view kPlaceholder = "{0}";
constexpr std::string_view kBlank = "______";

std::string replaceFirst(const std::string& text, std::string_view with) {
    std::string out = text;
    // Only the first placeholder is replaced; text without one comes back unchanged.
    if (const size_t at = out.find(kPlaceholder); at != std::string::npos) {
        out.replace(at, kPlaceholder.size(), with);
    }
    return out;
}
} // namespace

CampQuestionVo::CampQuestionVo(int64_t id, cfg::View row)
    : BaseVo(std::move(row)), mId(id), mType(static_cast<int>(getInt("type"))), mQuestion(getString("question")) {
    mQuestionDesc = mType == CampQuestionConst::QuestionType::Fill ? replaceFirst(mQuestion, kBlank) : mQuestion;
    // Read through this->row(), since the parameter `row` was moved into the base.
    if (const cfg::View options = this->row().getTable("option")) {
        for (int64_t i = 1; i <= static_cast<int64_t>(options.size()); ++i) {
            const cfg::View option = options.getTable(i);
            mOptionArr.push_back({option.getInt(1), std::string(option.getString(2))});
        }
    }
    if (const cfg::View answers = this->row().getTable("right_answer")) {
        for (int64_t i = 1; i <= static_cast<int64_t>(answers.size()); ++i) {
            const cfg::Value* v = answers.get(i);
            // Numbers become decimal text, so the number 2 and the string "2" both end up as "2".
            if (v != nullptr && v->isString()) {
                mAnswerArr.emplace_back(answers.getString(i));
            } else {
                mAnswerArr.push_back(std::to_string(answers.getInt(i)));
            }
        }
    }
}

std::string CampQuestionVo::getQuestionWithAnswer(const std::string& answer) const {
    if (mQuestion.find(kPlaceholder) == std::string::npos) {
        return mQuestion + " " + answer;
    }
    return replaceFirst(mQuestion, answer);
}
