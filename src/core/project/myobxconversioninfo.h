#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The report of problems met while loading and migrating a project that did
// not stop the load, in the order they were met.
class myObxConversionInfo
{
public:
    // Stored as one byte; 0 is not used.
    enum ConversionError : quint8 {
        ErrLink = 1,
        ErrModule = 2,
        ErrAmbiance = 3,
        ErrFileVersion = 4,
        ErrMasterReplaced = 5,
        ErrNewerSoftware = 6,
        ErrTables = 7,
        ErrDefaultChanged = 8,
        ErrTempProfile = 9,
        ErrParameters = 10,
        ErrCloud = 11,
        ErrLuaConstants = 12,
        ErrGateway = 13,
        ErrDns = 14,
        ErrParentModule = 15,
        ErrModbusRegister = 16,
        ErrZoneRegulMode = 17,
        ErrMemoDmx = 18,
    };

    // Stored as one byte; 0 is not used.
    enum EventLevel : quint8 {
        LevelInfo = 1,
        LevelWarning = 2,
        LevelError = 3,
    };

    struct ErrorItem {
        ConversionError code{};
        EventLevel level{};
        QString description; // translated and complete
        QByteArray data;
        quint64 object = 0;  // extended address of the object, 0 for the whole file
        // Both start false; nothing in the program sets or reads them yet.
        bool flag1 = false;
        bool flag2 = false;
    };

    // The last argument is accepted for the callers' sake and not stored.
    void addError(ConversionError code, EventLevel level, const QString& description, const QByteArray& data,
                  unsigned long object, bool userAction);
    // Put before every other entry: what the user must read first.
    void addErrorFirst(ConversionError code, EventLevel level, const QString& description);
    void clearInfo();

    const QList<ErrorItem>& getErrors() const { return m_errors; }
    int getNumberofInfo() const { return m_errors.size(); }
    // True for any entry, whatever its level.
    bool hasError() const { return !m_errors.isEmpty(); }
    bool containsError(ConversionError code) const;
    // Empty for a position outside the list.
    QString getInfoDescription(int index) const;
    // "* " description "\n" for each entry in order.
    QString getAllInfo() const;

private:
    QList<ErrorItem> m_errors;
};
