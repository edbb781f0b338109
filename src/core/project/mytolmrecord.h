#pragma once

#include "core/project/masterrecords.h"

#include <QByteArray>
#include <QString>

class MyParamGlobal;
class QParamXolm;
class QTextCodec;

// The records of the first-generation touch screens (tables 51, 48 and 49) and
// the installation-wide record of older project files (table 14), as pure
// functions between owner values and record bytes. Decoders read into locals
// and change their outputs only when they return true.
namespace MyTolmRecord {

// Where a touch screen's layout starts: its display record in table 48 and
// the first details of its temperature and clock pages in table 49.
struct LayoutOffsets
{
    quint16 display = 0;
    quint16 tempPage = 0;
    quint16 clockPage = 0;
    bool operator==(const LayoutOffsets& o) const
    {
        return display == o.display && tempPage == o.tempPage && clockPage == o.clockPage;
    }
};

// The default layout: display 1, temperature page 1, clock page 2.
LayoutOffsets defaultLayoutOffsets();
// A display offset below 2 means the default layout.
bool usesDefaultLayout(const LayoutOffsets& offsets);

// STOLM_ParamV3 (table 51). The access code is written as four digits and a
// NUL; it is never logged.
QByteArray encodeTolmParam(const QParamXolm& param, const LayoutOffsets& offsets);
// A DHCP flag of 0 with a null address gives an empty host address. An access
// code that is not one to four decimal digits refuses the record.
bool decodeTolmParam(const QByteArray& record, QParamXolm& param, LayoutOffsets& offsets);

// The names of the display records.
QString displayScreenName(const QString& moduleName);
QString defaultDisplayScreenName();

// STOLM_Screen (table 48): a display, floor or room.
struct ScreenValues
{
    QString name;
    quint16 picture = 0;
    quint16 parent = 0;
    quint16 firstDetail = 0;
    quint16 detailCount = 0;
    bool operator==(const ScreenValues& o) const
    {
        return name == o.name && picture == o.picture && parent == o.parent && firstDetail == o.firstDetail
               && detailCount == o.detailCount;
    }
};
QByteArray encodeScreen(const ScreenValues& values, const QTextCodec* codec);
bool decodeScreen(const QByteArray& record, ScreenValues& values, const QTextCodec* codec);

// STOLM_ScreenData (table 49): one object of a screen or page.
struct ScreenDetailValues
{
    quint8 objectTable = 0;
    quint16 objectOffset = 0;
    quint16 next = 0;
    bool operator==(const ScreenDetailValues& o) const
    {
        return objectTable == o.objectTable && objectOffset == o.objectOffset && next == o.next;
    }
};
// The table bytes a detail may name: 2, 5, 9, 11, 20, 22, 39, 48.
bool isScreenDetailTable(quint8 table);
// An object of another table gives an empty array.
QByteArray encodeScreenDetail(const ScreenDetailValues& values);
bool decodeScreenDetail(const QByteArray& record, ScreenDetailValues& values);

// SParamGlobalV10 (table 14) into the installation-wide parameters: city,
// language (zv2LanguageToLocale), right-to-left, daylight-saving time, default
// set-point increment, trade-fair mode, code page (setCharsetFromRaw), DynDNS
// user, password and alias (texts in codec), absence and frost temperatures.
// The password is never logged.
bool decodeParamGlobal(const QByteArray& record, MyParamGlobal& param, const QTextCodec* codec);

} // namespace MyTolmRecord
