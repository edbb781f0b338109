#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <initializer_list>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QString;

// What the master time dialogs share: the time zones a master knows, the NTP
// server field and its reading, and the bold group titles.
class MyTimeZoneChoice
{
public:
    // The zones the platform knows, in its order, that the masters' zone list
    // ":/docs/xjerv02-tz.txt" holds (exact, case-sensitive).
    static QList<QByteArray> masterZoneIds();
    // Appends each of them, text and data the identifier.
    static void fillCombo(QComboBox* combo);
    // Selects the item of zoneId. A stored id the list lacks is appended and
    // selected, so an untouched dialog writes it back; its text says when this
    // computer's zone database does not know it. An empty id selects nothing.
    // Answers the index selected, -1 for none.
    static int selectZone(QComboBox* combo, const QByteArray& zoneId);
    // NTP servers as typed: split at every single space, empty names kept.
    static QStringList splitServerNames(const QString& text);
    // The first public pool server, and the tool tip: toolTipIntro followed by
    // an example pair in double quotes.
    static void initServerField(QLineEdit* edit, const QString& toolTipIntro);
    // Bold titles over normal contents: each box's own font is bold.
    static void setTitlesBold(std::initializer_list<QGroupBox*> boxes);
};
