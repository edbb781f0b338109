#pragma once

#include "core/com/mytreatcompc.h"
#include "core/firmware/myflasherenums.h"

#include <QDateTime>
#include <QString>
#include <QVersionNumber>

class QBaseModule;

// What the update sequencer knows of one module during one opening of the
// firmware tool: where it stands in installing an update, its last
// update-status text and when that changed, when it last said it is running,
// the result of the last version request and the version recorded for it.
// A plain value, kept by absolute address and copied to the firmware list.
class MyModuleInfoModel
{
public:
    MyModuleInfoModel() = default;
    // The module must not be null.
    explicit MyModuleInfoModel(QBaseModule* module);

    QDateTime getLastIsRunning() const { return m_lastIsRunning; }
    void setLastIsRunning(const QDateTime& time) { m_lastIsRunning = time; }
    QDateTime getLastUpdateTime() const { return m_lastUpdateTime; }
    void setLastUpdateTime(const QDateTime& time) { m_lastUpdateTime = time; }
    QString getLastUpdateString() const { return m_statusText; }
    // A changed text is stored and stamps the last update time; the same text changes nothing.
    void setLastStatusString(const QString& text);
    MyFlasherEnums::EnumModuleState getLastStatusStep() const { return m_state; }
    void setLastStatusStep(const MyFlasherEnums::EnumModuleState& state) { m_state = state; }
    MyTreatComPc::ComError getLastError() const { return m_lastError; }
    void setLastError(const MyTreatComPc::ComError& error) { m_lastError = error; }
    QString getLastErrorString() const { return m_lastErrorText; }
    void setLastErrorString(const QString& text) { m_lastErrorText = text; }
    MyFlasherEnums::EnumUpdatedVersionState getUpgradedVersionState() const { return m_versionState; }
    void setUpgradedVersionState(const MyFlasherEnums::EnumUpdatedVersionState& state) { m_versionState = state; }
    QVersionNumber getCurrentVersion() const { return m_version; }
    void setCurrentVersion(const QVersionNumber& version) { m_version = version; }
    QBaseModule* getModule() const { return m_module; }
    void setModule(QBaseModule* module) { m_module = module; }

private:
    QDateTime m_lastIsRunning;
    QDateTime m_lastUpdateTime;
    QString m_statusText;
    MyFlasherEnums::EnumModuleState m_state = MyFlasherEnums::ModuleStateRunning;
    MyTreatComPc::ComError m_lastError = MyTreatComPc::ComSuccess;
    QString m_lastErrorText;
    MyFlasherEnums::EnumUpdatedVersionState m_versionState = MyFlasherEnums::VersionStateWaiting;
    QVersionNumber m_version;
    QBaseModule* m_module = nullptr;
};
