// The bus modules a fake master emulates: external flash, program memory,
// infrared memory, hello and checksums, written from the module protocol's
// byte layouts (not from the program's code).

#include "support/fakemaster.h"

#include "core/com/myframedecenum.h"

namespace {

// The enum is unscoped over quint8, so its values compare with frame.command and pass as the
// command of moduleReplyTo without a cast.
enum EmulatedModuleCommand : quint8 {
    EmuCoAckn = 1,
    EmuCoNack = 2,
    EmuCoWriteMem = 16,
    EmuCoEraseMem = 19,
    EmuCoWriteMemExt = 24,
    EmuCoReadMemExt = 25,
    EmuCoDataMemExt = 26,
    EmuCoEraseMemExt = 27,
    EmuCoChecksumExt = 28,
    EmuCoData = 30,
    EmuCoSetData = 31,
    EmuCoAskData = 29,
    EmuCoResetSoft = 37,
    EmuCoDidReset = 58,
    EmuCoModeLoader = 38,
    EmuCoFrameCopy = 45,
    EmuCoModeProgram = 39,
    EmuCoHello = 50,
    EmuCoReadLocalAdr = 52,
    EmuCoReadAbsolAdr = 54,
    EmuCoAskVersion = 34,
    EmuCoVersion = 35,
    EmuCoParamIrCode = 73,
    EmuCoSound = 122,
    EmuCoDmx = 156,
    EmuCoDataPulse = 123,
    EmuCoEth = 151,
    EmuCoEthStat = 152,
    EmuCoIrAction = 143,
};

constexpr quint8 EmuDaliModuleType = 0x3F;

// CONACK codes the modules give.
constexpr quint8 EmuErrAddress = 1;
// Given only by the external flash write, when a byte to be changed has not been erased first.
constexpr quint8 EmuErrFlashNotFree = 2;
constexpr quint8 EmuErrFormat = 12;
// The length field inside a request disagrees with the bytes that follow it; a request of the
// wrong overall shape gets EmuErrFormat instead.
constexpr quint8 EmuErrLenData = 15;

// Reads three bytes, high byte first: 01 00 10 gives 65552. The cast to quint8 keeps bytes from
// 0x80 up from being sign-extended. The caller must have checked that at + 2 lies within the data.
quint32 emuRead24(const QByteArray& data, int at)
{
    return (quint32(quint8(data.at(at))) << 16) | (quint32(quint8(data.at(at + 1))) << 8) | quint8(data.at(at + 2));
}

// Same order on two bytes: 01 F4 gives 500. The result is 32 bits wide, so callers can shift it
// left by 16 to join two halves.
quint32 emuRead16(const QByteArray& data, int at)
{
    return (quint32(quint8(data.at(at))) << 8) | quint8(data.at(at + 1));
}

// The sum is made in 64 bits and so cannot wrap. With a size of 1024, address 1000 takes a length
// of 24 but not 25; a length of zero passes even at the very end.
bool emuInside(quint32 address, quint32 length, int size)
{
    return quint64(address) + length <= quint64(size);
}

} // namespace

// Registers a module with its three memories filled in. Adding an address a second time replaces
// the module held there, with its state.
FakeMaster::EmulatedModule& FakeMaster::addModule(quint32 absoluteAddress, int checksumWidth)
{
    EmulatedModule module;
    module.absoluteAddress = absoluteAddress;
    // Taken from the count before the insert: the first module gets 10, the next 11.
    module.localAddress = quint16(m_modules.size() + 10);
    module.checksumWidth = checksumWidth;
    // 0xFF is the erased state that the external flash write accepts, so a new module can be
    // written without an erase.
    module.flash = QByteArray(EmulatedFlashSize, char(0xFF));
    module.program = QByteArray(EmulatedProgramSize, '\0');
    module.irMemory = QByteArray(EmulatedIrSize, '\0');
    m_modules.insert(absoluteAddress, module);
    // The map holds its own copy, so the caller must get a reference into the map; changes to the
    // local variable would be lost.
    return m_modules[absoluteAddress];
}

// Like addModule, but it leaves the memories and the checksum width as EmulatedModule initialises
// them, for modules whose flash, program and infrared memory play no part.
FakeMaster::EmulatedModule& FakeMaster::addLightModule(quint32 absoluteAddress)
{
    EmulatedModule module;
    module.absoluteAddress = absoluteAddress;
    module.localAddress = quint16(m_modules.size() + 10);
    m_modules.insert(absoluteAddress, module);
    return m_modules[absoluteAddress];
}

// Looks up with find, since operator[] would create a module at an unknown address. The result is
// null when there is none.
FakeMaster::EmulatedModule* FakeMaster::emulatedModule(quint32 absoluteAddress)
{
    const auto it = m_modules.find(absoluteAddress);
    return it == m_modules.end() ? nullptr : &it.value();
}

// True for a module-type receiver, addressed by absolute address, that has been added here.
// moduleAnswersFor indexes the map without a test of its own, so a frame should pass this one
// first or an empty module would be created.
bool FakeMaster::isEmulatedModuleFrame(const FakeMasterFrame& frame) const
{
    return frame.rxType == 3 && frame.addressFormat == 0x18 && m_modules.contains(frame.rxAddr);
}

// Swaps the request's two ends, so the answer appears to come from the module that was addressed.
// It asks for no acknowledge.
FakeMasterFrame FakeMaster::moduleReplyTo(const FakeMasterFrame& request, quint8 command, const QByteArray& data)
{
    FakeMasterFrame reply;
    reply.sendMode = 1;
    reply.ackRequested = false;
    reply.priority = 0x40;
    reply.addressFormat = 0x18;
    reply.txType = 3;
    reply.txAddr = request.rxAddr;
    reply.rxType = request.txType;
    reply.rxAddr = request.txAddr;
    reply.command = command;
    reply.data = data;
    return reply;
}

// Builds the tuner's state from the module's fields, behind the first two bytes of the request,
// which must therefore be present.
FakeMasterFrame FakeMaster::tunerReport(const FakeMasterFrame& request, const EmulatedModule& module)
{
    // The frequency splits into a whole part and four decimals: 1017500 becomes 101 and 7500, sent
    // as 65 4C 1D because the fraction goes low byte first.
    const quint32 whole = module.tunerFrequency / 10000;
    const quint32 fraction = module.tunerFrequency % 10000;
    QByteArray report = request.data.left(2);
    // A reportSource of zero or more replaces the real source, so a test can have the module
    // report another source than the one selected.
    report.append(char(2)).append('\0')
        .append(char(module.reportSource >= 0 ? quint8(module.reportSource) : module.tunerSource)).append(char(module.tunerVolume));
    report.append(char(whole)).append(char(fraction & 0xFF)).append(char(fraction >> 8));
    return moduleReplyTo(request, EmuCoSound, report);
}

// Adds the bytes as unsigned values, then folds the sum to 16 bits: 258 bytes of 0xFF sum to
// 0x100FE, which folds to 0x00FF.
quint16 FakeMaster::emulatedFoldedSum(const QByteArray& bytes)
{
    quint64 sum = 0;
    for (char c : bytes)
        sum += quint8(c);
    quint32 folded = quint32(sum & 0xFFFFFFFF);
    // Fold the carries back until 16 bits remain, twice as the module does.
    folded = (folded & 0xFFFF) + (folded >> 16);
    // The first fold can itself carry: 0x1FFFF becomes 0x10000, and only this second fold brings
    // it to 1. After it the value fits in 16 bits.
    folded = (folded & 0xFFFF) + (folded >> 16);
    return quint16(folded);
}

quint32 FakeMaster::emulatedCrc32(const QByteArray& bytes)
{
    // The module's CRC unit: polynomial 0x04C11DB7, initial value all ones,
    // no final XOR, fed with little-endian 32-bit words, a short last word
    // padded with zero bytes.
    quint32 crc = 0xFFFFFFFFu;
    // Bytes 01 02 03 04 form the word 0x04030201, and a lone last byte AA forms 0x000000AA.
    // Missing bytes count as zeros, so zeros appended within the last word do not change the
    // result.
    for (int at = 0; at < bytes.size(); at += 4) {
        quint32 word = 0;
        for (int i = 0; i < 4 && at + i < bytes.size(); ++i)
            word |= quint32(quint8(bytes.at(at + i))) << (8 * i);
        // The whole word enters at once and is then shifted out from the top bit, 32 steps per
        // word. Empty input skips the loop and returns 0xFFFFFFFF.
        crc ^= word;
        for (int bit = 0; bit < 32; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : (crc << 1);
    }
    return crc;
}

// Turns one request into the wire frames the module sends back, in order; an empty list means it
// says nothing. The stages run from the most specific to the most general and the first that
// matches answers: forced silence or refusal, reset reports, scripts, relaying, the special module
// kinds, then the commands common to the rest. Moving a stage changes which one wins for a command
// that several handle.
QList<QByteArray> FakeMaster::moduleAnswersFor(const FakeMasterFrame& frame)
{
    EmulatedModule& module = m_modules[frame.rxAddr];
    const QByteArray& data = frame.data;
    // Empty when the program asked for no acknowledge or when automatic acknowledges are off;
    // acked then sends the answers alone.
    const QByteArray ack = (frame.ackRequested && m_autoAck) ? ackFor(frame).toWire() : QByteArray();
    // A refusal stands alone: no acknowledge goes ahead of it, even if one was requested.
    const auto nack = [&frame](quint8 code) {
        return QList<QByteArray> {moduleReplyTo(frame, EmuCoNack, QByteArray(1, char(code))).toWire()};
    };
    // Puts the acknowledge ahead of the answers. Called with an empty list it gives a bare
    // acknowledge, or nothing.
    const auto acked = [&ack](const QList<QByteArray>& answers) {
        QList<QByteArray> out;
        if (!ack.isEmpty())
            out << ack;
        return out + answers;
    };

    // A module answers no acknowledge, the program's included.
    if (module.silent || frame.command == MyFrameDecEnum::COACKN)
        return {};
    // Comes before the scripts, so a forced refusal also overrides a scripted answer. Zero
    // switches it off.
    if (module.nackCommand != 0 && frame.command == module.nackCommand)
        return nack(module.nackCode);
    // Both forms of the guard word are accepted, and the one received is kept for the test to
    // examine. Such a module never reaches the later reset cases, so softResets and espRestarts
    // stay unchanged.
    if (module.reportsReset && frame.command == EmuCoResetSoft) {
        if (data != MyFrameDecEnum::guardWord(false) && data != MyFrameDecEnum::guardWord(true))
            return nack(EmuErrFormat);
        module.resetGuardWords.append(data);
        return acked({moduleReplyTo(frame, EmuCoDidReset, QByteArray()).toWire()});
    }

    // A script chosen by prefix goes before one chosen by command alone. Either replaces the
    // emulation entirely: a scripted write leaves the memories as they were.
    if (const QList<QByteArray>* byPrefix = prefixScriptFor(frame))
        return acked(*byPrefix);
    const auto scripted = m_scripts.constFind(frame.command);
    if (scripted != m_scripts.constEnd())
        return acked(scripted.value());

    // The data of a copy command is itself a raw frame for a module behind the gateway.
    if (module.gateway && frame.command == EmuCoFrameCopy) {
        FakeMasterFrame inner;
        // The inner receiver must be a known module and not a gateway, which limits the recursion
        // to one level and keeps the lookup from creating a module.
        if (!FakeMasterFrame::fromRaw(data, inner) || inner.rxType != 3 || inner.addressFormat != 0x18
            || !m_modules.contains(inner.rxAddr) || m_modules.value(inner.rxAddr).gateway)
            return nack(EmuErrFormat);
        ++module.relayed;
        // The answers carry the inner module's address, and the inner frame's own request decides
        // on an acknowledge; the outer frame gets none.
        return moduleAnswersFor(inner);
    }

    // An update runs as announce, write pieces, validate, restart. Commands outside these three
    // cases go on to the stages below.
    if (module.esp) {
        switch (frame.command) {
        case EmuCoAskData:
            // Bytes 2 to 5 hold the image size, high byte first: 00 01 00 00 announces 65536
            // bytes. Clearing the image lets a new transfer start from nothing after an aborted
            // one.
            if (data.size() == 7 && quint8(data.at(1)) == 0xAD && data.at(6) == '\0') {
                module.espAnnounced = qint32(emuRead16(data, 2) << 16 | emuRead16(data, 4));
                module.espImage.clear();
                return acked({});
            }
            if (data.size() == 2 && quint8(data.at(1)) == 0xAF) {
                // Only the size is compared, not the content; espRefuseValidation forces the
                // refusal even when the sizes agree.
                if (module.espRefuseValidation || module.espImage.size() != module.espAnnounced)
                    return nack(EmuErrFormat);
                ++module.espValidations;
                return acked({});
            }
            return nack(EmuErrFormat);
        case EmuCoWriteMem: {
            if (data.size() < 6 || !data.startsWith(QByteArray(4, '\0')))
                return nack(EmuErrFormat);
            if (int(emuRead16(data, 4)) != data.size() - 6)
                return nack(EmuErrLenData);
            // The address must be zero in each piece, so pieces are joined in order of arrival. A
            // lost or repeated piece shows up as a wrong size at validation.
            module.espImage.append(data.mid(6));
            return acked({});
        }
        case EmuCoResetSoft:
            ++module.espRestarts;
            return acked({});
        default:
            break;
        }
    }

    // Chosen by the data's type byte alone, with no flag on the module. Any other DALI request is
    // refused here and does not reach the later stages.
    if (frame.command == EmuCoSetData && data.size() >= 2 && quint8(data.at(0)) == EmuDaliModuleType) {
        if (quint8(data.at(1)) == 0x81 && data.size() == 6) {
            module.daliStarts.append(data);
            QList<QByteArray> reports;
            // The prepared reports all follow the acknowledge at once, in list order, without
            // waiting for a stop.
            for (const QByteArray& report : qAsConst(module.daliReports))
                reports << moduleReplyTo(frame, EmuCoData, report).toWire();
            return acked(reports);
        }
        if (quint8(data.at(1)) == 0x82 && data.size() == 2) {
            ++module.daliStops;
            return acked({});
        }
        return nack(EmuErrFormat);
    }
    // The channel data is not examined or kept.
    if (module.dmx && frame.command == EmuCoDmx)
        return acked({});
    {
        QList<QByteArray> answers;
        bool refused = false;
        // A false return means the frame is not one of the bus module requests, and the search
        // goes on. When it is true, refused decides between a refusal and the answers collected.
        if (busModuleAnswersFor(frame, module, answers, refused))
            return refused ? nack(EmuErrFormat) : acked(answers);
    }
    if (module.pulseCounter && frame.command == EmuCoDataPulse) {
        // (counter, 3, input 1-3, what): 0 asks the absolute counter, any
        // other value the partial one; the answer is (counter, 4, input,
        // kind 0 absolute or 1 partial, the count on 8 bytes, the date as
        // year of the century, month, day, hour, minute, second, 0).
        if (data.size() != 4 || quint8(data.at(1)) != 3 || quint8(data.at(2)) < 1 || quint8(data.at(2)) > 3)
            return nack(EmuErrFormat);
        const int input = quint8(data.at(2));
        const bool absolute = data.at(3) == '\0';
        module.pulseRequests.append(data);
        // An input without an entry counts as zero, since value() then returns a default.
        const quint64 count = absolute ? module.absoluteCounts.value(input) : module.partialCounts.value(input);
        QByteArray answer = data.left(1);
        answer.append(char(4)).append(char(input)).append(char(absolute ? 0 : 1));
        // High byte first: 1048576 goes out as 00 00 00 00 00 10 00 00.
        for (int shift = 56; shift >= 0; shift -= 8)
            answer.append(char((count >> shift) & 0xFF));
        const QDateTime& at = module.countersDate;
        answer.append(char(at.date().year() % 100)).append(char(at.date().month())).append(char(at.date().day()));
        answer.append(char(at.time().hour())).append(char(at.time().minute())).append(char(at.time().second()));
        answer.append('\0');
        return acked({moduleReplyTo(frame, EmuCoDataPulse, answer).toWire()});
    }
    // Byte 2 selects the operation. Selecting a source and seeking return a tuner report, while
    // volume and frequency changes return the request's own data.
    if (module.amplifier && frame.command == EmuCoSound) {
        if (data.size() < 3)
            return nack(EmuErrFormat);
        switch (quint8(data.at(2))) {
        case 0x11:
            if (data.size() < 4)
                return nack(EmuErrFormat);
            module.tunerSource = quint8(data.at(3));
            return acked({tunerReport(frame, module).toWire()});
        case 0x14:
            if (data.size() < 4)
                return nack(EmuErrFormat);
            module.tunerVolume = quint8(data.at(3));
            return acked({moduleReplyTo(frame, EmuCoSound, data).toWire()});
        case 0x18:
            if (data.size() < 6)
                return nack(EmuErrFormat);
            // The reverse of the split in tunerReport: 65 4C 1D gives 101 * 10000 + 76 + 29 * 256
            // = 1017500.
            module.tunerFrequency = quint32(quint8(data.at(3))) * 10000 + quint8(data.at(4))
                + quint32(quint8(data.at(5))) * 256;
            return acked({moduleReplyTo(frame, EmuCoSound, data).toWire()});
        case 0x16:
        case 0x17:
            if (data.size() < 4)
                return nack(EmuErrFormat);
            ++module.seeks;
            // 0x16 moves up by one step and 0x17 down. The fourth byte must be present, but its
            // value is not used.
            module.tunerFrequency = quint8(data.at(2)) == 0x16 ? module.tunerFrequency + module.seekStep
                                                                : module.tunerFrequency - module.seekStep;
            return acked({tunerReport(frame, module).toWire()});
        default:
            return nack(EmuErrFormat);
        }
    }

    switch (frame.command) {
    case EmuCoAskVersion:
        return acked({moduleReplyTo(frame, EmuCoVersion, module.versionText).toWire()});
    case EmuCoAskData: {
        // The cloud state: (type, 19) answers with kind 21, a touch screen's (85, 1) with kind 1.
        if (data.size() != 2)
            return nack(EmuErrFormat);
        const quint8 kind = quint8(data.at(1));
        const bool touchScreen = quint8(data.at(0)) == 85 && kind == 1;
        if (kind != 19 && !touchScreen)
            return nack(EmuErrFormat);
        // Only the kind byte changes: the type is repeated from the request and the stored record
        // follows it.
        const QByteArray answer = data.left(1) + char(touchScreen ? 1 : 21) + module.cloudRecord;
        return acked({moduleReplyTo(frame, EmuCoData, answer).toWire()});
    }
    // Both address requests get the same hello: local address high byte first, a zero, then the
    // version. Local address 10 and version 3 give 00 0A 00 03.
    case EmuCoReadAbsolAdr:
    case EmuCoReadLocalAdr: {
        QByteArray hello;
        hello.append(char(module.localAddress >> 8)).append(char(module.localAddress)).append('\0');
        hello.append(char(module.helloVersion));
        // These three letters are what sets the hello of a module in loader mode apart.
        if (module.loaderMode)
            hello.append("LDR");
        QList<QByteArray> hellos;
        // At least one hello is sent, even if helloRepeats is zero or negative; larger values
        // imitate a module that answers several times.
        for (int i = 0; i < qMax(1, module.helloRepeats); ++i)
            hellos.append(moduleReplyTo(frame, EmuCoHello, hello).toWire());
        return acked(hellos);
    }
    // Both writes share one layout, a 24-bit address, a 16-bit length and the bytes from offset 5,
    // and differ in the memory they reach. The program write does not test loader mode or erased
    // bytes.
    case EmuCoWriteMem:
    case EmuCoWriteMemExt: {
        if (data.size() < 5)
            return nack(EmuErrFormat);
        const quint32 address = emuRead24(data, 0);
        const quint32 length = emuRead16(data, 3);
        if (int(length) != data.size() - 5)
            return nack(EmuErrLenData);
        QByteArray& memory = frame.command == EmuCoWriteMem ? module.program : module.flash;
        if (!emuInside(address, length, memory.size()))
            return nack(EmuErrAddress);
        // The whole range is tested before anything is stored, so a refused write leaves the flash
        // untouched.
        if (frame.command == EmuCoWriteMemExt) {
            for (quint32 i = 0; i < length; ++i) {
                const char old = memory.at(int(address + i));
                // A byte that already holds the wanted value passes, so a packet sent twice is
                // accepted the second time.
                if (old != char(0xFF) && old != data.at(int(5 + i))) {
                    ++module.refusedWrites;
                    return nack(EmuErrFlashNotFree);
                }
            }
        }
        memory.replace(int(address), int(length), data.mid(5));
        const int corruptAt = frame.command == EmuCoWriteMem ? module.corruptProgramAt : module.corruptFlashAt;
        // Inverts one byte after storing it, 5A becoming A5, yet the write is still acknowledged;
        // only a later read or checksum reveals it. A negative position never matches.
        if (corruptAt >= int(address) && corruptAt < int(address + length))
            memory[corruptAt] = char(~memory.at(corruptAt));
        return acked({});
    }
    case EmuCoEraseMemExt: {
        const QByteArray guard = MyFrameDecEnum::guardWord();
        if (data.size() != guard.size() + 4 || !data.startsWith(guard))
            return nack(EmuErrFormat);
        // After the guard word come the size in KiB and the address: 04 01 00 00 erases 4096 bytes
        // from address 65536.
        const quint32 kib = quint8(data.at(guard.size()));
        const quint32 address = emuRead24(data, guard.size() + 1);
        if (!emuInside(address, kib * 1024, module.flash.size()))
            return nack(EmuErrAddress);
        // The replacement has the same length as the range it covers, which keeps the flash at its
        // fixed size.
        module.flash.replace(int(address), int(kib * 1024), QByteArray(int(kib * 1024), char(0xFF)));
        module.erases.append(qMakePair(address, kib));
        return acked({});
    }
    case EmuCoReadMemExt: {
        if (data.size() != 5)
            return nack(EmuErrFormat);
        const quint32 address = emuRead24(data, 0);
        const quint32 length = emuRead16(data, 3);
        if (!emuInside(address, length, module.flash.size()))
            return nack(EmuErrAddress);
        // The answer repeats the address and length ahead of the bytes read, so it can be matched
        // to its request.
        QByteArray answer = data;
        answer.append(module.flash.mid(int(address), int(length)));
        return acked({moduleReplyTo(frame, EmuCoDataMemExt, answer).toWire()});
    }
    case EmuCoEthStat:
        return acked({moduleReplyTo(frame, EmuCoEthStat, QByteArray(1, char(module.lanConnected ? 1 : 0))).toWire()});
    case EmuCoEth:
        // Asked with 0B, the DHCP state comes back under 0A, the same code that sets it below.
        if (module.ethSettable && data == QByteArray(1, char(0x0B)))
            return acked({moduleReplyTo(frame, EmuCoEth, QByteArray::fromHex("0a") + char(module.ethDhcp ? 1 : 0))
                              .toWire()});
        if (module.ethSettable && data.size() == 6 && quint8(data.at(0)) == 0x03) {
            module.ethSets.append(data);
            // Rebuilds the stored answer so that a later 04 request returns the new address: bytes
            // 2 to 5 come from the request, and whatever followed them stays as it was.
            module.ethAddressAnswer = QByteArray::fromHex("0300") + data.mid(2, 4) + module.ethAddressAnswer.mid(6);
            return acked({});
        }
        if (module.ethSettable && data.size() == 2 && quint8(data.at(0)) == 0x0A) {
            module.ethSets.append(data);
            module.ethDhcp = data.at(1) != 0;
            return acked({});
        }
        // Only the address request is left at this point. If several flags are set, the guard word
        // answer wins over the IPv6 one, and that over the stored address.
        if (data != QByteArray(1, char(0x04)))
            return nack(EmuErrFormat);
        if (module.ethGuardWord)
            return acked({moduleReplyTo(frame, EmuCoEth, QByteArray(1, char(0x03)) + MyFrameDecEnum::guardWord())
                              .toWire()});
        if (module.ethIpv6Only)
            return acked({moduleReplyTo(frame, EmuCoEth,
                                        QByteArray::fromHex("0304fd000000000000000000000000000001"))
                              .toWire()});
        return acked({moduleReplyTo(frame, EmuCoEth, module.ethAddressAnswer).toWire()});
    // Both switches need exactly the guard word. With staysInLoader set, the return to the program
    // is acknowledged but the mode does not change.
    case EmuCoModeLoader:
    case EmuCoModeProgram: {
        const QByteArray guard = MyFrameDecEnum::guardWord();
        if (data != guard)
            return nack(EmuErrFormat);
        if (frame.command == EmuCoModeLoader)
            module.loaderMode = true;
        else if (!module.staysInLoader)
            module.loaderMode = false;
        return acked({});
    }
    case EmuCoEraseMem: {
        const QByteArray guard = MyFrameDecEnum::guardWord();
        // Refused outside loader mode, so the switch to the loader must come first. The four bytes
        // after the guard word must be there but are not read.
        if (!module.loaderMode || data.size() != guard.size() + 4 || !data.startsWith(guard))
            return nack(EmuErrFormat);
        module.program.fill(char(0xFF));
        ++module.programErases;
        return acked({});
    }
    // In loader mode the checksum covers the program memory and is a CRC-32 whatever checksumWidth
    // says; otherwise it covers the external flash.
    case EmuCoChecksumExt: {
        if (module.loaderMode) {
            if (data.size() != 6)
                return nack(EmuErrFormat);
            const quint32 address = emuRead24(data, 0);
            const quint32 length = emuRead24(data, 3);
            if (!emuInside(address, length, module.program.size()))
                return nack(EmuErrAddress);
            const quint32 crc = emulatedCrc32(module.program.mid(int(address), int(length)));
            QByteArray answer = data;
            answer.append(char(crc >> 24)).append(char(crc >> 16)).append(char(crc >> 8)).append(char(crc));
            return acked({moduleReplyTo(frame, EmuCoChecksumExt, answer).toWire()});
        }
        // Start and length, with or without the two trailing zero bytes.
        if (data.size() != 8 && data.size() != 6)
            return nack(EmuErrFormat);
        const quint32 address = emuRead24(data, 0);
        const quint32 length = emuRead24(data, 3);
        if (!emuInside(address, length, module.flash.size()))
            return nack(EmuErrAddress);
        const QByteArray area = module.flash.mid(int(address), int(length));
        // Keeps only start and length, so the two optional zero bytes do not come back and the
        // checksum follows at offset 6 for both request sizes.
        QByteArray answer = data.left(6);
        if (module.checksumWidth == 4) {
            const quint32 crc = emulatedCrc32(area);
            answer.append(char(crc >> 24)).append(char(crc >> 16)).append(char(crc >> 8)).append(char(crc));
        } else {
            const quint16 sum = emulatedFoldedSum(area);
            answer.append(char(sum >> 8)).append(char(sum));
        }
        return acked({moduleReplyTo(frame, EmuCoChecksumExt, answer).toWire()});
    }
    // Only modules with neither reportsReset nor esp get here. The reset is counted, but
    // loaderMode is not changed.
    case EmuCoResetSoft:
        if (data != MyFrameDecEnum::guardWord())
            return nack(EmuErrFormat);
        ++module.softResets;
        return acked({});
    case EmuCoParamIrCode: {
        if (data.isEmpty())
            return nack(EmuErrFormat);
        switch (quint8(data.at(0))) {
        // Read: a 16-bit address and a one-byte length, so at most 255 bytes at a time. The answer
        // has code 07, then address, length and the bytes.
        case 0x04: {
            if (data.size() != 4)
                return nack(EmuErrFormat);
            const quint32 address = emuRead16(data, 1);
            const quint32 length = quint8(data.at(3));
            if (!emuInside(address, length, module.irMemory.size()))
                return nack(EmuErrAddress);
            QByteArray answer(1, char(0x07));
            answer.append(data.mid(1, 3));
            answer.append(module.irMemory.mid(int(address), int(length)));
            return acked({moduleReplyTo(frame, EmuCoParamIrCode, answer).toWire()});
        }
        // Write: 05 00 10 02 AA BB stores AA BB at address 16. Unlike the external flash, this
        // memory can be overwritten without an erase.
        case 0x05: {
            if (data.size() < 4)
                return nack(EmuErrFormat);
            const quint32 address = emuRead16(data, 1);
            const quint32 length = quint8(data.at(3));
            if (int(length) != data.size() - 4)
                return nack(EmuErrLenData);
            if (!emuInside(address, length, module.irMemory.size()))
                return nack(EmuErrAddress);
            module.irMemory.replace(int(address), int(length), data.mid(4));
            return acked({});
        }
        // Only counted: the infrared memory keeps its contents.
        case 0x08:
            ++module.irFatInits;
            return acked({});
        case 0x01: {
            if (data.size() != 1)
                return nack(EmuErrFormat);
            ++module.irLearnStarts;
            QList<QByteArray> packets;
            // The learned packets follow the acknowledge immediately, in order. With none prepared
            // the program gets the acknowledge alone, as when no remote is heard.
            for (const QByteArray& packet : qAsConst(module.irLearnPackets))
                packets << moduleReplyTo(frame, EmuCoParamIrCode, packet).toWire();
            return acked(packets);
        }
        default:
            return nack(EmuErrFormat);
        }
    }
    // Recorded whole and unchecked, empty data included.
    case EmuCoIrAction:
        module.irActions.append(data);
        return acked({});
    // A command that no stage handles is refused with the format code rather than left unanswered.
    default:
        return nack(EmuErrFormat);
    }
}
