/*
 * Works out which configuration step follows which, from the step number and the facts known about
 * one master. getNextTask counts upward and asks isLeftOut about each candidate, which in turn
 * compares versions through below. The opening and closing tests tell a caller where a sequence
 * begins and ends. All functions are static and keep no state, so the same step and facts give the
 * same answer.
 */
#include "core/master/mymasterethplan.h"

#include <QMetaEnum>

bool MyMasterEthPlan::below(const QVersionNumber& version, const QVersionNumber& limit)
{
    // Without normalising, 27.2 would count as below 27.2.0, because a number with fewer segments
    // sorts first.
    return QVersionNumber::compare(version.normalized(), limit.normalized()) < 0;
}

bool MyMasterEthPlan::above(const QVersionNumber& version, const QVersionNumber& limit)
{
    return QVersionNumber::compare(version.normalized(), limit.normalized()) > 0;
}

bool MyMasterEthPlan::isLeftOut(int step, const Facts& facts)
{
    // A version number not filled in yet has no segments and sorts below each limit used here, so
    // the steps that need a minimum version are skipped.
    const QVersionNumber& os = facts.osVersion;
    const QVersionNumber& version = facts.version;
    switch (step) {
    case SubTaskGetZvGwVersion:
        return (facts.moduleType == 84 && below(version, QVersionNumber(12)))
            || (facts.moduleType == 82 && below(version, QVersionNumber(13)));
    case SubTaskGetIpv4ll:
    case SubTaskGetIpv6:
    case SubTaskGetIpv6ll:
        return below(os, QVersionNumber(27, 2));
    case SubTaskGetGateway:
        return below(os, QVersionNumber(13));
    case SubTaskGetDns:
        // Compared as given: 8 and 8.0 are below 8.0.0 here.
        return QVersionNumber::compare(os, QVersionNumber(8, 0, 0)) < 0;
    case SubTaskGetDhcpServer:
        return below(os, QVersionNumber(1, 8, 2));
    case SubTaskGetAccounts:
        return facts.accountsRead || !facts.passwordsTab;
    case SubTaskGetCardLog:
        return below(version, QVersionNumber(1, 15)) || !facts.cardLogEmpty || !facts.accessIo;
    case SubTaskGetSessionsCount:
        return below(version, QVersionNumber(1, 15));
    case SubTaskGetSessions:
        return below(version, QVersionNumber(14));
    case SubTaskGetCloudInfo:
        return !facts.cloudView || below(version, QVersionNumber(26, 1));
    case SubTaskReadState105:
    case SubTaskReadState103:
    case SubTaskReadState104:
        return below(version, QVersionNumber(28, 6));
    default:
        return false;
    }
}

int MyMasterEthPlan::getNextTask(int step, const Facts& facts)
{
    int next = step + 1;
    // The upper bound is 23 + 2 = 25, the last step whose successor can be left out. Outside 2 to
    // 25 the answer is plainly step + 1.
    if (step < SubTaskGetVersion || step > SubTaskGetCloudInfo + 2)
        return next;
    // Several steps in a row can drop out: with osVersion 12, step 6 passes over 7, 8, 9 and 10
    // and gives 11. The loop ends at 27 at the latest, so a read still reaches its closing step.
    while (next <= SubTaskReadState104 && isLeftOut(next, facts))
        ++next;
    return next;
}

bool MyMasterEthPlan::isOpeningStep(int step)
{
    switch (step) {
    case SubTaskStartRead:
    case SubTaskStartApplyIp:
    case SubTaskStartSetAccount:
    case SubTaskStartRemoveAccount:
    case SubTaskStartDhcpServer:
    case SubTaskStartClearCardLog:
        return true;
    default:
        return false;
    }
}

bool MyMasterEthPlan::isClosingStep(int step)
{
    switch (step) {
    case SubTaskIdle:
    case SubTaskEndRead:
    case SubTaskEndApplyIp:
    case SubTaskEndSetAccount:
    case SubTaskEndRemoveAccount:
    case SubTaskEndClearCardLog:
    case SubTaskEndDeviceEthCfg:
        return true;
    default:
        return false;
    }
}

QString MyMasterEthPlan::stepName(int step)
{
    const char* key = QMetaEnum::fromType<EnumTaskEthForm>().valueToKey(step);
    // valueToKey gives null for a number without a name, such as 47, which then shows as "47".
    return key ? QString::fromLatin1(key) : QString::number(step);
}
