/*
 * Checks handles, which notice the death of their target, and the delegates and callback lists
 * that call methods or lambdas on such targets. Counter is the target throughout, and its total
 * shows which calls arrived.
 */
#include "engine/base/CallbackList.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    void Tick() { ++total; }

    int total = 0;
};

TEST(Handle, DiesWithItsTargetEvenWhenTheCellIsReused)
{
    auto first = std::make_unique<Counter>();
    const Handle<Counter> handle = first.get();
    const Handle<Tracked> base = handle;
    EXPECT_EQ(base.As<Counter>(), handle);

    first.reset();
    // Made right after the first counter is freed, so it may take over what that one left; the old
    // handle must not mistake it for its target.
    const Counter second;
    EXPECT_FALSE(handle);
    EXPECT_FALSE(base);
    EXPECT_THROW(handle->Tick(), std::logic_error);
    EXPECT_THROW(Handle<Counter>()->Tick(), std::logic_error);
}

TEST(Delegate, ComparesByTargetAndMethod)
{
    using Callback = Delegate<void(int)>;
    Counter a, b;
    EXPECT_EQ(Callback(&a, &Counter::Add), Callback(&a, &Counter::Add));
    EXPECT_NE(Callback(&a, &Counter::Add), Callback(&b, &Counter::Add));
    EXPECT_NE(Callback(&a, &Counter::Add), Callback(&a, &Counter::Subtract));

    const Callback lambda = [] {};
    EXPECT_EQ(lambda, Callback(lambda));
    // A copy equals its source, but a second lambda differs even with the same body.
    EXPECT_NE(lambda, Callback([] {}));
}

TEST(Delegate, MayLeaveOutLeadingParametersAndIsSilentWithoutItsTarget)
{
    auto counter = std::make_unique<Counter>();
    int lambdaCalls = 0;
    CallbackList<const char*, int> list;
    // Arguments are dropped from the front: Add gets the 10 and Tick gets nothing, so the total
    // becomes 11.
    list.Add({counter.get(), &Counter::Add});
    list.Add({counter.get(), &Counter::Tick});
    list.Add({counter.get(), [&] { ++lambdaCalls; }});

    list("unused", 10);
    EXPECT_EQ(counter->total, 11);
    counter.reset();
    list("unused", 10);
    EXPECT_EQ(lambdaCalls, 1);
}

TEST(Delegate, SurvivesBeingReplacedByItsOwnCallee)
{
    Delegate<std::string()> callback;
    // The lambda owns the text and overwrites the delegate that holds it, so it must stay alive
    // until it has returned. An empty delegate then returns a default value.
    callback = [&callback, text = std::string(100, 'x')] {
        callback = nullptr;
        return text;
    };
    EXPECT_EQ(callback().size(), 100u);
    EXPECT_EQ(callback(), "");
}

} // namespace
} // namespace engine
