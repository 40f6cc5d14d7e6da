/*
 * Checks how a pool lends out NetResult records by pointer, takes them back and frees spare ones.
 * Records leave through Acquire and return one at a time through Release or all together through
 * ReleaseAll. Comparing CreatedCount before and after a step tells reuse from growth. The trimming
 * tests follow a fixed order: a large use, ReleaseAll, a smaller use, then TrimUnused, whose
 * result depends on that last use.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/networks/NetResultPool.h"

using namespace zorvik;

namespace {

bool IsFresh(const NetResult& record)
{
    return record.type == NetUnset && record.r1 == -1 && record.r2 == -1 && record.r3 == -1 && record.value == 0.0
        && record.delta == 0.0 && record.absDelta == 0.0;
}

TEST(NetResultPool, RecordsKeepTheirAddressWhileThePoolGrows)
{
    NetResultPool pool;
    std::vector<NetResult*> taken;
    for (int i = 0; i < 20000; ++i) {
        NetResult* record = pool.Acquire();
        ASSERT_TRUE(IsFresh(*record));
        record->r1 = i;
        taken.push_back(record);
    }
    for (int i = 0; i < 20000; ++i) {
        EXPECT_EQ(taken[i]->r1, i);
    }
    // A set drops duplicate pointers, so equal sizes mean no record was handed out twice.
    EXPECT_EQ(std::set<NetResult*>(taken.begin(), taken.end()).size(), taken.size());
}

TEST(NetResultPool, ReturnedRecordsComeBackFreshAndInTheOrderReturned)
{
    NetResultPool pool;
    std::vector<NetResult*> taken;
    // Runs until no idle record is left, so the acquires below can be met only by returned records
    // or by new ones. The empty check forces a first Acquire even if a new pool has nothing idle.
    while (taken.empty() || pool.IdleCount() > 0) {
        taken.push_back(pool.Acquire());
    }
    const size_t created = pool.CreatedCount();
    // Returning from last to first makes the return order differ from the order of first use, so
    // neither a stack nor a rescan from the start would pass.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        **it = NetResult{NetParallel3, 1, 2, 3, 4.0, 5.0, 5.0};
        pool.Release(*it);
    }
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        NetResult* record = pool.Acquire();
        ASSERT_EQ(record, *it);
        EXPECT_TRUE(IsFresh(*record));
    }
    EXPECT_EQ(pool.CreatedCount(), created);
}

TEST(NetResultPool, RecyclingDoesNotCreateRecords)
{
    NetResultPool pool;
    std::vector<NetResult*> taken(10000);
    for (NetResult*& record : taken) {
        record = pool.Acquire();
    }
    const size_t created = pool.CreatedCount();
    for (int round = 0; round < 5; ++round) {
        for (NetResult* record : taken) {
            pool.Release(record);
        }
        for (NetResult*& record : taken) {
            record = pool.Acquire();
        }
    }
    EXPECT_EQ(pool.CreatedCount(), created);
    EXPECT_EQ(std::set<NetResult*>(taken.begin(), taken.end()).size(), taken.size());
}

// After a calculation far larger than the next one, the pool frees the records the next one did
// not need; calculations of similar size keep reusing them.
TEST(NetResultPool, TrimUnusedFreesOnlyWhatAFarSmallerUseLeaves)
{
    NetResultPool pool;
    for (int i = 0; i < 1'000'000; ++i) {
        pool.Acquire();
    }
    const size_t large = pool.CreatedCount();
    pool.ReleaseAll();
    // 600,000 of 1,000,000 records is still a similar size, so nothing is freed.
    for (int i = 0; i < 600'000; ++i) {
        pool.Acquire();
    }
    EXPECT_FALSE(pool.TrimUnused());
    EXPECT_EQ(pool.CreatedCount(), large);

    pool.ReleaseAll();
    NetResult* first = pool.Acquire();
    first->r1 = 7;
    EXPECT_TRUE(pool.TrimUnused());
    EXPECT_LT(pool.CreatedCount(), large / 4);
    EXPECT_EQ(first->r1, 7);  // the record handed out stays
    // Fewer than a quarter of the records remain, so this run covers both kept and newly created
    // ones.
    for (int i = 0; i < 1'000'000; ++i) {
        ASSERT_TRUE(IsFresh(*pool.Acquire()));
    }
}

// Records given back one by one may lie in any chunk, so none is freed while they wait.
TEST(NetResultPool, TrimUnusedKeepsEveryChunkWhileRecordsAreQueued)
{
    NetResultPool pool;
    std::vector<NetResult*> taken(1'000'000);
    for (NetResult*& record : taken) {
        record = pool.Acquire();
    }
    pool.ReleaseAll();
    // Queues a single record; without it, a use this small would be trimmed as in the test above.
    pool.Release(pool.Acquire());
    const size_t created = pool.CreatedCount();
    EXPECT_FALSE(pool.TrimUnused());
    EXPECT_EQ(pool.CreatedCount(), created);
}

}  // namespace
