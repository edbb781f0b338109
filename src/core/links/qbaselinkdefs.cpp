#include "core/links/qbaselinkdefs.h"

#include <QCoreApplication>

// The texts belong to the link's translation context, where the rest of the
// link wording lives.
QString QBaseLinkDefs::getActionTextGeneric(const QBaseLinkDefs::EnumCommand& command)
{
    const char* text = nullptr;
    switch (command) {
    case CMDONOFF:
    case CMDDMXONOFF:
        text = QT_TRANSLATE_NOOP("QBaseLink", "On/Off alternated");
        break;
    case CMDON:
    case CMDDMXON:
    case CMDSNDON:
        text = QT_TRANSLATE_NOOP("QBaseLink", "On");
        break;
    case CMDOFF:
    case CMDSNDOFF:
    case CMDDMXOFF:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Off");
        break;
    case CMDMAINT:
    case CMDDMXMAINT:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Maintain");
        break;
    case CMDVALDIM:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Value");
        break;
    case CMDFCTDIM:
    case CMDDMXFCTDIM:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Dimmer function");
        break;
    case CMDTEMPO:
    case CMDTEMPOVAL:
    case CMDDMXTEMPOVAL:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Timer");
        break;
    case CMDNEPOUP:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Up");
        break;
    case CMDNEPODOWN:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Down");
        break;
    case CMDNEPOMAINTUP:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Up with hold");
        break;
    case CMDNEPOMAINTDOWN:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Down with hold");
        break;
    case CMDNEPOFCT:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Shutter function");
        break;
    case CMDVALDIMOFF:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Value/Off alternated");
        break;
    case CMDINC:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Increase");
        break;
    case CMDDEC:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Decrease");
        break;
    case CMDSENDSTR:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Send text");
        break;
    case CMDSETAMBIANCE:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Execute scene");
        break;
    case CMDMEMOAMBIANCE:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Memorize scene");
        break;
    case CMDSNDSRC:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Selection source");
        break;
    case CMDSNDNEXTSRC:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Next source");
        break;
    case CMDSNDPREVSRC:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Previous source");
        break;
    case CMDSNDFCTVOLUP:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Rise the volume");
        break;
    case CMDSNDFCTVOLDOWN:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Lower the volume");
        break;
    case CMDSNDSETVOL:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Volume");
        break;
    case CMDSNDSETVOLMUTE:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Volume/Off alternated");
        break;
    case CMDSNDFUNCVOL:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Volume function");
        break;
    case CMDSNDFMSEEKUP:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Up seeking");
        break;
    case CMDSNDFMSEEKDOWN:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Down seeking");
        break;
    case CMDSNDFMSETFREQ:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Frequency");
        break;
    case CMDSNDFMSETSTAT:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Station");
        break;
    case CMDSNDFMNEXTSTAT:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Next station");
        break;
    case CMDSNDFMPREVSTAT:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Previous station");
        break;
    case CMDIRSENDCODE:
        text = QT_TRANSLATE_NOOP("QBaseLink", "IR send code");
        break;
    case CMDIRDIM:
        text = QT_TRANSLATE_NOOP("QBaseLink", "IR code maintain");
        break;
    case CMDUSSHUTUP:
        text = QT_TRANSLATE_NOOP("QBaseLink", "American shutter function raise");
        break;
    case CMDUSSHUTDOWN:
        text = QT_TRANSLATE_NOOP("QBaseLink", "American shutter function drop");
        break;
    case CMDFCTUSSHUT:
        text = QT_TRANSLATE_NOOP("QBaseLink", "American shutter function");
        break;
    case CMDPULSEUP:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Up pulse");
        break;
    case CMDPULSEDOWN:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Down pulse");
        break;
    case CMDSETORDER:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Setpoint value");
        break;
    case CMDSETMODETEMP:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Temperature mode");
        break;
    case CMDINCMODETEMP:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Increment temp. mode");
        break;
    case CMDDECMODETEMP:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Decrement temp. mode");
        break;
    case CMDFANMODE:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Automatic mode");
        break;
    case CMDFCTDIMUP:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Dimmer function raise");
        break;
    case CMDFCTDIMDOWN:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Dimmer function drop");
        break;
    case CMDCLIGNO:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Blinking");
        break;
    case CMDDMXVALDIM:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Color value");
        break;
    case CMDDMXVALDIMOFF:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Color value/Off alternated");
        break;
    case CMDDMXFCTDIMUP:
        text = QT_TRANSLATE_NOOP("QBaseLink", "DMX function raise");
        break;
    case CMDDMXFCTDIMDOWN:
        text = QT_TRANSLATE_NOOP("QBaseLink", "DMX function drop");
        break;
    case CMDDMXCOLORCYCLEONOFF:
    case CMDCOLORCYCLEONOFF:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Color cycle");
        break;
    case CMDSTARTCAMERA:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Start camera");
        break;
    case CMDSTOPCAMERA:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Stop camera");
        break;
    case CMDSETMODEREGUL:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Regulation mode");
        break;
    case CMDINCMODEREGUL:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Increment regul. mode");
        break;
    case CMDDECMODEREGUL:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Decrement regul. mode");
        break;
    case CMDSETCOLOR:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Send Color");
        break;
    case CMDSNDPLAYPAUSE:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Play / Pause");
        break;
    case CMDSNDPLAY:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Play");
        break;
    case CMDSNDPAUSE:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Pause");
        break;
    case CMDSNDSTOP:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Stop");
        break;
    case CMDSTARTVIDEONEXTFILE:
        text = QT_TRANSLATE_NOOP("QBaseLink", "Start next video file");
        break;
    default:
        // Commands the master runs without a name of their own, and codes
        // outside the enumeration.
        break;
    }
    if (!text)
        return QStringLiteral("???");
    return QCoreApplication::translate("QBaseLink", text);
}
