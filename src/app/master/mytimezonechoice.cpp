#include "app/master/mytimezonechoice.h"

#include "core/foundation/mydatetime.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QSet>
#include <QTextStream>
#include <QTimeZone>

static void initTimeZoneChoiceResources()
{
    // The app layer is a static library: its resources link in on request.
    Q_INIT_RESOURCE(docs);
}

QList<QByteArray> MyTimeZoneChoice::masterZoneIds()
{
    initTimeZoneChoiceResources();
    QSet<QString> known;
    QFile zoneFile(QStringLiteral(":/docs/xjerv02-tz.txt"));
    if (zoneFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&zoneFile);
        while (!in.atEnd())
            known.insert(in.readLine());
    }
    QList<QByteArray> ids;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        if (known.contains(QString::fromLatin1(id)))
            ids.append(id);
    }
    return ids;
}

void MyTimeZoneChoice::fillCombo(QComboBox* combo)
{
    for (const QByteArray& id : masterZoneIds())
        combo->addItem(QString::fromLatin1(id), id);
}

int MyTimeZoneChoice::selectZone(QComboBox* combo, const QByteArray& zoneId)
{
    int index = zoneId.isEmpty() ? -1 : combo->findData(zoneId);
    if (index < 0 && !zoneId.isEmpty()) {
        // Only what the framework shows of it: up to a zero it may hold.
        const int end = zoneId.indexOf('\0');
        const QString shown = QString::fromLatin1(end < 0 ? zoneId : zoneId.left(end));
        const QString text = MyDateTime::timeZone(zoneId).isValid()
                                 ? shown
                                 : QCoreApplication::translate("MyTimeZoneChoice", "%1 (unknown on this computer)")
                                       .arg(shown);
        combo->addItem(text, zoneId);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
    return index;
}

QStringList MyTimeZoneChoice::splitServerNames(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

void MyTimeZoneChoice::initServerField(QLineEdit* edit, const QString& toolTipIntro)
{
    edit->setText(QStringLiteral("0.pool.ntp.org"));
    edit->setToolTip(toolTipIntro + QStringLiteral("\"0.pool.ntp.org 1.pool.ntp.org\""));
}

void MyTimeZoneChoice::setTitlesBold(std::initializer_list<QGroupBox*> boxes)
{
    for (QGroupBox* box : boxes) {
        QFont title = box->font();
        title.setBold(true);
        box->setFont(title);
        for (QWidget* child : box->findChildren<QWidget*>()) {
            QFont font = child->font();
            font.setWeight(QFont::Normal);
            child->setFont(font);
        }
    }
}
