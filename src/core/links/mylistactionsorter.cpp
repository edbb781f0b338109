/*
 * Puts a set of commands into the fixed order of one list, whatever order the set yields them in.
 * The list is turned once into a table of positions, and each call sorts by those positions.
 */
#include "core/links/mylistactionsorter.h"

#include <QHash>
#include <QMap>


// The place in this list is the sort key, so moving a line changes the order of the result. A
// command that is not listed here is missing from the result, so a new command needs an entry.
const QList<QBaseLinkDefs::EnumCommand> MyListActionSorter::orderedCommand = {
    QBaseLinkDefs::CMDONOFF,
    QBaseLinkDefs::CMDON,
    QBaseLinkDefs::CMDOFF,
    QBaseLinkDefs::CMDMAINT,
    QBaseLinkDefs::CMDTEMPO,
    QBaseLinkDefs::CMDTEMPOVAL,
    QBaseLinkDefs::CMDFCTDIM,
    QBaseLinkDefs::CMDVALDIM,
    QBaseLinkDefs::CMDVALDIMOFF,
    QBaseLinkDefs::CMDFCTDIMUP,
    QBaseLinkDefs::CMDFCTDIMDOWN,
    QBaseLinkDefs::CMDCLIGNO,
    QBaseLinkDefs::CMDSETCOLOR,
    QBaseLinkDefs::CMDNEPOUP,
    QBaseLinkDefs::CMDNEPODOWN,
    QBaseLinkDefs::CMDNEPOMAINTUP,
    QBaseLinkDefs::CMDNEPOMAINTDOWN,
    QBaseLinkDefs::CMDNEPOFCT,
    QBaseLinkDefs::CMDPULSEUP,
    QBaseLinkDefs::CMDPULSEDOWN,
    QBaseLinkDefs::CMDUSSHUTUP,
    QBaseLinkDefs::CMDUSSHUTDOWN,
    QBaseLinkDefs::CMDFCTUSSHUT,
    QBaseLinkDefs::CMDINC,
    QBaseLinkDefs::CMDDEC,
    QBaseLinkDefs::CMDSENDSTR,
    QBaseLinkDefs::CMDFANMODE,
    QBaseLinkDefs::CMDIRSENDCODE,
    QBaseLinkDefs::CMDIRDIM,
    QBaseLinkDefs::CMDSTARTCAMERA,
    QBaseLinkDefs::CMDSTARTVIDEONEXTFILE,
    QBaseLinkDefs::CMDDMXONOFF,
    QBaseLinkDefs::CMDDMXON,
    QBaseLinkDefs::CMDDMXOFF,
    QBaseLinkDefs::CMDDMXMAINT,
    QBaseLinkDefs::CMDDMXVALDIM,
    QBaseLinkDefs::CMDDMXVALDIMOFF,
    QBaseLinkDefs::CMDDMXFCTDIM,
    QBaseLinkDefs::CMDDMXFCTDIMUP,
    QBaseLinkDefs::CMDDMXFCTDIMDOWN,
    QBaseLinkDefs::CMDDMXTEMPOVAL,
    QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF,
    QBaseLinkDefs::CMDSNDOFF,
    QBaseLinkDefs::CMDSNDON,
    QBaseLinkDefs::CMDSNDFCTVOLUP,
    QBaseLinkDefs::CMDSNDFCTVOLDOWN,
    QBaseLinkDefs::CMDSNDSETVOL,
    QBaseLinkDefs::CMDSNDSETVOLMUTE,
    QBaseLinkDefs::CMDSNDFUNCVOL,
    QBaseLinkDefs::CMDSNDFMSEEKUP,
    QBaseLinkDefs::CMDSNDFMSEEKDOWN,
    QBaseLinkDefs::CMDSNDFMSETFREQ,
    QBaseLinkDefs::CMDSNDFMSETSTAT,
    QBaseLinkDefs::CMDSNDFMNEXTSTAT,
    QBaseLinkDefs::CMDSNDFMPREVSTAT,
    QBaseLinkDefs::CMDSNDSRC,
    QBaseLinkDefs::CMDSNDNEXTSRC,
    QBaseLinkDefs::CMDSNDPREVSRC,
    QBaseLinkDefs::CMDSNDPLAYPAUSE,
    QBaseLinkDefs::CMDSNDPLAY,
    QBaseLinkDefs::CMDSNDPAUSE,
    QBaseLinkDefs::CMDCOLORCYCLEONOFF,
    QBaseLinkDefs::CMDSETAMBIANCE,
    QBaseLinkDefs::CMDMEMOAMBIANCE,
    QBaseLinkDefs::CMDSETORDER,
    QBaseLinkDefs::CMDSETMODETEMP,
    QBaseLinkDefs::CMDINCMODETEMP,
    QBaseLinkDefs::CMDDECMODETEMP,
    QBaseLinkDefs::CMDSETMODEREGUL,
    QBaseLinkDefs::CMDINCMODEREGUL,
    QBaseLinkDefs::CMDDECMODEREGUL,
};

QList<QBaseLinkDefs::EnumCommand> MyListActionSorter::sortLinkActions(const QSet<QBaseLinkDefs::EnumCommand>& commands)
{
    // Position of each command, built once on first use.
    static const QHash<int, int> positions = [] {
        // Being a static local, the table is filled on the first call and reused after that; later
        // calls cost one lookup per command instead of a search through the list.
        QHash<int, int> byCommand;
        for (int i = 0; i < orderedCommand.size(); ++i)
            byCommand.insert(int(orderedCommand.at(i)), i);
        return byCommand;
    }();
    // QMap keeps its keys in ascending order, so inserting by position does the sorting. Each
    // command has one position, so no entry replaces another.
    QMap<int, QBaseLinkDefs::EnumCommand> byPosition;
    for (const QBaseLinkDefs::EnumCommand command : commands) {
        const auto it = positions.constFind(int(command));
        // An unlisted command is dropped without notice.
        if (it != positions.constEnd())
            byPosition.insert(it.value(), command);
    }
    // Values come out in key order: a set of CMDOFF and CMDONOFF, at positions 2 and 0, gives
    // CMDONOFF, then CMDOFF. An empty set gives an empty list.
    return byPosition.values();
}
