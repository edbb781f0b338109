#pragma once

#include "core/params/qbaseparam.h"
#include "core/project/mytextitem.h"

#include <QExplicitlySharedDataPointer>
#include <QString>

// The text a text link sends or reacts to. The item is shared with the
// project's text table: copies of the record share one item.
class MyParamLinkText : public QBaseParam
{
public:
    MyParamLinkText();
    MyParamLinkText(const MyParamLinkText& other) = default;
    ~MyParamLinkText() override;

    QExplicitlySharedDataPointer<MyTextItem> itemText() const { return m_itemText; }
    void setItemText(const QExplicitlySharedDataPointer<MyTextItem>& item);
    // Empty without an item.
    QString getText() const;

    // Equal current texts count as equal records, whatever the items.
    bool operator==(const MyParamLinkText& other) const;
    bool operator!=(const MyParamLinkText& other) const { return !(*this == other); }
    bool operator==(const MyParamLinkText* other) const;
    // Shares the other record's item.
    MyParamLinkText& operator=(const MyParamLinkText& other);
    MyParamLinkText& operator=(const MyParamLinkText* other);

private:
    QExplicitlySharedDataPointer<MyTextItem> m_itemText;
};
