#include "core/modules/mybusmoduletools.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QMetaType>
#include <QVector>
#include <QtEndian>

#include <utility>

namespace {

// The version's outcome as beginParamBlock answers it, with its log lines.
MyBusModuleTools::ParamBlock endParamBlockMyBusModuleTools(MyStreamTools::VersionRead result, qint32 read,
                                                           bool olderForm, const QString& logName, qint32* version)
{
    switch (result) {
    case MyStreamTools::VersionUnreadable:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybusmoduletools Unable to deSerializeParam").noquote()
            << logName + QLatin1String(" : Unable to deSerializeParam version");
        return MyBusModuleTools::ParamBlockUnreadable;
    case MyStreamTools::VersionKnown:
        if (olderForm) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybusmoduletools deSerializeParam : unhandled old").noquote()
                << logName + QLatin1String("::deSerializeParam : unhandled old version. Rollback.");
            return MyBusModuleTools::ParamBlockBaseOnly;
        }
        if (version)
            *version = read;
        return MyBusModuleTools::ParamBlockOwn;
    case MyStreamTools::VersionUnknown:
        break;
    }
    if (version)
        *version = read;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybusmoduletools Unexpected version, unable to").noquote()
        << logName + QLatin1String(": Unexpected version, unable to read param");
    return MyBusModuleTools::ParamBlockUnknown;
}

MyStreamTools::VersionRead readOneVersionMyBusModuleTools(QDataStream& in, qint32& version, qint32 known,
                                                          quint32 lastOlderVersion, bool& olderForm)
{
    return MyStreamTools::readVersionOrOlderForm(in, version, known, lastOlderVersion, olderForm);
}

// The same straight from the bytes: the version is looked at before it is
// taken, where the stream reads it in a transaction and rolls back an older
// form's start.
MyStreamTools::VersionRead readOneVersionMyBusModuleTools(MyByteReader& in, qint32& version, qint32 known,
                                                          quint32 lastOlderVersion, bool& olderForm)
{
    olderForm = false;
    if (in.status() == QDataStream::Ok && in.bytesLeft() >= qint64(sizeof(qint32))) {
        const qint32 ahead = qFromBigEndian<qint32>(in.current());
        if (quint32(ahead) <= lastOlderVersion) {
            version = ahead;
            olderForm = true;
            return MyStreamTools::VersionKnown;
        }
    }
    // The common case: this model's own version.
    if (in.takeKnownVersion(version, {known}))
        return MyStreamTools::VersionKnown;
    qint32 read = 0;
    in >> read;
    if (in.status() != QDataStream::Ok) {
        // An aborted transaction marks the stream corrupt, whatever it held.
        in.resetStatus();
        in.setStatus(QDataStream::ReadCorruptData);
        return MyStreamTools::VersionUnreadable;
    }
    version = read;
    if (read == known)
        return MyStreamTools::VersionKnown;
    MyStreamTools::refuseVersion(in);
    return MyStreamTools::VersionUnknown;
}

template <typename Stream>
MyBusModuleTools::ParamBlock beginOneVersionBlockMyBusModuleTools(Stream& stream, const QString& logName,
                                                                  qint32 ownVersion, quint32 lastOldVersion,
                                                                  qint32* version)
{
    qint32 read = 0;
    bool olderForm = false;
    const MyStreamTools::VersionRead result =
        readOneVersionMyBusModuleTools(stream, read, ownVersion, lastOldVersion, olderForm);
    return endParamBlockMyBusModuleTools(result, read, olderForm, logName, version);
}

} // namespace

MyBusModuleTools::ParamBlock MyBusModuleTools::beginParamBlock(QDataStream& stream, const QString& logName,
                                                               const QList<qint32>& ownVersions,
                                                               qint32* version)
{
    return beginParamBlock(stream, logName, ownVersions, 1, version);
}

MyBusModuleTools::ParamBlock MyBusModuleTools::beginParamBlock(QDataStream& stream, const QString& logName,
                                                               const QList<qint32>& ownVersions,
                                                               quint32 lastOldVersion, qint32* version)
{
    qint32 read = 0;
    bool olderForm = false;
    const MyStreamTools::VersionRead result =
        MyStreamTools::readVersionOrOlderForm(stream, read, ownVersions, lastOldVersion, olderForm);
    return endParamBlockMyBusModuleTools(result, read, olderForm, logName, version);
}

MyBusModuleTools::ParamBlock MyBusModuleTools::beginParamBlock(QDataStream& stream, const QString& logName,
                                                               qint32 ownVersion, qint32* version)
{
    return beginOneVersionBlockMyBusModuleTools(stream, logName, ownVersion, 1, version);
}

QStringList MyBusModuleTools::numberedIoNames(const QString& pattern, const QString& model, int count)
{
    struct NameSeries
    {
        QString pattern;
        QString model;
        QStringList names;
    };
    // A handful of series: one per model and language in use.
    constexpr int SeriesKept = 32;
    thread_local QVector<NameSeries> series;
    NameSeries* found = nullptr;
    for (NameSeries& candidate : series) {
        if (candidate.pattern == pattern && candidate.model == model) {
            found = &candidate;
            break;
        }
    }
    if (!found) {
        if (series.size() >= SeriesKept)
            series.clear();
        series.append(NameSeries{pattern, model, QStringList()});
        found = &series.last();
    }
    for (int k = found->names.size(); k < count; ++k)
        found->names.append(pattern.arg(model, QString::number(k + 1)));
    return found->names;
}

namespace {

// The series asked for while a names scope is held, by the addresses of the
// pattern's source text and context and of the model text's characters.
struct NamesScopeSeries
{
    const char* context = nullptr;
    const char* pattern = nullptr;
    const QChar* model = nullptr;
    QStringList names;
};

struct NamesScopeState
{
    int depth = 0;
    QVector<NamesScopeSeries> series;
};

NamesScopeState& namesScopeState()
{
    thread_local NamesScopeState state;
    return state;
}

} // namespace

MyBusModuleTools::NamesScope::NamesScope()
{
    ++namesScopeState().depth;
}

MyBusModuleTools::NamesScope::~NamesScope()
{
    NamesScopeState& state = namesScopeState();
    if (--state.depth == 0)
        state.series.clear();
}

QStringList MyBusModuleTools::numberedIoNames(const char* context, const char* pattern, const QString& model,
                                              int count)
{
    NamesScopeState& state = namesScopeState();
    if (state.depth == 0)
        return numberedIoNames(QCoreApplication::translate(context, pattern), model, count);
    // The characters of a model text at one address are that text: a literal's.
    // A text made on the heap may have been freed and its address reused, so
    // only literals are kept by address.
    const bool literal = const_cast<QString&>(model).data_ptr()->ref.isStatic();
    for (NamesScopeSeries& kept : state.series) {
        if (literal && kept.context == context && kept.pattern == pattern && kept.model == model.constData()) {
            if (kept.names.size() < count)
                kept.names = numberedIoNames(QCoreApplication::translate(context, pattern), model, count);
            return kept.names;
        }
    }
    const QStringList names = numberedIoNames(QCoreApplication::translate(context, pattern), model, count);
    if (literal && state.series.size() < 32)
        state.series.append(NamesScopeSeries{context, pattern, model.constData(), names});
    return names;
}

void MyBusModuleTools::serializeBaseOnly(QDataStream& stream, const QBaseModule& module, qint32 version)
{
    stream << version;
    module.QBaseModule::serializeParam(stream);
}

void MyBusModuleTools::deSerializeBaseOnly(QDataStream& stream, QBaseModule& module, const QString& logName,
                                           qint32 version)
{
    readModelBlock(stream, logName, version, [&]() { module.QBaseModule::deSerializeParam(stream); });
}

void MyBusModuleTools::writeModelBlock(QDataStream& stream, qint32 version, const std::function<void()>& writeFamily)
{
    stream << version;
    if (writeFamily)
        writeFamily();
}

void MyBusModuleTools::readModelBlock(QDataStream& stream, const QString& logName, qint32 version,
                                      const std::function<void()>& readFamily, quint32 lastOldVersion)
{
    switch (beginOneVersionBlockMyBusModuleTools(stream, logName, version, lastOldVersion, nullptr)) {
    case ParamBlockBaseOnly:
    case ParamBlockOwn:
        if (readFamily)
            readFamily();
        break;
    case ParamBlockUnreadable:
    case ParamBlockUnknown:
        break;
    }
}

bool MyBusModuleTools::beginModelBlock(MyByteReader& in, const QString& logName, qint32 version,
                                       quint32 lastOldVersion)
{
    switch (beginOneVersionBlockMyBusModuleTools(in, logName, version, lastOldVersion, nullptr)) {
    case ParamBlockBaseOnly:
    case ParamBlockOwn:
        return true;
    case ParamBlockUnreadable:
    case ParamBlockUnknown:
        break;
    }
    return false;
}

bool MyBusModuleTools::isPushForModule(const QBaseModule& module, const MyStatusData& push)
{
    if (push.getAdrAbsolue() != module.getAbsoluteAdr()) {
        // Once per push for another module: counted over time.
        MY_LOG_REPEATS(QtWarningMsg, "push for another address", QStringLiteral("Wrong absolute address, abort"));
        return false;
    }
    return true;
}

bool MyBusModuleTools::acceptPush(QBaseModule& module, const MyStatusData& push)
{
    if (!isPushForModule(module, push))
        return false;
    module.setAway(false);
    return true;
}

MyStatusData MyBusModuleTools::applyStatusPush(QBaseModule& module, const MyStatusData& push,
                                               const StatusPairHandler& handler)
{
    if (!acceptPush(module, push))
        return MyStatusData();

    // Most pushes change every pair they carry: the result then shares the
    // push's list, and a list of its own is made only from the first pair
    // that changes nothing.
    const MyStatusData::IoStatusList& pairs = push.getIoStatusList();
    MyStatusData::IoStatusList changed;
    bool allChanged = true;
    for (int index = 0; index < pairs.size(); ++index) {
        const QPair<int, QVariant>& pair = pairs.at(index);
        QBaseIo* io = module.getIo(push.getType(), pair.first);
        const bool applied = handler && handler(io, pair);
        if (allChanged) {
            if (applied)
                continue;
            allChanged = false;
            changed.reserve(pairs.size() - 1);
            for (int before = 0; before < index; ++before)
                changed.append(pairs.at(before));
        } else if (applied) {
            changed.append(pair);
        }
    }

    MyStatusData result;
    result.setType(push.getType());
    result.setAdrAbsolue(module.getAbsoluteAdr());
    if (allChanged) {
        if (!pairs.isEmpty())
            result.setIoStatusList(pairs);
    } else if (!changed.isEmpty()) {
        result.setIoStatusList(std::move(changed));
    }
    return result;
}

MyStatusData MyBusModuleTools::applyAddressedPush(QBaseModule& module, const MyStatusData& push,
                                                  const StatusPairHandler& handler)
{
    return applyStatusPush(module, push, [&handler](QBaseIo* io, const QPair<int, QVariant>& pair) {
        return io && handler && handler(io, pair);
    });
}

MyStatusData MyBusModuleTools::makeStatus(const QBaseIoDefs::TypeIo& type, quint32 absoluteAdr,
                                          const QList<QPair<int, QVariant>>& pairs)
{
    MyStatusData status;
    if (pairs.isEmpty())
        return status;
    status.setType(type);
    status.setAdrAbsolue(absoluteAdr);
    status.setIoStatusList(pairs);
    return status;
}

bool MyBusModuleTools::holdsType(const QVariant& value, const char* typeName)
{
    if (!value.isValid() || !typeName)
        return false;
    // By id first: a type registered under an alias (a pair, say) reports its
    // full name, not the alias.
    const int id = QMetaType::type(typeName);
    if (id != QMetaType::UnknownType && value.userType() == id)
        return true;
    const char* name = value.typeName();
    return name && qstrcmp(name, typeName) == 0;
}

QString MyBusModuleTools::typeNameOf(const QVariant& value)
{
    const char* name = value.typeName();
    return name ? QString::fromLatin1(name) : QString();
}

QBaseIo* MyBusModuleTools::dynamicIoAt(const QBaseModule& module, const QBaseIoDefs::TypeIo& type, int index)
{
    const auto it = module.getDynamicIosConst().constFind(type);
    if (it == module.getDynamicIosConst().constEnd() || index < 0 || index >= it->size())
        return nullptr;
    return it->at(index);
}

int MyBusModuleTools::dynamicIoIndex(const QBaseModule& module, const QBaseIo* io)
{
    if (!io)
        return -1;
    const auto it = module.getDynamicIosConst().constFind(io->getQBaseIoType());
    if (it == module.getDynamicIosConst().constEnd())
        return -1;
    return it->indexOf(const_cast<QBaseIo*>(io));
}
