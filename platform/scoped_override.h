#pragma once

#include <utility>

// What the tests put in place of one of the program's boxes, questions or openers: while one of
// these lives, its handler is the one in use (Current()); when it ends, the one before it is in use
// again, so that they nest. Owner only tells the kinds apart: each has its own handler in use,
// empty while no stand-in lives.
template <typename Owner, typename HandlerType>
class ScopedOverride {
public:
    using Handler = HandlerType;

    explicit ScopedOverride(Handler handler)
        : previous_(std::exchange(Current(), std::move(handler)))
    {
    }
    ~ScopedOverride() { Current() = std::move(previous_); }
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

    static Handler& Current()
    {
        static Handler current;
        return current;
    }

private:
    Handler previous_;
};
