#pragma once

#include "workflows/wording.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <algorithm>

// Selection helpers for the preview of any plan record with an id and a status.
namespace PlanSelection {

// The ids of all the plans.
template <typename Plan> QSet<QUuid> idsOf(const QList<Plan>& plans)
{
    QSet<QUuid> ids;
    ids.reserve(plans.size());
    for (const Plan& plan : plans)
        ids.insert(plan.id);
    return ids;
}

// The plans whose id is among the ids, in their order; the list itself, shared, when every plan is.
template <typename Plan> QList<Plan> chosen(const QList<Plan>& plans, const QSet<QUuid>& ids)
{
    if (std::all_of(plans.cbegin(), plans.cend(), [&ids](const Plan& plan) { return ids.contains(plan.id); }))
        return plans;
    QList<Plan> result;
    result.reserve(std::min(plans.size(), ids.size()));
    for (const Plan& plan : plans) {
        if (ids.contains(plan.id))
            result.append(plan);
    }
    return result;
}

// The plans that were not carried out, in their order: those that failed, and those that a
// stopped batch did not reach.
template <typename Plan> QList<Plan> notDone(const QList<Plan>& plans)
{
    QList<Plan> result;
    for (const Plan& plan : plans) {
        if (plan.status.kind != Plan::Status::Kind::done)
            result.append(plan);
    }
    return result;
}

// One failure line per failed plan, in their order.
template <typename Plan> QStringList failureLines(const QList<Plan>& plans)
{
    QStringList lines;
    for (const Plan& plan : plans) {
        if (plan.status.isFailed())
            lines.append(failureLine(plan.url, plan.status.failure));
    }
    return lines;
}

// The ids with id removed when it was there, added when it was not.
inline QSet<QUuid> toggled(QSet<QUuid> ids, const QUuid& id)
{
    if (!ids.remove(id))
        ids.insert(id);
    return ids;
}

} // namespace PlanSelection
