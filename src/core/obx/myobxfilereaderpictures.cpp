/*
 * Reduces the names in the picture table to plain file names and rebuilds the picture lists of two
 * module types from chained list entries. convertSPicturesPath rewrites the table records in
 * place, and rebuildVokenPictureLists reads those same records through the list entries, so the
 * conversion has to run first. The other way round, a library path would lose its folders but keep
 * the marker prefix and the old extension. Both pass names through barePictureName, which keeps
 * folder parts out of the lists.
 */
#include "core/obx/myobxfilereader.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseiodefs.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/project/myobxmanager.h"

#include <QRegularExpression>
#include <QSet>
#include <QtDebug>
#include <QtEndian>

#include <cstring>

namespace {

// Older files name pictures by their path in the picture library.
const QRegularExpression& flatPictureReaderPictures()
{
    // The middle part is greedy, so the last marker in the name counts. "flat/x-B1-2-lamp.bmp"
    // gives "-B1-2-" as capture 2 and "lamp.bmp" as capture 3.
    static const QRegularExpression expression(QStringLiteral("^flat(\\\\|/).*(-B[0-9]-[0-9A-Z]-|-Prg-)(.*)"),
                                               QRegularExpression::CaseInsensitiveOption);
    return expression;
}

const QRegularExpression& buttonPictureReaderPictures()
{
    // Capture 1 is greedy after a B and a digit: "B2/sub/key.png" gives "key.png" as capture 3.
    // "Prg/sub/key.png" still gives "sub/key.png", and barePictureName removes the remaining
    // folder.
    static const QRegularExpression expression(QStringLiteral("^(B[0-9].*|Prg)(\\\\|/)(.*)"),
                                               QRegularExpression::CaseInsensitiveOption);
    return expression;
}

bool isVokenModuleTypeReaderPictures(int type)
{
    return type == QBaseModuleDefs::XVOKEN01 || type == QBaseModuleDefs::XJALEN02;
}

} // namespace

// Keeps what follows the last slash, backslash or colon, whatever the platform. In
// "C:\pics\lamp.png" the last separator is at position 7, so the name starts at 8. A name that
// ends in a separator, or is "." or "..", comes back empty, which both callers treat as no
// picture.
QString MyObxFileReader::barePictureName(const QString& name)
{
    int start = 0;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            start = i + 1;
    }
    const QString bare = name.mid(start).trimmed();
    if (bare == QLatin1String(".") || bare == QLatin1String(".."))
        return QString();
    return bare;
}

bool MyObxFileReader::convertSPicturesPath()
{
    const int count = m_tables.GetTableCount(MyObxFileTables56::TablePictures);
    for (int index = 0; index < count; ++index) {
        auto* record = static_cast<MyObxFileTables56::SPicturesV1*>(m_tables.getItemInObx(MyObxFileTables56::TablePictures, quint16(index)));
        if (!record || record->used == 0)
            continue;
        // The length is bounded by the field size, since a name that fills the field has no
        // closing NUL.
        const QString name = QString::fromLatin1(record->name, int(qstrnlen(record->name, sizeof(record->name))));
        QString converted = name;
        const QRegularExpressionMatch flat = flatPictureReaderPictures().match(name);
        if (flat.hasMatch()) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderpictures Picture name converted").noquote()
                << "Picture name converted:" << flat.captured(2) << flat.captured(3);
            converted = flat.captured(3);
            // Only library paths change their extension; "lamp.BMP" becomes "lamp.png". Button
            // names keep the one they have.
            converted.replace(QLatin1String(".bmp"), QLatin1String(".png"), Qt::CaseInsensitive);
        } else {
            const QRegularExpressionMatch button = buttonPictureReaderPictures().match(name);
            if (button.hasMatch()) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderpictures Picture name converted (71)").noquote()
                    << "Picture name converted:" << button.captured(1) << button.captured(3);
                converted = button.captured(3);
            }
        }
        // A picture is a file of the picture folder: never a path.
        converted = barePictureName(converted);
        // A name that is already bare leaves its record untouched, so a second run changes
        // nothing.
        if (converted == name)
            continue;
        // The record stays in use with an empty name; the list rebuild later skips it but still
        // follows the chain past it.
        if (converted.isEmpty())
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderpictures Picture name at offset").noquote()
                << "Picture name at offset" << index << "is no file name: no picture";
        // One byte is held back so that the field keeps a closing NUL.
        const QByteArray bytes = converted.toLatin1().left(int(sizeof(record->name)) - 1);
        // Clearing the whole field first removes the tail of the longer old name, which would
        // otherwise remain behind the new one.
        std::memset(record->name, 0, sizeof(record->name));
        std::memcpy(record->name, bytes.constData(), size_t(bytes.size()));
    }
    return true;
}

// Follows, for each output of a matching module, the chain of list entries from the output's start
// offset. Damage in a chain ends that chain only: the pictures read before it are kept and the
// next output is still handled.
void MyObxFileReader::rebuildVokenPictureLists()
{
    const QTextCodec* codec = m_tables.getMainCodec();
    for (QBaseModule* module : m_project.getModuleList()) {
        if (!isVokenModuleTypeReaderPictures(module->getModuleType()))
            continue;
        auto* voken = dynamic_cast<MyBaseVokenModule*>(module);
        if (!voken) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderpictures is not a MyBaseVokenModule").noquote()
                << module->getModuleNameWithAdr(false, false) << "is not a MyBaseVokenModule";
            continue;
        }
        // Collects over all outputs of the module, while each output also receives its own
        // pictures one by one.
        QList<MyZvEnum::pictureListData> pictures;
        const int outputs = voken->getNumberOfIo(QBaseIoDefs::TypeVokenOutIo);
        for (int n = 0; n < outputs; ++n) {
            auto* output = dynamic_cast<QVokenOutIo*>(voken->getIo(QBaseIoDefs::TypeVokenOutIo, n));
            if (!output) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderpictures Not an QVokenOutIo")
                    << "Not an QVokenOutIo" << n;
                continue;
            }
            // Fresh for each output, so two outputs may share a chain; its pictures then stand
            // twice in the module's list.
            QSet<quint16> visited;
            quint16 index = output->getOutParamConst()->getZv2_pictList_Offset();
            // Offset 0 ends the chain, so entry 0 can never be part of a list.
            while (index != 0) {
                // Each entry is taken once: a chain that comes back ends there.
                if (visited.contains(index)) {
                    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderpictures Picture list chain loops back to")
                        << "Picture list chain loops back to offset" << index;
                    break;
                }
                visited.insert(index);
                const auto* entry = static_cast<const MyObxFileTables56::SPictListV1*>(m_tables.getItemInObx(MyObxFileTables56::TablePictList, index));
                if (!entry || entry->used == 0) {
                    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderpictures No SPicLst entry not found at")
                        << "No SPicLst entry not found at offset" << index;
                    break;
                }
                if (entry->pictureTable != MyObxFileTables56::TablePictures) {
                    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderpictures Bad table used to refer to IO")
                            .nospace()
                        << "Bad table used to refer to IO picturess. PICTURES ("
                        << int(MyObxFileTables56::TablePictures) << ") expected, got " << int(entry->pictureTable);
                    break;
                }
                int fatPosition = 0;
                int pictureIndex = 0;
                // Splits the entry into the position stored as fatOffset and the index of the
                // picture record.
                MyObxFileTablesFiller56::fillObject(fatPosition, pictureIndex, *entry);
                const auto* record =
                    static_cast<const MyObxFileTables56::SPicturesV1*>(m_tables.getItemInObx(MyObxFileTables56::TablePictures, quint16(pictureIndex)));
                if (!record || record->used == 0) {
                    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderpictures No SPicture entry not found at")
                        << "No SPicture entry not found at offset" << pictureIndex;
                    break;
                }
                QString name;
                MyObxFileTablesFiller56::fillObject(name, *record, codec);
                name = barePictureName(name);
                if (name.isEmpty()) {
                    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderpictures Picture without file name")
                        << "Picture without file name skipped at offset" << pictureIndex;
                } else {
                    MyZvEnum::pictureListData picture;
                    // Wraps to 0xFFFFFFFF, the largest unsigned value.
                    picture.pictureId = quint32(-1);
                    picture.fatOffset = quint32(fatPosition);
                    picture.systemFlag = false;
                    picture.pictureName = name;
                    pictures.append(picture);
                    output->addPictureData(picture);
                }
                index = qFromLittleEndian(entry->next);
            }
            // Set again after each output with the list so far; the last call leaves the complete
            // one.
            voken->setPictureImageList(pictures);
        }
        // Comes after the lists are filled, and also runs for a module without outputs.
        voken->createScreenLayout();
    }
}
