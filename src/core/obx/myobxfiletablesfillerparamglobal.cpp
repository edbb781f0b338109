#include "core/obx/myobxfiletablesfiller56.h"

#include "core/params/mydyndnsitem.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamglobal.h"
#include "core/project/mytolmrecord.h"

#include <QTextCodec>
#include <QTimeZone>

bool MyObxFileTablesFiller56::fillObject(MyParamGlobal& param, const MyObxFileTables56::SParamGlobalV10& record)
{
    // City, flags, language, code page and the absence and frost
    // temperatures as the record codec reads them; texts as UTF-8.
    const QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof(record)));
    MyParamGlobal read(param);
    MyTolmRecord::decodeParamGlobal(bytes, read, QTextCodec::codecForName("UTF-8"));

    MyNtpInfo ntp = read.getNtpInfo();
    const QTimeZone systemZone = QTimeZone::systemTimeZone();
    ntp.setTimeZone(systemZone.isValid() ? systemZone.id() : QByteArray(MyNtpInfo::DefaultTimeZone));
    read.setNtpInfo(ntp);

    // Computed in single precision, as the masters do.
    read.setDefautIncStep(double(float(record.incTenths) / 10.0f + float(record.incWhole)));

    // A new entry: the DynDNS service, on exactly when an alias is given.
    const MyDynDnsItem decoded = read.getDynDnsItem();
    MyDynDnsItem dynDns;
    dynDns.setUserName(decoded.getUserName());
    dynDns.setAlias(decoded.getAlias());
    dynDns.setPassword(decoded.getPassword());
    dynDns.setService(MyDynDnsItem::ServiceDynDns);
    dynDns.setEnabled(!decoded.getAlias().isEmpty());
    read.setDynDnsItem(dynDns);

    param = read;
    return true;
}
