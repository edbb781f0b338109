#include "core/io/mybasetextio.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>

namespace {

// True when the units from pos read tag, letters in any case.
bool tagAt(const QString& text, int pos, QLatin1String tag)
{
    return text.size() - pos >= tag.size()
        && QStringRef(&text, pos, tag.size()).compare(tag, Qt::CaseInsensitive) == 0;
}

char byteOf(QChar unit)
{
    return unit.unicode() > 0xFF ? '\0' : char(unit.unicode());
}

} // namespace

MyBaseTextIo::MyBaseTextIo(QBaseModule* module, const QBaseIoDefs::TypeIo& type, const int& number,
                           const QString& name, const char* className, qint32 ownVersion)
    : QBaseIo(module, type, number)
    , m_className(className)
    , m_ownVersion(ownVersion)
{
    setEnableForScreen(false);
    setEnableForMemo(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    setEnableForCondition(false);
    setEnableForAmbiance(false);
    setHiddenScreen(true);
    setIconOn(QStringLiteral(":/Icons/TextInIco"));
    setIconOff(QStringLiteral(":/Icons/TextInIco"));
    setIoName(name);
}

QStringList MyBaseTextIo::getTextList() const
{
    QStringList texts;
    for (const QExplicitlySharedDataPointer<MyTextItem>& item : m_textList)
        texts.append(item ? item->getCurrentText() : QString());
    return texts;
}

void MyBaseTextIo::addTextItem(QExplicitlySharedDataPointer<MyTextItem> item)
{
    if (!m_textList.contains(item))
        m_textList.append(item);
}

QByteArray MyBaseTextIo::replaceExtendedTag(const QString& text, bool extended)
{
    QByteArray bytes;
    int pos = 0;
    while (pos < text.size()) {
        const QChar unit = text.at(pos);
        if (unit == QLatin1Char('<')) {
            if (tagAt(text, pos, QLatin1String("<LF>"))) {
                bytes.append('\n');
                pos += 4;
                continue;
            }
            if (tagAt(text, pos, QLatin1String("<CR>"))) {
                bytes.append('\r');
                pos += 4;
                continue;
            }
            if (tagAt(text, pos, QLatin1String("<TAB>"))) {
                bytes.append('\t');
                pos += 5;
                continue;
            }
        }
        if (!extended || unit != QLatin1Char('<')) {
            bytes.append(byteOf(unit));
            ++pos;
            continue;
        }
        if (pos + 1 < text.size() && text.at(pos + 1) == QLatin1Char('<')) {
            bytes.append('<');
            pos += 2;
            continue;
        }
        if (text.size() - pos >= 4 && text.at(pos + 3) == QLatin1Char('>')) {
            // Text that is not a number reads as 0, as the master does.
            const uint value = text.midRef(pos + 1, 2).toUInt();
            if (value <= 31) {
                bytes.append(char(value));
                pos += 4;
                continue;
            }
        }
        bytes.append('<');
        ++pos;
    }
    return bytes;
}

void MyBaseTextIo::resetStatus()
{
    setInitialStatus(false);
}

MyCondition::ConditionResult MyBaseTextIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                            const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void MyBaseTextIo::serializeParam(QDataStream& out) const
{
    out << m_ownVersion;
    out << ParamVersion;
    QBaseIo::serializeParam(out);
}

void MyBaseTextIo::deSerializeTextRecord(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "MyBaseTextIo", version, {ParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}

void MyBaseTextIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    bool olderForm = false;
    switch (MyStreamTools::readVersionOrOlderForm(in, version, m_ownVersion, quint32(ParamVersion), olderForm)) {
    case MyStreamTools::VersionKnown:
        if (olderForm)
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasetextio deSerializeParam : unhandled old").nospace()
                << m_className << "::deSerializeParam : unhandled old version. Rollback.";
        deSerializeTextRecord(in);
        return;
    case MyStreamTools::VersionUnknown:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasetextio Version")
            << "Version" << version << "of" << m_className << getIoName(false) << "parameters not handled !!";
        return;
    case MyStreamTools::VersionUnreadable:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasetextio Unable to deSerializeParam")
            << m_className << ": Unable to deSerializeParam version";
        return;
    }
}
