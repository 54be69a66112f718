#pragma once

#include <QString>

// The state of one proposed change: pending, done, or failed with the failure text.
struct PlanStatus {
    enum class Kind { pending, done, failed };
    Kind kind = Kind::pending;
    QString failure; // set only when kind is failed

    static PlanStatus pending() { return {}; }
    static PlanStatus done() { return { Kind::done, {} }; }
    static PlanStatus failed(const QString& text) { return { Kind::failed, text }; }
    bool isFailed() const { return kind == Kind::failed; }

    friend bool operator==(const PlanStatus&, const PlanStatus&) = default;
};
