#pragma once

#include "core/io/qbaseio.h"
#include "core/project/mytextitem.h"

#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QStringList>

// Text channel of the serial interface module. It has no status of its own;
// it only keeps the project texts it is used with.
class MyBaseTextIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyBaseTextIo)

public:

    const QList<QExplicitlySharedDataPointer<MyTextItem>>& getListTextItem() const { return m_textList; }
    QStringList getTextList() const;
    // The same shared item is kept once; another item with equal text is added.
    void addTextItem(QExplicitlySharedDataPointer<MyTextItem> item);

    // The bytes sent for a text: "<LF>", "<CR>" and "<TAB>" always; in the
    // extended mode also "<nn>" for a control byte up to 31 and "<<" for "<".
    static QByteArray replaceExtendedTag(const QString& text, bool extended);

    // Texts have no status to match.
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    // The record of the subclass: its own version, then this class's record.
    // Records written before the subclass had a version of their own start
    // with this class's record; they are read from there.
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    static constexpr qint32 ParamVersion = 1;

protected:
    // className names the subclass in the reader's warnings; ownVersion is
    // the version of its record.
    MyBaseTextIo(QBaseModule* module, const QBaseIoDefs::TypeIo& type, const int& number, const QString& name,
                 const char* className, qint32 ownVersion);

private:
    void deSerializeTextRecord(QDataStream& in);

    const char* m_className;
    qint32 m_ownVersion;
    QList<QExplicitlySharedDataPointer<MyTextItem>> m_textList;
};
