#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/framework/BaseVo.h"

// One question of the quiz bank, a row of `camp_test`.
class CampQuestionVo : public BaseVo {
public:
    struct Option {
        int64_t optId = 0;
        std::string optDesc;
    };

    CampQuestionVo(int64_t id, cfg::View row);

    int64_t getId() const { return mId; }
    int getType() const { return mType; }
    // The question as stored; a fill question holds "{0}" where the answer goes.
    const std::string& getQuestion() const { return mQuestion; }
    // As shown before the answer is known: a fill question's blank is "______".
    const std::string& getQuestionDesc() const { return mQuestionDesc; }
    const std::vector<Option>& getQuestionOpt() const { return mOptionArr; }
    // The right answers in table order: option numbers (as decimal text) of a choice question,
    // answer texts of a fill question.
    const std::vector<std::string>& getAnswerLisg() const { return mAnswerArr; }
    // A fill question with its answer in the blank; a question without the placeholder gets the
    // answer after it, so the answer is never lost.
    std::string getQuestionWithAnswer(const std::string& answer) const;

private:
    int64_t mId = 0;
    int mType = 0;
    std::string mQuestion;
    std::string mQuestionDesc;
    std::vector<Option> mOptionArr;
    std::vector<std::string> mAnswerArr;
};
