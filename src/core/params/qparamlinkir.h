#pragma once

#include "core/params/qbaseparam.h"

// Output side of a link to an infrared emitter: the id of the code to send in
// the project's infrared code table.
class QParamLinkIr : public QBaseParam
{
public:
    QParamLinkIr();
    QParamLinkIr(const QParamLinkIr& other) = default;
    ~QParamLinkIr() override;

    int getLinkIdCode() const { return m_linkIdCode; }
    void setLinkIdCode(int id) { m_linkIdCode = id; }

    bool operator==(const QParamLinkIr& other) const;
    bool operator!=(const QParamLinkIr& other) const { return !(*this == other); }
    bool operator==(const QParamLinkIr* other) const;
    QParamLinkIr& operator=(const QParamLinkIr& other);
    QParamLinkIr& operator=(const QParamLinkIr* other);

private:
    qint32 m_linkIdCode = 0;
};
