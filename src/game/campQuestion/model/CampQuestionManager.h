#pragma once
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

namespace Event {
// The campfire party may have started or ended for the player.
inline constexpr EventName<> CAMP_PARTY_STATE_CHANGE{"CAMP_PARTY_STATE_CHANGE"};
} // namespace Event

// The campfire party's model, as far as other features ask about it.
class CampQuestionManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampQuestionManager";
    explicit CampQuestionManager(AppContext& ctx) : Model(ctx) {}

    // The player is in the own faction's base while the party runs.
    bool getPartyState() const;

    // The stored flag: the party runs, the player is in the own faction's base and has joined
    // it. The campfire feature sets it; every report sends CAMP_PARTY_STATE_CHANGE.
    bool isPartyLiving() const { return mPartyLiving; }
    void setPartyLiving(bool living);
    // The chat input box's screen Y, handed over by the chat window; the quiz panel sits
    // above the raised keyboard by it.
    void setKeyboardUpPosition(double y) { mKeyboardUpPosition = y; }
    double getKeyboardUpPosition() const { return mKeyboardUpPosition; }
    void reset() override { mPartyLiving = false; }

private:
    bool mPartyLiving = false;
    double mKeyboardUpPosition = 0;
};
