#pragma once
#include <string_view>

// What a hurt result's type means: it changes hit points, it takes them away, it is a resist.
class FightHurtTypeUtil {
public:
    static constexpr std::string_view kModuleName = "FightHurtTypeUtil";
    bool isHPType(int type) const;
    bool isDeductHPType(int type) const;
    bool isAntiType(int type) const;
};
