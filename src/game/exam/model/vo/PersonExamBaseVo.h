#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"

// A question of the bank: its text, its answers by slot and the right slot.
class PersonExamBaseVo : public BaseVo {
public:
    struct Answer {
        int index = 0;
        std::string words;
    };
    PersonExamBaseVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {
        // Each answer is {slot, text}; kept in slot order.
        if (const cfg::View list = this->row().getTable("all_answers")) {
            for (size_t i = 1; i <= list.size(); ++i) {
                if (const cfg::View pair = list.getTable(static_cast<int64_t>(i))) {
                    mAllAnswer.push_back({static_cast<int>(pair.getInt(1)), std::string(pair.getString(2))});
                }
            }
        }
        std::sort(mAllAnswer.begin(), mAllAnswer.end(), [](const Answer& a, const Answer& b) { return a.index < b.index; });
    }

    int64_t getId() const { return mId; }
    std::string_view getQuestion() const { return getString("question"); }
    const std::vector<Answer>& getAllAnswer() const { return mAllAnswer; }
    int getAnswerIndex() const { return static_cast<int>(getInt("right_answer")); }

private:
    int64_t mId;
    std::vector<Answer> mAllAnswer;
};
