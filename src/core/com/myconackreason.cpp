/*
 * Turns the error code carried by a CONACK into a translated phrase that can be shown to the user.
 * The data form takes the code from the first byte and hands it to the number form, which looks it
 * up in a constant table where code n sits at index n - 1. A code without a matching row still
 * gets a generic phrase containing its number, and empty data gets a phrase of its own. Nothing is
 * cached, so each call uses the translators installed at that moment.
 */
#include "core/com/myconackreason.h"

#include "core/com/myframedecenum.h"

#include <QByteArray>
#include <QCoreApplication>

namespace myconackreason {

// One row of the table. QT_TRANSLATE_NOOP only marks the literal for the translation tools and
// leaves it in the source language, so the table can be constant data built before any translator
// is installed. The translation itself happens at lookup, and the context given there must be the
// same "MyConackReason" as in the rows, or the translation is not found.
struct Reason
{
    // Repeats what the row's position already implies, so that the lookup can detect a row that is
    // out of place.
    int code;
    // Points to a string literal, so it stays valid for the whole run and is never freed.
    const char* text;
};

// Indexed by the codes of MyFrameDecEnum::CONACK_Error, 1 to 71 without gaps.
const Reason Reasons[] = {
    {MyFrameDecEnum::ERRADDRESS, QT_TRANSLATE_NOOP("MyConackReason", "the address is wrong")},
    {MyFrameDecEnum::ERRFLASHNOTFREE, QT_TRANSLATE_NOOP("MyConackReason", "the flash memory is not erased")},
    {MyFrameDecEnum::ERRTOOLONG, QT_TRANSLATE_NOOP("MyConackReason", "the request is too long")},
    {MyFrameDecEnum::ERRFRAMENOTSEC, QT_TRANSLATE_NOOP("MyConackReason", "the frame is not secured")},
    {MyFrameDecEnum::ERRRAMFAIL, QT_TRANSLATE_NOOP("MyConackReason", "its memory failed")},
    {MyFrameDecEnum::ERRFLASHFAIL, QT_TRANSLATE_NOOP("MyConackReason", "its flash memory failed")},
    {MyFrameDecEnum::ERRBUSFAIL, QT_TRANSLATE_NOOP("MyConackReason", "the bus failed")},
    {MyFrameDecEnum::ERRBUTTON1, QT_TRANSLATE_NOOP("MyConackReason", "button 1 is wrong")},
    {MyFrameDecEnum::ERRBUTTON2, QT_TRANSLATE_NOOP("MyConackReason", "button 2 is wrong")},
    {MyFrameDecEnum::ERRBUTTON3, QT_TRANSLATE_NOOP("MyConackReason", "button 3 is wrong")},
    {MyFrameDecEnum::ERRBUTTON4, QT_TRANSLATE_NOOP("MyConackReason", "button 4 is wrong")},
    {MyFrameDecEnum::ERRFORMAT, QT_TRANSLATE_NOOP("MyConackReason", "the data format is wrong")},
    {MyFrameDecEnum::ERRPARAM, QT_TRANSLATE_NOOP("MyConackReason", "a parameter is wrong")},
    {MyFrameDecEnum::ERRNOPROGRAM, QT_TRANSLATE_NOOP("MyConackReason", "it has no program")},
    {MyFrameDecEnum::ERRLENDATA, QT_TRANSLATE_NOOP("MyConackReason", "the data length is wrong")},
    {MyFrameDecEnum::ERRBADTYPE, QT_TRANSLATE_NOOP("MyConackReason", "the module type is wrong")},
    {MyFrameDecEnum::ERRNOTSUPPORTED, QT_TRANSLATE_NOOP("MyConackReason", "the request is not supported")},
    {MyFrameDecEnum::ERRNOAPP, QT_TRANSLATE_NOOP("MyConackReason", "it has no application")},
    {MyFrameDecEnum::ERRMODEM, QT_TRANSLATE_NOOP("MyConackReason", "the modem failed")},
    {MyFrameDecEnum::ERRIRFAIL, QT_TRANSLATE_NOOP("MyConackReason", "the infrared part failed")},
    {MyFrameDecEnum::ERRMODEMCONNECTED, QT_TRANSLATE_NOOP("MyConackReason", "the modem is connected")},
    {MyFrameDecEnum::ERRMODEMCONFIG, QT_TRANSLATE_NOOP("MyConackReason", "the modem settings are wrong")},
    {MyFrameDecEnum::ERRPASSWORD, QT_TRANSLATE_NOOP("MyConackReason", "the password is wrong")},
    {MyFrameDecEnum::ERRNOPASSWORD, QT_TRANSLATE_NOOP("MyConackReason", "a password is required")},
    {MyFrameDecEnum::ERRFRAMELOSTRS, QT_TRANSLATE_NOOP("MyConackReason", "a frame was lost on the serial link")},
    {MyFrameDecEnum::ERRFRAMELOSTBUS, QT_TRANSLATE_NOOP("MyConackReason", "a frame was lost on the bus")},
    {MyFrameDecEnum::ERRNONETWORK, QT_TRANSLATE_NOOP("MyConackReason", "there is no network")},
    {MyFrameDecEnum::ERRBUSY, QT_TRANSLATE_NOOP("MyConackReason", "it is busy")},
    {MyFrameDecEnum::ERRGSM, QT_TRANSLATE_NOOP("MyConackReason", "the GSM part failed")},
    {MyFrameDecEnum::ERRGSMINIT, QT_TRANSLATE_NOOP("MyConackReason", "the GSM part is not initialised")},
    {MyFrameDecEnum::ERRCARDAWAY, QT_TRANSLATE_NOOP("MyConackReason", "the card is away")},
    {MyFrameDecEnum::ERRFLASHTOUCH, QT_TRANSLATE_NOOP("MyConackReason", "the touch screen's flash memory failed")},
    {MyFrameDecEnum::ERRFAT, QT_TRANSLATE_NOOP("MyConackReason", "its file table is damaged")},
    {MyFrameDecEnum::ERRSCAN, QT_TRANSLATE_NOOP("MyConackReason", "a scan is running")},
    {MyFrameDecEnum::ERRTASKTIMEOUT, QT_TRANSLATE_NOOP("MyConackReason", "its task timed out")},
    {MyFrameDecEnum::ERRMEMO, QT_TRANSLATE_NOOP("MyConackReason", "a memo is wrong")},
    {MyFrameDecEnum::ERRIONUM, QT_TRANSLATE_NOOP("MyConackReason", "the input or output number is wrong")},
    {MyFrameDecEnum::ERRIO, QT_TRANSLATE_NOOP("MyConackReason", "an input or output is wrong")},
    {MyFrameDecEnum::ERRLINK, QT_TRANSLATE_NOOP("MyConackReason", "a link is wrong")},
    {MyFrameDecEnum::ERROVERPERIODIC, QT_TRANSLATE_NOOP("MyConackReason", "too many periodic tasks")},
    {MyFrameDecEnum::ERRGSMIO, QT_TRANSLATE_NOOP("MyConackReason", "a GSM input or output is wrong")},
    {MyFrameDecEnum::ERRSTRINGIO, QT_TRANSLATE_NOOP("MyConackReason", "a text input or output is wrong")},
    {MyFrameDecEnum::ERRHORLOGE, QT_TRANSLATE_NOOP("MyConackReason", "a clock is wrong")},
    {MyFrameDecEnum::ERRPERIODIC, QT_TRANSLATE_NOOP("MyConackReason", "a periodic task is wrong")},
    {MyFrameDecEnum::ERRMAXIMUM, QT_TRANSLATE_NOOP("MyConackReason", "a maximum is exceeded")},
    {MyFrameDecEnum::ERRTOOMUCHTEXT, QT_TRANSLATE_NOOP("MyConackReason", "there is too much text")},
    {MyFrameDecEnum::ERRTOOMUCHWIKA, QT_TRANSLATE_NOOP("MyConackReason", "there are too many radio items")},
    {MyFrameDecEnum::ERRBUSCOLLISIONS, QT_TRANSLATE_NOOP("MyConackReason", "frames collided on the bus")},
    {MyFrameDecEnum::ERRPILE, QT_TRANSLATE_NOOP("MyConackReason", "its queue is full")},
    {MyFrameDecEnum::ERR_IR_TIMEOUT, QT_TRANSLATE_NOOP("MyConackReason", "no infrared code came in time")},
    {MyFrameDecEnum::ERR_IR_LEARN, QT_TRANSLATE_NOOP("MyConackReason", "the infrared code could not be learnt")},
    {MyFrameDecEnum::ERR_IR_BUFFER_FULL, QT_TRANSLATE_NOOP("MyConackReason", "the infrared memory is full")},
    {MyFrameDecEnum::ERR_IR_FC, QT_TRANSLATE_NOOP("MyConackReason", "the infrared carrier is wrong")},
    {MyFrameDecEnum::ERR_IR_MISSING_CODE, QT_TRANSLATE_NOOP("MyConackReason", "the infrared code is missing")},
    {MyFrameDecEnum::ERR_JUSTLIST, QT_TRANSLATE_NOOP("MyConackReason", "only a list is accepted")},
    {MyFrameDecEnum::ERR_DEPEND, QT_TRANSLATE_NOOP("MyConackReason", "a dependency is missing")},
    {MyFrameDecEnum::ERR_ZONE, QT_TRANSLATE_NOOP("MyConackReason", "a zone is wrong")},
    {MyFrameDecEnum::ERR_PARAM48, QT_TRANSLATE_NOOP("MyConackReason", "a parameter record is wrong")},
    {MyFrameDecEnum::ERR_PICTURES, QT_TRANSLATE_NOOP("MyConackReason", "the pictures are wrong")},
    {MyFrameDecEnum::ERR_ETH_PROTOCOL, QT_TRANSLATE_NOOP("MyConackReason", "the network protocol is wrong")},
    {MyFrameDecEnum::ERRTEMPLINK, QT_TRANSLATE_NOOP("MyConackReason", "a temperature link is wrong")},
    {MyFrameDecEnum::ERR_GSM_OSC_WAKEUP, QT_TRANSLATE_NOOP("MyConackReason", "the GSM part did not wake up")},
    {MyFrameDecEnum::ERR_DMX_BAD_OUTPUT, QT_TRANSLATE_NOOP("MyConackReason", "the DMX output is wrong")},
    {MyFrameDecEnum::ERR_DMX_BAD_CHAN, QT_TRANSLATE_NOOP("MyConackReason", "the DMX channel is wrong")},
    {MyFrameDecEnum::ERR_ETH_SERVICE, QT_TRANSLATE_NOOP("MyConackReason", "the network service is wrong")},
    {MyFrameDecEnum::ERR_SUN_DATA, QT_TRANSLATE_NOOP("MyConackReason", "the sun data are wrong")},
    {MyFrameDecEnum::ERR_ETH_IPTYPE, QT_TRANSLATE_NOOP("MyConackReason", "the IP address type is wrong")},
    {MyFrameDecEnum::ERRNOSERIAL, QT_TRANSLATE_NOOP("MyConackReason", "it has no serial number")},
    {MyFrameDecEnum::ERRBADCRC, QT_TRANSLATE_NOOP("MyConackReason", "the checksum is wrong")},
    {MyFrameDecEnum::ERRFLASHPROTECT, QT_TRANSLATE_NOOP("MyConackReason", "the flash memory is protected")},
    {MyFrameDecEnum::ERRBADAPP, QT_TRANSLATE_NOOP("MyConackReason", "the application is damaged")},
};

// Taken from the array itself, so it follows when rows are added. The cast to int lets it be
// compared with a signed code without mixing signedness.
constexpr int ReasonCount = int(sizeof(Reasons) / sizeof(Reasons[0]));
// This checks the number of rows, 71, and not their order: two swapped rows would still compile,
// and the comparison in the lookup is what catches them. A code added after the last one needs its
// row at the end of the table and its name here in place of ERRBADAPP.
static_assert(ReasonCount == MyFrameDecEnum::ERRBADAPP, "one reason per code, 1 to the last without gaps");

} // namespace myconackreason

// Code 28 reads index 27, finds ERRBUSY and gives "it is busy (CONACK 28)" when no translation is
// installed. The number stays in the phrase in both branches, so the code can be recovered
// whatever the language.
QString MyConackReason::text(int code)
{
    using namespace myconackreason;
    // The two range tests must come before the table access: code 0 would read index -1 and code
    // 72 would read past the end. The last test refuses a row whose own code differs, so a
    // misplaced row leads to the generic phrase and not to a wrong reason. In the chained arg
    // calls the reason fills %1 first, then the code fills the lowest marker left, so a reason or
    // its translation must not contain a marker such as %1 itself.
    if (code >= 1 && code <= ReasonCount && Reasons[code - 1].code == code)
        return QCoreApplication::translate("MyConackReason", "%1 (CONACK %2)")
            .arg(QCoreApplication::translate("MyConackReason", Reasons[code - 1].text))
            .arg(code);
    // A single arg call replaces both %1 markers, so code 200 gives "error code 200 (CONACK 200)".
    // Zero and negative codes end here too.
    return QCoreApplication::translate("MyConackReason", "error code %1 (CONACK %1)").arg(code);
}

// Only the first byte is read; any bytes after it have no effect on the phrase.
QString MyConackReason::ofData(const QByteArray& data)
{
    // Must come before the read below, since at(0) is not valid on an empty array.
    if (data.isEmpty())
        return QCoreApplication::translate("MyConackReason", "no error code (CONACK)");
    // char may be signed, so without the cast a byte of 0xC8 could arrive as -56 and be shown that
    // way. With it the code is 200, and this path passes only values from 0 to 255.
    return text(quint8(data.at(0)));
}
