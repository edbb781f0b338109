#pragma once

#include "core/foundation/qnodedata.h"
#include "gui/trees/mytreewidget.h"

namespace TreeTestSupport {

// The id by which the trees index an object: its address.
inline long long idOf(const void* object)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(object));
}

// A title record as the trees' owners build it.
inline QNodeData* titleRecord(MyTreeWidget::NodeType kind)
{
    auto* record = new QNodeData(1, QNodeData::ExtraChar);
    record->setExtraData(static_cast<signed char>(kind));
    return record;
}

} // namespace TreeTestSupport
