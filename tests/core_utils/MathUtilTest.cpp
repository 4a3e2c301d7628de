/*
 * Checks the number, text, bearing, distance, movement, rotation and rectangle helpers of
 * ExtendMath by calling them on fixed inputs and comparing with results worked out by hand. Many
 * tests loop over a table of local records, with SCOPED_TRACE naming the input that failed.
 * Results that pass through trigonometry or a normalised vector are mostly compared within
 * kMathUtilTestEps, plain arithmetic with the tighter EXPECT_DOUBLE_EQ. The concepts at the top
 * turn rejected argument types into static_asserts, so a new overload that accepts them stops the
 * build. Only the identifier test needs a CoreFixture, because it draws on the application
 * context.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "core/common/ScriptError.h"
#include "core/utils/MathUtil.h"
#include "support/CoreFixture.h"

namespace em = ExtendMath;
using engine::Quaternion;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// Absolute tolerance, fitting the small coordinates and the angles up to 360 used below.
constexpr double kMathUtilTestEps = 1e-9;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Compares each axis on its own with EXPECT, so one call can report all three. A failure is shown
// at these lines and not at the caller's.
void expectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, kMathUtilTestEps);
    EXPECT_NEAR(got.y, want.y, kMathUtilTestEps);
    EXPECT_NEAR(got.z, want.z, kMathUtilTestEps);
}

// A record that is not an engine type but has the fields the read-only helpers use.
struct Spot {
    // The fields are float, so the tests give them whole numbers that convert to double exactly.
    float x;
    float y;
    float z;
};
// Offers just getPosition(), the one thing get_distance_by_two_obj is shown to need from an
// object.
struct Actor {
    Vector3 pos;
    Vector3 getPosition() const { return pos; }
};

// Satisfied when getRounding compiles with a second argument of type T; nothing is run.
template <class T>
concept CanRound = requires(T keep) {
    em::getRounding(1.5, keep);
};
// Takes the values as a whole, so it tells a map from a list by whether format_t accepts the
// container type.
template <class T>
concept CanFormatWith = requires(const T& values) {
    em::format_t("{1}", values);
};
// Tests the type of the flag itself, which is how an int that would convert silently to bool can
// be told apart.
template <class T>
concept CanTurn = requires(T flag) {
    em::turnSecondToString(1.0, flag);
};

} // namespace

TEST(ExtendMathNumbers, ClampDegreeIn360) {
    struct Case {
        double in;
        double want;
    };
    // Positive multiples of 360 end at 360 while zero and negative multiples end at 0. Large
    // inputs must wrap by remainder: 1e12 leaves 280 over a multiple of 360, so 1e12 + 30 gives
    // 310, and -1e15 leaves -280, which becomes 80.
    for (Case c : {Case{-30, 330}, Case{360, 360}, Case{720, 360}, Case{-360, 0}, Case{0, 0}, Case{-720, 0},
                   Case{361, 1}, Case{1e12 + 30, 310}, Case{-1e15, 80}, Case{359.5, 359.5}, Case{-0.0, 0}}) {
        SCOPED_TRACE(c.in);
        double got = em::clamp_degree_in_360(c.in);
        EXPECT_DOUBLE_EQ(got, c.want);
        // EXPECT_DOUBLE_EQ takes -0 and 0 as equal, so the sign needs a check of its own.
        EXPECT_FALSE(std::signbit(got)) << "never -0";
    }
    // Infinity and NaN have no remainder to wrap, so they are refused with an exception and not
    // passed on.
    for (double bad : {kInf, -kInf, kNaN}) {
        EXPECT_THROW(em::clamp_degree_in_360(bad), ScriptError);
    }
}

TEST(ExtendMathNumbers, Rounding) {
    struct Case {
        double value;
        int digits;
        double want;
    };
    // Halves go towards positive infinity: 2.5 gives 3 but -2.5 gives -2. Negative digits round to
    // the left of the point, so 125 with -1 becomes 130.
    for (Case c : {Case{2.5, 0, 3}, Case{-2.5, 0, -2}, Case{1.234, 2, 1.23}, Case{125, -1, 130}, Case{-0.4, 0, 0},
                   Case{1.255, 1, 1.3}}) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(em::round(c.value, c.digits), c.want);
    }
    // Leaving out the digits rounds to a whole number.
    EXPECT_DOUBLE_EQ(em::round(7.6), 8);

    struct Keep {
        double number;
        std::optional<int> keep;
        double want;
    };
    // Negative numbers lose their fraction when no decimals are kept, so -2.7 gives -2 and not -3.
    // The double nearest to 1.005 lies just below it, which is why two decimals give 1. A keep of
    // -1 acts here like no keep at all.
    for (Keep c : {Keep{2.5, std::nullopt, 3}, Keep{2.49, 0, 2}, Keep{-2.7, 0, -2}, Keep{-2.2, std::nullopt, -2},
                   Keep{1.005, 2, 1}, Keep{1.006, 2, 1.01}, Keep{3.14159, 3, 3.142}, Keep{2.5, -1, 3}}) {
        SCOPED_TRACE(c.number);
        EXPECT_DOUBLE_EQ(em::getRounding(c.number, c.keep), c.want);
    }
    // A keep that is text has no overload.
    static_assert(!CanRound<const char*>);
    // Proves that the concept can hold, so the assertion before it does not pass merely because
    // the call is malformed.
    static_assert(CanRound<int>);
}

TEST(ExtendMathNumbers, SmallPredicates) {
    // An absent value, NaN, zero and negative numbers all fail as ids; a fraction above zero
    // passes.
    EXPECT_FALSE(em::notZeroId(std::nullopt));
    EXPECT_FALSE(em::notZeroId(kNaN));
    EXPECT_FALSE(em::notZeroId(0));
    EXPECT_FALSE(em::notZeroId(-1));
    EXPECT_TRUE(em::notZeroId(0.5));
    // The fraction is measured up from the next lower whole number: -1.25 lies 0.75 above -2.
    EXPECT_DOUBLE_EQ(em::get_decimal(-1.25), 0.75);
    EXPECT_DOUBLE_EQ(em::get_decimal(3.5), 0.5);
    // The default tolerance is about 0.001: a difference of 0.0009 is equal, one just over 0.001
    // is not. A third argument replaces it.
    EXPECT_TRUE(em::fequal(1.0, 1.0009));
    EXPECT_FALSE(em::fequal(1.0, 1.001 + 1e-12));
    EXPECT_TRUE(em::fequal(1.0, 1.4, 0.5));
    EXPECT_TRUE(em::isnan(kNaN));
    EXPECT_FALSE(em::isnan(kInf));
}

TEST(ExtendMathNumbers, ExclusiveOrWithoutA32BitLimit) {
    // In bits, 101 against 011 leaves 110, which is 6.
    EXPECT_EQ(em::xor_(5, 3), 6);
    EXPECT_EQ(em::xor_(0, 0), 0);
    // Bits above the 32nd must survive, and equal high bits must cancel: both 2^62 parts vanish
    // and leave 6. A double could not hold 2^62 + 6 exactly, so the arguments have to stay
    // integers.
    EXPECT_EQ(em::xor_(int64_t(1) << 40, 1), (int64_t(1) << 40) + 1);
    EXPECT_EQ(em::xor_(int64_t(1) << 62, (int64_t(1) << 62) + 6), 6);
    EXPECT_EQ(em::XOR_l[1][0], 1);
    // Negative operands are refused, not treated as two's complement bit patterns.
    EXPECT_THROW(em::xor_(-1, 2), ScriptError);
}

TEST(ExtendMathTexts, FormatCountsFromOne) {
    EXPECT_EQ(em::format("{1}-{2}", "a"), "a-{2}");
    // Numbering starts at one, so {0} is ordinary text here, unlike in ExtendString::substitute.
    EXPECT_EQ(em::format("{0}{1}", "a"), "{0}a");
    EXPECT_EQ(em::format("{2}{1}", 1.5, 2), "21.5");
    // An empty value leaves its own placeholder standing, and the values after it still count: "c"
    // fills {3}.
    EXPECT_EQ(em::format("{1}{2}{3}", "a", std::nullopt, "c"), "a{2}c");
    EXPECT_EQ(em::format("{1}"), "{1}");

    std::map<std::string, ExtendString::TextValue> values{{"1", std::string("one")},
                                                          {"name", std::string("Ann")},
                                                          {"n", 3.0}};
    // The map is looked up by the text between the braces. The number 3.0 is written as 3, and
    // names without an entry stay as they were.
    EXPECT_EQ(em::format_t("{1} {name} {n} {missing} {a-b}", values), "one Ann 3 {missing} {a-b}");
    // A list is no map: a list's first item has no key "1".
    static_assert(!CanFormatWith<ExtendString::TextValueList>);
    static_assert(CanFormatWith<decltype(values)>);
}

TEST(ExtendMathTexts, TimeTexts) {
    // 3725.5 is 1 * 3600 + 2 * 60 + 5.5; the fraction stays with the seconds.
    EXPECT_EQ(em::getTimedesc(3725.5), (em::TimeDesc{1, 2, 5.5}));
    struct Case {
        double seconds;
        bool short_;
        std::string want;
    };
    // The short form leaves the hours out altogether, so 3725 reads 02:05. Fractions are cut, not
    // rounded: 59.9 stays at 59. Hours may grow past two digits.
    for (const Case& c : {Case{3725, false, "01:02:05"}, Case{3725, true, "02:05"}, Case{59.9, false, "00:00:59"},
                          Case{59.9, true, "00:59"}, Case{360000, false, "100:00:00"}, Case{0, false, "00:00:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(em::turnSecondToString(c.seconds, c.short_), c.want);
    }
    // Only true sets the flag: 1 is no flag at all.
    static_assert(!CanTurn<int>);
    static_assert(CanTurn<bool>);
}

TEST(ExtendMathTexts, UrlEncode) {
    // A space turns into a plus, so a real plus has to be escaped to stay distinct; dot and hyphen
    // pass unchanged.
    EXPECT_EQ(em::urlEncode("a b+c.d-e"), "a+b%2Bc.d-e");
    // Underscore and tilde are escaped too, which stricter URL encoders leave alone.
    EXPECT_EQ(em::urlEncode("_~/"), "%5F%7E%2F");
    // Text outside ASCII is escaped byte by byte, so this one character gives three groups.
    EXPECT_EQ(em::urlEncode("一"), "%E4%B8%80");
    EXPECT_EQ(em::urlEncode(""), "");
}

TEST(ExtendMathTexts, ChineseNumerals) {
    EXPECT_EQ(em::toChineseNumber(0), "零");
    EXPECT_EQ(em::toChineseNumber(10), "十");
    EXPECT_EQ(em::toChineseNumber(15), "十五");
    EXPECT_EQ(em::toChineseNumber(20), "二十");
    EXPECT_EQ(em::toChineseNumber("7"), "七");
    EXPECT_EQ(em::toChineseNumber("20"), "二十");
    // Numbers without an entry come back empty and not as an error text, so callers must check the
    // result before using it.
    EXPECT_EQ(em::toChineseNumber(21), std::nullopt);
    EXPECT_EQ(em::toChineseNumber(2.5), std::nullopt);
    EXPECT_EQ(em::toChineseNumber(-1), std::nullopt);
    EXPECT_EQ(em::toChineseNumber("seven"), std::nullopt);

    struct Case {
        double n;
        const char* want;
    };
    // A gap of zeros is read as one 零, however long: 10001 gives 一万零一. The leading 一 is dropped
    // when the number starts with ten, as in 十五, but kept in 一百一十. 100000 is the last number
    // accepted; anything larger, negative or fractional yields a message as the returned text.
    for (Case c : {Case{0, "零"}, Case{10, "十"}, Case{15, "十五"}, Case{20, "二十"}, Case{105, "一百零五"},
                   Case{110, "一百一十"}, Case{1050, "一千零五十"}, Case{10001, "一万零一"},
                   Case{99999, "九万九千九百九十九"}, Case{1000, "一千"}, Case{100000, "十万"},
                   Case{100001, "不支持10w以上"}, Case{-3, "错误的数字"}, Case{2.5, "错误的数字"}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(em::numToCNString(c.n), c.want);
    }
    EXPECT_EQ(em::numToCNString("abc"), "错误的数字");
    EXPECT_EQ(em::numToCNString("12"), "十二");
}

TEST(ExtendMathTexts, UuidShape) {
    // Must be alive before gen_uuid is called, since the random generator belongs to its context.
    CoreFixture app;
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string id = em::gen_uuid();
        // ASSERT ends the test on a wrong length, because the fixed positions 14 and 19 are
        // indexed further down.
        ASSERT_EQ(id.size(), 36u);
        for (size_t k = 0; k < id.size(); ++k) {
            // Hyphens at these positions cut the text into groups of 8, 4, 4, 4 and 12 digits.
            if (k == 8 || k == 13 || k == 18 || k == 23) {
                EXPECT_EQ(id[k], '-');
            } else {
                EXPECT_TRUE((id[k] >= '0' && id[k] <= '9') || (id[k] >= 'a' && id[k] <= 'f')) << id;
            }
        }
        // Position 14 holds the UUID version, and position 19 holds the variant, whose two top
        // bits 10 allow just 8, 9, a or b.
        EXPECT_EQ(id[14], '4');
        EXPECT_NE(std::string_view("89ab").find(id[19]), std::string_view::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 50u);
    // Drawn from the context's generator: the same seed gives the same identifier.
    app.ctx().random().seed(7);
    std::string first = em::gen_uuid();
    app.ctx().random().seed(7);
    EXPECT_EQ(em::gen_uuid(), first);
}

TEST(ExtendMathBearings, FlatPoints) {
    const Vector2 o{0, 0};
    struct Case {
        Vector2 to;
        bool flip;
        std::optional<double> want;
    };
    // Bearings start at +y and grow clockwise, so (1, 0) lies at 90 and (-1, 1) at 315. Two equal
    // points have no bearing and give an empty result; flip turns the answer to the opposite side,
    // 0 becoming 180.
    for (const Case& c :
         {Case{{0, 1}, false, 0.0}, Case{{1, 0}, false, 90.0}, Case{{0, -1}, false, 180.0}, Case{{-1, 0}, false, 270.0},
          Case{{1, 1}, false, 45.0}, Case{{-1, 1}, false, 315.0}, Case{{-1, -1}, false, 225.0},
          Case{{1, -1}, false, 135.0}, Case{{0, 0}, false, std::nullopt}, Case{{0, 1}, true, 180.0}}) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y << " flip " << c.flip);
        auto got = em::get_angle_from_2point(o, c.to, c.flip);
        // Has to be an ASSERT: with a mismatch, the code below could read an empty optional.
        ASSERT_EQ(got.has_value(), c.want.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.want, kMathUtilTestEps);
            EXPECT_FALSE(std::signbit(*got));
        }
    }
    // Only x and y count here; the different z of 9 leaves the angle at 45.
    EXPECT_NEAR(*em::get_angle_from_2point(Spot{1, 1, 0}, Spot{2, 2, 9}), 45, kMathUtilTestEps);

    // The forX form starts at +x and grows counterclockwise, so +y is at 90 and -y at 270.
    EXPECT_NEAR(*em::get_angle_from_2point_forX(o, Vector2(1, 0)), 0, kMathUtilTestEps);
    EXPECT_NEAR(*em::get_angle_from_2point_forX(o, Vector2(-1, 0)), 180, kMathUtilTestEps);
    EXPECT_NEAR(*em::get_angle_from_2point_forX(o, Vector2(0, 1)), 90, kMathUtilTestEps);
    EXPECT_NEAR(*em::get_angle_from_2point_forX(o, Vector2(0, -1)), 270, kMathUtilTestEps);
    EXPECT_EQ(em::get_angle_from_2point_forX(o, o), std::nullopt);
}

TEST(ExtendMathBearings, SceneDirections) {
    // On the ground plane 0 is +z and 90 is +x; the height of the result is 0.
    expectNear(em::get_vector_from_angle(90), {1, 0, 0});
    expectNear(em::get_vector_from_angle(180), {0, 0, -1});
    // Not the inverse of get_vector_from_angle: -z, which that function gives for 180, yields 0
    // here.
    EXPECT_NEAR(em::get_angle_from_vector({1, 0, 0}), 90, kMathUtilTestEps);
    EXPECT_NEAR(em::get_angle_from_vector({0, 0, -1}), 0, kMathUtilTestEps);
    // A component slightly above 1, as rounding can leave behind, must still give an angle and not
    // NaN.
    EXPECT_NEAR(em::get_angle_from_vector({1.0000000001, 0, 0}), 90, 1e-6);
    // The height difference is dropped before normalising: (3, -7, 4) becomes (3, 0, 4) / 5.
    // Points that differ in height alone give the zero vector.
    expectNear(em::get_vector_from_2point({1, 5, 1}, {4, -2, 5}), {0.6, 0, 0.8});
    expectNear(em::get_vector_from_2point({1, 5, 1}, {1, 9, 1}), {0, 0, 0});

    Vector3 d1 = em::get_vector_from_angle(350) * 3;
    Vector3 d2 = em::get_vector_from_angle(10) * 2;
    auto turn = em::get_angle_by_two_vector(d1, d2);
    ASSERT_TRUE(turn);
    // The result is the second bearing minus the first, 10 - 350, and is not wrapped to 20. The
    // lengths are checked afterwards to show that the arguments were not normalised in place.
    EXPECT_NEAR(*turn, -340, 1e-7);
    EXPECT_NEAR(d1.length(), 3, kMathUtilTestEps);
    EXPECT_NEAR(d2.length(), 2, kMathUtilTestEps);
    // A vertical or zero vector has no bearing on the ground, so there is no turn to report.
    EXPECT_EQ(em::get_angle_by_two_vector({0, 1, 0}, {1, 0, 0}), std::nullopt);
    EXPECT_EQ(em::get_angle_by_two_vector({1, 0, 0}, {0, 0, 0}), std::nullopt);

    // These angles lie between 0 and 180 and carry no sign. A zero vector gives 0 here, where the
    // bearing functions return an empty result.
    EXPECT_NEAR(em::get_angle_by_two_vector3({0, 5, 0}, {1, 0, 0}, true), 90, kMathUtilTestEps);
    EXPECT_NEAR(em::get_angle_by_two_vector3({1, 1, 0}, {1, 0, 0}, true), 45, kMathUtilTestEps);
    EXPECT_NEAR(em::get_angle_by_two_vector3({1, 1, 0}, {1, 0, 0}), 45, kMathUtilTestEps);
    EXPECT_NEAR(em::get_angle_by_two_vector3({1, 0, 0}, {-2, 0, 0}), 180, kMathUtilTestEps);
    EXPECT_EQ(em::get_angle_by_two_vector3({0, 0, 0}, {1, 0, 0}), 0);

    EXPECT_NEAR(*em::get_angle_by_two_vector_forX({0, 0, 1}, {1, 0, 0}), 90, kMathUtilTestEps);
    EXPECT_EQ(em::get_angle_by_two_vector_forX({0, 1, 0}, {1, 0, 0}), std::nullopt);
}

TEST(ExtendMathDistances, GroundFlatAndFull) {
    Vector3 a{0, 0, 0};
    Vector3 b{3, 12, 4};
    // The plain distance ignores y: the root of 9 + 16 is 5. The 3d form adds 144 and gives 13.
    EXPECT_DOUBLE_EQ(em::get_distance_by_two_point(a, b), 5);
    EXPECT_DOUBLE_EQ(em::get_distance_by_two_point_3d(a, b), 13);
    EXPECT_DOUBLE_EQ(em::get_distance_by_two_point_2d(Vector2(0, 0), Vector2(3, 4)), 5);
    EXPECT_DOUBLE_EQ(em::get_distance_by_two_point(Spot{0, 7, 0}, b), 5);
    EXPECT_DOUBLE_EQ(em::get_distance_by_two_obj(Actor{a}, Actor{b}), 5);
    EXPECT_DOUBLE_EQ(em::length(b), 13);
    EXPECT_DOUBLE_EQ(em::length_2d(Vector2(3, 4)), 5);
    // True means farther apart than the limit, and the comparison is strict: 5 against 5 is false.
    EXPECT_FALSE(em::check_dist(Vector2(0, 0), Vector2(3, 4), 5));
    EXPECT_TRUE(em::check_dist(Vector2(0, 0), Vector2(3, 4), 4.99));
    EXPECT_TRUE(em::pointEqualPoint(b, Vector3(3, 12, 4)));
    // Equality is exact, with no tolerance. A float could not tell 4.0000001 from 4, so the
    // coordinates have to be double.
    EXPECT_FALSE(em::pointEqualPoint(b, Vector3(3, 12, 4.0000001)));
}

TEST(ExtendMathMoves, PointMovers) {
    expectNear(em::lerp_point({0, 0, 0}, {10, 20, 30}, 0.5), {5, 10, 15});
    // The ratio is not clamped, so 1.5 runs on past the end point.
    expectNear(em::lerp_point({0, 0, 0}, {10, 0, 0}, 1.5), {15, 0, 0});
    // The direction is normalised first, so its length of 10 has no effect on the distance of 2.
    expectNear(em::point_add_distance_by_dir({1, 1, 1}, {0, 0, 10}, 2), {1, 1, 3});
    // A zero direction leaves the point exactly where it was; dividing by its length would give
    // NaN.
    EXPECT_EQ(em::point_add_distance_by_dir({1, 2, 3}, {0, 0, 0}, 5), Vector3(1, 2, 3));
    EXPECT_EQ(em::point_add_distance_by_dir_2d({1, 2}, {0, 0}, 5), Vector2(1, 2));
    Vector2 moved = em::point_add_distance_by_dir_2d({0, 0}, {3, 4}, 10);
    EXPECT_NEAR(moved.x, 6, kMathUtilTestEps);
    EXPECT_NEAR(moved.y, 8, kMathUtilTestEps);

    // The target is 5 away, so a distance of 10 lands at twice its offset, and a negative distance
    // moves away from it.
    expectNear(em::point_add_distance_by_target_point({0, 0, 0}, {0, 3, 4}, 10), {0, 6, 8});
    expectNear(em::point_add_distance_by_target_point({0, 0, 0}, {0, 3, 4}, -5), {0, -3, -4});
    EXPECT_EQ(em::point_add_distance_by_target_point({1, 1, 1}, {1, 1, 1}, 5), Vector3(1, 1, 1));
    Vector2 p{2, 2};
    EXPECT_EQ(em::point_add_distance_by_target_point_2d(p, p, 5), p);
    // The joystick pulls a point back onto its circle; a longer distance passes the target.
    Vector2 beyond = em::point_add_distance_by_target_point_2d({0, 0}, {0, 2}, 3);
    EXPECT_NEAR(beyond.y, 3, kMathUtilTestEps);
}

TEST(ExtendMathRotations, TurnsFollowTheBearing) {
    // A positive angle turns +z towards +x, the same sense as the bearings, and the height is
    // kept.
    expectNear(em::vector3_rotateByAngle({0, 0, 1}, 90), {1, 0, 0});
    expectNear(em::vector3_rotateByAngle({0, 0, 1}, -90), {-1, 0, 0});
    expectNear(em::vector3_rotateByAngle({0, 2, 1}, 0), {0, 2, 1});
    // The identity rotation faces +z, which ties quaternions to bearing 0.
    expectNear(em::quaternion_to_vector3(Quaternion()), {0, 0, 1});
    expectNear(em::eulerAngle_to_direction({0, 90, 0}), {1, 0, 0});
    // A positive turn of 90 about x looks straight down.
    expectNear(em::eulerAngle_to_direction({90, 0, 0}), {0, -1, 0});

    // Must be a variable: direction_to_quaternion normalises its argument in place, which the
    // check two lines on relies on.
    Vector3 dir{3, 5, 4};
    Quaternion q = em::direction_to_quaternion(dir);
    expectNear(dir, Vector3(3, 5, 4).normalized());
    // Facing the flattened direction: the round trip gives it back flattened and normalised.
    expectNear(em::quaternion_to_vector3(q), {0.6, 0, 0.8});

    // Without a direction the result is the identity, and the argument stays zero.
    Vector3 zero;
    EXPECT_EQ(em::direction_to_quaternion(zero), Quaternion());
    EXPECT_EQ(zero, Vector3());
}

TEST(ExtendMathGeometry, SegmentAgainstRectangle) {
    // Spans 0 to 10 on both axes; its borders count as part of it.
    const Rect r{0, 0, 10, 10};
    struct Case {
        Vector2 a;
        Vector2 b;
        bool want;
    };
    for (const Case& c : {
             Case{{-5, 5}, {15, 5}, true},    // crosses with both ends outside
             Case{{-5, -5}, {15, 15}, true},  // the diagonal
             Case{{5, 5}, {50, 50}, true},    // one end inside
             Case{{-5, 20}, {-1, 12}, false}, // on a line that crosses, wholly to its left
             Case{{-5, 0}, {0, 15}, false},   // passes the corner outside
             Case{{-5, 10}, {15, 10}, true},  // along the top border
             Case{{11, -5}, {12, 20}, false},
         }) {
        SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y);
        EXPECT_EQ(em::is_segment_rect_intersect(c.a, c.b, r), c.want);
    }
    // The side test alone sees only the line; a segment left of the rectangle on a crossing
    // line fails on the strict sides.
    EXPECT_TRUE(em::_is_segment_rect_intersect({-5, 5}, {15, 5}, r));
    EXPECT_FALSE(em::_is_segment_rect_intersect({-5, 20}, {-1, 12}, r));
}

TEST(ExtendMathConsts, SharedVectors) {
    // The names follow the bearings: forward is +z, and left is -x, opposite to bearing 90.
    EXPECT_EQ(Vector3Const::UNIT_Y, Vector3(0, 1, 0));
    EXPECT_EQ(Vector3Const::FORWARD, Vector3Const::UNIT_Z);
    EXPECT_EQ(Vector3Const::BACK, -Vector3Const::FORWARD);
    EXPECT_EQ(Vector3Const::NEGATIVE_UNIT_X, Vector3Const::LEFT);
    EXPECT_EQ(Vector3Const::UNIT_SCALE, Vector3Const::ONE);
}
