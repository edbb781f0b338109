#pragma once

#include "core/images/abstractprogresstask.h"

// Start-up task: the images database file exists.
class Db3FileChecker : public AbstractProgressTask
{
    Q_OBJECT

public:
    using AbstractProgressTask::AbstractProgressTask;
    void run() override;

public slots:
    void handleActionError(int action) override;
};
