#include "core/params/myparamlinktext.h"

MyParamLinkText::MyParamLinkText()
{
    setParamType(ParamKindLinkText);
}

MyParamLinkText::~MyParamLinkText() = default;

void MyParamLinkText::setItemText(const QExplicitlySharedDataPointer<MyTextItem>& item)
{
    if (item == m_itemText)
        return;
    m_itemText = item;
}

QString MyParamLinkText::getText() const
{
    return m_itemText ? m_itemText->getCurrentText() : QString();
}

bool MyParamLinkText::operator==(const MyParamLinkText& other) const
{
    return getText() == other.getText() && QBaseParam::operator==(other);
}

bool MyParamLinkText::operator==(const MyParamLinkText* other) const
{
    return other && *this == *other;
}

MyParamLinkText& MyParamLinkText::operator=(const MyParamLinkText& other)
{
    if (&other == this)
        return *this;
    m_itemText = other.m_itemText;
    QBaseParam::operator=(other);
    return *this;
}

MyParamLinkText& MyParamLinkText::operator=(const MyParamLinkText* other)
{
    if (other)
        *this = *other;
    return *this;
}
