/*
 * Tests ObjectPool, which keeps a separate free list for each class and creates an object only
 * when that list is empty. Objects come back last freed first, in the state they were left in.
 */
#include <gtest/gtest.h>

#include "game/pool/ObjectPool.h"
#include "support/ErrorText.h"

namespace {

struct Counted {
    // Counts constructor runs for the whole process, so a test that reads it sets it to 0 first.
    static inline int made = 0;
    Counted() { ++made; }
    int uses = 0;
};
struct Other {};

} // namespace

TEST(ObjectPool, HandsBackTheLastFreedInstanceAndMakesOnlyWhenNoneIsFree) {
    ObjectPool pool;
    Counted::made = 0;
    Counted& a = pool.getObject<Counted>();
    Counted& b = pool.getObject<Counted>();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(Counted::made, 2);
    a.uses = 7;
    pool.freeObject(a);
    pool.freeObject(b);
    // The most recently freed comes out first, as it was left: the constructor does not run again.
    EXPECT_EQ(&pool.getObject<Counted>(), &b);
    Counted& again = pool.getObject<Counted>();
    EXPECT_EQ(&again, &a);
    EXPECT_EQ(again.uses, 7);
    EXPECT_EQ(Counted::made, 2);
    EXPECT_EQ(pool.createdCount<Counted>(), 2u);
    EXPECT_EQ(pool.freeCount<Counted>(), 0u);
}

TEST(ObjectPool, AnInstanceFreedTwiceIsHeldOnce) {
    ObjectPool pool;
    Counted& a = pool.getObject<Counted>();
    pool.freeObject(a);
    pool.freeObject(a);
    EXPECT_EQ(pool.freeCount<Counted>(), 1u);
    Counted& first = pool.getObject<Counted>();
    // Had the list held the object twice, this call would return it again.
    Counted& second = pool.getObject<Counted>();
    EXPECT_EQ(&first, &a);
    EXPECT_NE(&second, &a);
}

TEST(ObjectPool, ClassesHaveTheirOwnListsAndForeignObjectsAreRefused) {
    ObjectPool pool;
    Counted& c = pool.getObject<Counted>();
    pool.freeObject(c);
    EXPECT_EQ(pool.freeCount<Other>(), 0u);
    pool.getObject<Other>();
    EXPECT_EQ(pool.freeCount<Counted>(), 1u);
    // This object lives on the stack and never came from the pool, so freeing it must raise an
    // error.
    Counted outsider;
    EXPECT_EQ(errorOf([&] { pool.freeObject(outsider); }), "ObjectPool: an object of Counted the pool did not make");
}
