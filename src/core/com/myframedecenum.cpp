#include "core/com/myframedecenum.h"

#include <array>

namespace {

struct FrameCommandEntry {
    MyFrameDecEnum::HDR_Command code;
    const char* name;
};

// Every command in code order; the names are the ones logged and shown.
constexpr FrameCommandEntry frameCommandEntries[] = {
    {MyFrameDecEnum::CONONE, "CONONE"},
    {MyFrameDecEnum::COACKN, "COACKN"},
    {MyFrameDecEnum::CONACK, "CONACK"},
    {MyFrameDecEnum::COBUSY, "COBUSY"},
    {MyFrameDecEnum::COREADY, "COREADY"},
    {MyFrameDecEnum::COCARDAWAY, "COCARDAWAY"},
    {MyFrameDecEnum::CODEBUGFRAME, "CODEBUGFRAME"},
    {MyFrameDecEnum::COSETDEBUGLVL, "COSETDEBUGLVL"},
    {MyFrameDecEnum::COGETDEBUGLVL, "COGETDEBUGLVL"},
    {MyFrameDecEnum::CODEBUGLVL, "CODEBUGLVL"},
    {MyFrameDecEnum::COWRITEMEM, "COWRITEMEM"},
    {MyFrameDecEnum::COREADMEM, "COREADMEM"},
    {MyFrameDecEnum::CODATAMEM, "CODATAMEM"},
    {MyFrameDecEnum::COERASEMEM, "COERASEMEM"},
    {MyFrameDecEnum::COTRANSSECTMEM, "COTRANSSECTMEM"},
    {MyFrameDecEnum::COASKTABLE, "COASKTABLE"},
    {MyFrameDecEnum::COTRANSTABLE, "COTRANSTABLE"},
    {MyFrameDecEnum::COTRANSIMG, "COTRANSIMG"},
    {MyFrameDecEnum::COWRITEMEMEXT, "COWRITEMEMEXT"},
    {MyFrameDecEnum::COREADMEMEXT, "COREADMEMEXT"},
    {MyFrameDecEnum::CODATAMEMEXT, "CODATAMEMEXT"},
    {MyFrameDecEnum::COERASEMEMEXT, "COERASEMEMEXT"},
    {MyFrameDecEnum::COCHECKSUMEXT, "COCHECKSUMEXT"},
    {MyFrameDecEnum::COASKDATA, "COASKDATA"},
    {MyFrameDecEnum::CODATA, "CODATA"},
    {MyFrameDecEnum::COSETDATA, "COSETDATA"},
    {MyFrameDecEnum::COTIME, "COTIME"},
    {MyFrameDecEnum::COASKTIME, "COASKTIME"},
    {MyFrameDecEnum::COASKVERSION, "COASKVERSION"},
    {MyFrameDecEnum::COVERSION, "COVERSION"},
    {MyFrameDecEnum::COTESTPROD, "COTESTPROD"},
    {MyFrameDecEnum::CORESETSOFT, "CORESETSOFT"},
    {MyFrameDecEnum::COMODELOADER, "COMODELOADER"},
    {MyFrameDecEnum::COMODEPROGRAM, "COMODEPROGRAM"},
    {MyFrameDecEnum::COGIVEMASTERID, "COGIVEMASTERID"},
    {MyFrameDecEnum::COASKMASTERID, "COASKMASTERID"},
    {MyFrameDecEnum::COANSMASTERID, "COANSMASTERID"},
    {MyFrameDecEnum::COMODEMASTER, "COMODEMASTER"},
    {MyFrameDecEnum::COASKMODEMASTER, "COASKMODEMASTER"},
    {MyFrameDecEnum::COFRAMECOPY, "COFRAMECOPY"},
    {MyFrameDecEnum::COINITAPP, "COINITAPP"},
    {MyFrameDecEnum::COINITREPORT, "COINITREPORT"},
    {MyFrameDecEnum::COSILENCE, "COSILENCE"},
    {MyFrameDecEnum::COSCAN, "COSCAN"},
    {MyFrameDecEnum::COHELLO, "COHELLO"},
    {MyFrameDecEnum::COGIVELOCALADR, "COGIVELOCALADR"},
    {MyFrameDecEnum::COREADLOCALADR, "COREADLOCALADR"},
    {MyFrameDecEnum::COGIVEABSOLADR, "COGIVEABSOLADR"},
    {MyFrameDecEnum::COREADABSOLADR, "COREADABSOLADR"},
    {MyFrameDecEnum::COGIVENBRMOD, "COGIVENBRMOD"},
    {MyFrameDecEnum::COGIVEGSMIMEI, "COGIVEGSMIMEI"},
    {MyFrameDecEnum::COINFONEWCARDS, "COINFONEWCARDS"},
    {MyFrameDecEnum::CODIDRESET, "CODIDRESET"},
    {MyFrameDecEnum::COREADPARAM, "COREADPARAM"},
    {MyFrameDecEnum::COPARAMBUTTONS, "COPARAMBUTTONS"},
    {MyFrameDecEnum::COPARAMTEMPERAT, "COPARAMTEMPERAT"},
    {MyFrameDecEnum::COPARAMDIMMER, "COPARAMDIMMER"},
    {MyFrameDecEnum::COPARAMMODEM, "COPARAMMODEM"},
    {MyFrameDecEnum::COPARAMUART, "COPARAMUART"},
    {MyFrameDecEnum::COPARAMGSM, "COPARAMGSM"},
    {MyFrameDecEnum::COPARAMADRLOCAL, "COPARAMADRLOCAL"},
    {MyFrameDecEnum::COPARAMNEPO, "COPARAMNEPO"},
    {MyFrameDecEnum::COPARAMIRCODE, "COPARAMIRCODE"},
    {MyFrameDecEnum::COPARAMBACKLIGHT, "COPARAMBACKLIGHT"},
    {MyFrameDecEnum::COPARAMMOD10V, "COPARAMMOD10V"},
    {MyFrameDecEnum::COTOGGLEOUTPUTNG, "COTOGGLEOUTPUTNG"},
    {MyFrameDecEnum::COLINKLOOPNG, "COLINKLOOPNG"},
    {MyFrameDecEnum::COTOGGLEOUTPUT, "COTOGGLEOUTPUT"},
    {MyFrameDecEnum::COLINKLOOP, "COLINKLOOP"},
    {MyFrameDecEnum::COGETTASK, "COGETTASK"},
    {MyFrameDecEnum::COSENDTASK, "COSENDTASK"},
    {MyFrameDecEnum::COASKTASK, "COASKTASK"},
    {MyFrameDecEnum::COSTRING, "COSTRING"},
    {MyFrameDecEnum::COSMS, "COSMS"},
    {MyFrameDecEnum::COREADSMS, "COREADSMS"},
    {MyFrameDecEnum::CODELSMS, "CODELSMS"},
    {MyFrameDecEnum::COPINPUK, "COPINPUK"},
    {MyFrameDecEnum::COTIMEOUTPUT, "COTIMEOUTPUT"},
    {MyFrameDecEnum::CODCF, "CODCF"},
    {MyFrameDecEnum::COPOPUP, "COPOPUP"},
    {MyFrameDecEnum::COINFOSMS, "COINFOSMS"},
    {MyFrameDecEnum::COPC, "COPC"},
    {MyFrameDecEnum::COBUZZER, "COBUZZER"},
    {MyFrameDecEnum::COCALLMODEM, "COCALLMODEM"},
    {MyFrameDecEnum::COINITMODEM, "COINITMODEM"},
    {MyFrameDecEnum::CODATAMODEM, "CODATAMODEM"},
    {MyFrameDecEnum::COASKMODEMSTAT, "COASKMODEMSTAT"},
    {MyFrameDecEnum::COMODEMSTATUS, "COMODEMSTATUS"},
    {MyFrameDecEnum::COPASSWORD, "COPASSWORD"},
    {MyFrameDecEnum::COSENDPASSWORD, "COSENDPASSWORD"},
    {MyFrameDecEnum::COASKPASSWORD, "COASKPASSWORD"},
    {MyFrameDecEnum::COGIVEPASSWORD, "COGIVEPASSWORD"},
    {MyFrameDecEnum::COGSMSTATUS, "COGSMSTATUS"},
    {MyFrameDecEnum::COSOUND, "COSOUND"},
    {MyFrameDecEnum::CODATAPULSE, "CODATAPULSE"},
    {MyFrameDecEnum::CODYNSTAT, "CODYNSTAT"},
    {MyFrameDecEnum::CODYNACT, "CODYNACT"},
    {MyFrameDecEnum::COREADSTATE, "COREADSTATE"},
    {MyFrameDecEnum::COBUTTONSTATE, "COBUTTONSTATE"},
    {MyFrameDecEnum::COLCDSTRINGOUT, "COLCDSTRINGOUT"},
    {MyFrameDecEnum::COCLRLINE, "COCLRLINE"},
    {MyFrameDecEnum::COTORON, "COTORON"},
    {MyFrameDecEnum::COTOROFF, "COTOROFF"},
    {MyFrameDecEnum::COTORSTATUS, "COTORSTATUS"},
    {MyFrameDecEnum::COGIVEVALUE, "COGIVEVALUE"},
    {MyFrameDecEnum::COVALUES, "COVALUES"},
    {MyFrameDecEnum::COTEMPERATURE, "COTEMPERATURE"},
    {MyFrameDecEnum::COACTIONT2, "COACTIONT2"},
    {MyFrameDecEnum::COSTARTDIM, "COSTARTDIM"},
    {MyFrameDecEnum::COSTOPDIM, "COSTOPDIM"},
    {MyFrameDecEnum::COLCDACTION, "COLCDACTION"},
    {MyFrameDecEnum::COACTIONTELECO, "COACTIONTELECO"},
    {MyFrameDecEnum::COIRACTION, "COIRACTION"},
    {MyFrameDecEnum::COASKVAR, "COASKVAR"},
    {MyFrameDecEnum::COVARDATA, "COVARDATA"},
    {MyFrameDecEnum::COPULSE, "COPULSE"},
    {MyFrameDecEnum::COGRAPH, "COGRAPH"},
    {MyFrameDecEnum::COSHUTDIM, "COSHUTDIM"},
    {MyFrameDecEnum::COGRBUTTON, "COGRBUTTON"},
    {MyFrameDecEnum::COSETTOR, "COSETTOR"},
    {MyFrameDecEnum::COETH, "COETH"},
    {MyFrameDecEnum::COETHSTAT, "COETHSTAT"},
    {MyFrameDecEnum::COBLINK, "COBLINK"},
    {MyFrameDecEnum::COVALUES10V, "COVALUES10V"},
    {MyFrameDecEnum::COPHONECALL, "COPHONECALL"},
    {MyFrameDecEnum::CODMX, "CODMX"},
    {MyFrameDecEnum::CODAIKIN, "CODAIKIN"},
    {MyFrameDecEnum::COVIDEO, "COVIDEO"},
    {MyFrameDecEnum::CORGB, "CORGB"},
    {MyFrameDecEnum::COANY, "COANY"},
};

static_assert(sizeof(frameCommandEntries) / sizeof(frameCommandEntries[0]) == 130,
              "the protocol has 130 commands");

const QMap<MyFrameDecEnum::HDR_Command, QString>& frameCommandTable()
{
    static const QMap<MyFrameDecEnum::HDR_Command, QString> table = [] {
        QMap<MyFrameDecEnum::HDR_Command, QString> map;
        for (const FrameCommandEntry& entry : frameCommandEntries)
            map.insert(entry.code, QString::fromLatin1(entry.name));
        return map;
    }();
    return table;
}

const std::array<bool, 256>& frameCommandKnown()
{
    static const std::array<bool, 256> known = [] {
        std::array<bool, 256> codes {};
        for (const FrameCommandEntry& entry : frameCommandEntries)
            codes[size_t(entry.code)] = true;
        return codes;
    }();
    return known;
}

constexpr bool guardWordPrefixMatches()
{
    for (int i = 0; i < 5; ++i) {
        if (MyFrameDecEnum::GuardWord[i] != MyFrameDecEnum::GuardWordAllModules[i])
            return false;
    }
    return true;
}

static_assert(sizeof(MyFrameDecEnum::GuardWord) == 6, "the guard word has five letters");
static_assert(sizeof(MyFrameDecEnum::GuardWordAllModules) == 9, "the all-modules guard word has eight letters");
static_assert(guardWordPrefixMatches(), "the all-modules guard word begins with the guard word");

} // namespace

bool MyFrameDecEnum::zvHeader::operator==(const zvHeader& other) const
{
    return sendMode == other.sendMode && ackMode == other.ackMode
        && addressFormat == other.addressFormat && priority == other.priority
        && txType == other.txType && addrTX == other.addrTX
        && addrTXAbsolue == other.addrTXAbsolue && addrTXLocale == other.addrTXLocale
        && rxType == other.rxType && addrRX == other.addrRX
        && addrRXAbsolue == other.addrRXAbsolue && addrRXLocale == other.addrRXLocale;
}

QMap<MyFrameDecEnum::HDR_Command, QString> MyFrameDecEnum::getCommandMap()
{
    return frameCommandTable();
}

QString MyFrameDecEnum::getCommandName(const HDR_Command& command)
{
    const auto& table = frameCommandTable();
    const auto found = table.constFind(command);
    if (found != table.constEnd())
        return found.value();
    return QStringLiteral("MyFrameDec: unknown command : ") + QString::number(int(command));
}

bool MyFrameDecEnum::isKnownCommand(quint8 code)
{
    return frameCommandKnown()[code];
}

QByteArray MyFrameDecEnum::guardWord(bool allModules)
{
    return allModules ? QByteArray(GuardWordAllModules, int(sizeof(GuardWordAllModules)) - 1)
                      : QByteArray(GuardWord, int(sizeof(GuardWord)) - 1);
}

void MyFrameDecEnum::appendAddress24(QByteArray& bytes, quint32 value)
{
    bytes.append(char((value >> 16) & 0xFF));
    bytes.append(char((value >> 8) & 0xFF));
    bytes.append(char(value & 0xFF));
}
