#include "core/params/qparamdimmer.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>

QParamDimmer::QParamDimmer()
{
    setParamType(ParamKindDimmer);
}

bool QParamDimmer::validateOutMode(const int& raw, OutMode& out)
{
    switch (raw) {
    case OutModeSingleEdge:
    case OutModeNotSingleEdge:
        out = OutMode(raw);
        return true;
    default:
        out = OutModeNotSingleEdge;
        return false;
    }
}

bool QParamDimmer::validateDimProfile(const int& raw, DimProfile& out)
{
    switch (raw) {
    case DimProfile0:
    case DimProfile1:
    case DimProfile2:
        out = DimProfile(raw);
        return true;
    default:
        out = DimProfile0;
        return false;
    }
}

bool QParamDimmer::operator==(const QParamDimmer& other) const
{
    return getUseMemo() == other.getUseMemo()
        && getValMemo() == other.getValMemo()
        && getValMin() == other.getValMin()
        && getValMax() == other.getValMax()
        && getOutMode() == other.getOutMode()
        && getDimProfile() == other.getDimProfile()
        && getBoostvalue() == other.getBoostvalue()
        && getBeginAtMinValue() == other.getBeginAtMinValue()
        && getCancelDediVar() == other.getCancelDediVar()
        && QBaseParam::operator==(other);
}

bool QParamDimmer::operator==(const QParamDimmer* other) const
{
    return other && *this == *other;
}

QParamDimmer& QParamDimmer::operator=(const QParamDimmer& other)
{
    if (&other == this)
        return *this;
    m_useMemo = other.getUseMemo();
    m_valMemo = other.getValMemo();
    m_valMin = other.getValMin();
    m_valMax = other.getValMax();
    m_outMode = other.getOutMode();
    m_dimProfile = other.getDimProfile();
    m_boostValue = other.getBoostvalue();
    m_beginAtMinValue = other.getBeginAtMinValue();
    m_cancelDediVar = other.getCancelDediVar();
    QBaseParam::operator=(other);
    return *this;
}

QParamDimmer& QParamDimmer::operator=(const QParamDimmer* other)
{
    if (other)
        *this = *other;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const QParamDimmer& param)
{
    out << QParamDimmer::StreamVersion
        << qint8(param.getOutMode())
        << qint8(param.getValMin())
        << qint8(param.getValMax())
        << qint8(param.getUseMemo())
        << qint8(param.getValMemo())
        << qint8(param.getBoostvalue())
        << qint8(param.getBeginAtMinValue())
        << qint8(param.getCancelDediVar())
        << qint8(param.getDimProfile());
    return out;
}

QDataStream& operator>>(QDataStream& in, QParamDimmer& param)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {0,
                                                                              QParamDimmer::StreamVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qparamdimmer version of QParamDimmer not")
            << "!! version of QParamDimmer not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    if (version == 0)
        return in;

    qint8 outMode = 0;
    qint8 valMin = 0;
    qint8 valMax = 0;
    qint8 useMemo = 0;
    qint8 valMemo = 0;
    qint8 boost = 0;
    qint8 beginAtMin = 0;
    qint8 cancelDediVar = 0;
    qint8 dimProfile = 0;
    // The record sits inside an I/O's block that is read from a project file;
    // whatever the device does, the I/O must not lose the rest of its block.
    try {
        in >> outMode >> valMin >> valMax >> useMemo >> valMemo >> boost >> beginAtMin >> cancelDediVar
            >> dimProfile;
    } catch (...) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qparamdimmer Unable to de-serialize") << "Unable to de-serialize";
        in.setStatus(QDataStream::ReadCorruptData);
    }
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qparamdimmer operator>>") << "operator>>"
                                                                       << "Unable to extract IO NG parameters";
        return in;
    }

    // Levels were written as signed bytes; the casts restore 0 to 255. A mode
    // or profile this program does not list is kept as stored and written back.
    param.setOutMode(QParamDimmer::OutMode(outMode));
    param.setBeginAtMinValue(quint8(beginAtMin));
    param.setBoostvalue(quint8(boost));
    param.setCancelDediVar(quint8(cancelDediVar));
    param.setUseMemo(quint8(useMemo));
    param.setValMemo(quint8(valMemo));
    param.setValMax(quint8(valMax));
    param.setValMin(quint8(valMin));
    param.setDimProfile(QParamDimmer::DimProfile(dimProfile));
    return in;
}
