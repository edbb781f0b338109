/*
 * Keeps the list behind the report: entries are appended or, when they must be read first,
 * prepended, then looked up by code, by position or joined into one text.
 */
#include "core/project/myobxconversioninfo.h"

void myObxConversionInfo::addError(ConversionError code, EventLevel level, const QString& description,
                                   const QByteArray& data, unsigned long object, bool userAction)
{
    Q_UNUSED(userAction)
    ErrorItem item;
    item.code = code;
    item.level = level;
    item.description = description;
    item.data = data;
    item.object = quint64(object);
    m_errors.append(item);
}

void myObxConversionInfo::addErrorFirst(ConversionError code, EventLevel level, const QString& description)
{
    // data stays empty and object 0, so the entry concerns the whole file.
    ErrorItem item;
    item.code = code;
    item.level = level;
    item.description = description;
    m_errors.prepend(item);
}

void myObxConversionInfo::clearInfo()
{
    m_errors.clear();
}

bool myObxConversionInfo::containsError(ConversionError code) const
{
    for (const ErrorItem& item : m_errors) {
        if (item.code == code)
            return true;
    }
    return false;
}

QString myObxConversionInfo::getInfoDescription(int index) const
{
    // Checked here because QList::at() requires a valid position: with two entries, 0 and 1 pass
    // while -1 and 2 give a null string.
    if (index < 0 || index >= m_errors.size())
        return QString();
    return m_errors.at(index).description;
}

QString myObxConversionInfo::getAllInfo() const
{
    QString all;
    for (const ErrorItem& item : m_errors)
        all += QStringLiteral("* ") + item.description + QLatin1Char('\n');
    return all;
}
