#pragma once

#include "core/io/qbaseiodefs.h"
#include "core/modules/qbasemoduledefs.h"

#include <QList>
#include <QString>

class MyBaseJervNgModule;
class MyBaseTouchScreenModule;
class MyObxManager;
class QBaseIo;
class QBaseModule;

// The widget-free side of the module transformation: which modules a kind
// lists, the I/O counts its dialog shows, and carrying the chosen modules'
// inputs and outputs over to their replacements (or replacing the master).
// Nothing here asks the user anything; refusals are log lines and results.
class MyModuleTransformation
{
public:
    // Stored as the kind combo box's user data; 0 is the kind before the
    // first entry is chosen, 2 is not offered.
    enum Kind : int {
        KindNone = 0,
        KindDryContacts = 1,
        KindRelays = 3,
        KindDisplays = 4,
        KindMasterNewVedalo = 5,
        KindMasterKeepVedalo = 6,
        KindDetachVedalo = 7,
    };

    struct Listing {
        QList<QBaseModule*> used;
        QList<QBaseModule*> unused;
    };

    struct Counts {
        // I/Os of the kind's types on the sources, the used ones among
        // them, and the free ones on the destinations.
        int total = 0;
        int required = 0;
        int available = 0;
    };

    struct Choice {
        int kind = KindNone;
        QList<QBaseModule*> sources;
        QList<QBaseModule*> destinations;
        bool compact = false;
    };

    // What OK changed: the sources destroyed, the sources kept because
    // something still refers to one of their I/Os, and the I/Os carried over.
    struct Result {
        bool applied = false;
        QList<QBaseModule*> removed;
        QList<QBaseModule*> kept;
        int transferred = 0;
        // Why nothing was changed, for the user; empty otherwise.
        QString refusal;
    };

    explicit MyModuleTransformation(MyObxManager& project);

    // The models a kind lists, in listing order (empty for an unknown kind).
    static QList<QBaseModuleDefs::ModuleType> modelsOfKind(int kind);
    // The I/O types a kind counts (empty for kind 4 and unknown kinds).
    static QList<QBaseIoDefs::TypeIo> ioTypesOfKind(int kind);
    static bool isKnownKind(int kind);

    // The kind's modules split into used and unused ones: a partly used
    // module is in both, an XOLM04 whose video output is used in neither.
    Listing listModules(int kind) const;
    int countFreeIos(const QBaseModule& module, const QBaseIoDefs::TypeIo& type) const;
    Counts countIos(const QList<QBaseIoDefs::TypeIo>& types, const QList<QBaseModule*>& sources,
                    const QList<QBaseModule*>& destinations) const;

    // A module chosen both to be replaced and as a replacement: the transfer
    // would move its I/Os onto itself and then destroy it.
    static bool sharesModule(const QList<QBaseModule*>& sources, const QList<QBaseModule*>& destinations);
    // The master that kinds 5 and 6 replace: the first of the master list.
    MyBaseJervNgModule* masterToReplace() const;
    // Kinds 5 and 6 are refused while the master, or a built-in module of
    // it, has a used I/O: those I/Os are not carried over.
    bool masterIsInUse() const;

    // Carries the choice out; sources destroyed are taken out of usedList.
    // Never marks the project modified for kinds 1, 3, 4 and 7.
    Result apply(const Choice& choice, QList<QBaseModule*>* usedList);

private:
    Result transferIos(const Choice& choice, QList<QBaseModule*>* usedList);
    Result replaceMaster(const Choice& choice);
    void transferIo(int kind, QBaseIo* oldIo, QBaseIo* newIo);
    void copyScreenSettings(QBaseModule* source, QBaseModule* destination);
    bool stillReferenced(const QBaseModule& module) const;
    QList<QBaseModule*> touchScreens() const;

    MyObxManager& m_project;
    // Gathered once per transfer: XOLM02, XOLM04 then XOLM05.
    QList<QBaseModule*> m_screens;
};
