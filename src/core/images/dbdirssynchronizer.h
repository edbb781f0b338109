#pragma once

#include "core/images/abstractprogresstask.h"

// Start-up task: the images database's folder and the user images folder exist.
class DbDirsSynchronizer : public AbstractProgressTask
{
    Q_OBJECT

public:
    using AbstractProgressTask::AbstractProgressTask;
    void run() override;

public slots:
    void handleActionError(int action) override;
};
