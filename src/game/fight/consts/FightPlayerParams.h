#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <variant>

// Values the skill players read from tables instead of code. `HitDelay` (ms) holds one of three
// forms per skill: one number; by caster (the own role, anyone else); or by caster and by
// whether the caster rides. A player asks for the form its skill uses; a missing value reads 0
// and a row of another form is an assertion. The rows come from the folders of the skills.
class FightPlayerParams {
public:
    static constexpr std::string_view kModuleName = "FightPlayerParams";
    struct ByCaster {
        std::optional<int64_t> own;
        std::optional<int64_t> other;
    };
    struct ByMount {
        std::optional<int64_t> onFoot;
        std::optional<int64_t> riding;
    };
    struct ByCasterAndMount {
        ByMount own;
        ByMount other;
    };
    using HitDelayRow = std::variant<int64_t, ByCaster, ByCasterAndMount>;

    std::map<int64_t, HitDelayRow> HitDelay;

    // The one-number form.
    int64_t getHitDelay(int64_t skillId) const;
    // By caster.
    int64_t getHitDelay(int64_t skillId, bool ownCaster) const;
    // By caster and mount.
    int64_t getHitDelay(int64_t skillId, bool ownCaster, bool riding) const;

private:
    template <class Form>
    const Form* rowOf(int64_t skillId) const;
};
