#pragma once

#include <atomic>
#include <memory>

// A handle to a shared flag that asks long work to end early. Copies share the flag; a token
// made with the default constructor has none and never stops. Safe to use from any thread.
class StopToken {
public:
    StopToken() = default;

    // A token with a fresh flag, not yet raised.
    static StopToken create()
    {
        StopToken token;
        token.m_flag = std::make_shared<std::atomic<bool>>(false);
        return token;
    }

    // Raises the flag for every copy; does nothing on a token without one.
    void requestStop() const
    {
        if (m_flag)
            m_flag->store(true, std::memory_order_relaxed);
    }

    // True once the flag has been raised.
    bool stopRequested() const { return m_flag && m_flag->load(std::memory_order_relaxed); }

private:
    std::shared_ptr<std::atomic<bool>> m_flag;
};
