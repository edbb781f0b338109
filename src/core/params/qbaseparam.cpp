#include "core/params/qbaseparam.h"

QBaseParam::QBaseParam(QBaseModule* module)
    : m_module(module)
{
}

QBaseParam::QBaseParam(QBaseIo* io)
    : m_io(io)
{
}

QBaseParam::~QBaseParam() = default;

quint32 QBaseParam::getVersion() const
{
    return m_version;
}

void QBaseParam::setVersion(const quint32& version)
{
    m_version = version;
}

bool QBaseParam::operator==(const QBaseParam& other) const
{
    return m_module == other.m_module
        && m_io == other.m_io
        && m_paramType == other.m_paramType
        && getVersion() == other.getVersion();
}

QBaseParam& QBaseParam::operator=(const QBaseParam& other)
{
    if (&other == this)
        return *this;
    m_module = other.m_module;
    m_io = other.m_io;
    m_paramType = other.m_paramType;
    m_version = other.m_version;
    return *this;
}
