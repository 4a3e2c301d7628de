#pragma once
#include <cstdint>
#include <optional>

// The two layouts of nine-digit equipment item ids and the equipment drop id. Readers look ids
// up whole; these say how the rows of the recipe and drop tables relate to one another.
namespace EquipIdCode {

// 3 PP J C LL SS: position, career (0 for guards and jewelry), colour, level band 01..14 and
// the grade suffix; the rebirth tier is (band - 1) / 2.
struct BandCoded {
    int64_t position = 0;
    int64_t career = 0;
    int64_t color = 0;
    int64_t band = 0;
    int64_t tier = 0;
    int64_t suffix = 0;
    bool operator==(const BandCoded&) const = default;
};

// 3 C S ZZ JJ PP: colour 5 or 6, star, rebirth tier 1..6, career 1..3 and position 2..8.
struct StarCoded {
    int64_t color = 0;
    int64_t star = 0;
    int64_t tier = 0;
    int64_t career = 0;
    int64_t position = 0;
    bool operator==(const StarCoded&) const = default;
};

inline constexpr bool isNineDigitEquip(int64_t id) { return id >= 300000000 && id <= 399999999; }

// None for an id of the other layout or of no equipment: the second digit tells them apart (0
// or 1 starts a position, 5 or 6 is a colour).
constexpr std::optional<BandCoded> decodeBand(int64_t id) {
    if (!isNineDigitEquip(id)) {
        return std::nullopt;
    }
    BandCoded c;
    c.position = id / 1000000 % 100;
    c.career = id / 100000 % 10;
    c.color = id / 10000 % 10;
    c.band = id / 100 % 100;
    c.suffix = id % 100;
    if (c.position < 1 || c.position > 11 || c.career > 3 || c.band < 1 || c.band > 14) {
        return std::nullopt;
    }
    c.tier = (c.band - 1) / 2;
    return c;
}

constexpr int64_t encodeBand(int64_t position, int64_t career, int64_t color, int64_t band, int64_t suffix) {
    return 300000000 + position * 1000000 + career * 100000 + color * 10000 + band * 100 + suffix;
}

constexpr std::optional<StarCoded> decodeStar(int64_t id) {
    if (!isNineDigitEquip(id)) {
        return std::nullopt;
    }
    StarCoded c;
    c.color = id / 10000000 % 10;
    c.star = id / 1000000 % 10;
    c.tier = id / 10000 % 100;
    c.career = id / 100 % 100;
    c.position = id % 100;
    if (c.color < 5 || c.color > 6 || c.star > 8 || c.tier < 1 || c.tier > 6 || c.career < 1 || c.career > 3 ||
        c.position < 2 || c.position > 8) {
        return std::nullopt;
    }
    return c;
}

constexpr int64_t encodeStar(int64_t color, int64_t star, int64_t tier, int64_t career, int64_t position) {
    return 300000000 + color * 10000000 + star * 1000000 + tier * 10000 + career * 100 + position;
}

// One equipment piece of a family: the family's six-digit base id (a multiple of 1000, its
// thousands digit the rebirth tier), star 0..9, position (the display rows' part) 0..9, career.
struct DropId {
    int64_t base = 0;
    int64_t star = 0;
    int64_t position = 0;
    int64_t career = 0;
    bool operator==(const DropId&) const = default;
};

constexpr int64_t encodeDrop(int64_t base, int64_t star, int64_t position, int64_t career) {
    return base * 10 + star * 1000 + position * 100 + career;
}
constexpr int64_t encodeDrop(const DropId& d) { return encodeDrop(d.base, d.star, d.position, d.career); }

// None for what no family base makes: the base a six-digit multiple of 1000, career 0..3.
constexpr std::optional<DropId> decodeDrop(int64_t id) {
    if (id < 1000000 || id > 9999999 || id % 100 > 3) {
        return std::nullopt;
    }
    return DropId{id / 10000 * 1000, id / 1000 % 10, id / 100 % 10, id % 100};
}

constexpr int64_t tierOfFamily(int64_t base) { return base / 1000 % 10; }

} // namespace EquipIdCode
