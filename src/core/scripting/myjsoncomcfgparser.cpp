#include "core/scripting/myjsoncomcfgparser.h"

#include "core/scripting/myjsonmodbuscomcfg.h"
#include "core/scripting/myjsonvaluereader.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QJsonObject>
#include <QJsonValue>

#include <limits>

namespace {

// The members of one level of the "config" node ("config." or
// "config.param."), each lookup logged and each failure written as that
// level's message.
class LevelMyJsonComCfgParser
{
public:
    // level holds the members; a missing member's warning shows the
    // "config" node, cut like every echoed value.
    LevelMyJsonComCfgParser(const QJsonValue& level, const QJsonValue& node, const char* prefix, QString& error)
        : m_node(node), m_object(level.toObject()), m_prefix(QLatin1String(prefix)), m_error(error)
    {}

    // The member, logged; false with the not-found message when absent.
    bool find(const QString& key, QJsonValue& value)
    {
        value = m_object.value(key);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsoncomcfgparser key read")
            << key << MyJsonValueReader::toShortText(value);
        if (!value.isUndefined())
            return true;
        m_error = m_prefix + key + QStringLiteral(" key not found !");
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myjsoncomcfgparser key not found").noquote()
            << m_prefix + key + QStringLiteral(" not found !") << MyJsonValueReader::toShortText(m_node);
        return false;
    }

    // A string member: false with the not-a-string message otherwise.
    bool findString(const QString& key, QString& text)
    {
        QJsonValue value;
        if (!find(key, value))
            return false;
        if (!value.isString()) {
            m_error = m_prefix + key + QStringLiteral(" key not a string !");
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myjsoncomcfgparser key not a string").noquote()
                << m_prefix + key + QStringLiteral(" not a string !") << MyJsonValueReader::toShortText(value);
            return false;
        }
        text = value.toString();
        return true;
    }

    // A number member that must fit its field whole.
    bool findUnsigned(const QString& key, const quint32& max, quint32& number)
    {
        QJsonValue value;
        if (!find(key, value))
            return false;
        if (MyJsonValueReader::toUnsigned(value, max, number))
            return true;
        return unexpected(key, value, m_prefix);
    }

    // The unexpected-value message; warningPrefix is the level the warning
    // names (the parity's warning leaves out the "param" level).
    bool unexpected(const QString& key, const QJsonValue& value, const QString& warningPrefix)
    {
        m_error = m_prefix + key + QStringLiteral(" contains unexpected value ! ") + MyJsonValueReader::toShortText(value);
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myjsoncomcfgparser key contains unexpected value").noquote()
            << warningPrefix + key + QStringLiteral(" contains unexpected value !")
            << MyJsonValueReader::toShortText(value);
        return false;
    }

    QJsonValue member(const QString& key) const { return m_object.value(key); }

private:
    QJsonValue m_node;
    QJsonObject m_object;
    QString m_prefix;
    QString& m_error;
};

constexpr quint32 intMaxMyJsonComCfgParser = quint32(std::numeric_limits<int>::max());

bool readSerialMyJsonComCfgParser(LevelMyJsonComCfgParser& param, MyJsonModbusComCfg& cfg)
{
    quint32 number = 0;
    if (!param.findUnsigned(QStringLiteral("baudrate"), intMaxMyJsonComCfgParser, number))
        return false;
    cfg.setBaudrate(int(number));
    if (!param.findUnsigned(QStringLiteral("databits"), intMaxMyJsonComCfgParser, number))
        return false;
    cfg.setDataBits(int(number));
    if (!param.findUnsigned(QStringLiteral("stopbits"), intMaxMyJsonComCfgParser, number))
        return false;
    cfg.setStopBits(int(number));

    const QString parityKey = QStringLiteral("parity");
    QString parity;
    if (!param.findString(parityKey, parity))
        return false;
    parity = parity.toLower();
    if (parity == QLatin1String("none"))
        cfg.setParity(MyJsonModbusComCfg::NoParity);
    else if (parity == QLatin1String("even"))
        cfg.setParity(MyJsonModbusComCfg::EvenParity);
    else if (parity == QLatin1String("odd"))
        cfg.setParity(MyJsonModbusComCfg::OddParity);
    else
        return param.unexpected(parityKey, param.member(parityKey), QStringLiteral("config."));
    return true;
}

bool readTcpMyJsonComCfgParser(LevelMyJsonComCfgParser& param, MyJsonModbusComCfg& cfg)
{
    QString host;
    if (!param.findString(QStringLiteral("host"), host))
        return false;
    cfg.setHost(host);
    quint32 port = 0;
    if (!param.findUnsigned(QStringLiteral("port"), 0xFFFF, port))
        return false;
    cfg.setPort(quint16(port));
    return true;
}

} // namespace

bool MyJsonComCfgParser::extractFromJson(const QJsonValue& node, MyJsonModbusComCfg& cfg, QString& error)
{
    LevelMyJsonComCfgParser config(node, node, "config.", error);
    const QString typeKey = QStringLiteral("type");
    QString type;
    if (!config.findString(typeKey, type))
        return false;
    type = type.toLower();

    // An absent "param", or one that is no object, has no members: its first
    // member read is reported missing.
    LevelMyJsonComCfgParser param(node.toObject().value(QStringLiteral("param")), node, "config.param.", error);
    if (type == QLatin1String("serial")) {
        cfg.setType(MyJsonModbusComCfg::ConnectionSerial);
        return readSerialMyJsonComCfgParser(param, cfg);
    }
    if (type == QLatin1String("tcp")) {
        cfg.setType(MyJsonModbusComCfg::ConnectionTcp);
        return readTcpMyJsonComCfgParser(param, cfg);
    }
    return config.unexpected(typeKey, config.member(typeKey), QStringLiteral("config."));
}
