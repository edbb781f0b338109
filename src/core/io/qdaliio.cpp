/*
 * Keeps the status of one DALI output and answers the icon, label and condition queries from its
 * level. New states come in through setStatus or setDimIoStatus, and resetStatus clears them; each
 * change to the status raises the serial by which views notice that they must redraw. The
 * parameter block is a version followed by the base class's block.
 */
#include "core/io/qdaliio.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

QDaliIo::QDaliIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeDaliIo, number)
{
    m_isFollowable = true;
    m_onChangeEnabled = true;
    // This promises that every write of m_status calls countStatusChange; a new writer that left
    // it out would let views skip a changed output.
    m_countsStatusChanges = true;
    const int ioType = int(getQBaseIoType());
    // These are the four actions isStatusMatches handles; one added here needs a case there, or it
    // is logged and never met.
    setConditionActions({MyCondition::CondActOn, MyCondition::CondActOff,
                         MyCondition::CondActLevelHigher,
                         MyCondition::CondActLevelLower}, ioType);
    setImage(7, 0);
    setImage(24, 1);
    setIoName(tr("Dali %1").arg(number));
    setIconOff(QStringLiteral(":/Icons/DaliOffIco"));
    setIconOn(QStringLiteral(":/Icons/DaliOnIco"));
}

QDaliIo::~QDaliIo() = default;

bool QDaliIo::isAway() const
{
    return m_away;
}

bool QDaliIo::getIconStatus() const
{
    return m_status.getValue() != 0;
}

QString QDaliIo::getLabelStatus() const
{
    return QStringLiteral("%1%").arg(m_status.getValue());
}

MyCondition::ConditionResult QDaliIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                      const QVariant& value) const
{
    const int level = m_status.getValue();
    switch (action) {
    case MyCondition::CondActOn:
        return level != 0 ? MyCondition::CondMet : MyCondition::CondNotMet;
    case MyCondition::CondActOff:
        return level == 0 ? MyCondition::CondMet : MyCondition::CondNotMet;
    // Both level tests are strict: at level 50 with a threshold of 50, neither higher nor lower is
    // met. A value that does not convert to a number compares as 0.
    case MyCondition::CondActLevelHigher:
        return level > value.toInt() ? MyCondition::CondMet : MyCondition::CondNotMet;
    case MyCondition::CondActLevelLower:
        return level < value.toInt() ? MyCondition::CondMet : MyCondition::CondNotMet;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qdaliio Action") << "Action" << int(action) << "not handled for QDaliIo";
        return MyCondition::CondNotMet;
    }
}

bool QDaliIo::setStatus(const MyXseluIoStatus& status)
{
    // An equal status is still accepted while none has been received, so an all-zero report after
    // resetStatus marks the output as known.
    if (status == m_status && isInitialStatusReceived())
        return false;
    m_status = status;
    countStatusChange();
    setInitialStatus(true);
    return true;
}

void QDaliIo::setDimIoStatus(quint8 level)
{
    // Only the level changes; the other status fields and the received flag stay as they were.
    if (level != m_status.getValue()) {
        m_status.setValue(level);
        countStatusChange();
    }
}

QString QDaliIo::getRiseTimeValue(int code)
{
    static const char* const Texts[] = {"0",  "0.7",  "1",  "1.4",  "2.0", "2.8",  "4.0", "5.6",
                                        "8.0", "11.3", "16.0", "22.6", "32",  "45.2", "64",  "90.5"};
    // Code 3 gives "1.4"; 16 is past the last entry and gives "?".
    if (code < 0 || code >= int(sizeof(Texts) / sizeof(Texts[0])))
        return QStringLiteral("?");
    return QString::fromLatin1(Texts[code]);
}

void QDaliIo::resetStatus()
{
    setInitialStatus(false);
    MyXseluIoStatus zero;
    zero.setValue(0);
    zero.setDimStat(MyXseluIoStatus::DimStates());
    zero.setHwStat(QFlags<MyXseluIoStatus::HwState>());
    m_status = zero;
    countStatusChange();
}

void QDaliIo::serializeParam(QDataStream& out) const
{
    out << ParamVersion;
    QBaseIo::serializeParam(out);
}

void QDaliIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    // On an unknown version the base block is left unread.
    if (!readParamVersion(in, "QDaliIo", version, {ParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}
